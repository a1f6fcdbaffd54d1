/*
 * Scrolls by shifting the direct children, so their positions carry the offset and the end of the
 * content is measured from them afresh. Hold and DragBy move the content with the finger and
 * collect the distance. OnLateUpdate turns that into a speed while held; after the release it
 * follows a glide if there is one, or else lets the momentum run out and springs back from beyond
 * an end.
 */
#include "engine/ui/scroll_view.h"

#include <glm/geometric.hpp>

#include "engine/assets/atlas.h"
#include "engine/render/camera.h"
#include "engine/ui/grid.h"
#include "engine/ui/widget_schema.h"

namespace velmora {
namespace {

// Rates are those of an exponential decay, per second; speeds are in UI units per second.
constexpr float kCoastRate = 3;
constexpr float kBrakeRate = 30;
constexpr float kSpringRate = 14;
constexpr float kSpeedSmoothingRate = 40;
// An exponential decay never quite reaches 0, so below this speed the content is stopped.
constexpr float kRestingSpeed = 12;
constexpr float kCoastingSpeed = 300;
constexpr float kArrivedWithin = 0.5f;
/// The share of a drag that moves content which is already beyond its end.
constexpr float kOverscrollGive = 0.35f;
constexpr float kWheelStep = 160;
constexpr float kShortestThumb = 56;

void AddBoundsBelow(const Node& parent, const Affine& toView, std::optional<Rect>& bounds) {
    for (const auto& child : parent.ChildList()) {
        if (!child->ActiveSelf()) continue;
        const Affine place = toView * Affine::From(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        const Ref<Grid> grid = child->Get<Grid>();
        const Ref<Widget> widget = child->Get<Widget>();
        const Rect own = place.Bounds(grid ? grid->CellBounds() : widget ? widget->LocalRect() : Rect());
        if (!own.IsEmpty()) bounds = bounds.value_or(own).Union(own);
        // A grid answers for its cells through CellBounds, so its children are not visited.
        if (!grid) AddBoundsBelow(*child, place, bounds);
    }
}

// The share that is left after this frame, which makes the motion alike at any frame rate: a rate
// of 3 over 0.1 s leaves exp(-0.3), about 74 percent.
float Decay(float rate) {
    return std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

VELMORA_COMPONENT(ScrollView, depth, axis, padding);

void ScrollView::Describe(Schema<ScrollView>& schema) {
    DescribeWidget(schema);
    schema.Property<std::string>("thumb",
                                 [](ScrollView& view, const std::string& name) { view._thumb = RequireSprite(name); });
}

ScrollView::ScrollView() {
    clips = true;
    touchable = true;
}

/// The way the content moves as the offset grows.
Vec2 ScrollView::Forward() const {
    return axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
}

float ScrollView::MaxOffset() const {
    std::optional<Rect> content;
    AddBoundsBelow(GetNode(), {}, content);
    if (!content) return 0;
    const Rect view = LocalRect();
    // The children already stand shifted by the offset, which is why it is added back below.
    // Content 1000 tall in a view of 600 hides 400 at offset 0; at offset 150 it hides 250, and
    // 250 + 150 is 400 again.
    const float hidden = axis == Axis::Vertical ? view.min.y - content->min.y : content->max.x - view.max.x;
    return std::max(_offset + hidden + padding, 0.0f);
}

void ScrollView::MoveTo(float offset) {
    const Vec3 step(Forward() * (offset - _offset), 0);
    _offset = offset;
    // Moves by the difference alone, so a child that is added later counts as already shifted by
    // the current offset.
    for (const auto& child : GetNode().ChildList()) child->SetLocalPosition(child->LocalPosition() + step);
}

void ScrollView::ResetPosition() {
    StopMoving();
    MoveTo(0);
}

void ScrollView::StopMoving() {
    _speed = 0;
    _isGliding = false;
}

void ScrollView::ScrollTo(float offset, bool glide) {
    _speed = 0;
    _glideTarget = std::clamp(offset, 0.0f, MaxOffset());
    _isGliding = glide;
    if (!glide) MoveTo(_glideTarget);
}

void ScrollView::CenterOn(const Node& item, bool glide) {
    const Vec2 place = GetNode().LocalToWorld().Inverse()(item.Position());
    // An item 300 below the centre of a vertical view adds 300 to the offset.
    ScrollTo(_offset + glm::dot(LocalRect().Centre() - place, Forward()), glide);
}

void ScrollView::Hold(bool held) {
    _isHeld = held;
    // The speed outlives a release and becomes the momentum; only a new hold stops it.
    _dragged = 0;
    if (held) StopMoving();
}

void ScrollView::DragBy(Vec2 delta) {
    const Ref<Camera> camera = Camera::Seeing(GetNode());
    const float end = MaxOffset();
    if (!camera || (end == 0 && _offset == 0)) return;
    const float step = glm::dot((camera->View() * GetNode().LocalToWorld()).Inverse().Direction(delta), Forward());
    // The give applies to where the finger alone would have put the content, so a drag there and back cancels out.
    const auto scaleExcess = [end](float offset, float factor) {
        const float within = std::clamp(offset, 0.0f, end);
        return within + (offset - within) * factor;
    };
    // With the end at 400, an offset of 435 stands for a finger at 500. A step of 20 takes that to
    // 520, which gives 442.
    const float target = scaleExcess(scaleExcess(_offset, 1 / kOverscrollGive) + step, kOverscrollGive);
    _dragged += target - _offset;
    MoveTo(target);
}

void ScrollView::Wheel(float notches) {
    // Counts on from the target of a running glide, so that quick notches add up.
    ScrollTo((_isGliding ? _glideTarget : _offset) - notches * kWheelStep, true);
}

bool ScrollView::IsCoasting() const {
    return !_isHeld && std::abs(_speed) > kCoastingSpeed;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (_isHeld) {
        // Blends in the newest speed, so one uneven frame does not decide the throw, and a finger
        // that rests before it lets go throws nothing.
        _speed = Lerp(std::exchange(_dragged, 0) / seconds, _speed, Decay(kSpeedSmoothingRate));
    } else if (_isGliding) {
        _isGliding = !Approach(_glideTarget);
    } else if (_speed != 0 || _offset != 0) {
        MoveTo(_offset + _speed * seconds);
        const float within = std::clamp(_offset, 0.0f, MaxOffset());
        const bool springsBack = restrictWithinPanel && within != _offset;
        _speed *= Decay(springsBack ? kBrakeRate : kCoastRate);
        if (std::abs(_speed) < kRestingSpeed) _speed = 0;
        if (springsBack) Approach(within);
    }
}

bool ScrollView::Approach(float target) {
    const bool arrives = std::abs(target - _offset) < kArrivedWithin;
    MoveTo(arrives ? target : Lerp(target, _offset, Decay(kSpringRate)));
    return arrives;
}

// Without this, a view that is disabled during a drag could come back still held.
void ScrollView::OnDisable() {
    _isHeld = false;
    StopMoving();
}

void ScrollView::Draw(DrawList& list) {
    const float end = _thumb ? MaxOffset() : 0;
    if (end < 1) return;
    const Rect view = LocalRect();
    const float room = axis == Axis::Vertical ? view.Size().y : view.Size().x;
    // The thumb is to its track as the view is to the whole content: a room of 600 with 400 hidden
    // gives 360. The other 240 are shared out by the offset.
    const float length = std::max(room * room / (room + end), kShortestThumb);
    const float start = (room - length) * Clamp01(_offset / end);
    // The thumb is drawn upright along the right edge, and turned to lie along the bottom one.
    const float width = _thumb->size.x;
    const Affine edge = axis == Axis::Vertical ? Affine{.origin = view.max} : Affine{{0, -1}, {-1, 0}, view.min};
    DrawSprite(list, *_thumb, GetNode().LocalToWorld() * edge, {{-width, -start - length}, {0, -start}}, {});
}

}  // namespace velmora
