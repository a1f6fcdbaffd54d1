#include "tables/shipped_assets.h"

#include "engine/assets/archive.h"
#include "engine/assets/atlas.h"
#include "engine/assets/bundle.h"
#include "engine/text/localization.h"

namespace velmora {

bool ShippedAssets::HasFigure(std::string_view bundle, std::string_view figure) const {
    auto opened = _bundles.find(bundle);
    if (opened == _bundles.end()) opened = _bundles.emplace(bundle, Archive::Open(Bundle::PathOf(bundle))).first;
    return opened->second && opened->second->Has(std::string(figure) + ".xml");
}

bool ShippedAssets::HasPicture(std::string_view name) const {
    return FindSprite(name) != nullptr;
}

bool ShippedAssets::HasText(std::string_view key, std::string_view sheet) const {
    return localization::HasEnglish(key, sheet);
}

}  // namespace velmora
