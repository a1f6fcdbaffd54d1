#include "engine/text/localization.h"

#include <fmt/core.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <map>
#include <optional>

#include "engine/assets/data_folder.h"
#include "engine/base/error.h"

namespace velmora::localization {
namespace {

using Sheet = std::map<std::string, std::string, std::less<>>;
using Sheets = std::map<std::string, Sheet, std::less<>>;

struct Texts {
    std::string folder;
    Sheets english;
    std::string language{kEnglish};
    Sheets translated;
};

std::optional<Texts> opened;

Sheets ReadLanguage(const std::string& folder, std::string_view code) {
    const std::string path = fmt::format("{}/{}.toml", folder, code);
    if (code.find('/') != std::string_view::npos || access(path.c_str(), F_OK) != 0) return {};
    const auto errorAt = [&path](const toml::source_region& place, std::string_view message) {
        return Error(fmt::format("{}:{}: {}", path, place.begin.line, message));
    };

    toml::table file;
    try {
        file = toml::parse(ReadWholeFile(path));
    } catch (const toml::parse_error& error) {
        throw errorAt(error.source(), error.description());
    }
    Sheets sheets;
    for (const auto& [name, table] : file) {
        if (!table.is_table()) throw errorAt(table.source(), "a text must stand in a [sheet]");
        Sheet& sheet = sheets[std::string(name.str())];
        for (const auto& [key, text] : *table.as_table()) {
            if (!text.is_string()) throw errorAt(text.source(), fmt::format("\"{}\" is not a text", key.str()));
            sheet.emplace(key.str(), text.as_string()->get());
        }
    }
    return sheets;
}

Texts& Opened() {
    if (!opened) Open(DataPath("text"));
    return *opened;
}

const std::string* Find(std::string_view key, std::string_view sheetName) {
    for (const Sheets* sheets : {&Opened().translated, &Opened().english}) {
        const auto sheet = sheets->find(sheetName);
        if (sheet == sheets->end()) continue;
        if (const auto text = sheet->second.find(key); text != sheet->second.end()) return &text->second;
    }
    return nullptr;
}

}  // namespace

void Open(const std::string& folder) {
    opened = Texts{.folder = folder, .english = ReadLanguage(folder, kEnglish)};
}

void SetLanguage(std::string_view code) {
    Texts& texts = Opened();
    if (code == texts.language) return;
    texts.translated = code == kEnglish ? Sheets() : ReadLanguage(texts.folder, code);
    texts.language = code;
}

const std::string& Language() {
    return Opened().language;
}

std::string Get(std::string_view key, std::string_view sheet) {
    if (const std::string* text = Find(key, sheet)) return *text;
    ReportError(fmt::format("the sheet \"{}\" has no text \"{}\"", sheet, key));
    return std::string(key);
}

bool Has(std::string_view key, std::string_view sheet) {
    return Find(key, sheet) != nullptr;
}

}  // namespace velmora::localization
