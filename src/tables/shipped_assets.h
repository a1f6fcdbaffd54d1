// What the data folder holds of what the tables name: the templates that the bake lists with their animations, the
// atlases and the English texts.
#pragma once

#include <memory>

#include "tables/rows/art_names.h"

namespace velmora {

class ShippedAssets final : public NamedAssets {
public:
    /// Takes the bake's list of templates of the data folder; a data folder without one holds none.
    ShippedAssets();

    bool HasFigure(std::string_view bundle, std::string_view figure) const override;
    const FigureAnimation* FindAnimation(std::string_view bundle, std::string_view figure,
                                         std::string_view animation) const override;
    bool HasPicture(std::string_view name) const override;
    bool HasText(std::string_view key, std::string_view sheet) const override;

private:
    std::shared_ptr<const TemplateIndex> _templates;
};

}  // namespace velmora
