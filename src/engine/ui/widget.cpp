/*
 * Works out a widget's rectangle and whether a point falls in it, and describes the plain widget
 * kinds to scenes. Size feeds LocalRect, which lays the rectangle around the pivot, and Covers
 * widens that by the touch margin. Sizes are computed on each call, so they follow the screen and
 * the node's scale.
 */
#include "engine/ui/widget.h"

#include "engine/render/screen.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget_schema.h"

namespace velmora {
namespace {

/// A stretched widget makes up for a parent that has shrunk, but no further than this.
constexpr float kSmallestOffsetScale = 0.02f;

}  // namespace

VELMORA_COMPONENT(Widget);
VELMORA_COMPONENT(TouchArea);
VELMORA_COMPONENT(Panel, depth);

void Widget::Describe(Schema<Widget>& schema) {
    DescribeWidget(schema);
}

void TouchArea::Describe(Schema<TouchArea>& schema) {
    DescribeWidget(schema);
}

void Panel::Describe(Schema<Panel>& schema) {
    DescribeWidget(schema);
    schema.Field("clip", &Panel::clips);
}

Vec2 SidePoint(Side side) {
    constexpr Vec2 kPoints[] = {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0},
                                {0, 1},       {1, 1},    {0, 0},    {1, 0}};
    return kPoints[static_cast<int>(side)];
}

Vec2 Widget::Size() const {
    Vec2 size = OwnSize();
    if (stretch == Stretch::None) return size;
    if (stretch == Stretch::Cover) {
        if (size.x <= 0 || size.y <= 0) return Screen::UiSize();
        const Vec2 needed = Screen::UiSize() / size;
        // The larger ratio keeps the shape and lets the excess hang over: 100x200 on a 400x400
        // screen needs 4 and 2, and becomes 400x800.
        return size * std::max(needed.x, needed.y);
    }
    // At a world scale of 0.5 the screen counts double in local units. Scales above 1 count as 1.
    const Vec2 screen = Screen::UiSize() / std::clamp(Length(GetNode().LocalToWorld().x), kSmallestOffsetScale, 1.0f);
    if (stretch != Stretch::Height) size.x = screen.x + _size.x;
    if (stretch != Stretch::Width) size.y = screen.y + _size.y;
    return size;
}

void Widget::SetSize(Vec2 size) {
    _size = size;
    OnResize();
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot * size, (1.0f - pivot) * size};
}

bool Widget::Covers(Vec2 world) const {
    const Affine& toWorld = GetNode().LocalToWorld();
    const Rect own = LocalRect();
    const Rect area{own.min - touchMargin, own.max + touchMargin};
    return !toWorld.Bounds(area).IsEmpty() && area.Contains(toWorld.Inverse()(world));
}

}  // namespace velmora
