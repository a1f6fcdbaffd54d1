// Finds the figures under content/characters and content/effects, and what each of them inherits.
#pragma once

#include <string>
#include <vector>

#include "bake/source.h"

namespace velmora::bake {

struct FigureSource {
    std::string name;
    std::string bundle;
    /// The base plan first, then the plans that extend it, the figures it is like, and the figure itself.
    std::vector<Element> layers;
    Element common;

    Element Self() const { return layers.back(); }
    /// The last layer that has the attribute, or null.
    Element Setter(const char* attribute) const;
    std::string Setting(const char* attribute) const { return Text(Setter(attribute), attribute); }
    /// The top-level drawing elements, back to front.
    std::vector<Element> Parts() const;
    /// The scene XML of its template; empty when its plan has none.
    std::string Template() const;
};

/// A bad file or figure is noted in `problems` and left out.
std::vector<FigureSource> ReadFigureSources(const std::string& content, Documents& documents, Problems& problems);

}  // namespace velmora::bake
