/*
 * Further helpers for figures: drawing on and off, skeleton settings, slot positions and spawning.
 * Most overloads that take a node find its skeleton and pass it to the twin that takes a skeleton.
 * The slot functions all rest on SlotOffset, which tries its names in turn and throws when none is
 * there.
 */
#include "battle/units/skeleton_utils_unused.h"

#include "core/my_strings.h"
#include "core/utils/my_utils.h"
#include "engine/base/error.h"
#include "engine/pool/pool.h"
#include "engine/skeleton/skeleton.h"

namespace velmora::SkeletonUtils {
namespace {

constexpr float kDefaultRigScale = 0.034f;

/// The first of the slots that the figure has, from the node and in its parent's units.
Vec2 SlotOffset(Ref<Node> tr, std::initializer_list<std::string_view> slotNames) {
    const Ref<Skeleton> skeleton = tr->Get<Skeleton>();
    for (const std::string_view name : slotNames) {
        // The node's own scale is already in the result: a slot at (10, 40) under a scale of 0.5
        // gives (5, 20), so callers must not apply it again.
        if (const Skeleton::Slot* slot = skeleton->FindSlot(name))
            return skeleton->SlotPosition(*slot) * Vec2(tr->LocalScale());
    }
    // The message names the first choice, even when fallbacks were tried too.
    throw Error(tr->name + " has no slot " + std::string(*slotNames.begin()));
}

void EnableDrawing(Ref<Node> tr, bool isEnabled) {
    // Switching the drawables and not the nodes keeps the nodes active, so helpers that skip
    // inactive nodes still reach them.
    for (const Ref<Drawable>& drawable : tr->GetAllInChildren<Drawable>()) drawable->SetEnabled(isEnabled);
}

}  // namespace

void LoadProperSkeletonData(Ref<Node> obj) {
    // Three arguments select the overload from skeleton_utils.h, so this does not call itself.
    // That one lowers the case of the bundle's name but not of the rig's: a node "Knight" takes
    // the rig "Knight" from the bundle "knight".
    LoadProperSkeletonData(obj, obj->name, obj->name);
}

void SetAdditiveShader(Ref<Node> obj) {
    // The node must carry a skeleton itself, whereas SetScale passes over a node without one.
    SetAdditiveShader(obj->Get<Skeleton>());
}

void SetAdditiveShader(Ref<Skeleton> skelAnim) {
    skelAnim->additive = true;
}

void ResetShaderColor(Ref<Node> obj) {
    for (const Ref<Skeleton>& skeleton : obj->GetAllInChildren<Skeleton>()) ResetShaderColor(skeleton);
}

void ResetShaderColor(Ref<Skeleton> skelAnim) {
    skelAnim->color = {};
}

void SetDefaultScale(Ref<Node> obj) {
    SetScale(obj, kDefaultRigScale);
}

void SetDefaultScale(Ref<Skeleton> skelAnim) {
    SetScale(skelAnim, kDefaultRigScale);
}

void SetScale(Ref<Node> obj, float scale) {
    if (const Ref<Skeleton> skeleton = obj->Get<Skeleton>()) SetScale(skeleton, scale);
}

void SetScale(Ref<Skeleton> skelAnim, float scale) {
    // This scales the rig inside the skeleton. SetSkeletonScale changes the node's scale instead,
    // and neither resets the other.
    skelAnim->rigScale = scale;
}

void SetTimeScale(Ref<Node> obj, float scale) {
    SetTimeScale(obj->Get<Skeleton>(), scale);
}

void SetTimeScale(Ref<Skeleton> skelAnim, float scale) {
    skelAnim->timeScale = scale;
}

void SetToSetupPose(Ref<Node> obj) {
    for (const Ref<Skeleton>& skeleton : obj->GetAllInChildren<Skeleton>()) skeleton->SetToSetupPose();
}

void ShowMesh(Ref<Node> tr) {
    EnableDrawing(tr, true);
}

void HideMesh(Ref<Node> tr) {
    EnableDrawing(tr, false);
}

void SetSkeletonLayer(Ref<Node> tr, std::string_view renderLayer) {
    // Unlike the overload with a sortingOrder, this leaves the order of the drawables alone.
    tr->Walk(false, [layer = LayerNamed(renderLayer)](Node& node) { node.SetLayer(layer); });
}

void SetSkeletonScale(Ref<Node> tr, float scale) {
    tr->SetLocalScale(scale);
}

void SetVehicleToFront(Ref<Node> obj) {
    // The whole local position is replaced, so an x or y offset of the vehicle becomes 0.
    if (const Ref<Node> vehicle = obj->Find("Vehicle")) vehicle->SetLocalPosition({0, 0, -1});
}

float GetCharScaleWithSize(float oldScale, std::string_view sizeStr) {
    // A scale of 2 becomes 1.6 for "L" and 2.2 for "S". Any other size, an empty one included,
    // keeps it at 2.
    return sizeStr == "L" ? oldScale * 0.8f : sizeStr == "S" ? oldScale * 1.1f : oldScale;
}

Ref<Node> SpawnChar(const std::string& charId, Ref<Node> parentTr, Vec3 pos, float scale, std::string_view layer,
                    std::string_view poolName) {
    const std::string id = MyStrings::GetAnimCharId(charId);
    const Ref<Node> figure =
        poolName.empty() ? MyUtils::GetCharPrefab(id).Instantiate(parentTr) : Pool::Named(poolName).Spawn(id, parentTr);
    SetSkeletonLayer(figure, layer);
    // Set after the figure has its parent, so both values are relative to it. They also replace
    // what a pooled copy kept from its last use.
    figure->SetLocalPosition(pos);
    figure->SetLocalScale(scale);
    return figure;
}

Ref<Node> SpawnUIAnim(std::string_view poolName, std::string_view animName, Ref<Node> tr) {
    const Ref<Node> animation = Pool::Named(poolName).Spawn(animName, tr);
    animation->SetLocalScale(1);
    return animation;
}

float GetCharCenterYOffsetForUI(Ref<Node> skeletonTr) {
    // The order is the preference, and it throws only if the figure lacks all three.
    return SlotOffset(skeletonTr, {MyStrings::CenterPosLow, MyStrings::CenterPos, MyStrings::CurrPos}).y;
}

float GetCharCenterYOffset(Ref<Node> skeletonTr) {
    return SlotOffset(skeletonTr, {MyStrings::CenterPos, MyStrings::CurrPos}).y;
}

float GetCharHitYOffset(Ref<Node> skeletonTr) {
    return SlotOffset(skeletonTr, {MyStrings::HitPos}).y;
}

Vec3 GetSlotPos(Ref<Node> tr, std::string_view slotName) {
    // The offset is in the parent's units, like the local position: a node at (3, 1) with an
    // offset of (0, 2) gives x 3 and y 3.
    return {SlotOffset(tr, {slotName}) + Vec2(tr->LocalPosition()), tr->Position().z};
}

Vec3 GetCurrPos(Ref<Node> tr) {
    return GetSlotPos(tr, MyStrings::CurrPos);
}

}  // namespace velmora::SkeletonUtils
