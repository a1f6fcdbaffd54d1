#include "battle/flow/battle_statistics.h"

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

}  // namespace

void BattleStatistics::Add(BattleType type, const BattleStasInfo& newInfo) {
    if (!IsCounted(type, "UpdateBattleStas")) return;
    BattleStasInfo* total = ListHelper::FindBy(stage, &BattleStasInfo::objectId, newInfo.objectId);
    if (!total) return stage.push_back(newInfo);

    total->deal += newInfo.deal;
    total->heal += newInfo.heal;
    total->damage += newInfo.damage;
    total->unitKill += newInfo.unitKill;
    total->campKill += newInfo.campKill;
    total->dieCount += newInfo.dieCount;
    total->skillCount += newInfo.skillCount;
    total->criticalCount += newInfo.criticalCount;
    total->evadeCount += newInfo.evadeCount;
    total->moveDist += newInfo.moveDist;
}

BattleStasInfo BattleStatistics::Totals(BattleType type, const std::string& objectId) const {
    if (!IsCounted(type, "GetBattleStasInfo")) return {};
    const BattleStasInfo* total = ListHelper::FindBy(stage, &BattleStasInfo::objectId, objectId);
    return total ? *total : BattleStasInfo{.objectId = objectId};
}

void BattleStatistics::Load() {
    stage = PPManager::GetStageBattleStas();
    pvp = PPManager::GetPvPBattleStas();
    elite = PPManager::GetEliteBattleStas();
    _isLoaded = true;
}

void BattleStatistics::Save() const {
    if (!_isLoaded) return;
    PPManager::SetStageBattleStas(stage);
    PPManager::SetPvPBattleStas(pvp);
    PPManager::SetEliteBattleStas(elite);
}

}  // namespace velmora
