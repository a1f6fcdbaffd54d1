// Plays and draws a cut-out figure. Each frame only its clocks advance; the pose is worked out when it is drawn or
// when a slot on a bone is asked for.
//
//     <Skeleton rig="firefox/firefox" skin="2" animation="idle" scale="30"/>     rig is "bundle/figure"
#pragma once

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/track.h"

namespace velmora {

class Skeleton : public Drawable {
public:
    /// A higher track overrides the channels that it animates.
    static constexpr int kTrackCount = 2;
    using Slot = Rig::Slot;
    using EventHandler = std::function<void(const std::string& event)>;

    static void Describe(Schema<Skeleton>& schema);

    float timeScale = 1;
    Color color;
    /// Fades as one picture, rather than part by part, at the cost of being drawn offscreen while it is translucent:
    /// by its colour, or by the alpha that every part takes from the first bone, the root of the others.
    bool fadesWhole = false;
    /// Mirrors the picture and the slots.
    bool flipX = false;
    bool flipY = false;
    /// Draws every part additively.
    bool additive = false;
    /// Scales the picture and the slots, but not the node's children.
    float rigScale = 1;

    /// Clears the tracks and takes the first skin. Without a rig the skeleton has nothing and draws nothing.
    void SetRig(std::shared_ptr<const Rig> rig);
    const std::shared_ptr<const Rig>& GetRig() const { return _rig; }

    bool HasSkin(std::string_view name) const;
    /// Does nothing when there is no such skin.
    void SetSkin(std::string_view name);
    std::string_view SkinName() const;

    bool HasAnimation(std::string_view name) const;
    /// These two throw when there is no such animation.
    void SetAnimation(int track, std::string_view name, bool loop);
    void AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Empty when the track plays nothing.
    std::string_view AnimationName(int track = 0) const;
    void ClearTracks();
    /// Forgets what earlier animations left on screen, so that the next one is not faded in.
    void SetToSetupPose();

    /// Events come in time order, once a loop. A handler may set an animation, or deactivate or destroy the node;
    /// the events that the step had yet to pass are then not sent.
    void Subscribe(EventHandler handler) { _handlers.push_back(std::move(handler)); }

    /// Null when there is none. Valid while the rig is kept.
    const Slot* FindSlot(std::string_view name) const;
    /// In the node's own space, mirroring included.
    Vec2 SlotPosition(const Slot& slot) const;
    Vec2 SlotWorldPosition(const Slot& slot) const { return GetNode().LocalToWorld()(SlotPosition(slot)); }
    /// Round what shows now, in the node's own space.
    Rect Bounds() const;

    void Draw(DrawList& list) override;

private:
    void OnAnimate() override;
    void OnDisable() override;

    const Rig::Animation& AnimationNamed(std::string_view name) const;
    Affine RigToNode() const;
    /// The most alpha of a part that shows.
    float MostPartAlpha() const;
    const Pose& CurrentPose() const;

    std::shared_ptr<const Rig> _rig;
    std::array<Track, kTrackCount> _tracks;
    std::list<EventHandler> _handlers;  ///< A list, because a handler may subscribe another.
    int _skin = 0;

    mutable Pose _pose;
    mutable Pose _fadingPose;
    mutable bool _isPoseStale = true;
};

}  // namespace velmora
