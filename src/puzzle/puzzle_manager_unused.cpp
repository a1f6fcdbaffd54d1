// A restart of the board alone, and a direct way back to the lobby. No screen offers either.
#include "battle/flow/battle_manager.h"
#include "battle/flow/mini_map_manager.h"
#include "battle/flow/use_skill_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/image.h"
#include "lobby/menu_manager.h"
#include "player/game_data.h"
#include "puzzle/battle_hud.h"
#include "puzzle/battle_toggles.h"
#include "puzzle/puzzle_board.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/summon_decks.h"

namespace velmora {
namespace {

constexpr double kPauseSeconds = 1;
constexpr double kLobbyDelaySeconds = 0.2;

}  // namespace

void PuzzleManager::RunRestartGameSetting() {
    // RestartBoard keeps this flag raised from its start until its end, so a second request in
    // between starts nothing.
    if (!IsNoMoreMoves) Scheduler::Run(RestartBoard());
}

Routine PuzzleManager::RestartBoard() {
    PlayClick();
    IsNoMoreMoves = true;
    _board->DestroyAllBlocks();
    co_await Seconds(kPauseSeconds);

    _board->InitGrid();
    _toggles->UpdateSpeedUpUI();
    ResetCounters();
    // Mana is emptied before the decks are checked, so the cards are judged against zero mana and
    // not against what the last run left.
    GameData::instance->userInfo.MP = 0;
    maxUpStep = 0;
    UpdateGameMoneyLabel();
    _hud->ShowGold(GameData::instance->userInfo.Gold);
    UseSkillManager::instance->InitUseSkill();
    _decks->CheckAbleChar();
    co_await Seconds(kPauseSeconds);

    ResetPopulation();
    // Until this point RecallCharacterItem::ClickBtnRecall refuses every tap, so no card sends out
    // a hero between the emptied board and the population reset.
    IsNoMoreMoves = false;
}

void PuzzleManager::GoMenu() {
    Scheduler::Run(ReturnToLobby());
}

Routine PuzzleManager::ReturnToLobby() {
    BattleManager::instance->isReady = false;
    BattleManager::instance->IsBattleDone = true;
    // Clearing IsActive ends the loops of RunAutoBattle and RunOpponent at their next check, and
    // clearing isReady drops board damage still waiting in DealPuzzleDamage.
    IsActive = isReady = false;
    IsNoMoreMoves = true;
    _board->DestroyAllBlocks();
    co_await Seconds(kPauseSeconds);

    ResetPopulation();
    MiniMapManager::instance->DestroyAllMiniMapChar();
    _decks->Clear();
    co_await Seconds(kLobbyDelaySeconds);
    MenuManager::instance->bgMenuSprite->SetEnabled(true);
    MenuManager::instance->ShowMenuManager(NodeRef());
}

}  // namespace velmora
