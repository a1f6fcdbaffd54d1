#include "tables/shipped_assets.h"

#include <filesystem>

#include "engine/assets/atlas.h"
#include "engine/assets/bundle.h"
#include "engine/assets/data_folder.h"
#include "engine/text/localization.h"

namespace velmora {

// One file: opening the hundred-odd bundles to look into them would add a fifth to the load of the tables.
ShippedAssets::ShippedAssets() {
    const std::string path = DataPath(Bundle::kTemplateIndex);
    if (std::filesystem::exists(path)) _templates = TemplateIndex::Parse(ReadWholeFile(path));
}

bool ShippedAssets::HasFigure(std::string_view bundle, std::string_view figure) const {
    return _templates.Has(bundle, figure);
}

const FigureAnimation* ShippedAssets::FindAnimation(std::string_view bundle, std::string_view figure,
                                                    std::string_view animation) const {
    return _templates.Find(bundle, figure, animation);
}

bool ShippedAssets::HasPicture(std::string_view name) const {
    return FindSprite(name) != nullptr;
}

bool ShippedAssets::HasText(std::string_view key, std::string_view sheet) const {
    return localization::HasEnglish(key, sheet);
}

}  // namespace velmora
