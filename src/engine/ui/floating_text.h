// Short lines that pop up at the node, push the earlier ones upwards, rise and fade, in unscaled time.
// The game's own lists derive from it.
#pragma once

#include "engine/ui/widget.h"

namespace velmora {

class Image;
class Label;

/// Straight lines between keys (time, value); it holds its first and last values beyond them.
struct Curve {
    std::vector<Vec2> keys;

    float At(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().x; }
};

class FloatingText : public Component {
public:
    template <class T>
    static void Describe(Schema<T>& schema) {
        schema.Field("fontSize", &T::fontSize).Field("outline", &T::outlineWidth).Field("background", &T::background);
    }

    float fontSize = 42;
    float outlineWidth = 5;
    /// A sprite stretched behind each line; empty for none.
    std::string background;
    /// Offset and alpha are read at the time since a line started to move, scale at the time since it was added.
    Curve offsetCurve{{{0, 0}, {1.6f, 90}}};
    Curve alphaCurve{{{1.1f, 1}, {1.6f, 0}}};
    Curve scaleCurve{{{0, 0.3f}, {0.12f, 1.08f}, {0.2f, 1}}};

    /// The line stays still for `stay` seconds. An empty one is a spacer. A disabled list takes nothing.
    Ref<Label> AddLine(std::string text, Color color, float stay);
    bool IsShowing() const { return !_live.empty(); }

private:
    struct Line {
        Ref<Label> label;
        Ref<Image> plate;
        double time = 0;
        float stay = 0;

        double MovementStart() const { return time + stay; }
    };

    void OnLateUpdate() override;
    Ref<Label> TakeLabel();

    std::vector<Line> _live;
    std::vector<Ref<Label>> _retired;
    int _counter = 0;
};

}  // namespace velmora
