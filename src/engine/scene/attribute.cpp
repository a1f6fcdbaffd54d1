/*
 * Turns attribute texts into typed values, rejecting whatever does not fit in full. Numbers,
 * vectors and colours go through ReadNumber, and lists are first cut up by SplitWords. Node paths
 * and handler names are looked up in the tree from the node that carries the attribute, so the
 * nodes and components they name must already exist when the text is read.
 */
#include "engine/scene/attribute.h"

#include <charconv>

#include "engine/scene/schema.h"

namespace velmora {
namespace {

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw Error("\"" + std::string(text) + "\" is not " + std::string(expected));
}

template <class Number, class... Base>
Number ReadNumber(std::string_view text, std::string_view expected, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The whole text must be used up: "12px", an empty text and a number out of range are all
    // rejected. So is "3.0" for an int, since reading stops at the point.
    if (error != std::errc() || end != text.data() + text.size()) Reject(text, expected);
    return value;
}

}  // namespace

// The words are views into the text and must not outlive it. Only spaces separate; a tab stays
// part of its word.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
        const size_t end = text.find(' ', start);
        // For the last word end is npos; substr cuts the oversized length down, and the next
        // search from npos ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

std::vector<float> ReadNumbers(std::string_view text, size_t least, size_t most) {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(text)) numbers.push_back(ReadNumber<float>(word, "a number"));
    if (numbers.size() < least || numbers.size() > most) {
        Reject(text, std::to_string(least) + (least == most ? "" : " to " + std::to_string(most)) + " numbers");
    }
    return numbers;
}

void ReadAttribute(AttributeText source, bool& value) {
    if (source.text != "true" && source.text != "false") Reject(source.text, "true or false");
    value = source.text == "true";
}

void ReadAttribute(AttributeText source, int& value) {
    value = ReadNumber<int>(source.text, "a whole number");
}
void ReadAttribute(AttributeText source, float& value) {
    value = ReadNumber<float>(source.text, "a number");
}
void ReadAttribute(AttributeText source, double& value) {
    value = ReadNumber<double>(source.text, "a number");
}
void ReadAttribute(AttributeText source, std::string& value) {
    value = source.text;
}
void ReadAttribute(AttributeText source, Template& value) {
    value = Template::Named(source.text);
}

void ReadAttribute(AttributeText source, Vec2& value) {
    const std::vector<float> numbers = ReadNumbers(source.text, 1, 2);
    // With a single number, front and back are the same element, so "4" gives (4, 4).
    value = {numbers.front(), numbers.back()};
}

void ReadAttribute(AttributeText source, Vec3& value) {
    const std::vector<float> numbers = ReadNumbers(source.text, 2, 3);
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void ReadAttribute(AttributeText source, Color& value) {
    constexpr std::string_view kExpected = "a colour such as #ffcc00 or #ffcc0080";
    const std::string_view text = source.text;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) Reject(text, kExpected);
    const auto digits = ReadNumber<uint32_t>(text.substr(1), kExpected, 16);
    // Six digits get full alpha appended: #ffcc00 becomes 0xffcc00ff. The length check above
    // ensures that the digits fit into 32 bits.
    value = Color::FromRgba(text.size() == 9 ? digits : digits << 8 | 0xff);
}

void ReadAttribute(AttributeText source, Ref<Node>& value) {
    value = source.text == "." ? &source.at : nullptr;
    // The nearest scope wins: a match below the node itself hides one of the same name below its
    // parent.
    for (Ref<Node> scope = &source.at; scope && !value; scope = scope->Parent()) value = scope->Find(source.text);
    if (!value) throw Error("there is no node \"" + std::string(source.text) + "\"");
}

void ReadAttribute(AttributeText source, Action& value) {
    const size_t blank = source.text.find(' ');
    // Everything after the first blank is the argument, further blanks included: "OnPick 1 2"
    // gives "1 2". A colon in it does not count as a path, since only the name is searched for
    // one.
    const std::string fixed(blank == std::string_view::npos ? "" : source.text.substr(blank + 1));
    std::string_view name = source.text.substr(0, blank);

    Ref<Node> node = &source.at;
    if (const size_t colon = name.find(':'); colon != std::string_view::npos) {
        ReadAttribute({name.substr(0, colon), source.at}, node);
        name.remove_prefix(colon + 1);
    }
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            // A component without a registered type is passed over, and the search goes on
            // upwards.
            const ComponentType* type = ComponentType::Of(*component);
            const ComponentType::Handler* handler = type ? type->FindHandler(name) : nullptr;
            if (!handler) continue;
            // Checked while reading, so that a bad argument fails now and not at the first event.
            if (!fixed.empty()) handler->checkArgument({fixed, *node});
            // The component may be destroyed before the action's owner; the listener then does
            // nothing. A fixed argument replaces the one that the event brings.
            return value.Connect([target = Ref<Component>(component.get()), handler, fixed](const Argument& argument) {
                if (target) handler->call(*target, fixed.empty() ? argument : Argument(fixed));
            });
        }
    }
    throw Error("no component at or above this node has the handler \"" + std::string(name) + "\"");
}

}  // namespace velmora
