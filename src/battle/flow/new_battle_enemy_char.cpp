/*
 * Introduces the stage's unseen enemies one at a time from the front of a shared list. A tap
 * removes the shown enemy from that list and from the player's saved one, then opens its
 * information; closing that refills the card with the next enemy or hides it.
 */
#include "battle/flow/new_battle_enemy_char.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/enemy_info.h"
#include "engine/scene/schema.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_mini_item.h"
#include "lobby/stage_info_manager.h"
#include "player/game_data.h"

namespace velmora {

VELMORA_COMPONENT(NewBattleEnemyChar, charMiniItem, OnShowNewEnemyCharInfo);

void NewBattleEnemyChar::InitNewBattleEnemyChar() {
    SetActive(true);
    SetNewBattleEnemyChar();
}

void NewBattleEnemyChar::SetNewBattleEnemyChar() {
    if (BattleManager::instance->IsPvP()) return;
    const auto& unseen = StageInfoManager::instance->NewStageEnemyList;
    if (unseen.empty()) return SetActive(false);
    _gd_Char = EnemyRecord(unseen.front().E_CharId, unseen.front().E_Lv);
    charMiniItem->SetCharMiniItem(_gd_Char);
}

void NewBattleEnemyChar::OnShowNewEnemyCharInfo() {
    if (BattleManager::instance->IsBattleDone) return;
    std::erase(GameData::instance->userInfo.NewEnemyList, _gd_Char.CharId);
    auto& unseen = StageInfoManager::instance->NewStageEnemyList;
    // Done before the popup opens, because the refill on resume takes whatever is then at the
    // front.
    if (!unseen.empty()) unseen.erase(unseen.begin());
    PauseAndShowEnemyInfo(PopupCharInfoType::EnemyChar, _gd_Char,
                          [self = Ref(this)] { self->SetNewBattleEnemyChar(); });
}

}  // namespace velmora
