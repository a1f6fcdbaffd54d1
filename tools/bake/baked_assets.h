// What the bake makes of the art and the texts, by the names that the tables use, so that a table is judged against
// the data that it will ship with.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bake/figure_sources.h"
#include "bake/jobs.h"
#include "bake/sprite_sources.h"
#include "tables/rows/art_names.h"

namespace velmora::bake {

class BakedAssets final : public NamedAssets {
public:
    /// The English texts are read from the content's text folder; without them, no text is there.
    BakedAssets(const std::string& content, const std::vector<FigureSource>& figures,
                const std::vector<SpriteSet>& sprites);

    bool HasFigure(std::string_view bundle, std::string_view figure) const override;
    const FigureAnimation* FindAnimation(std::string_view bundle, std::string_view figure,
                                         std::string_view animation) const override;
    bool HasPicture(std::string_view name) const override;
    bool HasText(std::string_view key, std::string_view sheet) const override;

    /// Writes the list of the templates and their animations, by which the game judges the tables as the bake does.
    Job TemplateIndexJob() const;

private:
    TemplateIndex _templates;
    std::set<std::string, std::less<>> _pictures;
    std::set<std::pair<std::string, std::string>, std::less<>> _texts;  ///< Sheet and key.
};

}  // namespace velmora::bake
