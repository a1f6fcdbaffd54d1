// A view of a map that refuses every write. Later changes to the map show through, and the map must outlive the view.
// Nothing in the game makes one.
#pragma once

#include <algorithm>
#include <map>
#include <ranges>
#include <span>

#include "engine/base/error.h"

namespace velmora {

template <class Key, class Value>
class ReadOnlyDictionary {
public:
    using Pair = std::pair<Key, Value>;

    // Keeps only the address, so a temporary map would leave the view dangling.
    explicit ReadOnlyDictionary(const std::map<Key, Value>& dictionary) : _dictionary(&dictionary) {}

    // A missing key throws std::out_of_range, where the [] of std::map would insert it.
    const Value& operator[](const Key& key) const { return _dictionary->at(key); }
    bool ContainsKey(const Key& key) const { return _dictionary->contains(key); }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && (*this)[pair.first] == pair.second; }
    bool TryGetValue(const Key& key, Value& value) const {
        // A missing key overwrites what the caller had in value with a default one, so Value must
        // be default constructible.
        value = ContainsKey(key) ? (*this)[key] : Value{};
        return ContainsKey(key);
    }
    auto Keys() const { return std::views::keys(*_dictionary); }
    auto Values() const { return std::views::values(*_dictionary); }
    std::size_t Count() const { return _dictionary->size(); }
    void CopyTo(std::span<Pair> array, std::size_t index) const {
        // The first test keeps the unsigned subtraction from wrapping. With 5 slots, index 3 and 3
        // entries, 5 - 3 = 2 is less than 3, so it throws before anything is written.
        if (index > array.size() || array.size() - index < Count()) throw Error("The array is too short");
        std::copy(begin(), end(), array.begin() + index);
    }
    auto begin() const { return _dictionary->begin(); }
    auto end() const { return _dictionary->end(); }

    static bool IsReadOnly() { return true; }
    // The writers compile but throw whatever their arguments, even when there would be nothing to
    // change, such as removing an absent key.
    void Add(const Key&, const Value&) { throw ReadOnlyException(); }
    void Add(const Pair&) { throw ReadOnlyException(); }
    void Set(const Key&, const Value&) { throw ReadOnlyException(); }
    void Remove(const Key&) { throw ReadOnlyException(); }
    void Remove(const Pair&) { throw ReadOnlyException(); }
    void Clear() { throw ReadOnlyException(); }

private:
    static Error ReadOnlyException() { return Error("This dictionary is read-only"); }

    const std::map<Key, Value>* _dictionary;
};

}  // namespace velmora
