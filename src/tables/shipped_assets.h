// What the data folder holds of what the tables name: the bundles of the figures, the atlases and the English texts.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "tables/rows/art_names.h"

namespace velmora {

class Archive;

class ShippedAssets final : public NamedAssets {
public:
    bool HasFigure(std::string_view bundle, std::string_view figure) const override;
    bool HasPicture(std::string_view name) const override;
    bool HasText(std::string_view key, std::string_view sheet) const override;

private:
    /// Each bundle is opened once; null for one that the data folder lacks.
    mutable std::map<std::string, std::shared_ptr<Archive>, std::less<>> _bundles;
};

}  // namespace velmora
