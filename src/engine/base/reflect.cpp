/*
 * Parses the member text that the macros stringize into name and number pairs, then searches them
 * linearly in declaration order. If two members share a number, NameOf gives the first.
 */
#include "engine/base/reflect.h"

#include <algorithm>

#include "engine/base/error.h"

namespace velmora {

MemberList::MemberList(std::string_view typeName, std::string_view declaration) : _typeName(typeName) {
    std::string text(declaration);
    std::erase(text, ' ');
    int value = 0;
    // Counts as the compiler does: an explicit number resets the counter and the next entry
    // continues from it. "None,Gold=10,Cash" yields 0, 10 and 11.
    for (size_t start = 0; start < text.size(); ++value) {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string entry = text.substr(start, end - start);
        const size_t equals = entry.find('=');
        if (equals != std::string::npos) value = std::stoi(entry.substr(equals + 1));
        // Without an equals sign, npos makes substr take the whole entry.
        _members.push_back({entry.substr(0, equals), value});
        start = end + 1;
    }
}

std::string MemberList::NameOf(int value) const {
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? std::to_string(value) : found->name;
}

std::optional<int> MemberList::Find(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found == _members.end() ? std::nullopt : std::optional(found->value);
}

int MemberList::Parse(std::string_view name) const {
    if (const auto value = Find(name)) return *value;
    throw Error("\"" + std::string(name) + "\" is no " + _typeName);
}

}  // namespace velmora
