/*
 * Adds up battle results by objectId in the stage list and hands them back as copies. Load fills
 * the three lists from PPManager, and Save writes all three back. A battle type that IsCounted
 * refuses is logged and changes nothing.
 */
#include "battle/flow/battle_statistics.h"

#include <limits>

#include "core/list_helper.h"
#include "core/my_debug.h"
#include "player/pp_manager.h"

namespace velmora {
namespace {

bool IsCounted(BattleType type, const std::string& operation) {
    if (type == BattleType::Stage || type == BattleType::PvP) return true;
    MyDebug::LogError(operation + " battleType is not valid: " + EnumName(type));
    return false;
}

/// A count that a damaged save left at the top stays there, rather than wrapping round.
void AddCount(int& total, int more) {
    // The builtin stores the wrapped sum even when it reports an overflow, so the branch must
    // overwrite it. The sign of the addend tells which end was passed: the highest int plus 1
    // stays the highest int.
    if (__builtin_add_overflow(total, more, &total)) {
        total = more > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
}

}  // namespace

void BattleStatistics::Add(BattleType type, const BattleStasInfo& newInfo) {
    if (!IsCounted(type, "UpdateBattleStas")) return;
    BattleStasInfo* total = ListHelper::FindBy(stage, &BattleStasInfo::objectId, newInfo.objectId);
    // A hero's first result becomes its total as it stands; later ones are added to it below.
    if (!total) return stage.push_back(newInfo);

    total->deal += newInfo.deal;
    total->heal += newInfo.heal;
    total->damage += newInfo.damage;
    AddCount(total->unitKill, newInfo.unitKill);
    AddCount(total->campKill, newInfo.campKill);
    AddCount(total->dieCount, newInfo.dieCount);
    AddCount(total->skillCount, newInfo.skillCount);
    AddCount(total->criticalCount, newInfo.criticalCount);
    AddCount(total->evadeCount, newInfo.evadeCount);
    total->moveDist += newInfo.moveDist;
}

BattleStasInfo BattleStatistics::Totals(BattleType type, const std::string& objectId) const {
    if (!IsCounted(type, "GetBattleStasInfo")) return {};
    const BattleStasInfo* total = ListHelper::FindBy(stage, &BattleStasInfo::objectId, objectId);
    // A hero without a total gets a fresh record that bears its id, so the caller need not test
    // for a missing one.
    return total ? *total : BattleStasInfo{.objectId = objectId};
}

void BattleStatistics::Load() {
    stage = PPManager::GetStageBattleStas();
    pvp = PPManager::GetPvPBattleStas();
    elite = PPManager::GetEliteBattleStas();
    // Set after the three reads, so Save stays shut if one of them throws.
    _isLoaded = true;
}

void BattleStatistics::Save() const {
    if (!_isLoaded) return;
    PPManager::SetStageBattleStas(stage);
    PPManager::SetPvPBattleStas(pvp);
    PPManager::SetEliteBattleStas(elite);
}

}  // namespace velmora
