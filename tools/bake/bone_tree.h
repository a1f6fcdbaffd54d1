// Grows a rig's bones from a figure's parts and its plan. Only bones that carry something are made.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/figure_sources.h"
#include "engine/skeleton/rig.h"

namespace velmora::bake {

inline constexpr float kDrawingUnitsPerWorldUnit = 30;

/// From the drawing's units, y down, to the rig's.
inline glm::vec2 ToRig(glm::vec2 drawn) {
    return glm::vec2(drawn.x, -drawn.y) / kDrawingUnitsPerWorldUnit;
}

class BoneTree {
public:
    /// One name stands for several bones when it, or a bone above it, has copies.
    struct Joint {
        struct Copy {
            int bone = 0;
            float delay = 0;  ///< As a share of any animation.
        };
        glm::vec2 pivot{};
        std::vector<Copy> copies;
    };

    BoneTree(const FigureSource& source, const std::vector<Element>& parts, std::vector<Rig::Bone>& bones);

    const Joint& Of(Element part);
    /// Makes the bone if need be; `where` is blamed when neither the plan nor a part has that name.
    const Joint& Require(const std::string& name, Element where);
    /// Null when nothing hangs on it.
    const Joint* Find(const std::string& name) const;
    bool Knows(const std::string& name) const { return Find(name) || _planned.contains(name); }

private:
    std::string ParentOf(const std::string& name, Element part) const;
    Joint Grow(const std::string& name, Element part, const Joint& parent);

    std::vector<Rig::Bone>& _bones;
    std::map<std::string, std::string> _planned;  ///< Each bone's parent.
    std::map<std::string, Element> _parts;
    std::map<std::string, Joint> _joints;
    std::vector<std::string> _growing;
};

}  // namespace velmora::bake
