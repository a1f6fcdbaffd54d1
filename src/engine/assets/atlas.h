// Named pictures packed on texture pages. A page stays compressed in its archive until a renderer first draws it.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Archive;

struct TexturePage {
    std::shared_ptr<const Archive> archive;
    std::string entry;
    int width = 0;
    int height = 0;
    /// Only a page that has no archive holds its pixels itself.
    std::string pixels{};

    /// Whatever the renderer has made of the page. It is released with the page.
    mutable std::shared_ptr<void> uploaded;

    /// Premultiplied R, G, B, A bytes, top row first. Each call decodes anew, so nothing stays in memory.
    std::string Decode() const;
};

struct SpriteFrame {
    const TexturePage* page = nullptr;
    glm::vec4 uv{};      ///< Left, top, right, bottom on the page, from 0 to 1. The edge pixels are repeated outside.
    glm::vec2 size{};    ///< Native size in drawing units.
    glm::vec2 origin{};  ///< In drawing units from the lower left corner, y up.
    glm::vec4 slice{};   ///< Nine-slice borders in drawing units: left, top, right, bottom.
    /// The core is what lies inside those borders.
    bool isCoreOpaque = false;
    /// Set when the core is all one colour. Not premultiplied.
    std::optional<glm::vec4> coreColor{};
};

class Atlas {
public:
    static constexpr const char* kIndexEntry = "atlas.xml";
    using Frames = std::map<std::string, SpriteFrame, std::less<>>;

    /// Empty when the archive holds no pictures.
    explicit Atlas(const std::shared_ptr<const Archive>& archive);
    Atlas(Atlas&&) = default;

    const SpriteFrame* Find(std::string_view name) const;
    const Frames& All() const { return _frames; }
    const std::vector<TexturePage>& Pages() const { return _pages; }

private:
    std::vector<TexturePage> _pages;
    Frames _frames;
};

/// A sprite of any atlas in the data folder's "atlases", or null. It stays valid for the whole run.
const SpriteFrame* FindSprite(std::string_view name);
/// One of those atlases, by the name of its file. Throws when there is none.
const Atlas& SpriteAtlas(std::string_view name);
/// Whether an atlas of the data folder's "atlases" holds a sprite of this name. Unlike `FindSprite`, it keeps no atlas
/// open: it reads only the names, once for each data folder, for a process that draws nothing.
bool HasSpriteNamed(std::string_view name);

}  // namespace velmora
