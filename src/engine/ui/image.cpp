/*
 * Holds one sprite, found by name or handed over as a frame with an owner, and draws it in the
 * style that the public fields describe. SpriteAnimation turns elapsed unscaled time into an index
 * and sets the sprite by name on the Image beside it, so that node needs one.
 */
#include "engine/ui/image.h"

#include "engine/assets/atlas.h"
#include "engine/ui/widget_schema.h"

namespace velmora {

VELMORA_COMPONENT(Image);
VELMORA_COMPONENT(SpriteAnimation, loop);

void Image::Describe(Schema<Image>& schema) {
    DescribeImage(schema);
}

void Image::SetSprite(std::string_view name) {
    // Saves the lookup when an animation sets the same name at every update. A name that was not
    // found is looked up, and reported, again.
    if (_frame && !name.empty() && name == _spriteName) return;
    _spriteName = name;
    _frame = name.empty() ? nullptr : FindSprite(_spriteName);
    _frameOwner = nullptr;
    if (!_frame && !name.empty()) ReportError(GetNode().Path() + ": there is no sprite \"" + _spriteName + "\"");
}

void Image::SetSprite(const SpriteFrame* frame, std::shared_ptr<const void> owner) {
    // With the old name kept, setting it again later would look like no change and leave this
    // frame in place.
    _spriteName.clear();
    _frame = frame;
    _frameOwner = std::move(owner);
}

void Image::UseNativePivot() {
    // The pivot is a share of the size: an origin of (20, 10) in a frame of 80 by 40 gives (0.25,
    // 0.25).
    if (_frame) pivot = _frame->origin / _frame->size;
}

Vec2 Image::OwnSize() const {
    return _frame && _size == Vec2(0) ? _frame->size : _size;
}

SpriteStyle Image::Style() const {
    return {mode, color.WithAlpha(1), additive, grey, fillDirection, fillAmount};
}

void Image::Draw(DrawList& list) {
    if (_frame) DrawFrame(list, *_frame, Style());
}

void Image::DrawFrame(DrawList& list, const SpriteFrame& frame, const SpriteStyle& style) const {
    const Rect rect = LocalRect();
    const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
    // The shift makes the flip turn about the middle of the rectangle and not about the node: from
    // 0 to 100, x becomes 100 - x.
    DrawSprite(list, frame, GetNode().LocalToWorld() * Affine::From(rect.Centre() * (1.0f - mirror), 0, mirror), rect,
               style);
}

void SpriteAnimation::Describe(Schema<SpriteAnimation>& schema) {
    schema.Field("fps", &SpriteAnimation::framesPerSecond).Property<bool>("playing", &SpriteAnimation::SetEnabled);
    schema.Property<std::vector<std::string>>("frames", [](SpriteAnimation& animation, std::vector<std::string> names) {
        // Checks the names while the scene is described, before the animation first needs them.
        for (const std::string& name : names) RequireSprite(name);
        animation.frames = std::move(names);
    });
}

void SpriteAnimation::Restart() {
    _elapsed = 0;
    SetEnabled(true);
    // Shows the first frame right away, without waiting for an update.
    if (!frames.empty()) GetNode().Get<Image>()->SetSprite(frames.front());
}

void SpriteAnimation::OnUpdate() {
    if (frames.empty()) return;
    _elapsed += Time::UnscaledDelta();
    // Eight frames at 20 a second wrap every 0.4 s.
    if (loop) _elapsed = std::fmod(_elapsed, frames.size() / framesPerSecond);
    const auto index = ToInt<size_t>(_elapsed * framesPerSecond);
    const bool isOver = !loop && index >= frames.size();
    // Rounding may lift a looping index to the frame count, and the remainder brings it back to 0.
    GetNode().Get<Image>()->SetSprite(isOver ? std::string_view() : frames[index % frames.size()]);
    if (isOver) SetEnabled(false);
}

}  // namespace velmora
