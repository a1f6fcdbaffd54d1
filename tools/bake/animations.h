// Chooses a figure's animations among its plan's variants, lays its own changes over them and times their events.
#pragma once

#include <string>
#include <vector>

#include "bake/bone_tree.h"

namespace velmora::bake {

/// `faces` names the figure's faces in the order of their bits.
std::vector<Rig::Animation> CompileAnimations(const FigureSource& source, const BoneTree& tree,
                                              const std::vector<Rig::Bone>& bones,
                                              const std::vector<std::string>& faces);
/// The same animations with their names, lengths and events, but no motion: what play may wait for of them.
std::vector<Rig::Animation> AnimationEvents(const FigureSource& source);

}  // namespace velmora::bake
