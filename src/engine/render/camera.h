// An orthographic camera, centred on its node. Cameras draw in order of depth, each the layers that it sees.
// A world camera sorts by sorting order, then far z first, then tree order. A UI camera fits UI space to the window
// and sorts by panel depth, then tree order.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

template <class T>
class Schema;

class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The running cameras, lowest depth first.
    static std::vector<Ref<Camera>> All();
    /// The lowest world camera, and the lowest UI camera.
    static Ref<Camera> Main();
    static Ref<Camera> Ui();
    /// The topmost camera that sees the node's layer.
    static Ref<Camera> Seeing(const Node& node);

    bool isUi = false;
    int depth = 0;
    uint32_t layerMask = ~0u;
    /// The share of the window that it draws into.
    Rect viewport{{0, 0}, {1, 1}};
    /// Painted over the viewport first, unless it is clear.
    Color background{0, 0, 0, 0};

    /// Half the height of the view in world units. That of a UI camera follows the window.
    float OrthographicSize() const;
    void SetOrthographicSize(float size) { _size = size; }
    Vec2 HalfExtents() const;
    bool Sees(const Node& node) const { return layerMask >> node.Layer() & 1; }

    /// Screen points are pixels from the bottom left corner.
    Vec2 WorldToScreen(Vec2 world) const { return View()(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().Inverse()(screen); }
    Affine View() const;
    Rect PixelViewport() const;

    /// The node of the topmost touchable widget or hit area that this camera shows at a screen point.
    Ref<Node> HitTest(Vec2 screen) const;
    /// All of them, topmost first.
    std::vector<Ref<Node>> HitTestAll(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _size = 35;
};

}  // namespace velmora
