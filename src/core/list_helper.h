// Small operations on lists.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/base/random.h"

namespace velmora::ListHelper {

/// Fisher-Yates, from the back, with a generator of its own.
template <class List>
void Shuffle(List& list) {
    if (list.size() < 2) return;
    RandomGenerator random = Random::Fork();
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[random.Range(0, count)], list[count - 1]);
    }
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The first item whose member equals the value, or null: `FindBy(heroes, &GD_Char::objectId, id)`.
template <class List, class Member, class Value>
auto* FindBy(List& list, Member member, const Value& value) {
    const auto found =
        std::find_if(std::begin(list), std::end(list), [&](auto& item) { return std::invoke(member, item) == value; });
    return found == std::end(list) ? nullptr : &*found;
}

/// A copy of what was found, or an empty record.
template <class Record>
Record OrEmpty(const Record* found) {
    return found ? *found : Record{};
}

/// Copies of the items that pass the test, in order.
template <class List, class Test>
auto Where(const List& list, Test test) {
    std::vector<typename List::value_type> passed;
    std::copy_if(std::begin(list), std::end(list), std::back_inserter(passed), test);
    return passed;
}

}  // namespace velmora::ListHelper
