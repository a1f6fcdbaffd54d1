/*
 * Fills a team card, works out the power it shows and opens the hero's details on request. The
 * small card holds the hero for the whole component: the power and the details both read it back
 * from there, so it has to be filled first.
 */
#include "heroes/stage_deck_char_item.h"

#include "core/popups/popup_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_item.h"
#include "heroes/char_setting_manager.h"
#include "heroes/hero_records.h"
#include "heroes/neighbour_screens.h"

namespace velmora {

VELMORA_COMPONENT(StageDeckCharItem, charMiniItem, levelLabel, powerSpriteObj, formalCharItemObj, OnShowCharInfo);

void StageDeckCharItem::SetStageDeckCharItem(const GD_Char& hero) {
    charMiniItem->SetCharMiniItem(hero);
    UpdatePower();
    formalCharItemObj->Get<CharItem>()->SetHaveCharItem(hero);
}

void StageDeckCharItem::UpdatePower() {
    if (IsPvPEnemy && !HasPvPOpponent()) return levelLabel->SetText({});
    const int power = HeroPower(gd_Char(), IsPvPEnemy ? HeroOwner::PvPOpponent : HeroOwner::Player);
    ShowPowerBesideIcon(*levelLabel, *powerSpriteObj, power, std::numeric_limits<float>::max());
}

void StageDeckCharItem::OnShowCharInfo() {
    using Mode = PopupCharInfoType;
    // Set before the opponent check, so a press on an enemy card that opens nothing still changes
    // the selected card.
    CharSettingManager::instance->CurrentSelectChar = formalCharItemObj;
    if (IsPvPEnemy && !HasPvPOpponent()) return;
    const Mode ownMode = IsPvPPreviewOpen() ? Mode::DummyChar : Mode::BattleChar;
    PopupManager::instance->ShowCharInfoManager(IsPvPEnemy ? Mode::PvPEnemyChar : ownMode, gd_Char());
}

}  // namespace velmora
