/*
 * Sets layers, idle animations and skins on a figure, and measures or re-rigs a single skeleton.
 * The first two reach every skeleton or drawable found below the node, while GetCharCurrYOffset
 * and LoadProperSkeletonData need a skeleton on the node itself.
 */
#include "battle/units/skeleton_utils.h"

#include "core/my_strings.h"
#include "engine/assets/bundle.h"
#include "engine/base/strings.h"
#include "engine/skeleton/skeleton.h"

namespace velmora::SkeletonUtils {
namespace {

// The names stand in order of preference, and each skeleton chooses for itself: given "idle-low"
// and "idle", one that has just "idle" loops that, and one with neither keeps what it was playing.
void LoopFirstOf(Ref<Node> obj, std::initializer_list<std::string_view> animations) {
    for (const Ref<Skeleton>& skeleton : obj->GetAllInChildren<Skeleton>()) {
        const auto found =
            std::ranges::find_if(animations, [&](std::string_view name) { return skeleton->HasAnimation(name); });
        if (found != animations.end()) skeleton->SetAnimation(0, *found, true);
    }
}

}  // namespace

void SetSkeletonLayer(Ref<Node> tr, std::string_view renderLayer, int sortingOrder) {
    tr->Walk(false, [layer = LayerNamed(renderLayer)](Node& node) { node.SetLayer(layer); });
    for (const Ref<Drawable>& drawable : tr->GetAllInChildren<Drawable>()) drawable->sortingOrder = sortingOrder;
}

void SetIdleHighAnimIfPossible(Ref<Node> obj) {
    LoopFirstOf(obj, {"idle"});
}

void SetIdleLowAnimIfPossible(Ref<Node> obj) {
    LoopFirstOf(obj, {"idle-low", "idle"});
}

void SetSkin(Ref<Node> obj, std::string_view skinName) {
    SetSkin(obj->GetInChildren<Skeleton>(), skinName);
}

void SetSkin(Ref<Skeleton> skelAnim, std::string_view skinName) {
    // A skeleton that is inactive or disabled keeps its present skin.
    if (skelAnim && skelAnim->IsActiveAndEnabled()) skelAnim->SetSkin(skinName);
}

float GetCharCurrYOffset(Ref<Node> skeletonTr) {
    const Ref<Skeleton> skeleton = skeletonTr->Get<Skeleton>();
    const Skeleton::Slot* slot = skeleton->FindSlot(MyStrings::CurrPos);
    // A slot at y 50 under a local scale of 0.5 gives 25.
    return slot ? skeleton->SlotPosition(*slot).y * skeletonTr->LocalScale().y : 0;
}

Ref<Skeleton> LoadProperSkeletonData(Ref<Node> obj, const std::string& bundleName, const std::string& name) {
    const std::shared_ptr<Bundle> bundle = Bundle::Open(Bundle::PathOf(ToLower(bundleName)));
    const Ref<Skeleton> skeleton = obj->Get<Skeleton>();
    // A bundle that does not open also clears the rig, so the old figure does not linger.
    skeleton->SetRig(bundle ? bundle->FindRig(name) : nullptr);
    return skeleton;
}

}  // namespace velmora::SkeletonUtils
