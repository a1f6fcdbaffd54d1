// What the data folder holds of what the tables name: the templates that the bake lists, the atlases and the English
// texts.
#pragma once

#include <set>
#include <string>

#include "tables/rows/art_names.h"

namespace velmora {

class ShippedAssets final : public NamedAssets {
public:
    /// Reads the bake's list of templates; a data folder without one holds none.
    ShippedAssets();

    bool HasFigure(std::string_view bundle, std::string_view figure) const override;
    bool HasPicture(std::string_view name) const override;
    bool HasText(std::string_view key, std::string_view sheet) const override;

private:
    std::set<std::string, std::less<>> _templates;  ///< "<bundle>/<template>".
};

}  // namespace velmora
