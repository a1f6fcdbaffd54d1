#include "engine/assets/atlas.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <stdexcept>

#include "engine/assets/archive.h"
#include "engine/assets/data_folder.h"

namespace velmora {
namespace {

constexpr size_t kBytesPerPixel = 4;

std::vector<Atlas> LoadAtlases(const std::string& folder) {
    std::vector<Atlas> atlases;
    for (const std::string& path : FilesBelow(folder)) {
        const auto archive = Archive::Open(path);
        if (!archive) throw std::runtime_error(fmt::format("{}: not an atlas", path));
        atlases.emplace_back(archive);
    }
    return atlases;
}

}  // namespace

std::string TexturePage::Decode() const {
    auto pixels = archive->Read(entry);
    if (!pixels || pixels->size() != kBytesPerPixel * width * height) {
        throw std::runtime_error(fmt::format("{}: the page {} is damaged", archive->Path(), entry));
    }
    return std::move(*pixels);
}

Atlas::Atlas(const std::shared_ptr<const Archive>& archive) {
    const auto index = archive->Read(kIndexEntry);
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
        const glm::vec4 pageSize(page.width, page.height, page.width, page.height);
        for (const pugi::xml_node sprite : element.children("sprite")) {
            const auto number = [&](const char* name) { return sprite.attribute(name).as_float(); };
            _frames[sprite.attribute("name").value()] = {
                .page = &page,
                .uv = glm::vec4(number("x0"), number("y0"), number("x1"), number("y1")) / pageSize,
                .size = {number("width"), number("height")},
                .origin = {number("originX"), number("originY")},
                .slice = {number("left"), number("top"), number("right"), number("bottom")}};
        }
    }
}

const SpriteFrame* Atlas::Find(std::string_view name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : &found->second;
}

const SpriteFrame* FindSprite(std::string_view name) {
    static std::map<std::string, std::vector<Atlas>> atlasesByFolder;
    auto loaded = atlasesByFolder.find(DataFolder());
    if (loaded == atlasesByFolder.end()) {
        loaded = atlasesByFolder.emplace(DataFolder(), LoadAtlases(DataPath("atlases"))).first;
    }
    for (const Atlas& atlas : loaded->second) {
        if (const SpriteFrame* frame = atlas.Find(name)) return frame;
    }
    return nullptr;
}

}  // namespace velmora
