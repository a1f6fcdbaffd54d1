/*
 * Collects a job for everything to be baked and runs them all together at the end. Sprites and
 * figures are read first, because the table jobs are judged against the assets built from both.
 * Faults are gathered in the `problems` that every step shares.
 */
#include "bake/bake.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/baked_assets.h"
#include "bake/figure.h"
#include "bake/jobs.h"
#include "bake/sprite_sources.h"
#include "bake/table_jobs.h"
#include "engine/assets/data_folder.h"

namespace velmora::bake {
namespace {

/// Files that the game reads as they are, under the same names. Scenes are checked for being well formed.
std::vector<Job> CopyJobs(const BakeRequest& request, Problems& problems) {
    std::vector<Job> jobs;
    for (const auto& [folder, suffix] :
         {std::pair{"scenes", ".xml"}, {"text", ".toml"}, {"audio", ".ogg"}, {"help", ".html"}}) {
        for (const std::string& path : FilesBelow(request.content + "/" + folder, suffix)) {
            // Each file has its own Try, and its job is added only after the check, so a scene
            // that fails to load gets none.
            problems.Try([&] {
                if (path.ends_with(".xml")) Documents().Load(path);
                // Cuts off the content folder and its slash: "content/text/a.toml" becomes
                // "text/a.toml" when the folder is "content".
                jobs.push_back(CopyJob(path, path.substr(request.content.size() + 1)));
            });
        }
    }
    if (!request.settings.empty())
        problems.Try([&] { jobs.push_back(CopyJob(request.settings, "config/settings.toml")); });
    return jobs;
}

}  // namespace

int Bake(const BakeRequest& request, Problems& problems) {
    // Declared before the sprites and figures read through it, so it is destroyed after them.
    Documents documents;
    std::vector<Job> jobs;
    const auto add = [&](std::vector<Job> more) { std::ranges::move(more, std::back_inserter(jobs)); };

    const std::vector<SpriteSet> sprites = ReadSpriteSets(request.content, documents, problems);
    for (const SpriteSet& set : sprites) jobs.push_back(SpriteJob(set));
    const std::vector<FigureSource> figures = ReadFigureSources(request.content, documents, problems);
    add(FigureJobs(figures, problems));
    const BakedAssets assets(request.content, figures, sprites);
    jobs.push_back(assets.TemplateIndexJob());
    add(TableJobs(request, assets, problems));
    add(CopyJobs(request, problems));
    return RunJobs(jobs, request.output, problems);
}

std::string BakeSummary(int baked, std::size_t refused) {
    if (refused == 0) return baked > 0 ? fmt::format("Baked {} item(s).", baked) : "";
    return fmt::format("Refused {} source(s), as above; nothing was baked from them.", refused);
}

}  // namespace velmora::bake
