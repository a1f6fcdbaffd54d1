/*
 * Runs the laboratory popup: it fills the list with one card for each research on the chosen tab
 * and carries out the purchases those cards ask for. Opening waits for the player's data, then
 * sets the category and builds the list; a tab press changes the category and builds it again. A
 * purchase reads the research from its card, writes the raised level to the player's data and then
 * has the cards redraw from that data. Nothing in a purchase needs the list to be filled, so a
 * card on another screen can use it as well.
 */
#include "heroes/laboratory_manager.h"

#include "core/notice/simple_notice.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/camp_steps.h"
#include "heroes/laboratory_legend_manager.h"
#include "heroes/laboratory_menu_item.h"
#include "heroes/neighbour_screens.h"
#include "heroes/pooled_list.h"
#include "heroes/research_rules.h"
#include "lobby/tab_btn.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/daily_info.h"

namespace velmora {
namespace {

/// A research without levels is in the table only because the battle looks it up.
/// A research with no level to buy, or whose price the purse cannot take, is not offered; unless the player owns it,
/// from tables that offered it, whose levels stay in sight.
bool IsOnTab(const LabBuffInfo& row, BuffCat tab) {
    const bool isPaid = std::ranges::find(kResearchCurrencies, row.PurchaseType) != std::end(kResearchCurrencies);
    const bool isOwned = GameData::instance->FindLabBuff(row.BuffCat, row.BuffId) != nullptr;
    // Owning a research replaces both the level and the currency condition, but never the category
    // one. Spell rows have no tab of their own and appear among the Battle rows.
    return ((row.MaxUpgrade > 0 && isPaid) || isOwned) &&
           (row.BuffCat == tab || (tab == BuffCat::Battle && row.BuffCat == BuffCat::Spell));
}

// Gems get a line with the price first, and the level-up line is the delayed one so that it comes
// after. A free level in gems leaves out the price, and any other currency gets the level-up line
// alone.
void AnnounceLevelUp(PurchaseType currency, int price, bool isFree) {
    SimpleNotice& ticker = *SimpleNotice::instance;
    if (currency != PurchaseType::Cash) return ticker.AddSimpleNotice(NoticeTickerType::LabBuffUpGrade);
    if (!isFree) ticker.AddSimpleNotice(NoticeTickerType::CashUse, ToText(price));
    ticker.DelayedAddSimpleNotice(NoticeTickerType::LabBuffUpGrade);
}

}  // namespace

VELMORA_COMPONENT(LaboratoryManager, menuList, titleLabel, titleSprite, tabBtns, ShowLaboratoryCatMenu,
                  OnCloseButtonClick);

void LaboratoryManager::InitLaboratory(CloseCallback callback, PopupLaboratoryType type) {
    BeginPopup(std::move(callback));
    StartRoutine(Open(type));
}

// The tables and the purse are read only after the wait, because the popup can be opened before
// the player's data is ready.
Routine LaboratoryManager::Open(PopupLaboratoryType type) {
    co_await Until([] { return GameData::instance && GameData::instance->isReady; });
    LabBuffCat = type == PopupLaboratoryType::Camp ? BuffCat::Camp : BuffCat::Battle;
    MoneyManager::instance->UpdateMoney();
    ShowLaboratoryMenus();
}

// Pressing the current tab does nothing, not even a click. The category has to change before the
// rebuild, which reads it from the field.
void LaboratoryManager::ShowLaboratoryCatMenu(BuffCat category) {
    if (category == LabBuffCat) return;
    LabBuffCat = category;
    ShowLaboratoryMenus();
    PlayClick();
}

void LaboratoryManager::ShowLaboratoryMenus() {
    DestroyLaborytoryMeus();
    const bool isCamp = LabBuffCat == BuffCat::Camp;
    const bool isGrand = isCamp || LabBuffCat == BuffCat::Legend;
    // Tab 1 is Camp; every other category lights tab 0.
    tabBtns[isCamp ? 1 : 0]->SelectTab();
    titleLabel->SetTextKey(isGrand ? "UILabBuff/LABBUFF_LEGEND_TITLE" : "UILabBuff/LABBUFF_SPELL_TITLE");
    titleSprite->SetSprite(isGrand ? "ico_quest_n" : "ico_lab_n");

    // Rows are appended in order, so the description has to be added before the cards to stand on
    // top.
    if (isCamp) {
        LaboratoryCampDescItemObj = menuList->Add<LaboratoryCampDescItem>("LaboratoryCampDescItem");
        LaboratoryCampDescItemObj->SetLaboratoryCampDescItem();
    }
    for (const LabBuffInfo& row : LabBuffTable::instance->labBuffList) {
        if (IsOnTab(row, LabBuffCat)) ShowCard(row);
    }
}

void LaboratoryManager::ShowCard(const LabBuffInfo& row) {
    if (row.BuffCat == BuffCat::Legend) {
        menuList->Add<LaboratoryLegendMenuItem>("LaboratoryLegendMenuItem")->SetLaboratoryLegendMenuItem(row);
    } else {
        menuList->Add<LaboratoryMenuItem>("LaboratoryMenuItem")->SetLaboratoryMenuItem(row);
    }
}

void LaboratoryManager::DestroyLaborytoryMeus() {
    // The reference goes first, since the row returns to the pool and may serve elsewhere. A later
    // purchase would otherwise write the camp description into it.
    LaboratoryCampDescItemObj = {};
    menuList->Clear();
}

// The level passed on is the one already held, so a research at level 0 costs its starting price.
int LaboratoryManager::NeedMoney(const LabUserBuffInfo& research) {
    return ResearchPrice(research.LabBuff, research.BuffLv);
}

void LaboratoryManager::LabBuffLevelUp(ResearchCard& card, bool isFree) {
    GameData& data = *GameData::instance;
    const LabBuffInfo& row = card.LabBuffInfo_r();
    // This is a copy, so raising its level changes nothing for the player until it is stored
    // below.
    LabUserBuffInfo research = card.Research();
    // The price must be taken before the level rises. With InitUse 100 and IncUse 50, going from
    // level 2 to 3 costs 200; read after the increment it would be 250.
    const int price = NeedMoney(research);
    if (!isFree && !data.CheckMoney(row.PurchaseType, price))
        return CommonData::ShowPopupNotEnoughMoney(row.PurchaseType);

    ++research.BuffLv;
    // A research bought for the first time has no record to overwrite, so its copy, now at level
    // 1, is added to its category's list.
    if (data.FindLabBuff(row.BuffCat, row.BuffId)) {
        data.SetLabBuff(row.BuffCat, research);
    } else {
        data.LabBuffs(row.BuffCat).push_back(research);
    }
    if (!isFree) data.UseMoney(row.PurchaseType, price);
    if (row.BuffCat == BuffCat::Camp) ++data.userInfo.CampUpgradeCount;
    ReportSpend(row.BuffId, row.PurchaseType, price);
    CommonData::CheckClearDailyMission(MissionType::LabBuffUpgrade);

    // The card reads its level back from the player's data, so this has to follow the storing.
    card.ShowNewLevel();
    // The purse and the prices have changed, so each card under the same parent checks again
    // whether it can be paid for. Going through the parent also covers cards that are not in this
    // popup's list.
    for (const auto& neighbour : card.GetNode().Parent()->GetAllInChildren<ResearchCard>())
        neighbour->SetUpgradeButton();
    if (LaboratoryCampDescItemObj) LaboratoryCampDescItemObj->SetLaboratoryCampDescItem();
    MoneyManager::instance->UpdateMoney();
    AnnounceLevelUp(row.PurchaseType, price, isFree);
}

void LaboratoryManager::DestroyMe() {
    DestroyLaborytoryMeus();
    CommonData::SaveUserInfoInLocal();
    RefreshLobbyCamp();
    RefreshMissionDots();
    EndPopup();
}

}  // namespace velmora
