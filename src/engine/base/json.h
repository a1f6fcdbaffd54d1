// JSON for records, lists of them and plain values. Slow to compile: include it in few source files and no header.
//
// An enumeration is written as its number. A member that is absent or null keeps its default, an unknown one is
// ignored, and one of the wrong kind or out of its range is an Error.
#pragma once

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/reflect.h"

namespace velmora {

using Json = nlohmann::ordered_json;

namespace json_detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

inline void Require(bool holds, const char* expected) {
    if (!holds) throw Error(std::string("expected ") + expected);
}

/// The double with the float's shortest digits, so that 0.1f is not written as 0.10000000149011612.
inline double Widen(float value) {
    char digits[32];
    double wide = value;
    std::from_chars(digits, std::to_chars(digits, digits + sizeof digits, value).ptr, wide);
    return wide;
}

}  // namespace json_detail

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachMember(value, [&](const std::string& name, const auto& member) { object[name] = ToJsonValue(member); });
        return object;
    } else if constexpr (json_detail::List<T>) {
        Json list = Json::array();
        for (const typename T::value_type& item : value) list.push_back(ToJsonValue(item));
        return list;
    } else if constexpr (json_detail::Optional<T>) {
        return value ? ToJsonValue(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::same_as<T, float>) {
        return json_detail::Widen(value);
    } else {
        return value;
    }
}

template <class T>
void ReadJsonValue(const Json& json, T& value) {
    using json_detail::Require;
    if constexpr (Record<T>) {
        Require(json.is_object(), "an object");
        ForEachMember(value, [&](const std::string& name, auto& member) {
            const auto found = json.find(name);
            if (found == json.end() || found->is_null()) return;
            try {
                ReadJsonValue(*found, member);
            } catch (const Error& error) {
                throw Error(name + ": " + error.what());
            }
        });
    } else if constexpr (json_detail::List<T>) {
        Require(json.is_array(), "a list");
        value.clear();
        for (const Json& entry : json) {
            typename T::value_type item{};
            if (!entry.is_null()) ReadJsonValue(entry, item);
            value.push_back(std::move(item));
        }
    } else if constexpr (json_detail::Optional<T>) {
        ReadJsonValue(json, value.emplace());
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        ReadJsonValue(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, bool>) {
        Require(json.is_boolean(), "true or false");
        value = json.get<bool>();
    } else if constexpr (std::integral<T>) {
        Require(json.is_number_integer(), "a whole number");
        Require(
            json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>()) : std::in_range<T>(json.get<int64_t>()),
            "a number in range");
        value = json.get<T>();
    } else if constexpr (std::floating_point<T>) {
        Require(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max(), "a number in range");
        value = json.get<T>();
    } else {
        Require(json.is_string(), "a text");
        value = json.get<std::string>();
    }
}

/// Bytes that are no UTF-8 are replaced, since a stray one must not cost a save.
template <class T>
std::string ToJson(const T& value) {
    return ToJsonValue(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Nesting is limited because copying a value recurses, and the text can come from a peer.
inline Json ParseJson(std::string_view text) {
    constexpr int kDeepest = 64;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        json_detail::Require(depth <= kDeepest, "less nesting");
        return true;
    };
    Json json = Json::parse(text, limitDepth, false);
    json_detail::Require(!json.is_discarded(), "JSON");
    return json;
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJsonValue(ParseJson(text), value);
    return value;
}

template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<T>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace velmora
