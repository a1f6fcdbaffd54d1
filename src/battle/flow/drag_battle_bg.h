// The surface over the field that lets a finger pan the view.
#pragma once

#include "battle/flow/view_rules.h"
#include "engine/scene/instance.h"

namespace velmora {

class DragBattleBg : public SingleInstance<DragBattleBg> {
public:
    bool IsDragBattleBg() const { return _isDragBattleBg; }
    bool IsMomentum() const { return _momentum.IsRunning(); }

private:
    void OnPress(bool isPressed);
    void OnDrag(Vec2 delta);
    void OnUpdate() override;
    bool MayPan();

    Momentum _momentum;
    float _lastDragSpeed = 0;
    bool _isDragBattleBg = false;
};

}  // namespace velmora
