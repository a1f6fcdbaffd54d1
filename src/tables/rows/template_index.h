// The bake's list of the templates that the bundles hold, with the animations of each figure that play waits for.
// The game reads it to judge the tables as the bake does, without opening a bundle.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

/// An animation as play takes it: the blows ("atk1", "skill1"…) that it deals, and whether it closes with its
/// "…Completed" event, which the fighter waits for before it does anything else.
struct FigureAnimation {
    std::string name;
    int blows = 0;
    bool ends = true;

    bool operator==(const FigureAnimation&) const = default;
};

/// Whether play takes the event for a blow: "atk" or "skill" and its number.
bool IsBlowEvent(std::string_view event);

/// One line for each template: "<bundle>/<template>", then a word for each of its animations, "<name>[:<blows>][~]",
/// where "~" marks one that never closes:
///
///     squire/squire atk:1 skill:1 groggy die idle~ walk~
class TemplateIndex {
public:
    static TemplateIndex Parse(std::string_view text);
    std::string Text() const;

    void Add(std::string_view bundle, std::string_view figure, std::vector<FigureAnimation> animations);
    bool Has(std::string_view bundle, std::string_view figure) const;
    /// Null when the bundle has no such template, or the figure no such animation.
    const FigureAnimation* Find(std::string_view bundle, std::string_view figure, std::string_view animation) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    const std::vector<FigureAnimation>* FindFigure(std::string_view bundle, std::string_view figure) const;

    /// By "<bundle>/<template>".
    std::unordered_map<std::string, std::vector<FigureAnimation>, TextHash, std::equal_to<>> _figures;
};

}  // namespace velmora
