// Operations on a figure as a whole: a node and the active nodes below it. Inactive parts are left as they are.
// What nothing calls is in skeleton_utils_unused.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace velmora {
class Node;
class Skeleton;
}  // namespace velmora

namespace velmora::SkeletonUtils {

/// `renderLayer` is MyStrings::Layer_Default or Layer_UI.
void SetSkeletonLayer(Ref<Node> tr, std::string_view renderLayer, int sortingOrder);
inline void SetSkeletonCampLayer(Ref<Node> tr, std::string_view renderLayer, int sortingOrder) {
    SetSkeletonLayer(tr, renderLayer, sortingOrder);
}

/// These do nothing for a skeleton that lacks the animation or the skin.
void SetIdleHighAnimIfPossible(Ref<Node> obj);
void SetIdleLowAnimIfPossible(Ref<Node> obj);
void SetSkin(Ref<Node> obj, std::string_view skinName);
void SetSkin(Ref<Skeleton> skelAnim, std::string_view skinName);

/// How far above the node its slot "CurrPos" lies, in the parent's units.
float GetCharCurrYOffset(Ref<Node> skeletonTr);

/// Gives the node's skeleton the rig `name` of a bundle; none if there is no such rig.
Ref<Skeleton> LoadProperSkeletonData(Ref<Node> obj, const std::string& bundleName, const std::string& name);

}  // namespace velmora::SkeletonUtils
