/*
 * Plays a rig's animations on a scene node and draws the result. Tracks hold what is playing, and
 * OnAnimate advances them and hands their events to the handlers. Whatever changes the tracks
 * marks the pose stale, and CurrentPose solves it again when next asked, so several queries share
 * one solution. Draw, Bounds and SlotPosition all go through RigToNode, which keeps flips and
 * scale the same for each.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/core.h>

#include <utility>

#include "engine/assets/bundle.h"
#include "engine/render/draw_list.h"
#include "engine/scene/schema.h"

namespace velmora {
namespace {

std::shared_ptr<const Rig> LoadRig(const std::string& path) {
    const size_t slash = path.find('/');
    // Splits at the first slash: "hero/body/main" looks for the rig "body/main" in the bundle
    // "hero". A path with no slash has no bundle and ends in the error below.
    const auto bundle = slash == std::string::npos ? nullptr : Bundle::Open(Bundle::PathOf(path.substr(0, slash)));
    auto rig = bundle ? bundle->FindRig(path.substr(slash + 1)) : nullptr;
    if (!rig) throw Error(fmt::format("there is no rig \"{}\"", path));
    return rig;
}

}  // namespace

VELMORA_COMPONENT(Skeleton, timeScale, color, fadesWhole, flipX, flipY, additive, rigScale);

// In a scene, `skin` and `animation` come after `rig`.
void Skeleton::Describe(Schema<Skeleton>& schema) {
    schema.Field("order", &Drawable::sortingOrder);
    schema.Property<std::string>("rig", [](Skeleton& self, const std::string& path) { self.SetRig(LoadRig(path)); });
    schema.Property<std::string>("skin", [](Skeleton& self, const std::string& name) {
        // SetSkin ignores an unknown name, so a scene's mistake has to be caught here.
        if (!self.HasSkin(name)) throw Error(fmt::format("there is no skin \"{}\"", name));
        self.SetSkin(name);
    });
    schema.Property<std::string>("animation",
                                 [](Skeleton& self, const std::string& name) { self.SetAnimation(0, name, true); });
}

void Skeleton::SetRig(std::shared_ptr<const Rig> rig) {
    // The tracks point to animations inside the old rig, so they are cleared before it may be
    // freed. The skin is an index into the old rig's list and starts again from 0.
    ClearTracks();
    _rig = std::move(rig);
    _skin = 0;
}

bool Skeleton::HasSkin(std::string_view name) const {
    return _rig && _rig->FindSkin(name) != Rig::kNone;
}

void Skeleton::SetSkin(std::string_view name) {
    // The pose need not be marked stale, because the skin only chooses which parts of it are
    // shown.
    if (HasSkin(name)) _skin = _rig->FindSkin(name);
}

std::string_view Skeleton::SkinName() const {
    return _rig && !_rig->skins.empty() ? _rig->skins[_skin] : std::string_view();
}

bool Skeleton::HasAnimation(std::string_view name) const {
    return _rig && _rig->FindAnimation(name);
}

// The reference points into the current rig and is good only while that rig is held.
const Rig::Animation& Skeleton::AnimationNamed(std::string_view name) const {
    const Rig::Animation* animation = _rig ? _rig->FindAnimation(name) : nullptr;
    if (!animation) throw Error(fmt::format("{} has no animation \"{}\"", GetNode().Path(), name));
    return *animation;
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    _tracks.at(track).Set(AnimationNamed(name), loop);
    _isPoseStale = true;
}

void Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    _tracks.at(track).Queue(AnimationNamed(name), loop, delay);
    _isPoseStale = true;
}

std::string_view Skeleton::AnimationName(int track) const {
    const Rig::Animation* animation = _tracks.at(track).Current().animation;
    return animation ? animation->name : std::string_view();
}

void Skeleton::ClearTracks() {
    for (Track& track : _tracks) track.Clear();
    _isPoseStale = true;
}

void Skeleton::SetToSetupPose() {
    // Unlike ClearTracks, this does not clear the tracks.
    for (Track& track : _tracks) track.SkipFade();
    _isPoseStale = true;
}

void Skeleton::OnDisable() {
    SetToSetupPose();
}

void Skeleton::OnAnimate() {
    // A handler may destroy this skeleton. The reference then turns null, and the method returns
    // without touching another member.
    const Ref<Skeleton> self = this;
    for (Track& track : _tracks) {
        track.Advance(Time::Delta() * timeScale);
        while (const Rig::Event* event = track.NextEvent()) {
            const auto rig = _rig;  // The event's name lives in it, and a handler may set another.
            // Set before the handlers run, so that one asking for a slot's position gets the pose
            // at the new time.
            _isPoseStale = true;
            for (const EventHandler& handler : _handlers) {
                Guarded([&] { handler(event->name); });
                if (!self) return;
            }
            // A handler may also have switched the skeleton off, in which case the remaining
            // events and tracks are left alone.
            if (!IsActiveAndEnabled()) return;
        }
    }
    _isPoseStale = true;
}

const Pose& Skeleton::CurrentPose() const {
    // The flag is cleared as it is read, and later calls return the stored pose until something
    // marks it stale. A stale pose needs a rig, which is why Bounds and Draw check for one first.
    if (!std::exchange(_isPoseStale, false)) return _pose;
    _pose.Reset(*_rig);
    for (const Track& track : _tracks) {
        if (!track.Current().animation) continue;
        const float fadingWeight = track.FadingWeight();
        if (fadingWeight > 0) {
            // The outgoing animation is laid over the same lower tracks as the incoming one, so
            // the blend differs only by this track. A weight of 0.25 leaves three quarters of the
            // new animation.
            _fadingPose = _pose;
            _fadingPose.Apply(*track.Fading().animation, track.Fading().time);
        }
        // Held at zero, because Pose::Apply would wrap a negative time round to the end of a
        // cyclic animation.
        _pose.Apply(*track.Current().animation, std::max(track.Current().time, 0.0f));
        if (fadingWeight > 0) _pose.Blend(_fadingPose, fadingWeight);
    }
    _pose.Solve();
    return _pose;
}

Affine Skeleton::RigToNode() const {
    // A flip is a negative scale, so it mirrors the figure about its origin.
    return Affine::From({0, 0}, 0, Vec2(flipX ? -1 : 1, flipY ? -1 : 1) * rigScale);
}

const Skeleton::Slot* Skeleton::FindSlot(std::string_view name) const {
    return _rig ? _rig->FindSlot(name) : nullptr;
}

Vec2 Skeleton::SlotPosition(const Slot& slot) const {
    // A slot without a bone follows nothing but the figure's scale, so it is answered below
    // without solving a pose.
    if (slot.bone != Rig::kNone) return RigToNode()(CurrentPose().SlotPosition(slot));
    const Rig::Animation* animation = _tracks.front().Current().animation;
    return RigToNode()(slot.offset * (animation ? animation->scale : 1));
}

Rect Skeleton::Bounds() const {
    return _rig ? RigToNode().Bounds(CurrentPose().Bounds(_skin)) : Rect();
}

void Skeleton::Draw(DrawList& list) {
    if (!_rig || color.a <= 0) return;
    const Affine toWorld = GetNode().LocalToWorld() * RigToNode();
    // Tested with the rig's fixed reach before the pose is asked for, so a figure out of view
    // costs no solving.
    if (!list.IsVisible(toWorld.Bounds({Vec2(-_rig->reach), Vec2(_rig->reach)}))) return;

    const Pose& pose = CurrentPose();
    // Drawn whole first and then faded as one, so that no part shows through another. What every part shares of its
    // bones' alpha, as when the root fades at the end of a fall, is the picture's, and the rest stays the part's own.
    const bool mayFade = fadesWhole && (color.a < 1 || (!_rig->bones.empty() && pose.Bone(0).color.a < 1));
    // With a colour alpha of 0.5 and parts at 0.8 and 0.4, `shared` is 0.8. The parts are drawn at
    // 1 and 0.5 inside the picture, which is then laid down at 0.4, so they end at 0.4 and 0.2, as
    // they would alone.
    const float shared = mayFade ? MostPartAlpha() : 1;
    // BeginOffscreen is tried last and may decline. The parts are then drawn directly with their
    // own alpha, and EndOffscreen is not called.
    const bool isWhole = mayFade && color.a * shared < 1 && list.BeginOffscreen(toWorld, pose.Bounds(_skin));
    // Inside the picture, the parts' alpha is raised by what the picture takes of it.
    const Color tint = isWhole ? color.WithAlpha(1 / shared) : color;
    for (const Rig::Part& part : _rig->parts) {
        if (!pose.Shows(part, _skin)) continue;
        const BonePose& bone = pose.Bone(part.bone);
        list.AddQuad({part.frame->page}, toWorld * bone.transform, {part.min, part.max}, part.frame->uv,
                     tint * bone.color, additive || part.additive);
    }
    if (isWhole) list.EndOffscreen(color.a * shared);
}

float Skeleton::MostPartAlpha() const {
    const Pose& pose = CurrentPose();
    // Stays 0 when no part shows. Otherwise the result is at least the 1/255 that Pose::Shows
    // demands, which limits how far Draw raises the parts' alpha.
    float most = 0;
    for (const Rig::Part& part : _rig->parts) {
        if (pose.Shows(part, _skin)) most = std::max(most, pose.Bone(part.bone).color.a);
    }
    return most;
}

}  // namespace velmora
