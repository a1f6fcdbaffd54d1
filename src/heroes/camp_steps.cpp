/*
 * Fills the laboratory's camp card and the popup that lists the camp steps, with numbers from
 * CampUpgradeTable. The card reads the current step and the research count when it is set, so it
 * must be set again after either changes. The popup adds one row per table entry in Init and
 * clears them in DestroyMe.
 */
#include "heroes/camp_steps.h"

#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/pooled_list.h"
#include "player/game_data.h"
#include "tables/camp_upgrade_table.h"

namespace velmora {

VELMORA_COMPONENT(LaboratoryCampDescItem, campSprite, stepLabel, needLabel, OnShowInfoButtonClick);
VELMORA_COMPONENT(CampUpgradeItem, campSprite, stepLabel, needLabel, buffLabel);
VELMORA_COMPONENT(PopupCampLevelUpDesc, rows, OnCloseButtonClick);

void LaboratoryCampDescItem::SetLaboratoryCampDescItem() {
    const CampUpgradeTable& table = *CampUpgradeTable::instance;
    const int step = table.GetCurrentCampLevel();
    campSprite->SetSprite(Format("img_camp_step_0{0}", step));
    stepLabel->SetText(Tr("UILabBuff/LABBUFF_CAMP_CampStep", step));
    // Steps count from 1, so the list's length is the last step, and it has no next row to ask
    // for.
    if (step == std::ssize(table.campUpgradeList)) return needLabel->SetTextKey("UIUnit/UNIT_INFO_LBL_LevelMax");
    const int needed = table.GetCampUpgradeInfoByStep(step + 1).LabBuffUpgrade;
    // The table holds a total, not an amount per step: with 30 needed and 22 done, the label gets
    // 8.
    needLabel->SetText(Tr("UILabBuff/LABBUFF_CAMP_Need", needed - GameData::instance->userInfo.CampUpgradeCount));
}

void LaboratoryCampDescItem::OnShowInfoButtonClick() {
    PlayClick();
    PopupManager::instance->ShowpopupCampLevelUpDescObj();
}

void CampUpgradeItem::SetCampUpgradeItem(int step) {
    const CampUpgradeInfo row = CampUpgradeTable::instance->GetCampUpgradeInfoByStep(step);
    campSprite->SetSprite(Format("img_camp_preview_0{0}", step));
    stepLabel->SetText(Tr("UILabBuff/LABBUFF_CAMP_CampStep", step));
    needLabel->SetText(Tr("UILabBuff/LABBUFF_CAMPINFO_Upgrade", row.LabBuffUpgrade));
    // The value stands at step - 1 in the row's own list, so the row of step 3 must list at least
    // three.
    buffLabel->SetText(Tr(Format("UILabBuff/LABBUFF_CAMPINFO_BuffDesc{0}", step),
                          row.CampUpgradeDetailsInfoList.at(step - 1).BuffValue));
}

void PopupCampLevelUpDesc::Init(CloseCallback callback) {
    BeginPopup(std::move(callback));
    rows->Clear();
    for (int step = 1; step <= std::ssize(CampUpgradeTable::instance->campUpgradeList); ++step) {
        rows->Add<CampUpgradeItem>("CampUpgradeItem")->SetCampUpgradeItem(step);
    }
}

void PopupCampLevelUpDesc::DestroyMe() {
    rows->Clear();
    EndPopup();
}

}  // namespace velmora
