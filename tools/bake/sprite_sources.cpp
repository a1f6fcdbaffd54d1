/*
 * Turns the SVG files below content/art into sets of sprites, and each set into pictures and a
 * bake job. ReadSpriteSets loads all files first and cuts sprites afterwards, because a sprite may
 * use a definition from any of them. The sets hold Element handles into Documents, which must
 * outlive their use.
 */
#include "bake/sprite_sources.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "engine/assets/data_folder.h"

namespace velmora::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBackgroundFolder = "backgrounds";

void FindSprites(Element parent, std::vector<Element>& sprites) {
    for (const Element child : parent) {
        if (Has(child, "box")) sprites.push_back(child);
        FindSprites(child, sprites);
    }
}

SpriteSource ReadSprite(Element element, const CutOptions& options, bool isBackground) {
    if (!Has(element, "id")) Fail(element, "a sprite needs an id");
    const auto box = Numbers(element, "box", 4);
    const auto slice = Numbers(element, "slice", 4);
    const auto origin = Numbers(element, "origin", 2);
    // Opposite slices may meet but not overlap: across a box 40 wide, 10 and 30 pass while 10 and
    // 31 fail.
    if (slice[0] + slice[2] > box[2] || slice[1] + slice[3] > box[3]) Fail(element, "the slices exceed the box");

    SpriteSource sprite{.name = Text(element, "id"),
                        .drawing = Cut(element, options),
                        .box = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}},
                        .origin = {origin[0], origin[1]},
                        .slice = {slice[0], slice[1], slice[2], slice[3]},
                        .pixelsPerUnit = Number(element, "scale", 1)};
    // Tested by presence, since a missing origin reads as zeros and "0 0" is a valid one. For the
    // box "10 20 40 60" a background gets (10, 80), its bottom left with y pointing down; other
    // sprites get the centre.
    if (!Has(element, "origin")) {
        sprite.origin = isBackground ? glm::vec2(sprite.box.min.x, sprite.box.max.y) : sprite.box.Centre();
    }
    return sprite;
}

}  // namespace

std::vector<SpriteSet> ReadSpriteSets(const std::string& content, Documents& documents, Problems& problems) {
    const std::string art = content + "/art";
    std::map<std::pair<bool, std::string>, std::vector<Element>> filesBySet;
    std::vector<Element> everyFile;
    for (const std::string& path : FilesBelow(art, ".svg")) {
        // ui.svg and ui/icons.svg both land in the set "ui", and backgrounds/forest/trees.svg in
        // the background set "forest".
        const auto steps = Words(path.substr(art.size()), "/");
        const bool isBackground = steps.front() == kBackgroundFolder;
        const std::string name = fs::path(steps[isBackground ? 1 : 0]).stem().string();
        problems.Try([&] {
            everyFile.push_back(documents.Load(path));
            filesBySet[{isBackground, name}].push_back(everyFile.back());
        });
    }

    std::vector<SpriteSet> sets;
    std::map<std::string, Element> taken;
    for (const auto& [key, files] : filesBySet) {
        SpriteSet set{.name = key.second, .isBackground = key.first};
        CutOptions options{.scopes = files};
        // The set's own files stay in front, so they win when another file uses the same id.
        options.scopes.insert(options.scopes.end(), everyFile.begin(), everyFile.end());
        std::vector<Element> elements;
        for (const Element file : files) FindSprites(file, elements);
        for (const Element element : elements) {
            problems.Try([&] {
                SpriteSource sprite = ReadSprite(element, options, set.isBackground);
                // Atlas sprites get an empty prefix and so share one space of names, while a
                // background's names need to be unique only within its bundle. A name is claimed
                // after ReadSprite succeeds, so a sprite that fails does not block it.
                const auto [first, isNew] =
                    taken.emplace((set.isBackground ? set.name : "") + "/" + sprite.name, element);
                if (!isNew) {
                    Fail(element,
                         fmt::format("{} is already drawn at {}", sprite.name, Text(first->second, kPlaceAttribute)));
                }
                set.sprites.push_back(std::move(sprite));
            });
        }
        if (!set.sprites.empty()) sets.push_back(std::move(set));
    }
    return sets;
}

std::vector<NamedPicture> RasterizeSprites(const SpriteSet& set) {
    std::vector<NamedPicture> pictures(set.sprites.size());
    // Each call writes only its own slot of the presized vector, so no lock is needed and the
    // sprites keep their order.
    ParallelFor(pictures.size(), [&](size_t index) {
        const SpriteSource& sprite = set.sprites[index];
        // A battle shows only a few of a background bundle's pictures, so they share no page.
        pictures[index] = {sprite.name, Rasterize(sprite.drawing, sprite.box, sprite.pixelsPerUnit), sprite.origin,
                           sprite.slice, set.isBackground};
    });
    return pictures;
}

Job SpriteJob(const SpriteSet& set) {
    const std::string output = set.isBackground ? BundleOutput(set.name) : "atlases/" + set.name;
    std::string inputs;
    // Both texts count: the printed source holds the box, slice and origin that the markup lacks,
    // and the markup holds definitions and styles from elsewhere.
    for (const SpriteSource& sprite : set.sprites) inputs += Printed(sprite.drawing.source) + sprite.drawing.markup;
    // The lambda copies the set, so the caller's own may be gone when the job runs.
    return {{output}, inputs, [=](const std::string& folder) {
                Archive::Entries entries = Pack(RasterizeSprites(set));
                // A background bundle is found by its template, which carries the bundle's sprites.
                if (set.isBackground) entries[set.name + ".xml"] = fmt::format("<Node name=\"{}\"/>", set.name);
                Archive::Write(folder + "/" + output, entries);
            }};
}

}  // namespace velmora::bake
