/*
 * Rewrites one element as standalone SVG by walking its tree and building strings. Run writes the
 * element, wraps it in what it inherits from its ancestors and then writes the definitions it
 * refers to. A reference met on the way goes through Value, Find and IdOf, which queue the target
 * in `_used` and collect the styles of its file. Styles and definitions can therefore be put
 * together only after the body, and each definition may queue more.
 */
#include "bake/svg_cutter.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace velmora::bake {
namespace {

using Names = std::vector<std::string>;

const Names kShapes = {"path", "ellipse", "circle", "rect", "polygon", "polyline"};
const Names kGeometry = {"d", "cx", "cy", "r", "rx", "ry", "x", "y", "width", "height", "points", "fill-rule"};
/// What moves from a shaded shape to the group that replaces it.
const Names kGroupAttributes = {"id", "transform", "opacity", "filter", "mask", "clip-path", "color"};
const Names kColorAttributes = {"fill", "stroke", "color", "stop-color", "flood-color"};
/// What an element takes from the groups round it.
const Names kInherited = {"class",        "style",           "fill",           "color",       "stroke",
                          "stroke-width", "stroke-linejoin", "stroke-linecap", "paint-order", "font-family",
                          "font-size",    "font-weight",     "text-anchor"};
const Names kOwnAttributes = {kPlaceAttribute, "shade", "skin", "pivot", "bone", "box", "slice", "origin"};

// Up and to the left, as y grows downwards in SVG, so the shadow shows at the lower right.
constexpr std::string_view kDefaultLightOffset = "-6 -7";
constexpr std::string_view kShadowVeil = R"( fill="#4a1c5a" fill-opacity=".25")";

/// The house shadow colour: darker and cooler, keeping most of the strongest component.
std::string ShadeOf(glm::vec3 lit) {
    // Cubing the share below holds back the weaker components. Pure red has the shares 1, 0 and 0,
    // keeps .83 of its red and becomes #d40000; white becomes #d4c7d6. The floor of 0.01 avoids a
    // division by zero for black.
    const glm::vec3 share = lit / std::max({lit.r, lit.g, lit.b, 0.01f});
    const glm::vec3 kept = glm::vec3(.58f, .64f, .70f) + glm::vec3(.25f, .14f, .14f) * share * share * share;
    const glm::ivec3 shade(glm::round(lit * kept * 255.0f));
    return fmt::format("#{:02x}{:02x}{:02x}", shade.r, shade.g, shade.b);
}

std::string Escaped(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

class Cutter {
public:
    explicit Cutter(const CutOptions& options) : _options(options) {}

    std::string Run(Element element) {
        AddStyles(_options.commonStyles);
        AddStyles(element);
        std::string body = Write(element);
        // Goes outwards, so the nearest group ends up innermost and its values win, as in the
        // source. Transforms of these groups are not carried over.
        for (Element outer = element.parent(); outer.type() == pugi::node_element; outer = outer.parent()) {
            body = fmt::format("<g{}>{}</g>", Attributes(outer, [](auto& name) { return Contains(kInherited, name); }),
                               body);
        }
        std::string definitions;
        for (size_t i = 0; i < _used.size(); ++i) definitions += Write(_used[i], true);  // The list grows meanwhile.
        return fmt::format(R"(<style>{}</style><defs>{}</defs><g class="{}">{}</g>)", Escaped(_styles), definitions,
                           _options.className, body);
    }

private:
    // Takes each file's styles once, from style elements directly in the root or one level below
    // it. The order of calls becomes the order of the rules, and in CSS the later of two equally
    // specific rules wins.
    void AddStyles(Element within) {
        const Element root = within.root().first_child();
        if (!root || std::ranges::count(_styled, root)) return;
        _styled.push_back(root);
        const auto add = [&](Element holder) {
            for (const Element style : holder.children("style")) _styles += style.text().get();
        };
        add(root);
        for (const Element holder : root) add(holder);
    }

    Element Find(Element from, const std::string& id) const {
        const auto named = [&](Element element) { return id == element.attribute("id").value(); };
        // A part may share its name with the common piece that it shows, so nothing round `from` is a candidate.
        const auto candidate = [&](Element element) {
            if (!named(element) || Is(element, "figure")) return false;
            for (Element outer = from; outer; outer = outer.parent()) {
                if (outer == element) return false;
            }
            return true;
        };
        // Searches from the inside out: the defs of each ancestor, then the whole of an enclosing
        // figure or svg, and the other scopes last. A nearby definition thus wins over a distant
        // one of the same name.
        for (Element outer = from.parent(); outer; outer = outer.parent()) {
            if (const Element found = outer.child("defs").find_node(candidate)) return found;
            if (!Is(outer, "figure") && !Is(outer, "svg")) continue;
            if (const Element found = outer.find_node(candidate)) return found;
        }
        for (const Element scope : _options.scopes) {
            if (const Element found = scope.find_node(candidate)) return found;
        }
        Fail(from, fmt::format("nothing is called #{}", id));
    }

    /// Definitions are renamed, because they may come from several files.
    std::string IdOf(Element definition) {
        // The position in `_used` is the name, d0 for the first target met, so the list may only
        // be appended to. A target met again keeps its name.
        auto found = std::ranges::find(_used, definition);
        if (found == _used.end()) {
            AddStyles(definition);
            found = _used.insert(found, definition);
        }
        return fmt::format("d{}", found - _used.begin());
    }

    std::string Recolored(const std::string& color) const {
        // The colour is looked up in lower case, so the keys of `recolor` must be lower case too.
        const auto swap = _options.recolor.find(ToLower(color));
        return swap == _options.recolor.end() ? color : swap->second;
    }

    std::string Value(Element element, const std::string& name) {
        std::string value = Text(element, name.c_str());
        if (name == "href" && value.starts_with('#')) return "#" + IdOf(Find(element, value.substr(1)));
        constexpr std::string_view kUrl = "url(#";
        // One value may hold several references; if nothing was used before, "url(#glow)" becomes
        // "url(#d0)".
        for (size_t at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl, at)) {
            at += kUrl.size();
            const size_t length = value.find(')', at) - at;
            value.replace(at, length, IdOf(Find(element, value.substr(at, length))));
        }
        return Contains(kColorAttributes, name) ? Recolored(value) : Escaped(value);
    }

    std::string Attributes(Element element, const std::function<bool(const std::string&)>& wanted) {
        std::string text;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string name = attribute.name();
            if (name == "id" || Contains(kOwnAttributes, name) || !wanted(name)) continue;
            text += fmt::format(" {}=\"{}\"", name, Value(element, name));
        }
        return text;
    }

    std::string Children(Element element) {
        std::string text;
        for (const Element child : element) {
            text += child.type() == pugi::node_element ? Write(child) : Escaped(child.value());
        }
        return text;
    }

    std::string Write(Element element, bool isDefinition = false) {
        if (Is(element, "defs") || Is(element, "style")) return {};
        // A definition is written whatever its skin, since the reference to it would otherwise
        // point at nothing.
        if (!isDefinition && Has(element, "skin") && !Contains(Words(Text(element, "skin")), _options.skin)) return {};
        const std::string id = isDefinition ? fmt::format(" id=\"{}\"", IdOf(element)) : "";
        // A shape with children goes this way even without a shade, so that the children are drawn
        // on it and clipped to it.
        if (Contains(kShapes, element.name()) && (Has(element, "shade") || element.first_child())) {
            return WriteShaded(element, id);
        }
        if (Has(element, "shade")) Fail(element, "only a shape can have a shade");
        const std::string attributes = Attributes(element, [](auto&) { return true; });
        return fmt::format("<{0}{1}{2}>{3}</{0}>", element.name(), id, attributes, Children(element));
    }

    /// The outlined shape in its shadow colour, then, clipped to it, a lit copy moved to the light and the children.
    std::string WriteShaded(Element shape, const std::string& id) {
        const auto copy = [&](std::string_view attributes) {
            const std::string geometry = Attributes(shape, [](auto& name) { return Contains(kGeometry, name); });
            return fmt::format("<{}{}{}/>", shape.name(), geometry, attributes);
        };
        const std::string lit = Attributes(shape, [](auto& name) { return name == "fill"; });
        std::string baseFill = lit;
        std::string inside;
        if (Has(shape, "shade")) {
            Names words = Words(Text(shape, "shade"));
            // An odd count means that a colour comes first. "#402030" sets the base and keeps the
            // default offset, "-4 -5" moves the light and derives the base from the fill, and
            // "#402030 -4 -5" does both.
            if (words.size() % 2 == 1) {
                baseFill = fmt::format(" fill=\"{}\"", Escaped(Recolored(words.front())));
                words.erase(words.begin());
            } else if (const auto color = ParseColor(Recolored(Text(shape, "fill")))) {
                baseFill = fmt::format(" fill=\"{}\"", ShadeOf(*color));
            } else {
                // The fill is no hex colour, perhaps a gradient, so no shade can be computed from
                // it. The base keeps the fill, and a veil darkens it beneath the lit copy.
                inside = copy(kShadowVeil);
            }
            if (words.empty()) words = Words(kDefaultLightOffset);
            if (words.size() != 2) Fail(shape, "shade takes a colour, an offset of two numbers, or both");
            inside += copy(fmt::format(R"x({} transform="translate({} {})")x", lit, ParseNumber(shape, words[0]),
                                       ParseNumber(shape, words[1])));
        }
        inside += Children(shape);

        // These go on the group so that they act once on the finished whole; an opacity on each
        // copy would let the layers show through one another.
        const std::string outer = Attributes(shape, [](auto& name) { return Contains(kGroupAttributes, name); });
        const std::string paint = Attributes(shape, [](auto& name) {
            return name != "fill" && !Contains(kGeometry, name) && !Contains(kGroupAttributes, name);
        });
        // `inside` is complete by now, so nested shapes have already taken their clip numbers: a
        // child gets c0 and its parent c1. The stroke is off inside because the base has drawn the
        // outline.
        return fmt::format(
            R"x(<g{0}{1}><clipPath id="c{2}">{3}</clipPath>{4}<g clip-path="url(#c{2})" stroke="none">{5}</g></g>)x",
            id, outer, _clips++, copy(""), copy(paint + baseFill), inside);
    }

    const CutOptions& _options;
    std::vector<Element> _used;
    std::vector<Element> _styled;
    std::string _styles;
    int _clips = 0;
};

}  // namespace

Drawing Cut(Element element, const CutOptions& options) {
    // A new Cutter starts again at d0 and c0, so equal input gives equal markup, but two drawings
    // put in the same svg would clash in their ids.
    return {element, Cutter(options).Run(element)};
}

}  // namespace velmora::bake
