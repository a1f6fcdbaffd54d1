/*
 * Registers plans and figures from the XML and SVG files, then resolves each figure into a stack
 * of layers, base plan first and the figure last. Links are followed only once all files are read,
 * because a figure may refer to one that is read later. Attribute lookups go through the layers
 * from the last, while the part list is built up from the first.
 */
#include "bake/figure_sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/assets/data_folder.h"

namespace velmora::bake {
namespace {

const std::vector<std::string> kDrawingTags = {"g",       "use",      "path", "ellipse", "circle",
                                               "polygon", "polyline", "rect", "line",    "text"};
constexpr std::string_view kCommonFile = "common";

using Named = std::map<std::string, Element>;

bool IsFigure(Element element) {
    return Has(element, "plan") || Has(element, "like");
}

std::string BundleOf(std::string name) {
    // "Fox_bullet_skill" and "Fox_bullet" both go to "fox", so bullets share their owner's bundle.
    for (const std::string_view suffix : {"_bullet_skill", "_bullet"}) {
        if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    }
    return ToLower(name);
}

/// `last` and what it derives from through the attribute `link`, the most basic first.
std::vector<Element> Ancestry(Element last, const char* link, const Named& known) {
    std::vector<Element> chain{last};
    while (Has(chain.front(), link)) {
        const auto base = known.find(Text(chain.front(), link));
        if (base == known.end())
            Fail(chain.front(), fmt::format("{}=\"{}\" names nothing", link, Text(chain.front(), link)));
        // `last` is in the chain from the start, so a figure that names itself is caught too;
        // without this the loop would not end.
        if (std::ranges::count(chain, base->second))
            Fail(chain.front(), fmt::format("{} goes round in a circle", link));
        chain.insert(chain.begin(), base->second);
    }
    return chain;
}

class Catalogue {
public:
    void AddPlan(Element root) { _plans[FileStem(root)] = root; }

    void AddFile(Element root) {
        const std::string stem = FileStem(root);
        if (stem == kCommonFile) {
            _common = root;
        } else if (IsFigure(root)) {
            Add(stem, BundleOf(stem), root);
        } else if (!root.child("figure")) {
            Fail(root, "neither a plan nor any <figure> is given");
        } else {
            for (const Element figure : root.children("figure"))
                Add(Text(figure, "id"), BundleOf(Text(figure, "id")), figure);
        }
    }

    std::vector<FigureSource> Resolve(Problems& problems) {
        // Loops over a copy, because InheritNested adds to _figures; the figures gained here are
        // not visited themselves.
        for (const auto& entry : Named(_figures)) problems.Try([&] { InheritNested(entry.first, entry.second); });
        std::vector<FigureSource> sources;
        for (const auto& entry : _figures)
            problems.Try([&] { sources.push_back(SourceOf(entry.first, entry.second)); });
        return sources;
    }

private:
    void Add(const std::string& name, const std::string& bundle, Element figure) {
        if (name.empty() || name.find('/') != std::string::npos) Fail(figure, "a figure needs an id without a slash");
        if (const auto [first, isNew] = _figures.emplace(name, figure); !isNew) {
            Fail(figure, fmt::format("{} is already drawn at {}", name, Text(first->second, kPlaceAttribute)));
        }
        _bundles[name] = bundle;
        // A nested figure with the id "bullet" inside Fox becomes Fox_bullet, in Fox's bundle.
        for (const Element nested : figure.children("figure")) Add(name + "_" + Text(nested, "id"), bundle, nested);
    }

    /// A figure that is like another gets that one's bullets too, unless it has its own.
    void InheritNested(const std::string& name, Element figure) {
        const auto chain = Ancestry(figure, "like", _figures);
        // Nearest first, and a name already taken is skipped, so the figure's own nested ones win,
        // then those of its closest base. If B is like A and A holds a bullet, B_bullet appears in
        // B's bundle.
        for (const Element base : chain | std::views::reverse) {
            for (const Element nested : base.children("figure")) {
                const std::string nestedName = name + "_" + Text(nested, "id");
                if (!_figures.contains(nestedName)) Add(nestedName, _bundles.at(name), nested);
            }
        }
    }

    FigureSource SourceOf(const std::string& name, Element figure) const {
        FigureSource source{name, _bundles.at(name), Ancestry(figure, "like", _figures), _common};
        // The layers hold just the figures so far, so the plan may be set by a figure that this
        // one is like.
        const auto plan = _plans.find(source.Setting("plan"));
        if (plan == _plans.end()) Fail(figure, fmt::format("there is no plan \"{}\"", source.Setting("plan")));
        const auto plans = Ancestry(plan->second, "extends", _plans);
        // Plans go in front, since later layers override earlier ones.
        source.layers.insert(source.layers.begin(), plans.begin(), plans.end());
        return source;
    }

    Named _plans;
    Named _figures;
    std::map<std::string, std::string> _bundles;
    Element _common;
};

}  // namespace

Element FigureSource::Setter(const char* attribute) const {
    for (const Element layer : layers | std::views::reverse) {
        if (Has(layer, attribute)) return layer;
    }
    return {};
}

// Drops come before a layer's own parts and so reach inherited ones only. Leg, body, head under a
// layer with drop="leg", a new body and a cape with before="body" give cape, body, head: the body
// is replaced where it stood, keeping its depth.
std::vector<Element> FigureSource::Parts() const {
    std::vector<Element> parts;
    for (const Element layer : layers) {
        const auto dropped = Words(Text(layer, "drop"));
        std::erase_if(parts, [&](Element part) { return Contains(dropped, Text(part, "id")); });
        for (const Element part : layer) {
            if (!Contains(kDrawingTags, part.name())) continue;
            const auto named = [](const std::string& id) {
                return [id](Element other) { return !id.empty() && Text(other, "id") == id; };
            };
            const auto twin = std::ranges::find_if(parts, named(Text(part, "id")));
            if (Has(part, "before")) {
                const auto next = std::ranges::find_if(parts, named(Text(part, "before")));
                if (next == parts.end()) Fail(part, "before names no earlier part");
                parts.insert(next, part);
            } else if (twin != parts.end() && Has(part, "skin")) {
                // Kept beside its twin at about the same depth; IsWorn later decides for each skin
                // which of them shows.
                parts.insert(twin + 1, part);
            } else if (twin != parts.end() && twin->parent() != layer) {
                *twin = part;
            } else {
                // Also reached by a second part with the same id in one layer, so several elements
                // can share an id.
                parts.push_back(part);
            }
        }
    }
    return parts;
}

std::string FigureSource::Template() const {
    for (const Element layer : layers | std::views::reverse) {
        // The last layer with a template wins whole; templates are not merged, and only the first
        // child is taken.
        if (const Element holder = layer.child("template")) {
            return ReplaceAll(ReplaceAll(Printed(holder.first_child()), "{id}", name), "{bundle}", bundle);
        }
    }
    return {};
}

std::vector<FigureSource> ReadFigureSources(const std::string& content, Documents& documents, Problems& problems) {
    Catalogue catalogue;
    for (const std::string& path : FilesBelow(content + "/characters/plans", ".xml")) {
        problems.Try([&] { catalogue.AddPlan(documents.Load(path)); });
    }
    for (const char* folder : {"/characters", "/effects"}) {
        for (const std::string& path : FilesBelow(content + folder, ".svg")) {
            problems.Try([&] { catalogue.AddFile(documents.Load(path)); });
        }
    }
    // The sources hold handles into `documents`, so it must outlive them.
    return catalogue.Resolve(problems);
}

}  // namespace velmora::bake
