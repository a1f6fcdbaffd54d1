// The two routines that play by themselves: the player's automatic mode, and the PvP opponent.
#include "battle/flow/battle_manager.h"
#include "battle/flow/camp_atk_manager.h"
#include "battle/units/char_base.h"
#include "engine/base/error.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "puzzle/puzzle_board.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/pvp_opponent.h"
#include "puzzle/recall_character_item.h"
#include "puzzle/summon_decks.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/pvp_auto_play_table.h"

namespace velmora {
namespace {

/// The share of its row's `Atk` that the opponent's fighters gain in each turn.
constexpr double kOpponentAtkShare = 0.1;

/// True, and begins the next interval, once that many real seconds have passed.
bool IsDue(DateTime& since, double seconds) {
    const DateTime now = MyDeviceTime::DateTimeNow();
    if ((now - since).TotalSeconds() < seconds) return false;
    since = now;
    return true;
}

int PlainCost(const GD_Char& hero) {
    return CharTable::instance->GetCharInfo(hero.CharId).MP;
}

void StrengthenOpponent(double attack) {
    GameData::instance->pvpEnemyStateInfo.PuzzleAddAtk += attack;
    for (const Ref<CharBase>& fighter : BattleManager::instance->GetUnitEnemy()) {
        fighter->AddCurrCharStat(CharStatType::Atk, attack);
    }
}

/// As the rules stand this hurts nobody, because the player's fighters ignore the board's damage.
void StrikePlayersFighters() {
    const FighterList fighters = BattleManager::instance->GetUnitFriend();
    for (const Ref<CharBase>& fighter : fighters) fighter->StartPuzzleDamage(CommonTable::instance->InitPuzzleDamage);
}

}  // namespace

Routine PuzzleManager::RunAutoBattle() {
    size_t next = 0;
    while (IsActive) {
        co_await NextFrame();
        if (_board->IsPuzzleError) co_await _board->Rebuild();
        if (!IsAuto || IsPause) continue;

        const SummonDecks::Deck& deck = _decks->ActiveDeck();
        if (next >= deck.size()) next = 0;
        if (deck.empty()) continue;
        // It never skips a card, so that cheap heroes do not crowd out dear ones.
        if (deck[next]->IsAble()) deck[next++]->ClickBtnRecall();
        if (!CampAtkManager::instance->IsCoolTime) CampAtkManager::instance->OnCampAtkButtonClick();
    }
}

Routine PuzzleManager::RunOpponent() {
    const Ref<BattleManager> battle = BattleManager::instance;
    const PvPAutoPlayInfo row =
        PvPAutoPlayTable::instance->GetPvPAutoPlayInfo(EnumName(GameData::instance->CurrPvPChannelId));
    const std::shared_ptr<const PvPUserInfo> record = battle->otherPvPUserInfo;
    if (!record) throw Error("a PvP battle started without an opponent");
    const double campCoolTime = CommonTable::instance->InitCampAtkCoolTime - CampCoolTimeResearch(*record);

    PvPOpponent opponent;
    DateTime lastDamage = MyDeviceTime::DateTimeNow(), lastShot = lastDamage;
    while (IsActive) {
        co_await Seconds(1 / Speed);
        if (IsPause) continue;

        const OpponentTurn turn =
            opponent.TakeTurn(*record, GameData::instance->pvpEnemyStateInfo.MP, row.Mp, PlainCost);
        if (turn.isStalled) continue;
        if (turn.summon) battle->SpawnEnemyUnit(*turn.summon);
        StrengthenOpponent(row.Atk * kOpponentAtkShare);
        if (IsDue(lastDamage, row.DamageTrriger)) StrikePlayersFighters();
        if (const Ref<CharBase> camp = battle->GetEnemyCamp(); camp && IsDue(lastShot, campCoolTime / Speed)) {
            camp->SetAtk();
        }
    }
}

}  // namespace velmora
