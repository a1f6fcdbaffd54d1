/*
 * Shows a hero as plain text and numbers, in two ways. GachaChar prints the table row as it is,
 * while DetailDeckChar prints stats computed by StatUtils, which StatDump lays out as one block
 * for each kind of use.
 */
#include "heroes/heroes_unused.h"

#include "battle/units/stat_utils.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "heroes/char_item.h"
#include "heroes/hero_records.h"
#include "player/game_data.h"
#include "tables/char_texts.h"

namespace velmora {
namespace {

// The heading is printed first but passed last, as argument 11, so a new stat placed before it
// shifts its number in the pattern. The stats are computed under the player's own user id,
// whoever's hero is passed.
std::string StatDump(std::string_view heading, StatUseType use, const GD_Char& hero) {
    const CharStat stat = StatUtils::GetBattleCharStat(use, GameData::instance->userInfo.UserId, RowOf(hero), hero);
    return Format(
        "[{11}]\nCharName : {0} \nAtk : {1} \nHp : {2} \nPhyDef : {3} \nMagDef : {4} \nCriDamage : {5} \nEvade : {6} \n"
        "CharInterval : {7} \nMoveSpeed : {8} \nAtkSpeed : {9} \nAtkRange : {10} \n",
        hero.objectId, stat.Atk, stat.Hp, stat.PhyDef, stat.MagDef, stat.CriDamage, stat.Evade, stat.CharInterval,
        stat.MoveSpeed, stat.AtkSpeed, stat.AtkRange, heading);
}

}  // namespace

VELMORA_COMPONENT(SortCharButton, sortType, SortChar);
VELMORA_COMPONENT(ChestCharItem, charItem);
VELMORA_COMPONENT(GachaChar, charSprite, nameLabel, AtkLabel, hpLabel, gradeLabel);
VELMORA_COMPONENT(DetailDeckChar, detailLabel1, detailLabel2, detailScrollViewPanel, CloseDetailDeckChar);

void GachaChar::SetGacharChar(const GD_Char& hero) {
    // The numbers below come from the row alone, so the hero's level and enhancement do not show
    // in them.
    CharInfo_r = RowOf(hero);
    GD_Char_r = hero;
    charSprite->SetSprite(PortraitSpriteName(CharInfo_r));
    nameLabel->SetText(CharInfo_r.CharId);
    AtkLabel->SetText(ToText(CharInfo_r.Atk));
    hpLabel->SetText(ToText(CharInfo_r.Hp));
    gradeLabel->SetText(ToText(CharInfo_r.Grade));
}

void DetailDeckChar::SetDetailDechChar(const GD_Char& hero) {
    // Brings the panel back to its start, so a new hero is not shown at the last one's scroll
    // position.
    detailScrollViewPanel->ResetPosition();
    // Both blocks are for the same hero and user and differ only in the use type, so a difference
    // between them comes from that.
    detailLabel1->SetText(StatDump("Char Detail", StatUseType::CharDetails, hero));
    detailLabel2->SetText(StatDump("BattleStage Team Buff", StatUseType::StageBattle, hero));
}

}  // namespace velmora
