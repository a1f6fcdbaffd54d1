/*
 * Grows the bones of a figure on demand from its planned skeleton and its drawn parts. The
 * constructor gathers both and sets up the top bone and "root"; Of and Require then grow a joint
 * when it is first asked for, parents before children. A joint stands for one name and lists a
 * bone for each of its copies, which lets one timeline drive them all.
 */
#include "bake/bone_tree.h"

#include <fmt/core.h>

#include <cmath>
#include <random>
#include <utility>

namespace velmora::bake {
namespace {

constexpr const char* kRoot = "root";
/// The bone above "root", which gives the figure its size.
constexpr int kTopBone = 0;
constexpr const char* kFaceBone = "head";
constexpr float kFullTurn = 360;
constexpr int kMostCopies = 200;

/// The bone that sets one copy of a part apart from the others.
Rig::Bone CopyHolder(Element part, int index, int count, std::minstd_rand& random) {
    const auto roll = [&] { return static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 0.5f; };
    const auto scatter = Numbers(part, "scatter", 2);
    const float spread = Number(part, "spread", Has(part, "scatter") ? 0 : kFullTurn);
    const auto place = static_cast<float>(index);
    const float turn = spread >= kFullTurn ? place / count : place / (count - 1) - 0.5f;
    // Stepping by the golden ratio strews even a few copies evenly.
    const float across = std::fmod(0.2f + place * 0.618034f, 1.0f) - 0.5f;
    return {.offset = ToRig({scatter[0] * across, scatter[1] * roll()}),
            .rotation = -spread * turn,
            .scale = 1 + 2 * Number(part, "vary", 0) * roll()};
}

}  // namespace

BoneTree::BoneTree(const FigureSource& source, const std::vector<Element>& parts, std::vector<Rig::Bone>& bones)
    : _bones(bones) {
    for (const Element layer : source.layers) {
        for (const std::string& pair : Words(Text(layer, "bones"))) {
            const auto names = Words(pair, ":");
            if (names.empty() || names.size() > 2) Fail(layer, fmt::format("\"{}\" is not bone:parent", pair));
            // A later layer overrides the parent that an earlier one planned.
            _planned[names[0]] = names.size() == 2 ? names[1] : kRoot;
        }
    }
    for (const Element part : parts) {
        // emplace keeps the first part when several share an id.
        if (Has(part, "id")) _parts.emplace(Text(part, "id"), part);
    }
    // Has to be the first bone, as kTopBone is its index.
    _bones = {{.scale = Number(source.Setter("size"), "size", 1)}};
    const auto drawnRoot = _parts.find(kRoot);
    // Grown directly, not through Require, so every search for a parent that reaches "root" ends
    // there.
    _joints[kRoot] = Grow(kRoot, drawnRoot == _parts.end() ? Element() : drawnRoot->second, {.copies = {{kTopBone}}});
}

// A part without an id shares its parent's joint unless it needs bones of its own for `copies` or
// `hidden`. Such a part gets new bones at each call, whereas one with an id gets the same joint
// again.
const BoneTree::Joint& BoneTree::Of(Element part) {
    if (Has(part, "id")) return Require(Text(part, "id"), part);
    const Joint& parent = Require(ParentOf("", part), part);
    if (!Has(part, "copies") && !Has(part, "hidden")) return parent;
    const std::string name = fmt::format("#{}", _joints.size());
    return _joints[name] = Grow(name, part, parent);
}

const BoneTree::Joint& BoneTree::Require(const std::string& name, Element where) {
    if (const Joint* joint = Find(name)) return *joint;
    const Element part = _parts.contains(name) ? _parts.at(name) : Element();
    if (!part && !_planned.contains(name)) Fail(where, fmt::format("there is no bone \"{}\"", name));
    // A name still growing that is asked for again means a loop of parents. Finished names stay in
    // _growing but do no harm, because Find returns them first.
    if (Contains(_growing, name)) Fail(where, fmt::format("the bone \"{}\" hangs on itself", name));
    _growing.push_back(name);
    const Joint& parent = Require(ParentOf(name, part), part ? part : where);
    return _joints[name] = Grow(name, part, parent);
}

const BoneTree::Joint* BoneTree::Find(const std::string& name) const {
    const auto found = _joints.find(name);
    return found == _joints.end() ? nullptr : &found->second;
}

// The part's own `bone` comes first, then the plan, then the head for a part with `face`, if the
// plan has a head, and at last the root.
std::string BoneTree::ParentOf(const std::string& name, Element part) const {
    if (Has(part, "bone")) return Text(part, "bone");
    if (_planned.contains(name)) return _planned.at(name);
    return Has(part, "face") && _planned.contains(kFaceBone) ? kFaceBone : kRoot;
}

BoneTree::Joint BoneTree::Grow(const std::string& name, Element part, const Joint& parent) {
    const auto pivot = Numbers(part, "pivot", 2);
    // Without a pivot of its own the joint takes its parent's, which makes the offset below zero.
    Joint joint{.pivot = Has(part, "pivot") ? glm::vec2(pivot[0], pivot[1]) : parent.pivot};
    const float copies = Number(part, "copies", 1);
    if (copies < 1 || copies > kMostCopies) Fail(part, fmt::format("copies must be from 1 to {}", kMostCopies));
    const auto count = static_cast<int>(copies);
    const auto add = [&](const Rig::Bone& bone) {
        _bones.push_back(bone);
        return static_cast<int>(_bones.size()) - 1;
    };

    // Seeding by the bone count gives the same figure the same scatter at every bake. The first
    // number from a small seed is close to 0, so the first two are skipped.
    std::minstd_rand random(_bones.size());
    random.discard(2);
    // Copies multiply: 2 copies on a parent with 3 make 6.
    for (const Joint::Copy& above : parent.copies) {
        for (int index = 0; index < count; ++index) {
            Rig::Bone bone{.name = name,
                           .parent = above.bone,
                           .offset = ToRig(joint.pivot - parent.pivot),
                           .alpha = Has(part, "hidden") ? 0.0f : 1.0f};
            if (count > 1) {
                // The holder takes over the offset and carries the copy's spread, so timelines,
                // which drive the inner bone, leave that spread alone. It is added first because
                // the bone needs its index as parent.
                Rig::Bone holder = CopyHolder(part, index, count, random);
                holder.parent = bone.parent;
                holder.offset += std::exchange(bone.offset, {});
                bone.parent = add(holder);
            }
            // Delays add up along the parents. A `stagger` of 10 gives the third copy 0.2 on top
            // of its parent's delay.
            joint.copies.push_back({add(bone), above.delay + index * Number(part, "stagger", 0) / 100});
        }
    }
    return joint;
}

}  // namespace velmora::bake
