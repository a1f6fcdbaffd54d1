// The field's lanes, and the draw order that puts what stands lower on the field in front.
#pragma once

#include <array>
#include <string>

#include "engine/base/reflect.h"
#include "engine/scene/instance.h"

namespace velmora {

struct CharInfo;
struct GD_Char;
enum class StatUseType : int;

VELMORA_ENUM(GizmoType, HitPos, HPBarPos, AtkPos, CurrPos, CenterPos, BuffPos, BulletPos, AtkRange, DamageRange,
             SkillAtkPos);

class BattleUtils : public Persistent<BattleUtils> {
public:
    static constexpr int defaultBgEffSkeletonLayer = 1000;
    static constexpr int _defaultCharSkeletonLayer = 4000;
    static constexpr int _defaultIceEfSkeletonLayer = 5000;
    static constexpr int _defaultBulletSkeletonLayer = 6000;
    static constexpr int defaultOverBulletSkeletonLayer = 7000;
    static constexpr int _defaultEffSkeletonLayer = 7500;

    void ShuffleCharLane();
    /// Each lane once in six calls.
    int GetRandomCharLane();
    static int GetTopCharLine() { return kLaneCount - 1; }

    static int GetCharSkeletonLayerWithPosY(float posY) { return _defaultCharSkeletonLayer - Depth(posY); }
    static int GetSkillEffSkeletonLayerWithPosY(float posY) {
        return GetCharSkeletonLayerWithPosY(posY) + kOverFighter;
    }
    static int GetIceEffSkeletonLayerWithPosY(float posY) {
        return _defaultIceEfSkeletonLayer - Depth(posY) + kOverFighter;
    }

    // Nothing calls the rest, which is mostly defined in stat_utils_unused.cpp.
    static int GetBulletSkeletonLayerWithPosY(float posY) { return _defaultBulletSkeletonLayer - Depth(posY); }
    /// Markers for developers, shown only for a slot that the figure has.
    static void ShowPosGizmo(Ref<Node> go, GizmoType type, bool hasSlot, Vec3 pos);
    static void ShowRangeGizmo(Ref<Node> go, float range, float scale, GizmoType type, bool hasSlot, Vec3 pos);
    static double GetAtkPower(const GD_Char& gd_char, const CharInfo& charInfo, StatUseType use,
                              const std::string& userId);

private:
    static constexpr int kLaneCount = 6;
    static constexpr int kOverFighter = 3;

    static int Depth(float posY) { return ToInt(posY * 10); }
    void OnStart() override { ShuffleCharLane(); }

    std::array<int, kLaneCount> _laneList{0, 1, 2, 3, 4, 5};
    int _lanePos = 0;
};

}  // namespace velmora
