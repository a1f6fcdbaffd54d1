/*
 * Computes where a rig's bones are, and in what colour, at a given time. Reset puts neutral values
 * into the channels, Apply overwrites those an animation has keys for, and Blend mixes in a second
 * pose. Solve then turns the channels into transforms and colours, which the slot, bounds and
 * visibility queries read. The rig is held by pointer, so it must outlive the pose's use of it.
 */
#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kInvisibleAlpha = 1.0f / 255;
constexpr float kFullTurn = 360;

float Eased(Rig::Easing easing, float t) {
    switch (easing) {
        case Rig::Easing::Smooth: return t * t * (3 - 2 * t);
        case Rig::Easing::Linear: return t;
        case Rig::Easing::In: return t * t;
        case Rig::Easing::Out: return t * (2 - t);
        case Rig::Easing::Back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
        case Rig::Easing::Jump: return 0;
    }
    return t;
}

}  // namespace

float SampleKeys(const std::vector<Rig::Key>& keys, float time) {
    // Finds the first key strictly later than `time`, so the divisor below is above zero, even
    // with two keys at one time. The list must not be empty.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Rig::Key::time);
    if (next == keys.begin()) return next->value;
    const Rig::Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return last.value + (next->value - last.value) * Eased(next->easing, (time - last.time) / (next->time - last.time));
}

void Pose::Reset(const Rig& rig) {
    _rig = &rig;
    _scale = 1;
    _face = 0;
    _bones.resize(rig.bones.size());
    _channels.resize(rig.bones.size());
    // In the order of Rig::Channel. Alpha starts from the bone's own because keys replace it,
    // while the other values add to or multiply the bone's.
    for (size_t i = 0; i < _channels.size(); ++i) _channels[i] = {0, 0, 0, 1, 1, rig.bones[i].alpha, 1, 1, 1};
}

void Pose::Apply(const Rig::Animation& animation, float time) {
    _scale = animation.scale;
    _face = animation.face;
    for (const Rig::Timeline& line : animation.timelines) {
        float at = time - line.delay;
        // With a duration of 1 and a delay of 0.3, time 0.1 gives -0.2, which wraps to 0.8.
        // Without cycling, a negative time takes the first key's value.
        if (animation.cyclic && at < 0) at -= std::floor(at / animation.duration) * animation.duration;
        _channels[line.bone][static_cast<size_t>(line.channel)] = SampleKeys(line.keys, at);
    }
}

void Pose::Blend(const Pose& other, float weight) {
    constexpr auto kRotate = static_cast<size_t>(Rig::Channel::Rotate);
    for (size_t bone = 0; bone < _channels.size(); ++bone) {
        for (size_t channel = 0; channel < _channels[bone].size(); ++channel) {
            float difference = other._channels[bone][channel] - _channels[bone][channel];
            // Turns the short way round: from 350 to 10 degrees the difference is 20, not -340.
            if (channel == kRotate) difference = std::remainder(difference, kFullTurn);
            _channels[bone][channel] += difference * weight;
        }
    }
}

void Pose::Solve() {
    const BonePose figure{.transform = Affine::From({0, 0}, 0, Vec2(_scale))};
    // One pass is enough, because a parent comes earlier in the list than its children.
    for (size_t i = 0; i < _bones.size(); ++i) {
        const Rig::Bone& bone = _rig->bones[i];
        const auto& [rotate, x, y, scaleX, scaleY, alpha, red, green, blue] = _channels[i];
        const BonePose& parent = bone.parent == Rig::kNone ? figure : _bones[bone.parent];
        const Affine local =
            Affine::From(bone.offset + Vec2(x, y), bone.rotation + rotate, Vec2(scaleX, scaleY) * bone.scale);
        // Clamped, since an easing that overshoots can take a colour out of range.
        _bones[i] = {parent.transform * local,
                     parent.color * Color{Clamp01(red), Clamp01(green), Clamp01(blue), Clamp01(alpha)}};
    }
}

Vec2 Pose::SlotPosition(const Rig::Slot& slot) const {
    return slot.bone == Rig::kNone ? slot.offset * _scale : _bones[slot.bone].transform(slot.offset);
}

Rect Pose::Bounds(int skin) const {
    Rect bounds;
    for (const Rig::Part& part : _rig->parts) {
        if (!Shows(part, skin)) continue;
        const Rect box = _bones[part.bone].transform.Bounds({part.min, part.max});
        // The first box replaces the empty one, so that the origin is not drawn into the result.
        bounds = bounds.IsEmpty() ? box : bounds.Union(box);
    }
    return bounds;
}

bool Pose::Shows(const Rig::Part& part, int skin) const {
    // A mask of binary 101 shows the part in skins 0 and 2.
    return (part.skins >> skin & 1) && (part.faces >> _face & 1) && _bones[part.bone].color.a >= kInvisibleAlpha;
}

}  // namespace velmora
