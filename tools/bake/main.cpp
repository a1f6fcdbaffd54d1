/*
 * Reads the command line, then bakes the data folder, draws contact sheets or does both. Errors
 * are gathered in one Problems object instead of ending the program at the first, and are printed
 * together at the end. The exit code reports failure if there was even one.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <optional>

#include "bake/bake.h"
#include "bake/sheets.h"

int main(int argc, char** argv) {
    using namespace velmora::bake;

    BakeRequest bake{.content = "content"};
    SheetRequest sheets;
    CLI::App app("Bakes Velmora's content into the game's data folder, or draws contact sheets of the art.");
    app.add_option("--content", bake.content, "The folder of sources")->capture_default_str();
    app.add_option("--settings", bake.settings, "The default settings file");
    app.add_option("--out", bake.output, "The data folder to bring up to date");
    auto* sheetOption = app.add_option("--sheets", sheets.folder, "The folder to draw contact sheets in");
    app.add_option("--only", sheets.only, "The figures, atlases or source files to draw")
        ->delimiter(',')
        ->needs(sheetOption);
    // The macro returns from main by itself after a parsing error or --help.
    CLI11_PARSE(app, argc, argv);

    Problems problems;
    // Stays empty when no bake was asked for or when Bake threw, and then no summary is printed.
    std::optional<int> baked;
    problems.Try([&] {
        if (bake.output.empty() && sheets.folder.empty()) throw std::runtime_error("give --out, --sheets or --help");
        // The validator answers with an empty string when the folder exists.
        if (!CLI::ExistingDirectory(bake.content).empty()) throw std::runtime_error(bake.content + ": no such folder");
        if (!bake.output.empty()) baked = Bake(bake, problems);
        if (!sheets.folder.empty()) {
            Documents documents;
            WriteSheets(sheets, ReadFigureSources(bake.content, documents, problems),
                        ReadSpriteSets(bake.content, documents, problems), problems);
        }
    });
    for (const std::string& line : problems.Lines()) fmt::print(stderr, "{}\n", line);
    if (baked) {
        const std::string summary = BakeSummary(*baked, problems.Lines().size());
        // The summary follows the problems to the error stream, so standard output carries it only
        // after a clean run.
        if (!summary.empty()) fmt::print(problems.Lines().empty() ? stdout : stderr, "{}\n", summary);
    }
    return problems.Lines().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
