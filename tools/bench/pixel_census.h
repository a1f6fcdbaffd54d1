// Where the pixels of a frame go. A software OpenGL pays for every pixel of every quad, clear ones too.
#pragma once

#include <map>
#include <string>

namespace velmora::bench {

/// In screens: the pixels that quads cover, divided by the screen's.
struct PixelCensus {
    /// What is drawn, once the hidden parts have been cut away.
    double screens = 0;
    double batches = 0;
    /// The most layers over one square of the screen that the rasteriser gives a thread of its own, in screens of
    /// that square. Such a square takes one thread as long as the rest take all the others.
    double deepestTile = 0;
    /// Before the cutting, by the kind of what drew the quads: "fighters", "effects", "numbers", "shadows", "hp_bars",
    /// "background", "board" and "ui".
    std::map<std::string, double> screensByKind;

    void Add(const PixelCensus& other, double weight);
};

/// Of what the cameras show now, drawn anew into a list of its own.
PixelCensus TakePixelCensus();

}  // namespace velmora::bench
