// The two handles by which the minimap moves the battle camera.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class Widget;

/// The strip. A finger on it brings that place into view, and a frame on it marks what is in view.
class MiniMap : public SingleInstance<MiniMap> {
public:
    void RunDirectMiniMapQuikView() {}

private:
    void OnPress(bool isPressed);
    void OnDrag(Vec2 delta);
    void OnLateUpdate() override;
    void LookAtTouch() const;

    Ref<Widget> miniCamObj;
};

/// The pointer that tracks the followed fighter, and can be dragged.
class MiniMapBox : public SingleInstance<MiniMapBox> {
public:
    bool IsMapBoxMoving() const { return _isMapBoxMoving; }

    void MiniCameraSizing() {}
    void AddMiniCameraSize(float) {}

private:
    void OnMyPress(bool isPressed);
    void OnMyDrag(Vec2 delta);
    void OnUpdate() override;

    bool _isMapBoxMoving = false;
    float _startPressPosX = 0;
    float _startPressTrX = 0;
};

}  // namespace velmora
