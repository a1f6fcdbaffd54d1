// Eases the battle camera after the player's front-most fighter, unless something holds it.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class CharBase;

class BattleFollowCamera : public SingleInstance<BattleFollowCamera> {
public:
    /// Held by the sweep at a battle's end.
    bool IsStopCameraFollow = false;
    /// Held by the player's camera toggle.
    bool IsForceStopCameraFollow = false;
    Ref<CharBase> TargetCharBase;

    /// True when the board's panel hides, false when it shows; then the fighter is kept further left.
    void SetXOffsetForCenter(bool isCenter) { _isCenter = isCenter; }
    /// Only remembers a hero who was summoned within reach of the view.
    void MoveCameraShortlyToNewSpawnChar(Ref<CharBase> charBase);

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine ChooseTargets();
    bool IsHeld() const;

    bool _isCenter = true;
    Ref<CharBase> _newSpawnChar;
};

}  // namespace velmora
