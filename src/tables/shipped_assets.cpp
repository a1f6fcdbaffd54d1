#include "tables/shipped_assets.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/assets/atlas.h"
#include "engine/assets/bundle.h"
#include "engine/assets/data_folder.h"
#include "engine/text/localization.h"

namespace velmora {

namespace {

/// The list as its file read when it was last parsed.
struct ReadTemplates {
    std::string text;
    std::shared_ptr<const TemplateIndex> index;
};

/// Each data folder's list, parsed again only when its file reads otherwise: every load of the tables judges against
/// it, and a file rewritten at once can keep its size and time.
std::shared_ptr<const TemplateIndex> TemplatesOfTheDataFolder() {
    static std::mutex mutex;
    static std::map<std::string, ReadTemplates, std::less<>> byFolder;
    const std::string path = DataPath(Bundle::kTemplateIndex);
    std::string text = std::filesystem::exists(path) ? ReadWholeFile(path) : std::string();
    const std::lock_guard lock(mutex);
    ReadTemplates& read = byFolder[DataFolder()];
    if (!read.index || read.text != text) {
        read.index = std::make_shared<const TemplateIndex>(TemplateIndex::Parse(text));
        read.text = std::move(text);
    }
    return read.index;
}

}  // namespace

// One file: opening the hundred-odd bundles to look into them would add a fifth to the load of the tables.
ShippedAssets::ShippedAssets() : _templates(TemplatesOfTheDataFolder()) {}

bool ShippedAssets::HasFigure(std::string_view bundle, std::string_view figure) const {
    return _templates->Has(bundle, figure);
}

const FigureAnimation* ShippedAssets::FindAnimation(std::string_view bundle, std::string_view figure,
                                                    std::string_view animation) const {
    return _templates->Find(bundle, figure, animation);
}

// By the names alone, as the game server loads the tables too and keeps no atlas open.
bool ShippedAssets::HasPicture(std::string_view name) const {
    return HasSpriteNamed(name);
}

bool ShippedAssets::HasText(std::string_view key, std::string_view sheet) const {
    return localization::HasEnglish(key, sheet);
}

}  // namespace velmora
