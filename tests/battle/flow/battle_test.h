// The real game, in a battle that was started without going through the stage select.
#pragma once

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene_warp.h"
#include "battle/units/char_base.h"
#include "lobby/menu_manager.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "support/game_test.h"
#include "tables/lab_buff_table.h"

namespace velmora::test {

// Tests built on this play the shipped game from the lobby into a stage. EnterLobby has to run
// before anything else here, because the accessors dereference singletons without a check.
// StartStage then opens a battle and returns once the board has loaded, and WinWave and WaitForEnd
// carry the test on from there.
class BattleTest : public GameTest {
protected:
    /// Its second wave has a boss.
    static constexpr int kTwoWaveStage = 10;

    static BattleManager& Battle() { return *BattleManager::instance; }
    static PuzzleManager& Board() { return *PuzzleManager::instance; }
    static GD_UserInfo& Profile() { return GameData::instance->userInfo; }

    void EnterLobby() {
        Start();
        game->WaitFor("Lobby");
        game->Wait(2);
        Profile().IsTutorial = true;
    }

    void StartStage(int stage) {
        // All three numbers are set together, so the chosen stage is at once the current one and
        // the best one on easy.
        Profile().CurrStage = Profile().CurrStage_Easy = Profile().BestStage_Easy = stage;
        MenuManager::instance->LeaveForBattle();
        Battle().StartStageBattle();
        WaitForBoard();
    }

    void EnterStage(int stage) {
        EnterLobby();
        StartStage(stage);
    }

    void WaitForBoard() {
        game->WaitUntil([] { return !Board().IsLoading; }, "the battle does not start");
        game->Wait(0.6);
    }

    // The hit points go to zero before the death call, with no blow involved.
    static void FellCamp(bool isUnit) {
        const Ref<CharBase> camp = Battle().GetMyCamp(isUnit);
        camp->SetCurrCharStat(CharStatType::Hp, 0);
        camp->SetDie();
    }

    void WinWave() {
        // The index is read before the camp falls, since the wait compares against it. On the last
        // wave nothing raises it and the wait runs out.
        const int wave = Battle().CurrWaveIndex;
        FellCamp(false);
        game->WaitUntil([wave] { return Battle().CurrWaveIndex > wave; }, "no further wave loads");
        game->Wait(1);
    }

    void WaitForEnd() {
        game->WaitUntil([] { return !Battle().isReady; }, "the battle does not end");
    }

    static void LearnSpell(const std::string& spell) {
        Profile().LabSpellBuffs.push_back({LabBuffTable::instance->GetLabBuff("spell_" + spell + "_enhance"), 1});
    }
};

}  // namespace velmora::test
