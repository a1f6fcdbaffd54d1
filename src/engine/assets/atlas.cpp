/*
 * Reads each atlas archive's XML index into frames that point at their texture pages, and finds
 * frames by name across the data folder. FindSprite and SpriteAtlas share one index for each
 * folder, built at the first request from the archives that FilesBelow lists, while HasSpriteNamed
 * keeps a separate set of names. Pixels are not touched until Decode reads the page's entry.
 * Lookups go by the data folder set at the time of the call.
 */
#include "engine/assets/atlas.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/archive.h"
#include "engine/assets/data_folder.h"

namespace velmora {
namespace {

constexpr size_t kBytesPerPixel = 4;

/// Lets a set of names be asked with a view.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// Every atlas of one data folder, under one index.
struct SpriteIndex {
    // Pointers into these atlases are handed out, which works because a map's nodes stay put when
    // others are added.
    std::map<std::string, Atlas> atlasesByPath;
    // The keys are views of the names that the atlases' own maps hold, so nothing may be removed
    // from those.
    std::unordered_map<std::string_view, const SpriteFrame*> frames;

    explicit SpriteIndex(const std::string& dataFolder) {
        for (const std::string& path : FilesBelow(dataFolder + "/atlases")) {
            const auto archive = Archive::Open(path);
            if (!archive) throw std::runtime_error(fmt::format("{}: not an atlas", path));
            const Atlas& atlas = atlasesByPath.try_emplace(path, archive).first->second;
            // emplace keeps the first entry, so a name found in two atlases belongs to the one
            // whose path sorts first.
            for (const auto& [name, frame] : atlas.All()) frames.emplace(name, &frame);
        }
    }

    // An index is kept after the folder changes, so frames found under the earlier folder stay
    // valid.
    static const SpriteIndex& Current() {
        static std::map<std::string, SpriteIndex> indexByFolder;
        return indexByFolder.try_emplace(DataFolder(), DataFolder()).first->second;
    }
};

/// The index holds it as a premultiplied ARGB word.
std::optional<glm::vec4> CoreColor(pugi::xml_attribute attribute) {
    if (!attribute) return std::nullopt;
    const uint32_t argb = attribute.as_uint();
    const float alpha = argb >> 24;
    // Full transparency has no colour to recover, and the division below needs a nonzero alpha.
    // For example, 0x80400000 has alpha 128 and red 64, giving red 0.5 and alpha 0.502.
    if (alpha == 0) return glm::vec4(0);
    return glm::vec4((argb >> 16 & 0xFF) / alpha, (argb >> 8 & 0xFF) / alpha, (argb & 0xFF) / alpha, alpha / 0xFF);
}

}  // namespace

std::string TexturePage::Decode() const {
    if (!archive) return pixels;
    auto stored = archive->Read(entry);
    // The entry is raw pixels, so a page of 64 by 32 must be exactly 8192 bytes.
    if (!stored || stored->size() != kBytesPerPixel * width * height) {
        throw std::runtime_error(fmt::format("{}: the page {} is damaged", archive->Path(), entry));
    }
    return std::move(*stored);
}

Atlas::Atlas(const std::shared_ptr<const Archive>& archive) {
    const auto index = archive->Read(kIndexEntry);
    // An archive without an index makes an empty atlas, which lets Bundle build one for a bundle
    // that holds no pictures.
    if (!index) return;
    pugi::xml_document document;
    if (!document.load_buffer(index->data(), index->size())) {
        throw std::runtime_error(fmt::format("{}: {} is damaged", archive->Path(), kIndexEntry));
    }

    const auto pages = document.child("atlas").children("page");
    _pages.reserve(std::distance(pages.begin(), pages.end()));  // Frames point at their page.
    for (const pugi::xml_node element : pages) {
        _pages.push_back({archive, element.attribute("entry").value(), element.attribute("width").as_int(),
                          element.attribute("height").as_int()});
        const TexturePage& page = _pages.back();
        // Corners are stored in pixels: x0 of 64 on a page 256 wide becomes 0.25.
        const glm::vec4 pageSize(page.width, page.height, page.width, page.height);
        for (const pugi::xml_node sprite : element.children("sprite")) {
            const auto number = [&](const char* name) { return sprite.attribute(name).as_float(); };
            _frames[sprite.attribute("name").value()] = {
                .page = &page,
                .uv = glm::vec4(number("x0"), number("y0"), number("x1"), number("y1")) / pageSize,
                .size = {number("width"), number("height")},
                .origin = {number("originX"), number("originY")},
                .slice = {number("left"), number("top"), number("right"), number("bottom")},
                .isCoreOpaque = sprite.attribute("opaque").as_bool(),
                .coreColor = CoreColor(sprite.attribute("color"))};
        }
    }
}

const SpriteFrame* Atlas::Find(std::string_view name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : &found->second;
}

const SpriteFrame* FindSprite(std::string_view name) {
    const auto& frames = SpriteIndex::Current().frames;
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : found->second;
}

bool HasSpriteNamed(std::string_view name) {
    static std::map<std::string, std::unordered_set<std::string, NameHash, std::equal_to<>>> namesByFolder;
    const std::string folder = DataFolder();
    auto [found, isNew] = namesByFolder.try_emplace(folder);
    if (isNew) {
        for (const std::string& path : FilesBelow(folder + "/atlases")) {
            const auto archive = Archive::Open(path);
            if (!archive) throw std::runtime_error(fmt::format("{}: not an atlas", path));
            const auto index = archive->Read(Atlas::kIndexEntry);
            if (!index) continue;
            pugi::xml_document document;
            if (!document.load_buffer(index->data(), index->size())) {
                throw std::runtime_error(fmt::format("{}: {} is damaged", path, Atlas::kIndexEntry));
            }
            for (const pugi::xml_node page : document.child("atlas").children("page")) {
                for (const pugi::xml_node sprite : page.children("sprite"))
                    found->second.emplace(sprite.attribute("name").value());
            }
        }
    }
    return found->second.contains(name);
}

// The name is the path below the atlases folder, extension included, since it is matched against
// the paths that FilesBelow gave.
const Atlas& SpriteAtlas(std::string_view name) {
    const std::string path = fmt::format("{}/atlases/{}", DataFolder(), name);
    const auto& atlases = SpriteIndex::Current().atlasesByPath;
    const auto found = atlases.find(path);
    if (found == atlases.end()) throw std::runtime_error(fmt::format("{}: there is no such atlas", path));
    return found->second;
}

}  // namespace velmora
