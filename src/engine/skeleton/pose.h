// Where every bone of a rig is at one moment. Plain maths, shared by the game and the bake's contact sheets.
#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/skeleton/rig.h"

namespace velmora {

/// A bone's frame in the figure's space, and the colour it passes to its parts.
struct BonePose {
    Affine transform;
    Color color;
};

/// The value of a list of keys at `time`; the ends hold.
float SampleKeys(const std::vector<Rig::Key>& keys, float time);

/// Reset, Apply any animations, then Solve. Nothing is allocated after the first Reset.
class Pose {
public:
    void Reset(const Rig& rig);
    /// Lays the animation at `time` over what is there.
    void Apply(const Rig::Animation& animation, float time);
    /// Moves `weight` of the way towards another unsolved pose of the same rig.
    void Blend(const Pose& other, float weight);
    void Solve();

    const BonePose& Bone(int index) const { return _bones[index]; }
    Vec2 SlotPosition(const Rig::Slot& slot) const;
    bool Shows(const Rig::Part& part, int skin) const;
    /// Round the parts that show; empty when none does.
    Rect Bounds(int skin) const;

private:
    using Channels = std::array<float, static_cast<size_t>(Rig::Channel::Count)>;

    const Rig* _rig = nullptr;
    std::vector<Channels> _channels;
    std::vector<BonePose> _bones;
    float _scale = 1;
    int _face = 0;
};

}  // namespace velmora
