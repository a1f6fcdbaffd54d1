// Draws posed figures, pictures and captions on the processor, for the contact sheets.
#pragma once

#include <string>
#include <vector>

#include "bake/figure.h"
#include "engine/skeleton/pose.h"

namespace velmora::bake {

/// A figure at one moment, in one skin.
struct Still {
    Still(const Figure& shown, int skinIndex, const Rig::Animation* animation = nullptr, float time = 0);

    const Figure* figure;
    int skin;
    Pose pose;
};

class Canvas {
public:
    Canvas(glm::vec2 size, uint32_t rgb);

    void Fill(const Box& box, uint32_t rgb);
    void Caption(glm::vec2 baseline, const std::string& text, uint32_t rgb, float size = 15);
    void Draw(const Image& image, const Box& box);
    void Draw(const Still& still, glm::vec2 origin, float pixelsPerWorldUnit);
    void Save(const std::string& path) const;

private:
    void SetColor(uint32_t rgb);
    void Stamp(const Image& image, glm::vec2 corner, glm::vec2 across, glm::vec2 down, float alpha);

    Image _image;
    Context _context;
};

}  // namespace velmora::bake
