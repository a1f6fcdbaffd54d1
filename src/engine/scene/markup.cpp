/*
 * Reads XML into Element trees and expands them into plain elements. Add parses a file and sorts
 * its top-level elements into styles, definitions, templates and content. Expand then sends each
 * element through ExpandInto, which substitutes parameters, applies styles and hands over to the
 * method for a repeat, an include or the use of a definition; these come back to ExpandInto for
 * what they contain. A Scope carries what holds at the current place, and its depth stops endless
 * nesting. Names are looked up only during expansion, so files can be added in any order before
 * it.
 */
#include "engine/scene/markup.h"

#include <pugixml.hpp>

#include "engine/scene/attribute.h"
#include "engine/scene/substitution.h"

namespace velmora {
namespace {

constexpr int kDeepestNesting = 40;

class LineIndex {
public:
    LineIndex(const std::string& fileName, std::string_view text) : _fileName(fileName) {
        for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
            _ends.push_back(at);
    }

    std::string Where(ptrdiff_t offset) const {
        const auto line = std::ranges::lower_bound(_ends, static_cast<size_t>(offset)) - _ends.begin() + 1;
        return _fileName + ":" + std::to_string(line);
    }

private:
    // Only a reference, so the file name must outlive the index.
    const std::string& _fileName;
    std::vector<size_t> _ends;
};

Element ToElement(const pugi::xml_node& node, const LineIndex& lines) {
    Element element{.tag = node.name(), .where = lines.Where(node.offset_debug())};
    // By default pugixml drops comments and blank text, so what fails here is real text between
    // elements.
    if (node.type() != pugi::node_element) element.Fail("stray text");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // The parser accepts a repeated attribute, but Find would only ever see the first.
        if (element.Find(attribute.name())) element.Fail(std::string(attribute.name()) + " is given twice");
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) element.children.push_back(ToElement(child, lines));
    return element;
}

std::string TakeAttribute(Element& element, std::string_view name) {
    const std::string* found = element.Find(name);
    // Copied before the erase, which would leave the pointer dangling. An absent attribute gives
    // the same empty result as an empty one.
    const std::string value = found ? *found : "";
    std::erase_if(element.attributes, [name](const auto& attribute) { return attribute.first == name; });
    return value;
}

/// The attributes that hold lists add up; any other is replaced.
void Override(Element& element, const std::string& name, const std::string& value) {
    const std::string old = TakeAttribute(element, name);
    const bool addsUp = !old.empty() && (name == "with" || name == "bind" || name == "style");
    // The new words go behind the old: with="A" overridden by "B" becomes "A B", while at="1 2"
    // overridden by "3 4" becomes "3 4".
    element.attributes.emplace_back(name, addsUp ? old + " " + value : value);
}

void Register(Markup::Elements& known, Element element) {
    // A copy, because the element is moved into the map under this key.
    const std::string name = element.Required("name");
    if (const auto old = known.find(name); old != known.end())
        element.Fail(name + " is already at " + old->second.where);
    known.emplace(name, std::move(element));
}

bool IsTrue(const std::string& condition) {
    // Anything else counts as true, "0" included.
    return !condition.empty() && condition != "false";
}

}  // namespace

const std::string* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attributes::value_type::first);
    return found == attributes.end() ? nullptr : &found->second;
}

std::string Element::Required(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    if (!value) Fail("<" + tag + "> needs " + std::string(attribute));
    return *value;
}

void Element::Fail(std::string_view message) const {
    throw Error(where + ": " + std::string(message));
}

struct Markup::Scope {
    Parameters parameters;
    /// What the use of the current definition had inside it, already expanded.
    const std::vector<Element>* children = nullptr;
    /// Inside a definition its own name means the component, so that a definition can dress one.
    std::string_view definition;
    /// The place of the outermost use, for messages.
    std::string usedAt;
    // Counts the definitions and includes around this place; plain nested elements and repeats do
    // not add to it.
    int depth = 0;
};

Element Markup::Parse(const std::string& fileName, std::string_view xml) {
    const LineIndex lines(fileName, xml);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw Error(lines.Where(result.offset) + ": " + result.description());
    return ToElement(document.document_element(), lines);
}

void Markup::Add(const std::string& fileName, std::string_view xml) {
    Element file = Parse(fileName, xml);
    // The list is emptied and only the content is put back, so an include of the file does not
    // bring in its styles, definitions or templates.
    for (Element& child : std::exchange(file.children, {})) {
        if (child.tag == "Style") {
            Register(_styles, std::move(child));
        } else if (child.tag == "Define") {
            // ExpandUse relies on this when it takes the front child as the root.
            if (child.children.size() != 1) child.Fail("a definition holds exactly one element");
            Register(_definitions, std::move(child));
        } else if (child.tag == "Templates") {
            for (Element& entry : child.children) Register(_templates, std::move(entry));
        } else {
            file.children.push_back(std::move(child));
        }
    }
    _files[fileName] = std::move(file);
}

void Markup::ForEachElement(const std::function<void(const Element&)>& visit) const {
    const std::function<void(const Element&)> walk = [&](const Element& element) {
        visit(element);
        for (const Element& child : element.children) walk(child);
    };
    for (const Elements* elements : {&_files, &_styles, &_definitions, &_templates}) {
        for (const auto& [name, element] : *elements) walk(element);
    }
}

std::vector<Element> Markup::Expand(const std::vector<Element>& elements) const {
    std::vector<Element> out;
    ExpandAll(out, elements, {});
    return out;
}

void Markup::ExpandAll(std::vector<Element>& out, const std::vector<Element>& sources, const Scope& scope) const {
    for (const Element& source : sources) ExpandInto(out, source, scope, {});
}

void Markup::ExpandInto(std::vector<Element>& out, const Element& source, const Scope& scope,
                        const Element::Attributes& forwarded) const {
    Element element{.tag = source.tag, .where = source.where};
    // Gives, for example, "scene.xml:12 (through parts.xml:3)": the use first, then the line
    // inside the definition.
    if (!scope.usedAt.empty()) element.where = scope.usedAt + " (through " + source.where + ")";
    if (scope.depth > kDeepestNesting) source.Fail("definitions or includes contain each other");

    for (const auto& [name, text] : source.attributes) {
        std::string value;
        try {
            value = Substitute(text, scope.parameters);
        } catch (const Error& error) {
            element.Fail(name + ": " + error.what());
        }
        if (name == "if" || name == "unless") {
            // A failed condition drops the element with everything inside it: if="false" and
            // unless="true" both end here.
            if (IsTrue(value) != (name == "if")) return;
        } else if (!value.empty() || text.empty()) {
            element.attributes.emplace_back(name, std::move(value));
        }
    }
    ApplyStyles(element, 0);
    // After the styles, so that what a use says wins over both the styles and the attributes of
    // the definition's root.
    for (const auto& [name, value] : forwarded) Override(element, name, value);

    // The repeat gets the source as well, because its children must be expanded afresh on each
    // turn.
    if (element.tag == "Repeat") return ExpandRepeat(out, element, source, scope);
    if (element.tag == "Include") return ExpandInclude(out, element, scope);
    if (element.tag == "Children") {
        if (!scope.children) element.Fail("<Children> belongs in a definition");
        out.insert(out.end(), scope.children->begin(), scope.children->end());
        return;
    }
    // The children belong to whoever wrote them, so they are expanded with the parameters of this
    // scope before any definition takes them in.
    ExpandAll(element.children, source.children, scope);
    const auto definition = _definitions.find(element.tag);
    // Only the innermost definition's name is exempt. Two definitions that use each other still
    // run on until the depth check fails.
    if (definition == _definitions.end() || element.tag == scope.definition) return out.push_back(std::move(element));
    ExpandUse(out, element, definition->second, scope);
}

// What the element says holds over its styles, and a later style over an earlier one.
void Markup::ApplyStyles(Element& element, int depth) const {
    const std::string names = TakeAttribute(element, "style");
    if (names.empty()) return;
    if (depth > kDeepestNesting) element.Fail("styles contain each other");
    // The element's own attributes are set aside and put back last. With style="a b", where a says
    // scale="1" and b says scale="2", the result is 2, unless the element gives its own.
    const Element::Attributes own = std::exchange(element.attributes, {});
    for (const std::string_view name : SplitWords(names)) {
        const auto found = _styles.find(name);
        if (found == _styles.end()) element.Fail("there is no style \"" + std::string(name) + "\"");
        Element style = found->second;
        // Otherwise the style's name would become the name of the element.
        TakeAttribute(style, "name");
        ApplyStyles(style, depth + 1);
        for (const auto& [attribute, value] : style.attributes) Override(element, attribute, value);
    }
    for (const auto& [attribute, value] : own) Override(element, attribute, value);
}

// The scope is taken by value, so that i, n and item do not leak to the elements after the repeat.
// With each="a b" the turns see i=0, n=1, item=a and then i=1, n=2, item=b.
void Markup::ExpandRepeat(std::vector<Element>& out, const Element& repeat, const Element& source, Scope scope) const {
    const std::string* each = repeat.Find("each");
    const std::vector<std::string_view> items = SplitWords(each ? *each : std::string_view());
    // Text that is no number counts as 0 and fails on the next line.
    const int count = each ? static_cast<int>(items.size()) : std::atoi(repeat.Required("count").c_str());
    if (count <= 0) repeat.Fail("nothing to repeat");
    for (int index = 0; index < count; ++index) {
        scope.parameters["i"] = std::to_string(index);
        scope.parameters["n"] = std::to_string(index + 1);
        if (each) scope.parameters["item"] = items[index];
        ExpandAll(out, source.children, scope);
    }
}

void Markup::ExpandInclude(std::vector<Element>& out, const Element& include, const Scope& scope) const {
    const std::string path = include.Required("file");
    const std::string folder = path.ends_with('*') ? path.substr(0, path.size() - 1) : "";
    if (folder.empty() && !_files.contains(path)) include.Fail("there is no file \"" + path + "\"");
    for (const auto& [name, file] : _files) {
        if (folder.empty() ? name != path : !name.starts_with(folder)) continue;
        // Only the depth is passed on: an included file sees neither the parameters nor the
        // children of the place that includes it.
        ExpandAll(out, file.children, {.depth = scope.depth + 1});
    }
}

void Markup::ExpandUse(std::vector<Element>& out, const Element& use, const Element& definition,
                       const Scope& scope) const {
    Scope inner{.children = &use.children,
                .definition = use.tag,
                .usedAt = scope.usedAt.empty() ? use.where : scope.usedAt,
                .depth = scope.depth + 1};
    inner.parameters.insert(definition.attributes.begin(), definition.attributes.end());
    // This is the definition's own name, not a parameter. With it gone, a name given by the use is
    // forwarded to the root element.
    inner.parameters.erase("name");
    Element::Attributes forwarded;
    for (const auto& [name, value] : use.attributes) {
        // The definition's attributes are its parameters with their defaults. If it has
        // label="OK", a use with label="Go" at="1 2" sets label to Go and forwards at to the root.
        if (inner.parameters.contains(name)) {
            inner.parameters[name] = value;
        } else {
            forwarded.emplace_back(name, value);
        }
    }

    // Looks at the definition as written, so a Children element counts even if a condition later
    // drops it.
    const auto hasPlace = [](const auto& self, const Element& element) -> bool {
        return element.tag == "Children" ||
               std::ranges::any_of(element.children, [&](const Element& child) { return self(self, child); });
    };
    const size_t root = out.size();
    ExpandInto(out, definition.children.front(), inner, forwarded);
    // Without such a place the children go to the end of the first element produced. If the root's
    // condition failed, nothing was produced and they are dropped.
    if (out.size() > root && !hasPlace(hasPlace, definition)) {
        out[root].children.insert(out[root].children.end(), use.children.begin(), use.children.end());
    }
}

}  // namespace velmora
