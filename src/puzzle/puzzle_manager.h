// The one controller of the battle screen: the match-3 board, and the control of the battle around it.
#pragma once

#include "battle/units/battle_type.h"
#include "engine/scene/instance.h"

namespace velmora {

class PuzzleManager : public SingleInstance<PuzzleManager> {
public:
    bool isReady = false;
    bool IsActive = false;
    bool IsLoading = false;
    bool IsPause = false;
    bool IsNewEnemyInfoPause = false;
    bool IsCameraSlowMotion = false;
    /// True while the camera does not follow.
    bool IsCameraFollow = true;
    bool IsNoMoreMoves = false;
    bool IsMoveChangeDeck = false;
    float Speed = 1.3f;
    int GetStageStartGoldValue = 0;
    int testEnemyPopulation = 0;

    Ref<Node> stageClearInfoObj, stageFailInfoObj, pvpWinInfoObj, pvpLoseInfoObj;
    Ref<Node> userSkillPivotTr;

    void InitPuzzle();
    /// The start of a load: sets IsLoading, and puts the board, the counters, the labels, the decks and the unit panels
    /// back as a battle of that type begins.
    void ResetForBattle(BattleType type);
    /// The end of a battle: stops and empties the board, hides its panel and the unit panels, and removes the decks.
    void ShutDownBoard();
    /// Stops the clock, the hints, the automatic summons and the opponent.
    void StopBattleRoutines();
    /// Writes "number/count" and replays the label's swell.
    void ShowWave(int number, int count);
    void HideAtkBoosts();
    void ResetPopulation();
    void UpdateGameMoneyLabel();
    void RunStageStartEffect();
    void ResetStageStartEffect();

    void StagePause();
    void ReleaseStagePause();
    /// Pause and resume around an enemy's information, with no pause popup and no change to the music.
    void PauseForInfo();
    void ResumeFromInfo();
};

}  // namespace velmora
