// The shared, unchanging description of a cut-out figure: bones, the pictures on them, slots, skins and animations.
// Lengths are in world units with y up, angles in degrees anticlockwise, times in seconds.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Atlas;
struct SpriteFrame;

struct Rig {
    static constexpr int kNone = -1;

    enum class Channel : uint8_t { Rotate, X, Y, ScaleX, ScaleY, Alpha, Red, Green, Blue, Count };
    enum class Easing : uint8_t { Smooth, Linear, In, Out, Back, Jump };

    struct Bone {
        std::string name;
        int parent = kNone;  ///< Always earlier in the list.
        glm::vec2 offset{};  ///< From the parent's pivot.
        float rotation = 0;
        float scale = 1;
        float alpha = 1;  ///< Unlike the others it is replaced, not added to, by an animation.
    };

    struct Part {
        int bone = 0;
        std::string sprite;
        glm::vec2 min{}, max{};  ///< Corners about the bone's pivot.
        uint32_t skins = ~0u;    ///< One bit for each skin that shows the part.
        uint32_t faces = ~0u;    ///< One bit for each face that shows it.
        bool additive = false;
        const SpriteFrame* frame = nullptr;
    };

    struct Slot {
        std::string name;
        int bone = kNone;  ///< With none it is a fixed point of the figure.
        glm::vec2 offset{};
    };

    struct Key {
        float time = 0;
        float value = 0;
        Easing easing = Easing::Smooth;  ///< Of the way to this key.
    };

    struct Timeline {
        int bone = 0;
        Channel channel = Channel::Rotate;
        float delay = 0;  ///< Wraps round in a cyclic animation.
        std::vector<Key> keys;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        float scale = 1;  ///< Of the whole figure while it plays.
        int face = 0;
        bool cyclic = false;
        std::vector<Timeline> timelines;
        std::vector<Event> events;  ///< In time order.
    };

    std::vector<Bone> bones;
    std::vector<Part> parts;  ///< Back to front.
    std::vector<Slot> slots;
    std::vector<std::string> skins;
    std::vector<Animation> animations;
    float reach = 0;  ///< No animation takes a part further than this from the origin along either axis.

    /// Null when there is none of that name.
    const Animation* FindAnimation(std::string_view name) const;
    const Slot* FindSlot(std::string_view name) const;
    /// kNone when there is none of that name.
    int FindSkin(std::string_view name) const;
    int FindBone(std::string_view name) const;

    /// Points every part at its picture. Throws when the atlas lacks one.
    void Bind(const Atlas& atlas);

    std::string Serialize() const;
    /// Throws an error naming `source` when the bytes are not a sound rig.
    static Rig Deserialize(std::string_view bytes, std::string_view source);
};

}  // namespace velmora
