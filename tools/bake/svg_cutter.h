// Cuts one element out of a source as plain, self-contained SVG: the shorthands of docs/art.md expanded, and only the
// definitions that it really uses included. Equal text thus means an equal picture, which the bake's hashes rely on.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/source.h"

namespace velmora::bake {

struct CutOptions {
    std::vector<Element> scopes;  ///< Searched in order for "#id", after the element's own surroundings.
    Element commonStyles;         ///< A source whose styles come before those of the element's file.
    std::string className;        ///< Of a group put round the element.
    std::string skin;             ///< Elements of other skins are left out.
    std::map<std::string, std::string> recolor;
};

/// Markup to be put inside an <svg> element.
struct Drawing {
    Element source;
    std::string markup;
};

Drawing Cut(Element element, const CutOptions& options);

}  // namespace velmora::bake
