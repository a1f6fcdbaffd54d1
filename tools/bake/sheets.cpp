/*
 * Draws labelled contact sheets of figures and sprites as PNG files. WriteSheets selects the
 * sources, builds the figures in parallel and writes a sheet for each, then groups the built
 * figures into overviews and finally draws the sprites file by file. A Sheet only collects tiles
 * while it is filled; their painters run in Save. Images and figures handed to a sheet must
 * therefore live until it has been saved.
 */
#include "bake/sheets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "bake/bone_tree.h"
#include "bake/canvas.h"

namespace velmora::bake {
namespace {

constexpr float kSheetWidth = 1920;
constexpr float kTallestSheet = 2400;
constexpr float kGap = 10;
constexpr float kCaptionHeight = 20;
// An estimate of the caption's width, used to keep long captions from running into the next tile.
constexpr float kLetterWidth = 8.6f;
constexpr int kStripFrames = 10;
constexpr int kOverviewFrames = 5;
/// Pixels for each world unit: a hero is 330 pixels tall in the lobby and 110 in battle.
constexpr float kLobbyZoom = kDrawingUnitsPerWorldUnit;
constexpr float kBattleZoom = kLobbyZoom / 3;
constexpr float kCastZoom = kLobbyZoom / 2;
constexpr uint32_t kMarker = 0xe0106a;

struct Theme {
    uint32_t paper, text, ground;
};
constexpr Theme kLight{0xf7e7c3, 0x4a2c5a, 0xd9bd8a};
/// Glows and white shapes need something darker behind them.
constexpr Theme kDark{0x58708a, 0xffffff, 0x6c849e};

/// Captioned tiles that flow in rows over as many pages as they need.
class Sheet {
public:
    using Painter = std::function<void(Canvas&, glm::vec2 corner)>;

    explicit Sheet(Theme theme) : _theme(theme) {}

    void Add(const std::string& caption, glm::vec2 size, Painter paint) {
        // From here on the size includes the caption, and a tile is at least as wide as its text.
        size = glm::ceil(glm::vec2(std::max(size.x, kLetterWidth * caption.size()), size.y + kCaptionHeight));
        // A new row starts below the tallest tile so far. Tiles 600 wide start at 10, 620 and
        // 1230, and a fourth at 1840 would pass 1920 and wraps. On an empty sheet the first test
        // fails, so no page is looked up.
        if (_next.x > kGap && _next.x + size.x > kSheetWidth) _next = {kGap, _pages.back().height};
        // Only the first tile of a row can open a page, so a row is never split. A taller tile
        // later in the row makes the page taller instead.
        if (_pages.empty() || (_next.x == kGap && _next.y + size.y > kTallestSheet)) {
            _pages.emplace_back();
            _next = {kGap, kGap};
        }
        _pages.back().tiles.push_back({caption, _next, std::move(paint)});
        _pages.back().height = std::max(_pages.back().height, _next.y + size.y + kGap);
        _next.x += size.x + kGap;
    }

    void AddImage(const std::string& caption, const Image& image, glm::vec2 size, int repeats = 1) {
        // Shrinks only, never enlarges. Two copies of an image 1200 wide need 2400, so each is
        // drawn about 950 wide.
        size = glm::ceil(size * std::min(1.0f, (kSheetWidth - 2 * kGap) / (size.x * repeats)));
        // The image is held by reference and everything else by value.
        Add(caption, {size.x * repeats, size.y}, [=, &image](Canvas& canvas, glm::vec2 corner) {
            for (int i = 0; i < repeats; ++i, corner.x += size.x) canvas.Draw(image, {corner, corner + size});
        });
    }

    /// Stills side by side on one ground line, shrunk when they would not fit in `room`.
    void AddStills(const std::string& caption, const std::vector<Still>& stills, float zoom, glm::vec2 room,
                   bool withSlots = false) {
        // Starting from a small box around the origin keeps the size above zero for the divisions
        // below, even when a pose shows nothing.
        Box bounds{{-1, -1}, {1, 1}};
        for (const Still& still : stills) {
            // All stills share one set of bounds, so they have the same scale and their motion can
            // be compared.
            const Rect shown = still.pose.Bounds(still.skin);
            bounds.Add(Box{shown.min, shown.max});
            if (!withSlots) continue;
            for (const Rig::Slot& slot : still.figure->rig.slots) bounds.Add(still.pose.SlotPosition(slot));
        }
        // The strictest limit wins: ten stills of 4 units each in a room 1900 wide allow at most
        // 47.5 pixels per unit.
        zoom = std::min({zoom, room.x / (bounds.Size().x * stills.size()), room.y / bounds.Size().y});
        const glm::vec2 cell = bounds.Size() * zoom;
        // The stills are copied into the painter, but each still points to its figure.
        Add(caption, {cell.x * stills.size(), cell.y}, [=, ground = _theme.ground](Canvas& canvas, glm::vec2 corner) {
            // World y points up and canvas y down, so the origin lies below the top by the upper
            // bound. Bounds from (-2, -1) to (2, 5) at zoom 50 put it 100 right of and 250 below
            // the corner.
            glm::vec2 origin = corner + glm::vec2(-bounds.min.x, bounds.max.y) * zoom;
            for (const Still& still : stills) {
                // The line is 4 pixels short on each side, so neighbouring stills stay visibly
                // apart.
                canvas.Fill(
                    {origin + glm::vec2(bounds.min.x * zoom + 4, 0), origin + glm::vec2(bounds.max.x * zoom - 4, 2)},
                    ground);
                canvas.Draw(still, origin, zoom);
                if (withSlots) MarkSlots(canvas, still, origin, zoom);
                origin.x += cell.x;
            }
        });
    }

    /// Writes <stem>.png, <stem>-2.png and so on.
    void Save(const std::string& stem) const {
        // Each page has its own canvas and file, so pages can be drawn at the same time. A sheet
        // without tiles writes no file.
        ParallelFor(_pages.size(), [&](size_t page) {
            Canvas canvas({kSheetWidth, _pages[page].height}, _theme.paper);
            for (const Tile& tile : _pages[page].tiles) {
                canvas.Caption(tile.corner + glm::vec2(0, kCaptionHeight - 6), tile.caption, _theme.text);
                tile.paint(canvas, tile.corner + glm::vec2(0, kCaptionHeight));
            }
            canvas.Save(page == 0 ? stem + ".png" : fmt::format("{}-{}.png", stem, page + 1));
        });
    }

private:
    struct Tile {
        std::string caption;
        glm::vec2 corner;
        Painter paint;
    };
    struct Page {
        std::vector<Tile> tiles;
        float height = 0;
    };

    static void MarkSlots(Canvas& canvas, const Still& still, glm::vec2 origin, float zoom) {
        for (const Rig::Slot& slot : still.figure->rig.slots) {
            const glm::vec2 point = origin + still.pose.SlotPosition(slot) * glm::vec2(zoom, -zoom);
            canvas.Fill({point - 3.0f, point + 3.0f}, kMarker);
            canvas.Caption(point + glm::vec2(5, 4), ReplaceAll(slot.name, "Pos", ""), kMarker, 11);
        }
    }

    Theme _theme;
    std::vector<Page> _pages;
    glm::vec2 _next{kGap};
};

std::vector<Still> EverySkin(const Figure& figure) {
    std::vector<Still> stills;
    for (int skin = 0; skin < std::ssize(figure.rig.skins); ++skin) stills.emplace_back(figure, skin);
    return stills;
}

std::vector<Still> Frames(const Figure& figure, const Rig::Animation& animation, int count) {
    std::vector<Still> stills;
    for (int frame = 0; frame < count; ++frame) {
        // Takes the middle of each equal share: ten frames of a 2 second animation fall at 0.1,
        // 0.3 and so on to 1.9. A loop's start and end, which look alike, are thus not both shown.
        stills.emplace_back(figure, 0, &animation, animation.duration * (frame + 0.5f) / count);
    }
    return stills;
}

/// The other sizes of an animation add nothing to a sheet.
bool IsResized(const Rig& rig, const Rig::Animation& animation) {
    // The suffix is compared without regard to case, and counts only if the rig also has the
    // middle size.
    const std::string name = ToLower(animation.name);
    return (name.ends_with("_s") || name.ends_with("_l")) &&
           (rig.FindAnimation("play_M") || rig.FindAnimation("play_m"));
}

void WriteFigureSheet(const Figure& figure, Theme theme, const std::string& stem) {
    Sheet sheet(theme);
    const glm::vec2 room(kSheetWidth - 2 * kGap, 520);
    sheet.AddStills(figure.name, EverySkin(figure), kLobbyZoom, room);
    sheet.AddStills("in battle", EverySkin(figure), kBattleZoom, room);
    if (!figure.rig.slots.empty()) sheet.AddStills("slots", {Still(figure, 0)}, kCastZoom, room, true);
    for (const NamedPicture& portrait : figure.portraits) {
        sheet.AddImage(portrait.name, portrait.picture.image, portrait.picture.box.Size() * 0.6f);
    }
    for (const Rig::Animation& animation : figure.rig.animations) {
        if (IsResized(figure.rig, animation)) continue;
        std::string caption = fmt::format("{}  {:.2f} s ", animation.name, animation.duration);
        for (const Rig::Event& event : animation.events) {
            // Events are shown as a share of the duration: one at 0.5 s of 2 s reads 25%.
            caption += fmt::format("  {:.0f}% {}", 100 * event.time / animation.duration, event.name);
        }
        sheet.AddStills(caption, Frames(figure, animation, kStripFrames), kCastZoom, {room.x, 260});
    }
    sheet.Save(stem);
}

/// Each figure goes on the overview that its plan names; the cast stands still and the others are shown moving.
void WriteOverviews(const std::map<std::string, std::vector<const Figure*>>& groups, const std::string& folder) {
    for (const auto& [name, figures] : groups) {
        const bool isCast = name == "cast";
        Sheet sheet(isCast ? kLight : kDark);
        Sheet small(kLight);
        for (const Figure* figure : figures) {
            if (isCast) {
                sheet.AddStills(figure->name, EverySkin(*figure), kLobbyZoom * 0.6f, {900, 300});
                small.AddStills(figure->name, {Still(*figure, 0)}, kBattleZoom, {400, 200});
                continue;
            }
            for (const Rig::Animation& animation : figure->rig.animations) {
                if (IsResized(figure->rig, animation)) continue;
                sheet.AddStills(figure->name + " " + animation.name,
                                Frames(*figure, animation, animation.name.starts_with("move") ? 2 : kOverviewFrames),
                                kCastZoom, {620, 200});
            }
        }
        sheet.Save(folder + "/" + name);
        // Only the cast adds tiles to the small sheet; for other groups this writes nothing.
        small.Save(folder + "/" + name + "-small");
    }
}

void WriteSpriteSheet(const SpriteSet& set, const std::string& stem) {
    Sheet sheet(kDark);
    // Must stay alive until Save, since the tiles refer to these images.
    const auto pictures = RasterizeSprites(set);
    for (const NamedPicture& named : pictures) {
        // Such backgrounds are drawn twice side by side, which shows the join between two copies.
        const bool tiles = set.isBackground && named.name.find("_bg") != std::string::npos;
        sheet.AddImage(named.name, named.picture.image, named.picture.box.Size(), tiles ? 2 : 1);
    }
    sheet.Save(stem);
}

}  // namespace

void WriteSheets(const SheetRequest& request, const std::vector<FigureSource>& figures,
                 const std::vector<SpriteSet>& spriteSets, Problems& problems) {
    std::filesystem::create_directories(request.folder);
    // Starts with every requested name; what is left after all sources have been offered is
    // reported at the end.
    std::set<std::string> unmatched(request.only.begin(), request.only.end());
    // Besides answering, this crosses off the names it meets, so it has to be called for each
    // source, even one that is not drawn.
    const auto wanted = [&](const std::vector<std::string>& names) {
        for (const std::string& name : names) unmatched.erase(name);
        return request.only.empty() || std::ranges::find_first_of(names, request.only) != names.end();
    };

    std::vector<const FigureSource*> sources;
    for (const FigureSource& source : figures) {
        if (wanted({source.name, source.bundle, FileStem(source.Self()), source.Setting("overview")}))
            sources.push_back(&source);
    }
    // Sized beforehand so that each task fills its own slot and the pointers taken below stay
    // valid. A figure that fails leaves its slot empty and is missing from the overviews.
    std::vector<std::optional<Figure>> built(sources.size());
    ParallelFor(sources.size(), [&](size_t i) {
        problems.Try([&] {
            built[i] = BuildFigure(*sources[i]);
            const bool isCast = sources[i]->Setting("overview") == "cast";
            WriteFigureSheet(*built[i], isCast ? kLight : kDark, request.folder + "/" + sources[i]->name);
        });
    });
    std::map<std::string, std::vector<const Figure*>> groups;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (built[i] && sources[i]->Setter("overview")) groups[sources[i]->Setting("overview")].push_back(&*built[i]);
    }
    problems.Try([&] { WriteOverviews(groups, request.folder); });

    for (const SpriteSet& set : spriteSets) {
        // Regroups the wanted sprites by source file, as each file gets a sheet of its own.
        std::map<std::string, SpriteSet> files;
        for (const SpriteSource& sprite : set.sprites) {
            const std::string file = FileStem(sprite.drawing.source);
            if (!wanted({set.name, file, sprite.name})) continue;
            // Creates the file's set at its first sprite and finds it again for later ones.
            files.try_emplace(file, SpriteSet{file, set.isBackground}).first->second.sprites.push_back(sprite);
        }
        for (const auto& file : files)
            problems.Try([&] { WriteSpriteSheet(file.second, request.folder + "/" + file.first); });
    }
    for (const std::string& name : unmatched) {
        problems.Try([&] { throw std::runtime_error(fmt::format("--only: nothing is called {}", name)); });
    }
}

}  // namespace velmora::bake
