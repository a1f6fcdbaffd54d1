// Reading XML and SVG sources so that every complaint can name its file and line.
#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"

namespace velmora::bake {

using Element = pugi::xml_node;

/// Collects errors from any thread, so that one bad source does not stop the others.
class Problems {
public:
    /// Runs `work`; false, and noted, when it throws.
    bool Try(const std::function<void()>& work);
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
};

/// Owns parsed sources. Attribute names lose their "data-" or "xlink:".
class Documents {
public:
    /// The root element. Throws when the file is unreadable or malformed.
    Element Load(const std::string& path);

private:
    std::vector<std::unique_ptr<pugi::xml_document>> _documents;
};

/// The attribute, added to every loaded element, that holds "file:line".
inline constexpr const char* kPlaceAttribute = "_place";

[[noreturn]] void Fail(Element where, std::string_view message);

inline bool Is(Element element, std::string_view tag) {
    return element.name() == tag;
}
inline bool Has(Element element, const char* name) {
    return !element.attribute(name).empty();
}
inline std::string Text(Element element, const char* name) {
    return element.attribute(name).value();
}
/// The name of the element's file, without folder or extension.
std::string FileStem(Element element);

std::vector<std::string> Words(std::string_view text, std::string_view separators = " \t\r\n,");
bool Contains(const std::vector<std::string>& words, std::string_view word);

float ParseNumber(Element where, std::string_view text);
/// "#rgb" or "#rrggbb", each component from 0 to 1.
std::optional<glm::vec3> ParseColor(std::string_view text);
float Number(Element element, const char* name, float fallback);
/// An attribute of exactly `count` numbers; zeros when it is absent.
std::vector<float> Numbers(Element element, const char* name, size_t count);

/// The element as XML without its places, so that moving a source changes no hash.
std::string Printed(Element element);

}  // namespace velmora::bake
