/*
 * Fills the skills tab with pooled rows: first the active skill beside the hero's card, then one
 * row for each level skill the hero can reach. Rows are appended, so DestroyCharLevelSkill must
 * run before the tab is filled again.
 */
#include "heroes/char_level_skill.h"

#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/char_item.h"
#include "heroes/hero_records.h"
#include "heroes/pooled_list.h"
#include "tables/char_table.h"
#include "tables/char_texts.h"
#include "tables/common_table.h"

namespace velmora {

VELMORA_COMPONENT(CharActSkillItem, actSkillLabel, charA);
VELMORA_COMPONENT(CharLevelSkillItem, nameLabel, levelSkillLabel, needLabel, levelSkillSprite, checkSprite);
VELMORA_COMPONENT(CharLevelSkill, rows, emblemObj, emblemSprite, emblemLabel);

void CharActSkillItem::SetCharActSkillItem(const GD_Char& hero) {
    actSkillLabel->SetText(SkillDescription(RowOf(hero)));
    charA->SetHaveCharItem(hero);
}

void CharLevelSkillItem::SetCharLevelSkillItem(int number, const GD_Char& hero) {
    // Numbers start at 1 and both tables at 0, so skill 3 reads index 2 in each. The number must
    // lie within both tables.
    const int level = CommonTable::instance->LvSkillTriggerCharLv.at(number - 1);
    nameLabel->SetText(Tr("UIUnit/UNIT_INFO_LBL_LvSkill", number));
    levelSkillLabel->SetText(CharTable::GetCharAbilityString(RowOf(hero).CharLvSkillBuffInfoList.at(number - 1)));
    needLabel->SetText(Tr("UIUnit/UNIT_INFO_LBL_CharLv", level));
    // Reaching the level is enough: if 20 is needed, level 20 shows the check mark and level 19 a
    // grey picture.
    checkSprite->SetActive(hero.Level >= level);
    levelSkillSprite->grey = hero.Level < level;
}

void CharLevelSkill::ShowCharLevelSkill(const GD_Char& hero) {
    rows->Add<CharActSkillItem>("CharActSkillItem")->SetCharActSkillItem(hero);
    // The grade rules can allow fewer skills than the row lists, so the list's size is passed in
    // as the upper bound.
    const int count = RulesOf(hero).ReachableLevelSkills(static_cast<int>(RowOf(hero).CharLvSkillBuffInfoList.size()));
    for (int number = 1; number <= count; ++number) {
        rows->Add<CharLevelSkillItem>("CharLevelSkillItem")->SetCharLevelSkillItem(number, hero);
    }
    // The emblem fills the space when there are no level skills to list.
    emblemObj->SetActive(count == 0);
    emblemSprite->SetSprite(SkillSpriteName(RowOf(hero)));
    emblemLabel->SetText(SkillTitle(RowOf(hero)));
}

void CharLevelSkill::DestroyCharLevelSkill() {
    rows->Clear();
}

}  // namespace velmora
