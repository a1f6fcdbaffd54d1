/*
 * Fills a laboratory card from a table row, adding to the shared research display an icon, a tribe
 * medal and, for spells, a lock. The shared part comes first because the rest reads the row it
 * stores, and the spell part comes last because it overrides the level text and the button set
 * before it. Cards are reused, so each filling sets the lock and the medal again, whatever the
 * card showed last.
 */
#include "heroes/laboratory_menu_item.h"

#include "core/texts.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "heroes/hero_card.h"
#include "heroes/research_rules.h"
#include "player/game_data.h"
#include "tables/common_table.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

// Targets other than the three allied tribes give None, which hides the medal.
Tribe TribeOf(TargetType target) {
    switch (target) {
        case TargetType::HeavenAlly: return Tribe::Heaven;
        case TargetType::MiddleAlly: return Tribe::Middle;
        case TargetType::DevilAlly: return Tribe::Devil;
        default: return Tribe::None;
    }
}

}  // namespace

VELMORA_COMPONENT(LaboratoryMenuItem, nameLabel, levelLabel, valueLabel, moneyLabel, upgradeButtonLabel, moneySprite,
                  upgradeButton, maxObj, levelUpEffObj, iconSprite, spellEffSprite, tribeSprite, tribeBgSprite, lockObj,
                  lockLabel, OnLabBuffLevelUpButtonClick);

void LaboratoryMenuItem::SetLaboratoryMenuItem(const LabBuffInfo& row) {
    ShowResearch(row);
    UpdateLevelUpValue();
    SetUpgradeButton();

    // The first effect decides the icon, the medal and the unit, so a row must have at least one.
    const LabBuffDetailsInfo& effect = row.LabBuffDetailsInfoList.at(0);
    const bool isSpell = row.BuffCat == BuffCat::Spell;
    // Cleared for all cards here; ShowSpell puts the lock back where it is needed.
    lockObj->SetActive(false);
    spellEffSprite->SetActive(isSpell);
    SetBuffTribe(isSpell ? TargetType::None : effect.BuffTarget);
    isSpell ? ShowSpell() : iconSprite->SetSprite(Format("img_LabBuff_{0}_n", EnumName(effect.BuffType)));
}

void LaboratoryMenuItem::ShowSpell() {
    // A spell comes with its first level, so a locked one shows that already.
    if (Research().BuffLv == 0) levelLabel->SetText("Lv.1");

    const int bestStage = GameData::instance->userInfo.BestStage_Easy;
    const auto spell = FindSpellResearch(LabBuffInfo_r().BuffId, bestStage, *CommonTable::instance);
    if (spell) {
        const StageInfo& stage = StageTable::instance->GetStageInfoSimple(spell->openingStage);
        lockLabel->SetText(Tr("UIUnit/UNIT_LBL_OpenSlot", Format("{0}-{1}", stage.Chapter, stage.ChapterStageNum)));
        iconSprite->SetSprite(spell->spellIcon);
        spellEffSprite->SetSprite(spell->effectIcon);
    }
    // A spell at its top level is not locked, whatever stage the player has reached. A spell
    // research that the rules do not know stays locked, with the lock text and icons left as they
    // were.
    if (IsAtMax() || (spell && spell->isOpen)) return;
    upgradeButton->SetActive(false);
    lockObj->SetActive(true);
}

void LaboratoryMenuItem::SetBuffTribe(TargetType target) {
    const Tribe tribe = TribeOf(target);
    tribeBgSprite->SetActive(tribe != Tribe::None);
    if (tribe == Tribe::None) return;
    tribeSprite->SetSprite(TribeSpriteName(tribe));
    tribeBgSprite->SetSprite("img_none_medal_" + ToLower(EnumName(tribe)));
}

void LaboratoryMenuItem::UpdateLevelUpValue() {
    const LabBuffInfo& row = LabBuffInfo_r();
    const LabUserBuffInfo research = Research();
    const CommonTable& constants = *CommonTable::instance;
    // Level 0 needs its own text: the formula for owned levels counts from level 1 and would land
    // one step below the starting value.
    const std::string amount =
        research.BuffLv > 0 ? ResearchAmountText(research, constants) : BaseAmountText(row, constants);
    valueLabel->SetText(Format("{0}{1}", amount, AmountUnit(row.LabBuffDetailsInfoList.at(0).BuffType)));
}

}  // namespace velmora
