#include "bake/baked_assets.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "bake/animations.h"
#include "engine/assets/bundle.h"
#include "engine/assets/data_folder.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"

namespace velmora::bake {
namespace {

/// What play may wait for of each animation. A figure whose animations are faulty is refused by its own job, which
/// tells why; until it is mended it has none.
std::vector<FigureAnimation> AnimationsOf(const FigureSource& figure) {
    std::vector<FigureAnimation> animations;
    try {
        for (const Rig::Animation& animation : AnimationEvents(figure)) {
            const auto closes = [&](const Rig::Event& event) { return event.name.ends_with("Completed"); };
            animations.push_back(
                {.name = animation.name,
                 .blows = static_cast<int>(std::ranges::count_if(
                     animation.events, [](const Rig::Event& event) { return IsBlowEvent(event.name); })),
                 .ends = std::ranges::any_of(animation.events, closes)});
        }
    } catch (const std::exception&) {
        return {};
    }
    return animations;
}

}  // namespace

BakedAssets::BakedAssets(const std::string& content, const std::vector<FigureSource>& figures,
                         const std::vector<SpriteSet>& sprites) {
    for (const FigureSource& figure : figures) {
        // The game finds a figure by its template.
        if (!figure.Template().empty()) _templates.Add(figure.bundle, figure.name, AnimationsOf(figure));
        for (const std::string& pattern : Words(figure.Setting("portraits")))
            _pictures.insert(ReplaceAll(pattern, "{id}", figure.name));
    }
    for (const SpriteSet& set : sprites) {
        if (set.isBackground) continue;
        for (const SpriteSource& sprite : set.sprites) _pictures.insert(sprite.name);
    }
    const std::string english = fmt::format("{}/text/{}.toml", content, localization::kEnglish);
    if (!std::filesystem::exists(english)) return;
    toml::table texts;
    try {
        texts = toml::parse(ReadWholeFile(english), english);
    } catch (const toml::parse_error&) {
        // The game tells a malformed file, as it cannot start without it. Until it is mended no text is there.
        return;
    }
    for (const auto& [sheet, keys] : texts) {
        if (!keys.is_table()) continue;
        for (const auto& [key, text] : *keys.as_table()) _texts.emplace(sheet.str(), key.str());
    }
}

bool BakedAssets::HasFigure(std::string_view bundle, std::string_view figure) const {
    return _templates.Has(bundle, figure);
}

const FigureAnimation* BakedAssets::FindAnimation(std::string_view bundle, std::string_view figure,
                                                  std::string_view animation) const {
    return _templates.Find(bundle, figure, animation);
}

bool BakedAssets::HasPicture(std::string_view name) const {
    return _pictures.contains(name);
}

bool BakedAssets::HasText(std::string_view key, std::string_view sheet) const {
    return _texts.contains(std::pair{std::string(sheet), std::string(key)});
}

Job BakedAssets::TemplateIndexJob() const {
    std::string lines = _templates.Text();
    return {{Bundle::kTemplateIndex}, lines, [lines](const std::string& folder) {
                const std::filesystem::path path = std::filesystem::path(folder) / Bundle::kTemplateIndex;
                // Replaced whole, as a bundle is, so that a data folder linked to this one keeps its own.
                const std::filesystem::path part = path.string() + ".part";
                std::filesystem::create_directories(path.parent_path());
                if (!(std::ofstream(part, std::ios::binary) << lines).flush())
                    throw std::runtime_error(path.string() + ": cannot be written");
                std::filesystem::rename(part, path);
            }};
}

}  // namespace velmora::bake
