/*
 * Lays images out on texture pages and writes the index that describes them. Pack first merges
 * pictures with equal images into cells, then Arrange gives each cell a page and a corner,
 * PageBytes copies the pixels and Describe adds one sprite element for each picture. Cells point
 * into the caller's pictures, which must stay in place until Pack returns. Cell sizes include the
 * border, while the rectangles in the index leave it out.
 */
#include "bake/packer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/atlas.h"

namespace velmora::bake {
namespace {

constexpr int kPageSide = 2048;
// Compared with the area including borders. Large images would leave much of a shared page
// unusable.
constexpr int kOwnPageArea = 600 * 600;
/// Edge pixels are repeated this far, so that filtering never reaches a neighbour.
constexpr int kBorder = 2;
// Shelves leave gaps, so the page is planned 15 percent larger than the sum of its cells.
constexpr double kExpectedWaste = 1.15;

/// One image and every picture that shows it.
struct Cell {
    const Image* image;
    std::vector<const NamedPicture*> users;
    glm::ivec2 corner{};

    // Counts the border on both sides: an image of 100 by 50 takes 104 by 54.
    glm::ivec2 Size() const { return glm::ivec2(image->width, image->height) + 2 * kBorder; }
    bool WantsOwnPage() const {
        return users.front()->ownPage || Size().x * Size().y > kOwnPageArea || std::max(Size().x, Size().y) > kPageSide;
    }
};

using Page = std::vector<Cell>;

std::vector<Cell> DistinctImages(const std::vector<NamedPicture>& pictures) {
    std::vector<Cell> cells;
    for (const NamedPicture& named : pictures) {
        // Compares width, height and all pixels, so only exact duplicates are merged.
        auto cell = std::ranges::find_if(cells, [&](const Cell& other) { return *other.image == named.picture.image; });
        // The insertion may move the vector's storage, so the iterator it returns replaces the old
        // one.
        if (cell == cells.end()) cell = cells.insert(cell, {&named.picture.image});
        cell->users.push_back(&named);
    }
    return cells;
}

/// Fills shelves, tallest cells first, on pages that come out roughly square.
std::vector<Page> Arrange(std::vector<Cell> cells) {
    // With falling heights the first cell of a shelf is its tallest, so any later cell fits below
    // the shelf's top. The stable order gives the same pages for the same input.
    std::ranges::stable_sort(cells, std::greater(), [](const Cell& cell) { return cell.Size().y; });
    double area = 0;
    int width = 0;
    for (const Cell& cell : cells) {
        if (cell.WantsOwnPage()) continue;
        area += cell.Size().x * cell.Size().y;
        width = std::max(width, cell.Size().x);
    }
    // Never narrower than the widest shared cell. Ten cells of 104 by 104 have an area of 108160,
    // which gives a width of 352: three to a shelf, four shelves, 416 tall. Cells with their own
    // page were left out above, so the lower bound cannot exceed the page side.
    width = std::clamp(static_cast<int>(std::sqrt(area * kExpectedWaste)), width, kPageSide);

    struct Shelf {
        // Kept as an index because pages for single cells are added in between and the vector may
        // move.
        size_t page;
        glm::ivec2 next;
        int bottom;
    };
    std::vector<Shelf> shelves;
    std::vector<Page> pages;
    for (Cell& cell : cells) {
        if (cell.WantsOwnPage()) {
            pages.push_back({cell});
            continue;
        }
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.next.x + cell.Size().x <= width; });
        if (shelf == shelves.end()) {
            // Only the newest shelf is followed by another one, since its bottom is where the free
            // part of the newest shared page begins.
            const bool fits = !shelves.empty() && shelves.back().bottom + cell.Size().y <= kPageSide;
            if (!fits) pages.emplace_back();
            const int top = fits ? shelves.back().bottom : 0;
            shelf =
                shelves.insert(shelf, {fits ? shelves.back().page : pages.size() - 1, {0, top}, top + cell.Size().y});
        }
        cell.corner = shelf->next;
        shelf->next.x += cell.Size().x;
        pages[shelf->page].push_back(cell);
    }
    return pages;
}

std::string PageBytes(const Page& page, glm::ivec2 size) {
    // Space that no cell covers stays fully transparent.
    std::string bytes(sizeof(uint32_t) * size.x * size.y, '\0');
    for (const Cell& cell : page) {
        const Image& image = *cell.image;
        for (int y = 0; y < cell.Size().y; ++y) {
            char* out = &bytes[sizeof(uint32_t) * ((cell.corner.y + y) * size.x + cell.corner.x)];
            for (int x = 0; x < cell.Size().x; ++x) {
                // Clamping repeats the edge: in an image 100 wide, cell columns 0 to 2 all read
                // column 0 and columns 101 to 103 read column 99.
                const uint32_t argb =
                    image.At(std::clamp(x - kBorder, 0, image.width - 1), std::clamp(y - kBorder, 0, image.height - 1));
                // Writes red, green, blue, alpha whatever the machine's byte order: 0x80402010
                // becomes 40 20 10 80.
                for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<char>(argb >> shift);
            }
        }
    }
    return bytes;
}

/// Tells the renderer that what lies inside the slices hides what is behind it, or needs no texture.
void DescribeCore(Element sprite, const NamedPicture& named) {
    const Image& image = named.picture.image;
    const glm::ivec2 size(image.width, image.height);
    // Slices are in drawing units and must be scaled to pixels. For 100 pixels over 50 units,
    // slices of 10 on the left and right make the tested columns run from 19 to 80.
    const glm::vec2 pixelsPerUnit = glm::vec2(size) / named.picture.box.Size();
    // Filtering reaches one pixel further.
    const glm::ivec2 from = glm::max(glm::ivec2(glm::vec2(named.slice[0], named.slice[1]) * pixelsPerUnit) - 1, 0);
    const glm::ivec2 to =
        glm::min(size - glm::ivec2(glm::vec2(named.slice[2], named.slice[3]) * pixelsPerUnit) + 1, size);
    // Slices that leave no middle get neither attribute.
    if (from.x >= to.x || from.y >= to.y) return;

    const uint32_t first = image.At(from.x, from.y);
    bool isOpaque = true, isFlat = true;
    // Stops early once both properties are disproved.
    for (int y = from.y; y < to.y && (isOpaque || isFlat); ++y) {
        for (int x = from.x; x < to.x; ++x) {
            isOpaque = isOpaque && image.At(x, y) >> 24 == 0xFF;
            isFlat = isFlat && image.At(x, y) == first;
        }
    }
    if (isOpaque) sprite.append_attribute("opaque") = true;
    // The colour is the image's own word, so it is premultiplied like the pixels.
    if (isFlat) sprite.append_attribute("color") = first;
}

void Describe(Element sprite, const NamedPicture& named, const Cell& cell) {
    const Box& box = named.picture.box;
    const glm::vec2 from = cell.corner + kBorder;
    const glm::vec2 to = cell.corner + cell.Size() - kBorder;
    const std::pair<const char*, float> numbers[] = {{"x0", from.x},
                                                     {"y0", from.y},
                                                     {"x1", to.x},
                                                     {"y1", to.y},
                                                     {"width", box.Size().x},
                                                     {"height", box.Size().y},
                                                     {"originX", named.origin.x - box.min.x},
                                                     {"originY", box.max.y - named.origin.y},
                                                     {"left", named.slice[0]},
                                                     {"top", named.slice[1]},
                                                     {"right", named.slice[2]},
                                                     {"bottom", named.slice[3]}};
    sprite.append_attribute("name") = named.name.c_str();
    for (const auto& [name, value] : numbers) {
        // Zeros are left out of the index, so a missing number stands for 0.
        if (value != 0) sprite.append_attribute(name) = value;
    }
    DescribeCore(sprite, named);
}

}  // namespace

Archive::Entries Pack(const std::vector<NamedPicture>& pictures) {
    Archive::Entries entries;
    pugi::xml_document index;
    Element atlas = index.append_child("atlas");
    for (const Page& page : Arrange(DistinctImages(pictures))) {
        glm::ivec2 size(0);
        for (const Cell& cell : page) size = glm::max(size, cell.corner + cell.Size());
        // A side of 353 becomes 356, while 352 stays.
        size = (size + 3) / 4 * 4;  // So that the page can be halved twice.
        // Only pages have been added so far, so the size is the page's number. The index entry
        // must therefore come after the loop.
        const std::string entry = fmt::format("page{}.rgba", entries.size());
        entries[entry] = PageBytes(page, size);

        Element element = atlas.append_child("page");
        element.append_attribute("entry") = entry.c_str();
        element.append_attribute("width") = size.x;
        element.append_attribute("height") = size.y;
        for (const Cell& cell : page) {
            // Pictures that share an image get the same rectangle, but each keeps its own name,
            // box, origin and slices.
            for (const NamedPicture* named : cell.users) Describe(element.append_child("sprite"), *named, cell);
        }
    }
    entries[Atlas::kIndexEntry] = Printed(atlas);
    return entries;
}

}  // namespace velmora::bake
