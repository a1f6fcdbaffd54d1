// The text side of scenes: reads the XML and expands styles, definitions, repeats and includes into plain elements.
// It knows no component. docs/engine.md describes the format.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct Element {
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    /// Null when absent.
    const std::string* Find(std::string_view attribute) const;
    std::string Required(std::string_view attribute) const;
    [[noreturn]] void Fail(std::string_view message) const;

    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
    /// "file:line".
    std::string where;
};

class Markup {
public:
    using Elements = std::map<std::string, Element, std::less<>>;

    static Element Parse(const std::string& fileName, std::string_view xml);

    /// The file's styles, definitions and templates become visible everywhere; the rest is its content.
    void Add(const std::string& fileName, std::string_view xml);

    const Elements& Files() const { return _files; }
    const Elements& Templates() const { return _templates; }

    std::vector<Element> Expand(const std::vector<Element>& elements) const;
    /// Every element as it was read, in files, styles, definitions and templates alike, before anything is expanded.
    void ForEachElement(const std::function<void(const Element&)>& visit) const;

private:
    struct Scope;

    void ExpandInto(std::vector<Element>& out, const Element& source, const Scope& scope,
                    const Element::Attributes& forwarded) const;
    void ExpandAll(std::vector<Element>& out, const std::vector<Element>& sources, const Scope& scope) const;
    void ExpandRepeat(std::vector<Element>& out, const Element& repeat, const Element& source, Scope scope) const;
    void ExpandInclude(std::vector<Element>& out, const Element& include, const Scope& scope) const;
    void ExpandUse(std::vector<Element>& out, const Element& use, const Element& definition, const Scope& scope) const;
    void ApplyStyles(Element& element, int depth) const;

    Elements _files, _styles, _definitions, _templates;
};

}  // namespace velmora
