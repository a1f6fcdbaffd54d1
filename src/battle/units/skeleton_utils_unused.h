// Operations on figures that nothing in the game calls. A figure has no material of its own, so those that would
// change one change the skeleton instead.
#pragma once

#include "battle/units/skeleton_utils.h"
#include "engine/base/math.h"

namespace velmora {

struct SkeletonFlipMarker {
    bool flipX = false;
    bool flipY = false;
};

namespace SkeletonUtils {

/// The rig, and its bundle, are named like the node.
void LoadProperSkeletonData(Ref<Node> obj);
void SetAdditiveShader(Ref<Node> obj);
void SetAdditiveShader(Ref<Skeleton> skelAnim);
void ResetShaderColor(Ref<Node> obj);
void ResetShaderColor(Ref<Skeleton> skelAnim);
void SetDefaultScale(Ref<Node> obj);
void SetDefaultScale(Ref<Skeleton> skelAnim);
void SetScale(Ref<Node> obj, float scale);
void SetScale(Ref<Skeleton> skelAnim, float scale);
void SetTimeScale(Ref<Node> obj, float scale);
void SetTimeScale(Ref<Skeleton> skelAnim, float scale);
void SetToSetupPose(Ref<Node> obj);
void ShowMesh(Ref<Node> tr);
void HideMesh(Ref<Node> tr);
void SetSkeletonLayer(Ref<Node> tr, std::string_view renderLayer);
void SetSkeletonScale(Ref<Node> tr, float scale);
void SetVehicleToFront(Ref<Node> obj);
float GetCharScaleWithSize(float oldScale, std::string_view sizeStr);

/// A new copy, or one from the named pool. `parentTr` may be empty.
Ref<Node> SpawnChar(const std::string& charId, Ref<Node> parentTr, Vec3 pos, float scale, std::string_view layer,
                    std::string_view poolName = {});
Ref<Node> SpawnUIAnim(std::string_view poolName, std::string_view animName, Ref<Node> tr);

/// These throw for a figure without the slot.
float GetCharCenterYOffsetForUI(Ref<Node> skeletonTr);
float GetCharCenterYOffset(Ref<Node> skeletonTr);
float GetCharHitYOffset(Ref<Node> skeletonTr);
Vec3 GetSlotPos(Ref<Node> tr, std::string_view slotName);
Vec3 GetCurrPos(Ref<Node> tr);

}  // namespace SkeletonUtils
}  // namespace velmora
