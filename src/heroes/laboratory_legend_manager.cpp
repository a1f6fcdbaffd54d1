/*
 * Lists the legend research, one card for each row of the table, with the rows whose legend hero
 * the player owns on top. A card looks up that ownership once, when it is filled, and keeps it in
 * `_isGetAll`, which then steers its colours, its button and what a level-up does. Owned cards
 * leave the button and the level-up to ResearchCard, and locked ones replace both. A card has to
 * be filled again to notice a hero gained since.
 */
#include "heroes/laboratory_legend_manager.h"

#include <algorithm>

#include "core/notice/simple_notice.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "heroes/char_mini_item.h"
#include "heroes/hero_records.h"
#include "heroes/pooled_list.h"
#include "heroes/research_rules.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "tables/char_table.h"
#include "tables/char_texts.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"

namespace velmora {
namespace {

constexpr float kLockedValueAlpha = 0.34f;

bool OwnsHero(std::string_view heroId) {
    return GameData::instance->GetCharIndexInCharInven(heroId) >= 0;
}

GD_Char PlaceholderOf(std::string_view heroId) {
    return MakeHero(CharTable::instance->GetCharInfo(heroId), 0, true);
}

}  // namespace

VELMORA_COMPONENT(LaboratoryLegendMenuItem, nameLabel, levelLabel, valueLabel, moneyLabel, upgradeButtonLabel,
                  moneySprite, upgradeButton, maxObj, levelUpEffObj, legendCharItem, legendNameLabel, bgSprite,
                  decoSprite, levelBgSprite, valueBgSprite, coverSprite, collectionItems, collectionCovers,
                  OnLabBuffLevelUpButtonClick);
VELMORA_COMPONENT(LaboratoryLegendManager, rows);

void LaboratoryLegendMenuItem::SetLaboratoryLegendMenuItem(const LabBuffInfo& row) {
    // Comes first, because the look and the button below depend on it.
    _isGetAll = OwnsHero(row.LegendCharId);
    ShowResearch(row);
    legendCharItem->SetCharMiniItem(PlaceholderOf(row.LegendCharId));
    // The name is taken from the mini item, which must have been given its hero by now.
    legendNameLabel->SetText(CharDisplayName(legendCharItem->charInfo()));
    UpdateLevelUpValue();
    ShowCollection();
    ShowLook();
    SetUpgradeButton();
    if (_isGetAll) return;
    // A locked card shows its button and hides the max mark, even at the top level. This has to
    // follow SetUpgradeButton to have the last word.
    upgradeButton->SetActive(true);
    maxObj->SetActive(false);
}

void LaboratoryLegendMenuItem::ShowCollection() {
    const std::vector<std::string>& heroIds = LabBuffInfo_r().LegendGetList;
    // Stops at the shorter of the two lists; items beyond the row's heroes are left as the scene
    // has them. There must be a cover for each item used.
    for (std::size_t i = 0; i < heroIds.size() && i < collectionItems.size(); ++i) {
        collectionItems[i]->SetCharMiniItem(PlaceholderOf(heroIds[i]));
        // The cover lies over the heroes that are still missing.
        collectionCovers[i]->SetActive(!OwnsHero(heroIds[i]));
    }
}

void LaboratoryLegendMenuItem::ShowLook() {
    // Any label of a locked card takes the disabled style, whatever its style when owned.
    const auto style = [this](LabelType owned) { return _isGetAll ? owned : LabelType::Disable; };
    bgSprite->SetSprite(_isGetAll ? "img_box_table_05_a" : "img_box_table_05_d");
    decoSprite->SetSprite(_isGetAll ? "img_flag_03" : "img_flag_05");
    levelBgSprite->SetSprite(_isGetAll ? "img_box_table_11_n" : "img_box_table_11_d");
    valueBgSprite->SetSprite(_isGetAll ? "img_box_table_06" : "img_box_table_02");
    valueBgSprite->SetAlpha(_isGetAll ? 1 : kLockedValueAlpha);
    coverSprite->SetActive(!_isGetAll);
    CommonData::ChangeLabel(nameLabel, LabelSize::Small, style(LabelType::Title), !_isGetAll);
    CommonData::ChangeLabel(levelLabel, LabelSize::Normal, style(LabelType::Point), true);
    CommonData::ChangeLabel(valueLabel, LabelSize::Large, style(LabelType::Point2), true);
}

void LaboratoryLegendMenuItem::UpdateLevelUpValue() {
    const LabUserBuffInfo research = Research();
    // Research that has not begun shows 0 and does not ask for an amount. The unit still follows
    // the row's first buff, and at() throws if the row has none.
    const float amount = research.BuffLv > 0 ? ResearchAmount(research, *CommonTable::instance) : 0.0f;
    valueLabel->SetText(Format("{0}{1}", amount, AmountUnit(LabBuffInfo_r().LabBuffDetailsInfoList.at(0).BuffType)));
}

void LaboratoryLegendMenuItem::SetUpgradeButton() {
    _isGetAll ? ResearchCard::SetUpgradeButton() : ShowButtonLook(false);
}

void LaboratoryLegendMenuItem::LabBuffLevelUp() {
    PlayClick();
    if (_isGetAll) return ResearchCard::LabBuffLevelUp();
    // A locked card at its top level stays silent, since the legend hero would not allow another
    // level either.
    if (!IsAtMax()) SimpleNotice::instance->AddNotice(Tr("NoticeTicker/LegendCharNeed"));
}

void LaboratoryLegendManager::InitLaboratoryLegend() {
    std::vector<LabBuffInfo> legends = LabBuffTable::instance->GetLegendLabBuffInfoList();
    // The stable sort keeps the table's order within both groups: with only B and D owned, A B C D
    // becomes B D A C.
    std::stable_sort(legends.begin(), legends.end(), [](const LabBuffInfo& a, const LabBuffInfo& b) {
        return OwnsHero(a.LegendCharId) && !OwnsHero(b.LegendCharId);
    });
    // Nothing is cleared here, so RemoveLaboratoryLengend has to run before the list is built
    // again.
    for (const LabBuffInfo& row : legends) {
        rows->Add<LaboratoryLegendMenuItem>("LaboratoryLegendMenuItem")->SetLaboratoryLegendMenuItem(row);
    }
}

void LaboratoryLegendManager::RemoveLaboratoryLengend() {
    rows->Clear();
}

}  // namespace velmora
