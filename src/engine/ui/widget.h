// A rectangle on a node: the base of everything that is laid out, tinted or touched, in the UI or in the world.
// Its alpha fades everything below it, and what is wholly faded takes no touches.
#pragma once

#include "engine/base/reflect.h"
#include "engine/render/drawable.h"
#include "engine/scene/action.h"

namespace velmora {

VELMORA_ENUM(Side, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight);
VELMORA_ENUM(Stretch, None, Width, Height, Both, Cover);

/// Where a side lies in a rectangle, from (0, 0) at the bottom left to (1, 1).
Vec2 SidePoint(Side side);

class Widget : public Drawable {
public:
    static void Describe(Schema<Widget>& schema);

    /// The point of the rectangle that lies on the node.
    Vec2 pivot{0.5f, 0.5f};
    Color color;
    /// A stretched side is the screen's plus the widget's own size. Cover scales the size up until it covers the
    /// screen.
    Stretch stretch = Stretch::None;

    /// Takes touches, and so hides what lies under it from them. A widget with an action does so anyway.
    bool touchable = false;
    /// How far outside the rectangle a touch still counts.
    float touchMargin = 0;
    /// Gets true when a touch comes down on it and false when that touch ends.
    Action onPress;
    /// Once a frame while the pressing touch moves, wherever it has got to. Gets the movement in screen pixels.
    Action onDrag;
    /// After the release, unless the touch was a drag.
    Action onTap;

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, OwnSize().y}); }
    void SetHeight(float height) { SetSize({OwnSize().x, height}); }
    void SetPivot(Side side) { pivot = SidePoint(side); }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// In the node's own space.
    Rect LocalRect() const;
    /// A disabled component takes none.
    bool TakesTouches() const { return IsEnabled() && (touchable || onTap || onPress || onDrag); }
    bool Covers(Vec2 world) const;

    /// False for one that swallows touches without acting on them.
    virtual bool IsInteractable() const { return true; }
    /// The router tells the widget when a finger rests on it, so that it can look pressed.
    virtual void ShowPressed(bool /*pressed*/) {}
    /// Scales the drawing of the widget and of all below it. Nodes and touches are left alone.
    virtual float DrawScale() const { return 1; }

    void Draw(DrawList&) override {}

protected:
    /// The size before stretching.
    virtual Vec2 OwnSize() const { return _size; }
    virtual void OnResize() {}

    Vec2 _size{0};
};

/// An invisible widget that takes touches: a blocker, a drag surface, or a fighter's hit area in the world.
class TouchArea : public Widget {
public:
    static void Describe(Schema<TouchArea>& schema);

    TouchArea() { touchable = true; }
};

}  // namespace velmora
