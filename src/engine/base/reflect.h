// Enumerations and records list their members once; names, parsing and JSON (json.h) derive from that list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

/// Declares `enum class Name` in a namespace. A member's value, where given, is a decimal literal.
#define VELMORA_ENUM(Name, ...)                                               \
    enum class Name : int { __VA_ARGS__ };                                    \
    [[maybe_unused]] inline const ::velmora::MemberList& DescribeEnum(Name) { \
        static const ::velmora::MemberList list(#Name, #__VA_ARGS__);         \
        return list;                                                          \
    }                                                                         \
    static_assert(true)

/// Inside a struct: the members that are saved, in order and under their own names.
#define VELMORA_RECORD(...)                                              \
    auto RecordValues() {                                                \
        return std::tie(__VA_ARGS__);                                    \
    }                                                                    \
    auto RecordValues() const {                                          \
        return std::tie(__VA_ARGS__);                                    \
    }                                                                    \
    static const ::velmora::MemberList& RecordMembers() {                \
        static const ::velmora::MemberList list("record", #__VA_ARGS__); \
        return list;                                                     \
    }                                                                    \
    static_assert(true)

namespace velmora {

/// The names and numbers in a text such as "None, Gold = 10, Cash".
class MemberList {
public:
    struct Member {
        std::string name;
        int value;
    };

    MemberList(std::string_view typeName, std::string_view declaration);

    const std::vector<Member>& Members() const { return _members; }
    /// A number that no member has gives its digits.
    std::string NameOf(int value) const;
    std::optional<int> Find(std::string_view name) const;
    int Parse(std::string_view name) const;

private:
    std::string _typeName;
    std::vector<Member> _members;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { DescribeEnum(value); };

template <class T>
concept Record = requires { std::remove_cvref_t<T>::RecordMembers(); };

template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name) {
    const auto value = DescribeEnum(E{}).Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Throws for a name that is no member.
template <NamedEnum E>
E ParseEnum(std::string_view name) {
    return static_cast<E>(DescribeEnum(E{}).Parse(name));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : DescribeEnum(E{}).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// Calls `visit(name, member)` for each listed member, in order.
template <Record R, class Visit>
void ForEachMember(R& record, Visit&& visit) {
    auto member = R::RecordMembers().Members().begin();
    std::apply([&](auto&... values) { (visit((member++)->name, values), ...); }, record.RecordValues());
}

}  // namespace velmora
