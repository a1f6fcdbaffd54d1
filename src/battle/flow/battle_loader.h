// Turns the current stage, its next wave or a PvP match into a field that can be fought on.
#pragma once

#include "battle/flow/battle_rules.h"
#include "engine/routine/routine.h"

namespace velmora {

class BattleManager;

class BattleLoader {
public:
    explicit BattleLoader(BattleManager& battle) : _battle(battle) {}

    void LoadStage();
    void LoadWave();
    void LoadPvP();

    float CampDistance() const { return _campDistance; }

    ResourceResetRule resourceReset;

private:
    void ResetBattle(BattleType type);
    Routine StageLoad();
    Routine WaveLoad();
    Routine PvPLoad();

    Routine EmptyField();
    void LayOutField(float length);
    void AimCamera(float length);
    Routine MeasureCampDistance();
    void ShowWave() const;
    void OpenBattle();

    BattleManager& _battle;
    BattleType _previousBattleType = BattleType::Stage;
    float _previousStageLength = 0;
    float _campDistance = 0;
};

}  // namespace velmora
