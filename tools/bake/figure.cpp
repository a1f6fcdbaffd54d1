/*
 * Turns a figure's layered source into a rig with pictures and portraits, and groups figures into
 * bundle jobs. Each part is cut for the skins that wear it, and equal cuts merge into pieces,
 * which are rasterized in parallel and hung on bones. The trimmed boxes then drive slots and
 * portraits, and the finished parts, bones and animations give the reach, so the steps of
 * BuildFigure depend on their order. FigureJobs cuts the figures beforehand to collect each job's
 * inputs; the full build runs when the job does.
 */
#include "bake/figure.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "bake/animations.h"
#include "bake/bone_tree.h"
#include "engine/skeleton/pose.h"

namespace velmora::bake {
namespace {

constexpr size_t kMaskBits = 32;
constexpr const char* kNormalFace = "normal";
constexpr const char* kEyesPart = "eyes";
constexpr const char* kHeadPart = "head";
constexpr const char* kSlotSuffix = "Pos";
constexpr int kPortraitSide = 224;
/// A default portrait is this much wider than the head, and no narrower than this share of the whole figure.
constexpr float kPortraitMargin = 1.2f;
constexpr float kSmallestPortrait = 0.6f;

using Names = std::vector<std::string>;

/// How one part looks in some of the skins.
struct Piece {
    Drawing drawing;
    // Bit n stands for entry n of the rig's skins, counted from 0.
    uint32_t skins = 0;
    // In drawing units, and set by BuildFigure only after rasterizing; slots and portraits must
    // wait for it.
    Box box;

    bool ShowsAtRest(int skin) const {
        const Element part = drawing.source;
        const bool normalFace = !Has(part, "face") || Contains(Words(Text(part, "face")), kNormalFace);
        return (skins >> skin & 1) && normalFace && !Has(part, "hidden") && !box.Empty();
    }
};

// Appends to what `words` holds, in order of first appearance, children included. That order
// becomes the bit order of the masks, which hold 32 at most.
void CollectWords(Element element, const char* attribute, Names& words) {
    for (const std::string& word : Words(Text(element, attribute))) {
        if (!Contains(words, word)) words.push_back(word);
        if (words.size() > kMaskBits) Fail(element, fmt::format("there are too many {}s", attribute));
    }
    for (const Element child : element) CollectWords(child, attribute, words);
}

// Skin 0 frames the portraits and slots, so the order matters: the listed skins, or "1" without a
// list, then "2" if recolor-2 is set, then what parts name. No list, a recolor-2 and a part with
// skin="3 2" give 1, 2, 3.
Names SkinsOf(const FigureSource& source, const std::vector<Element>& parts) {
    Names skins = Words(source.Setting("skins"));
    if (skins.size() > kMaskBits) Fail(source.Setter("skins"), "there are too many skins");
    if (skins.empty()) skins = {"1"};
    if (source.Setter("recolor-2") && !Contains(skins, "2")) skins.emplace_back("2");
    for (const Element part : parts) CollectWords(part, "skin", skins);
    return skins;
}

CutOptions OptionsFor(const FigureSource& source, const std::string& skin) {
    CutOptions options{.scopes = {source.layers.rbegin(), source.layers.rend()},
                       .commonStyles = source.common,
                       .className = source.Setting("parts-class"),
                       .skin = skin};
    options.scopes.push_back(source.common);
    for (const Element layer : source.layers) options.scopes.push_back(layer.root());
    // The skin's own pairs come second and overwrite the general ones: with "red blue" in recolor
    // and "red green" in recolor-2, skin 2 turns red to green, and a skin without pairs of its own
    // turns it to blue.
    for (const std::string& attribute : {std::string("recolor"), "recolor-" + skin}) {
        const auto colors = Words(ToLower(source.Setting(attribute.c_str())));
        if (colors.size() % 2 != 0) Fail(source.Setter(attribute.c_str()), attribute + " takes pairs of colours");
        for (size_t i = 0; i < colors.size(); i += 2) options.recolor[colors[i]] = colors[i + 1];
    }
    return options;
}

// A part that names skins is worn in just those. One without is the default, and steps aside where
// another part of its id names the skin: a plain hat and a hat with skin="2" give the plain one to
// skin 1 and the other to skin 2.
bool IsWorn(Element part, const std::vector<Element>& parts, const std::string& skin) {
    const auto namesSkin = [&](Element other) { return Contains(Words(Text(other, "skin")), skin); };
    if (Has(part, "skin")) return namesSkin(part);
    return !Has(part, "id") || std::ranges::none_of(parts, [&](Element other) {
        return namesSkin(other) && Text(other, "id") == Text(part, "id");
    });
}

std::vector<Piece> CutPieces(const FigureSource& source, const std::vector<Element>& parts, const Names& skins) {
    std::vector<Piece> pieces;
    for (const Element part : parts) {
        // An index, because inserting may move the vector. Searching from here merges skins of one
        // part but never two parts, which may differ in bone, face or depth.
        const auto firstOfPart = std::ssize(pieces);
        for (size_t skin = 0; skin < skins.size(); ++skin) {
            if (!IsWorn(part, parts, skins[skin])) continue;
            Drawing drawing = Cut(part, OptionsFor(source, skins[skin]));
            auto same = std::find_if(pieces.begin() + firstOfPart, pieces.end(),
                                     [&](const Piece& piece) { return piece.drawing.markup == drawing.markup; });
            if (same == pieces.end()) same = pieces.insert(same, {std::move(drawing)});
            // With three skins of which the second alone is recoloured, a part worn by all yields
            // the masks 101 and 010 in binary.
            same->skins |= 1u << skin;
        }
    }
    return pieces;
}

uint32_t FaceMask(Element part, const Names& faces) {
    // Eyes without a face attribute get bit 0 alone, which is the normal face because BuildFigure
    // puts it first. Other such parts get all bits.
    if (!Has(part, "face")) return Text(part, "id") == kEyesPart ? 1 : ~0u;
    uint32_t mask = 0;
    for (size_t face = 0; face < faces.size(); ++face) {
        // Faces normal, sad, happy and face="normal happy" give binary 101.
        if (Contains(Words(Text(part, "face")), faces[face])) mask |= 1u << face;
    }
    return mask;
}

/// Round the solid parts of one skin, or only those called `id`.
Box RestBounds(const std::vector<Piece>& pieces, int skin, std::string_view id = {}) {
    Box bounds;
    for (const Piece& piece : pieces) {
        const Element part = piece.drawing.source;
        if (piece.ShowsAtRest(skin) && !Has(part, "add") && (id.empty() || Text(part, "id") == id))
            bounds.Add(piece.box);
    }
    return bounds;
}

/// The plan places slots at shares of the drawing's right edge and top; a figure's own attributes take over.
std::vector<Rig::Slot> PlaceSlots(const FigureSource& source, const Box& bounds, BoneTree& tree) {
    std::map<std::string, Rig::Slot> slots;
    const float size = Number(source.Setter("size"), "size", 1);
    const glm::vec2 reach = bounds.Empty() ? glm::vec2(0) : glm::vec2(bounds.max.x, bounds.min.y);
    for (const Element layer : source.layers) {
        for (const std::string& entry : Words(Text(layer, "slots"), ",")) {
            const auto words = Words(entry);
            if (words.size() != 3) Fail(layer, "slots is a list of \"name x y\"");
            const glm::vec2 share(ParseNumber(layer, words[1]), ParseNumber(layer, words[2]));
            // A right edge at 60 and a top at -90 with the shares 0.5 0.5 give (30, -45) as drawn,
            // thus (1, 1.5) in the rig at size 1.
            slots[words[0]] = {words[0], Rig::kNone, ToRig(reach * share) * size};
        }
        for (const pugi::xml_attribute attribute : layer.attributes()) {
            const std::string name = attribute.name();
            if (!name.ends_with(kSlotSuffix)) continue;
            const auto words = Words(attribute.value());
            if (words.size() != 2 && words.size() != 3) Fail(layer, name + " takes \"x y\" or \"x y bone\"");
            const glm::vec2 point(ParseNumber(layer, words[0]), ParseNumber(layer, words[1]));
            slots[name] = {name, Rig::kNone, ToRig(point) * size};
            if (words.size() == 3) {
                const BoneTree::Joint& joint = tree.Require(words[2], layer);
                // On a bone the point is relative to its pivot, and the size is not applied. Where
                // the bone has copies, the first carries the slot.
                slots[name] = {name, joint.copies.front().bone, ToRig(point - joint.pivot)};
            }
        }
    }
    std::vector<Rig::Slot> list;
    for (const auto& [name, slot] : slots) list.push_back(slot);
    return list;
}

float ReachOf(const Rig& rig) {
    constexpr int kSamples = 24;
    constexpr float kBetweenSamples = 1.2f;
    float reach = 0;
    Pose pose;
    const auto measure = [&](const Rig::Animation& animation, float time) {
        pose.Reset(rig);
        pose.Apply(animation, time);
        pose.Solve();
        for (int skin = 0; skin < std::ssize(rig.skins); ++skin) {
            const Rect bounds = pose.Bounds(skin);
            reach = std::max({reach, -bounds.min.x, -bounds.min.y, bounds.max.x, bounds.max.y});
        }
    };
    // An empty animation measures the rest pose, so a figure without animations gets a reach too.
    measure({}, 0);
    for (const Rig::Animation& animation : rig.animations) {
        // Both ends count, so there are 25 samples: a duration of 2.4 is measured every 0.1. The
        // factor below allows for motion between them; a furthest edge of 2.5 gives 3.
        for (int sample = 0; sample <= kSamples; ++sample) measure(animation, animation.duration * sample / kSamples);
    }
    return reach * kBetweenSamples;
}

Box PortraitBox(const FigureSource& source, const std::vector<Piece>& pieces) {
    const auto square = [](glm::vec2 centre, float side) { return Box{centre - side / 2, centre + side / 2}; };
    if (const Element setter = source.Setter("portrait")) {
        const auto crop = Numbers(setter, "portrait", 3);
        if (crop[2] <= 0) Fail(setter, "the portrait's side must be above 0");
        return square({crop[0], crop[1]}, crop[2]);
    }
    // Skin 0 frames every portrait, so all skins are cropped alike.
    const Box whole = RestBounds(pieces, 0);
    if (whole.Empty()) Fail(source.Self(), "there is nothing to portray");
    const float wholeSide = std::max(whole.Size().x, whole.Size().y);
    const Box head = RestBounds(pieces, 0, kHeadPart);
    if (head.Empty()) return square(whole.Centre(), wholeSide);
    // A head of 40 by 30 in a figure of 60 by 100 gives 48 against 60, so the side is 60.
    return square(head.Centre(),
                  std::max(std::max(head.Size().x, head.Size().y) * kPortraitMargin, wholeSide * kSmallestPortrait));
}

/// The plan names one portrait for each skin; a figure with fewer skins repeats its last.
std::vector<NamedPicture> Portraits(const FigureSource& source, const std::vector<Piece>& pieces, int skinCount) {
    std::vector<NamedPicture> portraits;
    for (const std::string& pattern : Words(source.Setting("portraits"))) {
        const auto skin = static_cast<int>(portraits.size());
        NamedPicture portrait{ReplaceAll(pattern, "{id}", source.name),
                              {Image(kPortraitSide, kPortraitSide), {{0, 0}, {kPortraitSide, kPortraitSide}}},
                              glm::vec2(kPortraitSide / 2)};
        // With three names and two skins, the third copies the second's picture, and the loop
        // below adds nothing, as no piece has the third skin's bit. SkinsOf gives at least one
        // skin, so an earlier portrait exists.
        if (skin >= skinCount) portrait.picture = portraits.back().picture;
        // Worked out inside the loop, so a figure without portraits never fails for having nothing
        // to portray.
        const Box crop = PortraitBox(source, pieces);
        for (const Piece& piece : pieces) {
            if (piece.ShowsAtRest(skin)) Paint(portrait.picture.image, piece.drawing, crop);
        }
        portraits.push_back(std::move(portrait));
    }
    return portraits;
}

// Cuts but does not rasterize. Errors in skins, recolouring and cutting thus surface before any
// job runs.
std::string InputsOf(const FigureSource& source) {
    std::string inputs = source.name;
    for (const Element layer : source.layers) inputs += Printed(layer);
    const auto parts = source.Parts();
    for (const Piece& piece : CutPieces(source, parts, SkinsOf(source, parts))) inputs += piece.drawing.markup;
    return inputs;
}

/// Writes the bundle to the first path, and its portraits, if it has any, to the last.
void WriteBundle(const std::vector<FigureSource>& sources, const std::string& bundlePath,
                 const std::string& portraitPath) {
    Archive::Entries entries;
    std::vector<NamedPicture> pictures;
    std::vector<NamedPicture> portraits;
    for (const FigureSource& source : sources) {
        Figure figure = BuildFigure(source);
        entries[source.name + ".rig"] = figure.rig.Serialize();
        if (const std::string text = source.Template(); !text.empty()) entries[source.name + ".xml"] = text;
        std::ranges::move(figure.pictures, std::back_inserter(pictures));
        std::ranges::move(figure.portraits, std::back_inserter(portraits));
    }
    entries.merge(Pack(pictures));
    Archive::Write(bundlePath, entries);
    // Without portraits both paths are the same file, and writing would replace the bundle.
    if (!portraits.empty()) Archive::Write(portraitPath, Pack(portraits));
}

}  // namespace

Figure BuildFigure(const FigureSource& source) {
    Figure figure{.name = source.name};
    Rig& rig = figure.rig;
    const auto parts = source.Parts();
    rig.skins = SkinsOf(source, parts);
    Names faces{kNormalFace};
    for (const Element part : parts) CollectWords(part, "face", faces);

    std::vector<Piece> pieces = CutPieces(source, parts, rig.skins);
    std::vector<Picture> pictures(pieces.size());
    const float pixelsPerUnit = Number(source.Setter("scale"), "scale", 1);
    ParallelFor(pieces.size(), [&](size_t i) { pictures[i] = RasterizeTrimmed(pieces[i].drawing, pixelsPerUnit); });

    // The tree adds to rig.bones through a reference, so the rig must stay in place while the tree
    // is in use.
    BoneTree tree(source, parts, rig.bones);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Element part = pieces[i].drawing.source;
        const BoneTree::Joint& joint = tree.Of(part);
        // Copied before the picture is moved away, since RestBounds and Portraits still need it.
        const Box box = pieces[i].box = pictures[i].box;
        if (box.Empty()) continue;
        figure.pictures.push_back({fmt::format("{}/{}", source.name, i), std::move(pictures[i]), joint.pivot});
        for (const auto& copy : joint.copies) {
            // Drawn y points down, so the box's lower edge, max.y, becomes the rig's min.y. A box
            // from (0, -60) to (30, 0) with its pivot at (15, -30) becomes (-0.5, -1) to (0.5, 1).
            // Copies share one sprite.
            rig.parts.push_back({.bone = copy.bone,
                                 .sprite = figure.pictures.back().name,
                                 .min = ToRig(glm::vec2(box.min.x, box.max.y) - joint.pivot),
                                 .max = ToRig(glm::vec2(box.max.x, box.min.y) - joint.pivot),
                                 .skins = pieces[i].skins,
                                 .faces = FaceMask(part, faces),
                                 .additive = Has(part, "add")});
        }
    }
    // May still add bones, through a slot's third word, so it runs before the animations are
    // compiled against rig.bones.
    rig.slots = PlaceSlots(source, RestBounds(pieces, 0), tree);
    rig.animations = CompileAnimations(source, tree, rig.bones, faces);
    rig.reach = ReachOf(rig);
    figure.portraits = Portraits(source, pieces, static_cast<int>(rig.skins.size()));
    return figure;
}

std::vector<Job> FigureJobs(const std::vector<FigureSource>& sources, Problems& problems) {
    std::vector<std::string> inputs(sources.size());
    ParallelFor(sources.size(), [&](size_t i) { problems.Try([&] { inputs[i] = InputsOf(sources[i]); }); });

    struct Bundle {
        std::vector<FigureSource> figures;
        std::string inputs;
        bool hasPortraits = false;
    };
    std::map<std::string, Bundle> bundles;
    for (size_t i = 0; i < sources.size(); ++i) {
        // A figure that failed above left no text; a good one has at least its name.
        if (inputs[i].empty()) continue;
        Bundle& bundle = bundles[sources[i].bundle];
        bundle.figures.push_back(sources[i]);
        bundle.inputs += inputs[i];
        bundle.hasPortraits |= !Words(sources[i].Setting("portraits")).empty();
    }

    std::vector<Job> jobs;
    for (const auto& [name, bundle] : bundles) {
        Names outputs{BundleOutput(name)};
        if (bundle.hasPortraits) outputs.push_back("atlases/portraits/" + name);
        // Copies the sources, since the job outlives this function. Their elements are handles
        // into the loaded documents, which must live until the jobs have run.
        jobs.push_back({outputs, bundle.inputs, [outputs, figures = bundle.figures](const std::string& folder) {
                            WriteBundle(figures, folder + "/" + outputs.front(), folder + "/" + outputs.back());
                        }});
    }
    return jobs;
}

}  // namespace velmora::bake
