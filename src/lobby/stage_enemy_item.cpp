/*
 * Fills the card of an enemy group and keeps the record, so that a tap can open the same enemy's
 * information.
 */
#include "lobby/stage_enemy_item.h"

#include "core/popups/popup_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_mini_item.h"

namespace velmora {

VELMORA_COMPONENT(StageEnemyItem, charMiniItem, levelLabel, newObj, OnShowEnemyCharInfo);

void StageEnemyItem::SetStageEnemyItem(const GD_Char& enemy, int power, bool isNew) {
    _gd_char = enemy;
    charMiniItem->SetCharMiniItem(enemy);
    // Set after SetCharMiniItem, so that the enemy frame has the last word on the background.
    charMiniItem->bgSprite->SetSprite("img_frame_class_mini_enemy");
    levelLabel->SetText(std::to_string(power));
    newObj->SetActive(isNew);
}

void StageEnemyItem::OnShowEnemyCharInfo() {
    PopupManager::instance->ShowCharInfoManager(PopupCharInfoType::EnemyChar, _gd_char);
}

}  // namespace velmora
