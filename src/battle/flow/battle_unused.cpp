/*
 * Fills an enemy's card, moves fallen fighters from one list to another, stops or reloads a stage
 * and resets statistics. Each reset clears the list in memory together with its stored copy; with
 * only the stored one removed, the next save would write the old totals back.
 */
#include "battle/flow/battle_unused.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_spawner.h"
#include "battle/units/char_base.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "heroes/char_mini_item.h"
#include "player/pp_manager.h"

namespace velmora {

VELMORA_COMPONENT(NextEnemyItem, charMiniItem);
VELMORA_COMPONENT(Coin);

void NextEnemyItem::SetNextEnemyItem(const GD_Char& enemy, int number) {
    NextEnemyNum = number;
    charMiniItem->SetCharMiniItem(enemy);
}

void RegenLedger::NotifyDeath(Ref<CharBase> fighter) {
    // Matches by objectId and takes the first hit, so one death moves one entry. A fighter that is
    // not listed changes nothing.
    const auto entry = std::ranges::find_if(
        spawned, [&](const SpawnUnitInfo& info) { return info.gd_char.objectId == fighter->gd_Char().objectId; });
    if (entry == spawned.end()) return;
    // Copies the entry before the erase, which makes the iterator invalid.
    dead.push_back({entry->gd_char, entry->charInfo, MyUtils::GetServerTime()});
    spawned.erase(entry);
}

void BattleManager::StopStageBattle() {
    IsBattleDone = true;
    BattleSpawner::StopAll();
}

void BattleManager::OnStageReload() {
    constexpr float kReloadDelay = 2;
    // Stops the battle now rather than with the load, so that no wave goes on spawning during the
    // two seconds between.
    StopStageBattle();
    Invoke("LoadStage", kReloadDelay, [this] { LoadStage(); });
}

BattleStasInfo BattleManager::GetBattleStasInfo(velmora::BattleType type, const std::string& objectId) const {
    return _statistics.Totals(type, objectId);
}

void BattleManager::ResetStageBattleStas() {
    _statistics.stage.clear();
    PPManager::RemoveStageBattleStas();
}

void BattleManager::ResetPvPBattleStas() {
    _statistics.pvp.clear();
    PPManager::RemovePvPBattleStas();
}

void BattleManager::ResetEliteBattleStas() {
    _statistics.elite.clear();
    PPManager::RemoveEliteBattleStas();
}

}  // namespace velmora
