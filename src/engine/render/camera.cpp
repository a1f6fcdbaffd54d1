/*
 * Keeps the enabled cameras of the World in a list, picks among them by depth, and maps between
 * world and screen. OnEnable and OnDisable maintain the list, and All sorts a copy of it for the
 * lookups. Sizes build on one another: the pixel viewport and OrthographicSize give HalfExtents
 * and the zoom in View. Hit tests walk the staged items of one camera.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace velmora {
namespace {

struct RunningCameras {
    std::vector<Ref<Camera>> list;
};

std::vector<Ref<Camera>>& Running() {
    return World::Get().Shared<RunningCameras>().list;
}

// All sorts by rising depth, so the first match is the lowest. Without a match the Ref is empty.
Ref<Camera> Lowest(bool isUi) {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->isUi == isUi) return camera;
    }
    return {};
}

}  // namespace

VELMORA_COMPONENT(Camera, depth, _size, background);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("ui", &Camera::isUi);
    schema.Property<std::vector<std::string>>("layers", [](Camera& camera, const std::vector<std::string>& names) {
        // The names replace the mask rather than add to it. Layers 0 and 3 give 1 + 8 = 9.
        camera.layerMask = 0;
        for (const std::string& name : names) camera.layerMask |= 1u << LayerNamed(name);
    });
    schema.Property<std::array<float, 4>>("viewport", [](Camera& camera, std::array<float, 4> box) {
        // Read as x, y, width and height in fractions of the screen: 0.5, 0, 0.5, 1 is the right
        // half, from (0.5, 0) to (1, 1).
        camera.viewport = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
        // HalfExtents divides by the viewport's height, so an empty one is refused at load.
        if (camera.viewport.IsEmpty()) throw Error("the viewport is empty");
    });
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Running();
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Ref<Camera> Camera::Main() {
    return Lowest(false);
}

Ref<Camera> Camera::Ui() {
    return Lowest(true);
}

Ref<Camera> Camera::Seeing(const Node& node) {
    Ref<Camera> topmost;
    for (const Ref<Camera>& camera : All()) {
        // No early exit: the last match has the greatest depth.
        if (camera->Sees(node)) topmost = camera;
    }
    return topmost;
}

float Camera::OrthographicSize() const {
    // Half the visible height. A UI camera ignores `_size`: a UI 1000 high in a viewport of half
    // the height gives 250.
    return isUi ? Screen::UiSize().y * viewport.Size().y / 2 : _size;
}

Vec2 Camera::HalfExtents() const {
    const Vec2 pixels = PixelViewport().Size();
    // With 1600 by 800 pixels and a size of 5 this is (10, 5).
    return Vec2(pixels.x / pixels.y, 1) * OrthographicSize();
}

Rect Camera::PixelViewport() const {
    return {viewport.min * Screen::Size(), viewport.max * Screen::Size()};
}

Affine Camera::View() const {
    const Rect pixels = PixelViewport();
    const Affine& pose = GetNode().LocalToWorld();
    const float roll = std::atan2(pose.x.y, pose.x.x) / kRadiansPerDegree;
    // Pixels per world unit: 800 pixels for a size of 5 give 80. Only the origin and the direction
    // of the x axis are taken from the node, so its scale does not zoom.
    const float zoom = pixels.Size().y / (2 * OrthographicSize());
    return Affine::From(pixels.Centre(), -roll, Vec2(zoom)) * Affine{.origin = -pose.origin};
}

Ref<Node> Camera::HitTest(Vec2 screen) const {
    const std::vector<Ref<Node>> hits = HitTestAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<Node>> Camera::HitTestAll(Vec2 screen) const {
    const Vec2 world = ScreenToWorld(screen);
    std::vector<Ref<Node>> hits;
    for (const Staged& item : Stage(*this)) {
        // The clip is tested in screen pixels, the widget's shape in world units.
        if (item.widget && item.widget->TakesTouches() && item.clip.Contains(screen) && item.widget->Covers(world)) {
            hits.push_back(item.widget->NodeRef());
        }
    }
    // The item staged last comes first, and that is the one HitTest returns.
    std::ranges::reverse(hits);
    return hits;
}

void Camera::OnEnable() {
    Running().emplace_back(this);
}

void Camera::OnDisable() {
    // Also clears out entries whose camera is gone.
    std::erase_if(Running(), [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

}  // namespace velmora
