/*
 * Stores a rig as bytes, reads it back and looks things up in it by name. Serialize and
 * Deserialize both go through Members, which fixes the order of the stored fields, while Writer
 * and Reader decide how a value is laid out. Deserialize accepts a rig only after IsSound has
 * checked what the pose code relies on. Sprite frames are not stored, so Bind must supply them
 * before the rig is drawn.
 */
#include "engine/skeleton/rig.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "engine/assets/atlas.h"

namespace velmora {
namespace {

constexpr uint32_t kFormatTag = 0x32474952;  // "RIG2"
// The width of Part::skins and Part::faces, which hold one bit for each skin or face.
constexpr int kMaskBits = 32;

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    // The first match wins. The result points into the vector, so it holds only while the vector
    // is left alone.
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

/// Hands the stored members of each record to `io`, so that reading and writing cannot disagree.
template <class Io, class Record>
void Members(Io& io, Record& r) {
    using T = std::remove_const_t<Record>;
    // The order of members here is the file format, and changing it makes rigs stored earlier
    // unreadable. Part::frame is left out because a pointer means nothing in a file.
    if constexpr (std::is_same_v<T, Rig>) io(r.bones, r.parts, r.slots, r.skins, r.animations, r.reach);
    if constexpr (std::is_same_v<T, Rig::Bone>) io(r.name, r.parent, r.offset, r.rotation, r.scale, r.alpha);
    if constexpr (std::is_same_v<T, Rig::Part>) io(r.bone, r.sprite, r.min, r.max, r.skins, r.faces, r.additive);
    if constexpr (std::is_same_v<T, Rig::Slot>) io(r.name, r.bone, r.offset);
    if constexpr (std::is_same_v<T, Rig::Key>) io(r.time, r.value, r.easing);
    if constexpr (std::is_same_v<T, Rig::Timeline>) io(r.bone, r.channel, r.delay, r.keys);
    if constexpr (std::is_same_v<T, Rig::Event>) io(r.time, r.name);
    if constexpr (std::is_same_v<T, Rig::Animation>)
        io(r.name, r.duration, r.scale, r.face, r.cyclic, r.timelines, r.events);
    if constexpr (std::is_same_v<T, glm::vec2>) io(r.x, r.y);
}

// Scalars go out as their raw bytes in the machine's own order, ranges as a 32-bit count followed
// by their items, and records through Members. The string "ab" takes six bytes: four for the count
// and two for the letters.
struct Writer {
    std::string bytes;

    void operator()(const auto&... values) { (Write(values), ...); }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_scalar_v<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            Write(static_cast<uint32_t>(value.size()));
            for (const auto& item : value) Write(item);
        } else {
            Members(*this, value);
        }
    }
};

// The first failure sticks: each later read returns at once and leaves its target as it was. The
// caller therefore checks `failed` once, at the end.
struct Reader {
    std::string_view bytes;
    bool failed = false;

    void operator()(auto&... values) { (Read(values), ...); }

    // Goes through a byte, because copying anything but 0 or 1 straight into a bool is undefined.
    void Read(bool& value) {
        uint8_t byte = 0;
        Read(byte);
        value = byte != 0;
    }

    template <class T>
    void Read(T& value) {
        if constexpr (std::is_scalar_v<T>) {
            if ((failed |= bytes.size() < sizeof value)) return;
            std::memcpy(&value, bytes.data(), sizeof value);
            bytes.remove_prefix(sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            uint32_t count = 0;
            Read(count);
            // Each item takes at least one byte, so a larger count must be wrong. Checking it
            // before the resize keeps a damaged count from asking for gigabytes.
            if ((failed |= count > bytes.size())) return;
            value.resize(count);
            for (auto& item : value) Read(item);
        } else {
            Members(*this, value);
        }
    }
};

/// Whether every index is in range, which the pose code takes for granted.
bool IsSound(const Rig& rig) {
    const auto onBone = [&](const auto& item) { return item.bone >= 0 && item.bone < std::ssize(rig.bones); };
    const auto soundSlot = [&](const Rig::Slot& slot) { return slot.bone == Rig::kNone || onBone(slot); };
    const auto soundTimeline = [&](const Rig::Timeline& line) {
        // SampleKeys reads a key without checking that there is one, so an empty timeline is
        // refused.
        return onBone(line) && line.channel < Rig::Channel::Count && !line.keys.empty();
    };
    const auto soundAnimation = [&](const Rig::Animation& animation) {
        // Pose::Apply divides by the duration, and Pose::Shows shifts a 32-bit mask by the face.
        return animation.duration > 0 && animation.face >= 0 && animation.face < kMaskBits &&
               std::ranges::all_of(animation.timelines, soundTimeline);
    };
    for (int i = 0; i < std::ssize(rig.bones); ++i) {
        // A parent must come before its child, which rules out cycles and lets Pose::Solve work in
        // one pass. Bone 0 can therefore only be a root.
        if (rig.bones[i].parent < Rig::kNone || rig.bones[i].parent >= i) return false;
    }
    return rig.skins.size() <= kMaskBits && std::ranges::all_of(rig.parts, onBone) &&
           std::ranges::all_of(rig.slots, soundSlot) && std::ranges::all_of(rig.animations, soundAnimation);
}

}  // namespace

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
    return FindNamed(animations, name);
}

const Rig::Slot* Rig::FindSlot(std::string_view name) const {
    return FindNamed(slots, name);
}

int Rig::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name);
    return found == skins.end() ? kNone : static_cast<int>(found - skins.begin());
}

int Rig::FindBone(std::string_view name) const {
    const Bone* bone = FindNamed(bones, name);
    // FindNamed returns an address inside the vector, so the distance from its start is the index.
    return bone ? static_cast<int>(bone - bones.data()) : kNone;
}

void Rig::Bind(const Atlas& atlas) {
    for (Part& part : parts) {
        // The rig keeps the pointer it is given, so the frames must stay where they are for as
        // long as the rig is drawn.
        part.frame = atlas.Find(part.sprite);
        if (!part.frame) throw std::runtime_error(fmt::format("the rig's picture \"{}\" is missing", part.sprite));
    }
}

std::string Rig::Serialize() const {
    Writer writer;
    writer(kFormatTag, *this);
    // A member of a local is not moved from automatically on return, so without std::move the
    // bytes would be copied.
    return std::move(writer.bytes);
}

Rig Rig::Deserialize(std::string_view bytes, std::string_view source) {
    Reader reader{bytes};
    uint32_t tag = 0;
    Rig rig;
    reader(tag);
    // The tag is compared first, so that bytes of another format are not read as a rig.
    if (tag == kFormatTag) reader(rig);
    if (tag != kFormatTag || reader.failed || !IsSound(rig)) {
        throw std::runtime_error(fmt::format("{}: the rig is damaged", source));
    }
    return rig;
}

}  // namespace velmora
