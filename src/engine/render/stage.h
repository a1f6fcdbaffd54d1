// What a camera shows, in drawing order. Drawing, touches and the play-script driver all read this one list, so they
// cannot disagree about what is on top.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace velmora {

class Camera;
class Drawable;
class DrawList;
class Widget;

/// Valid until the tree next changes.
struct Staged {
    Drawable* drawable = nullptr;
    Widget* widget = nullptr;  ///< The same object, when it is one.
    Affine view;
    Rect clip;  ///< In screen pixels.
    float alpha = 1;
    int rank = 0;  ///< Panel depth in the UI, sorting order in the world.
    float z = 0;
};

/// Back to front.
std::vector<Staged> Stage(const Camera& camera);

/// Replaces the list's content with what every camera shows.
void DrawCameras(DrawList& list);

}  // namespace velmora
