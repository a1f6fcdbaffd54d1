#include "bake/baked_assets.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/bundle.h"
#include "engine/assets/data_folder.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"

namespace velmora::bake {

BakedAssets::BakedAssets(const std::string& content, const std::vector<FigureSource>& figures,
                         const std::vector<SpriteSet>& sprites) {
    for (const FigureSource& figure : figures) {
        // The game finds a figure by its template.
        if (!figure.Template().empty()) _templates.insert(TemplateEntry(figure.bundle, figure.name));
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
    return _templates.contains(TemplateEntry(bundle, figure));
}

bool BakedAssets::HasPicture(std::string_view name) const {
    return _pictures.contains(name);
}

bool BakedAssets::HasText(std::string_view key, std::string_view sheet) const {
    return _texts.contains(std::pair{std::string(sheet), std::string(key)});
}

Job BakedAssets::TemplateIndexJob() const {
    std::string lines;
    for (const std::string& entry : _templates) lines += entry + "\n";
    return {{Bundle::kTemplateIndex}, lines, [lines](const std::string& folder) {
                const std::filesystem::path path = std::filesystem::path(folder) / Bundle::kTemplateIndex;
                std::filesystem::create_directories(path.parent_path());
                std::ofstream file(path, std::ios::binary);
                if (!(file << lines).flush()) throw std::runtime_error(path.string() + ": cannot be written");
            }};
}

}  // namespace velmora::bake
