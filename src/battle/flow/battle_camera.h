// The battle's view, which moves only along x. Whoever moves it, it is put back inside the field's scroll bounds at the
// end of each frame. It also makes the scripted moves at a battle's start and end.
#pragma once

#include "battle/flow/view_rules.h"
#include "battle/units/battle_type.h"
#include "engine/scene/instance.h"

namespace velmora {

class Camera;

class BattleCamera : public SingleInstance<BattleCamera> {
public:
    /// Set by the first battle of the run.
    bool isReady = false;

    float X() const { return GetNode().LocalPosition().x; }
    void SetX(float x) { GetNode().SetLocalX(x); }
    void ResetCameraPos() { GetNode().SetLocalPosition(_orgPos); }

    /// Unless forced, it acts only when the battle's type has changed.
    void UpdateCameraOrthoBounds(BattleType battleType, bool isForce);
    /// True when the board's panel hides, false when it shows; then the view may scroll further right.
    /// `panelOffset` is the horizontal offset of the panel's anchor.
    void SetCornerMaxX(bool isCenter, float panelOffset = 0);
    float CornerMinX() const { return _bounds.min; }
    float CornerMaxX() const { return _bounds.max; }
    float GetMinPosX() const { return _bounds.min + HalfWidth(); }
    float GetMaxPosX() const { return _bounds.max - HalfWidth(); }
    /// The field's centre when the view is wider than the bounds.
    float GetClampedPosX(float x) const;
    /// The part of the field that shows beside the board's panel.
    Span UncoveredSpan() const;

    Routine _CameraMoveToEnemyCamp();
    /// Slow-motion sweeps to the fallen camp.
    Routine _CameraBattleClear();
    Routine _CameraBattleFail();

    bool IsLandscape() const { return _isLandscape; }
    /// Rolls the view a quarter turn. Nothing calls this.
    void SetCameraLandscape(bool isLandscape);
    float GetCameraOrthographicSizeForLandscape() const;

private:
    void OnLoad() override { _orgPos = GetNode().LocalPosition(); }
    void OnLateUpdate() override;
    float HalfWidth() const;
    void Sweep(float x, float seconds);
    Routine SlowSweep(float x);

    Ref<Camera> _camera;
    /// Of the board's panel, in UI units.
    float _panelWidth = 0;
    Span _bounds;
    Vec3 _orgPos{0};
    BattleType _cameraBattleType = BattleType::Stage;
    bool _isPanelShown = false;
    bool _isLandscape = false;
};

}  // namespace velmora
