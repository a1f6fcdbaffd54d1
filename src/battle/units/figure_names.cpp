/*
 * Matches numbered animation events and turns slot names into world positions, taking the first
 * slot that the figure has.
 */
#include "battle/units/figure_names.h"

#include <charconv>

#include "engine/skeleton/skeleton.h"

namespace velmora {

bool IsNumberedEvent(std::string_view event, std::string_view stem, int last) {
    if (!event.starts_with(stem)) return false;
    // It starts at 0 so that a bare stem, which leaves nothing to parse, fails the range check.
    int number = 0;
    const char* end = event.data() + event.size();
    // The number must reach the end of the text: with stem "hit" and last 3, "hit2" passes, while
    // "hit4" and "hit2b" do not.
    return std::from_chars(event.data() + stem.size(), end, number).ptr == end && number >= 1 && number <= last;
}

Vec3 SlotPoint(const Skeleton& figure, std::initializer_list<std::string_view> slots) {
    const Node& node = figure.GetNode();
    Vec2 offset{0};
    for (const std::string_view name : slots) {
        if (const Skeleton::Slot* slot = figure.FindSlot(name)) {
            offset = figure.SlotPosition(*slot) * Vec2(node.LocalScale());
            break;
        }
    }
    return node.Position() + Vec3(offset, -1);
}

}  // namespace velmora
