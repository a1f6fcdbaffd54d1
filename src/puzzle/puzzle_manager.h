// The one controller of the battle screen. It turns a battle on, runs its clock and routines, pauses it, and pays out
// what the board matches. The board, the counters, the toggles, the decks and the unit panels are components of their
// own, and the operations here are defined in the puzzle_manager_*.cpp file of their concern.
//
// Its node is the whole battle screen, which the lobby parks at x 8000 between battles.
#pragma once

#include "battle/units/battle_type.h"
#include "engine/base/date_time.h"
#include "engine/scene/instance.h"
#include "puzzle/capsule_type.h"

namespace velmora {

class BattleHud;
class BattleToggles;
class CharBase;
class PuzzleBoard;
class SummonDecks;
class UnitPanels;
struct PuzzleMatchInfo;

class PuzzleManager : public SingleInstance<PuzzleManager> {
public:
    static constexpr float kNormalSpeed = 1.3f;
    static constexpr float kFastSpeed = 2.5f;

    /// The start wait is over, and the board takes touches.
    bool isReady = false;
    /// A battle's board and routines run.
    bool IsActive = false;
    /// From the start of a load to the end of the start wait.
    bool IsLoading = false;
    bool IsPause = false;
    /// The pause is that of an enemy's information, which the back key does not release.
    bool IsNewEnemyInfoPause = false;
    bool IsCameraSlowMotion = false;
    /// True while the camera does not follow.
    bool IsCameraFollow = true;
    /// The board is being rebuilt, or the battle has ended.
    bool IsNoMoreMoves = false;
    bool IsMoveChangeDeck = false;
    bool IsAuto = false;
    /// The gold label is frozen.
    bool IsStopUpdateGameMoney = true;
    /// As the player chose it, without the team's bonus.
    float Speed = kNormalSpeed;
    DateTime PauseTime;

    /// The mana upgrades bought in this battle.
    int maxUpStep = 0;
    /// The percent of attack gathered from the board in this battle.
    double PuzzleAddAtk = 0;
    /// The player's gold when the battle started.
    int GetStageStartGoldValue = 0;
    /// The gold earned in this battle, coins still in the air included.
    int RealGetStageGoldValue = 0;
    int GetStageCapsuleCnt = 0;
    int testPopulation = 0;
    int testEnemyPopulation = 0;

    Ref<Node> stageClearInfoObj, stageFailInfoObj, pvpWinInfoObj, pvpLoseInfoObj;
    /// The marks of a boosted retry.
    Ref<Node> atk2XObj, atk3XObj, atk5XObj;
    Ref<Node> userSkillPivotTr;
    /// Flying capsules are spawned under the first and land on the second.
    Ref<Node> getStageItemTr, normalCapsuleObj;

    PuzzleBoard& Board() const;
    BattleHud& Hud() const;
    BattleToggles& Toggles() const;
    SummonDecks& Decks() const;

    // A battle's life.
    /// The start of a load: sets IsLoading, and puts the board, the counters, the labels, the decks and the unit panels
    /// back as a battle of that type begins.
    void ResetForBattle(BattleType type);
    /// Deals the board and the cards at once. The clock and the board start after the tutorial and the start wait.
    void InitPuzzle();
    /// Stops the clock, the hints, the automatic summons and the opponent.
    void StopBattleRoutines();
    void TimeOver();
    /// The end of a battle: stops and empties the board, hides its panel and the unit panels, and removes the decks.
    void ShutDownBoard();
    /// A result stands over the field alone: the tray along the foot and the new-enemy card go until the next load.
    void ClearForResult();
    void RunStageStartEffect();
    void ResetStageStartEffect();

    void StagePause();
    void ReleaseStagePause();
    /// Pause and resume around an enemy's information, with no pause popup and no change to the music.
    void PauseForInfo();
    void ResumeFromInfo();

    // The counters.
    void UpdateGameMoneyLabel();
    /// Shows all the gold that the battle has earned, and keeps showing it.
    void FreezeGoldLabel();
    /// Writes "number/count" and replays the label's swell.
    void ShowWave(int number, int count);
    void HideAtkBoosts();
    /// A flying capsule has landed.
    void AddCapsule(CapsuleType_P type);
    /// Pays for the blocks of one kind that a step of the board has matched.
    void Yield(const PuzzleMatchInfo& match, int comboCount);

    // Summoned heroes.
    void AddPopulation(int population);
    void ResetPopulation();
    void DieUnitInfo(bool isUnit, Ref<CharBase> charBase);

    // Nothing calls these, which are defined in puzzle_manager_unused.cpp.
    void RunRestartGameSetting();
    void GoMenu();
    void OnAdsMPUpButtonClick() {}
    void OnAdsSPUpButtonClick() {}
    void OnAdsAPUpButtonClick() {}
    void SetLock() {}

private:
    void OnUpdate() override;

    Routine Init();
    void ResetCounters();
    void BeginPlay();
    Routine RunStageClock();
    void Freeze();
    void Thaw();

    void DefaultAddMP();
    Routine DealPuzzleDamage(double damage);
    Routine RunAutoBattle();
    Routine RunOpponent();
    Routine RestartBoard();
    Routine ReturnToLobby();

    Ref<PuzzleBoard> _board;
    Ref<BattleHud> _hud;
    Ref<BattleToggles> _toggles;
    Ref<SummonDecks> _decks;
    Ref<UnitPanels> _unitPanels;
    Ref<Node> stagePause;
    Ref<Node> _bannerPivot, _stageStartEffect;

    RoutineHandle _initCoroutine, _stageTimeCoroutine, _checkHintCoroutine, _autoBattleCoroutine,
        _autoEnemyBattleCoroutine;
};

}  // namespace velmora
