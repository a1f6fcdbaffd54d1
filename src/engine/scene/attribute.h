// How the text of a scene attribute becomes a value. Overload ReadAttribute to give fields a further type.
// Each overload throws an Error for a text that does not fit; the loader adds the file and line.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/reflect.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace velmora {

/// `at` is the node that carries the attribute.
struct AttributeText {
    std::string_view text;
    Node& at;
};

std::vector<std::string_view> SplitWords(std::string_view text);
/// Numbers separated by blanks, between `least` and `most` of them.
std::vector<float> ReadNumbers(std::string_view text, size_t least, size_t most);

void ReadAttribute(AttributeText source, bool& value);
void ReadAttribute(AttributeText source, int& value);
void ReadAttribute(AttributeText source, float& value);
void ReadAttribute(AttributeText source, double& value);
void ReadAttribute(AttributeText source, std::string& value);
/// "x y", or one number for both.
void ReadAttribute(AttributeText source, Vec2& value);
/// "x y" or "x y z".
void ReadAttribute(AttributeText source, Vec3& value);
/// "#RRGGBB" or "#RRGGBBAA".
void ReadAttribute(AttributeText source, Color& value);
void ReadAttribute(AttributeText source, Template& value);
/// "Handler" or "Handler argument": of the nearest component, at or above the node, that declares it.
/// "Path:Handler" looks from another node instead.
void ReadAttribute(AttributeText source, Action& value);
/// "." is the node itself. A path is sought below the node, then below each of its ancestors in turn.
void ReadAttribute(AttributeText source, Ref<Node>& value);

template <NamedEnum E>
void ReadAttribute(AttributeText source, E& value) {
    value = ParseEnum<E>(source.text);
}

inline void BindNode(Node& node, Ref<Node>& field) {
    field = &node;
}

template <class T>
void BindNode(Node& node, Ref<T>& field) {
    field = node.Get<T>();
    if (!field) throw Error("\"" + node.name + "\" lacks the component that the field holds");
}

template <class T>
void BindNode(Node& node, std::vector<Ref<T>>& field) {
    BindNode(node, field.emplace_back());
}

template <class T, size_t N>
void BindNode(Node& node, std::array<Ref<T>, N>& field) {
    for (Ref<T>& place : field) {
        if (!place) return BindNode(node, place);
    }
    throw Error("the field holds only " + std::to_string(N) + " nodes");
}

template <class T>
void ReadAttribute(AttributeText source, Ref<T>& value) {
    Ref<Node> node;
    ReadAttribute(source, node);
    BindNode(*node, value);
}

/// Items separated by blanks.
template <class T>
void ReadAttribute(AttributeText source, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : SplitWords(source.text)) ReadAttribute({word, source.at}, values.emplace_back());
}

template <class T, size_t N>
void ReadAttribute(AttributeText source, std::array<T, N>& values) {
    const std::vector<std::string_view> words = SplitWords(source.text);
    if (words.size() != N) throw Error("expected " + std::to_string(N) + " items");
    for (size_t index = 0; index < N; ++index) ReadAttribute({words[index], source.at}, values[index]);
}

}  // namespace velmora
