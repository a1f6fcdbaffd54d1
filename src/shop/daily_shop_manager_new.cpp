/*
 * Shows the player's present set of daily offers and replaces it on request, for free once a
 * countdown has ended or else for gems. The free refresh is a saved flag: ShowRefreshButton sets
 * it when the time is up, and OnDailyShopRefresh clears it and restarts the countdown. A routine
 * repeats ShowRefreshButton each second to keep the time and the button current.
 */
#include "shop/daily_shop_manager_new.h"

#include "core/notice/simple_notice.h"
#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/my_device_time.h"
#include "player/pp_manager.h"
#include "shop/daily_shop_item.h"
#include "shop/daily_shop_rules.h"
#include "shop/shop_window.h"
#include "tables/common_table.h"

namespace velmora {

VELMORA_COMPONENT(DailyShopManager_New, list, freeReflashPivot, cashReflashPivot, reflashTimeLabel, reflashCashLabel,
                  OnDailyShopRefreshButtonClick);

void DailyShopManager_New::RemoveDailyShop() {
    AdShopTimeCoroutine.Stop();
    list->Clear();
}

void DailyShopManager_New::ShowDailyShop() {
    // The old rows go first, since AddDailyOffers only appends.
    list->Clear();
    AddDailyOffers(*list);
    reflashCashLabel->SetText(std::to_string(CommonTable::instance->CharShopRefleshCash));
    ShowRefreshButton();
}

void DailyShopManager_New::ShowRefreshButton() {
    if (!PPManager::GetUserDailyShopRefreshFree()) {
        // The countdown is worked out from a saved time and not kept running. With a stamp of
        // 10:00 and a wait of 30 minutes, a look at 10:10 finds 1200 seconds left.
        const DateTime due = PPManager::GetUserDayTimeByShop().AddMinutes(CommonTable::instance->CharShopRefleshTime);
        const double remaining = MyUtils::GetDiffSec(MyDeviceTime::DateTimeNow(), due);
        reflashTimeLabel->SetText(MyUtils::GetRemainDDHHMMSSTimeString(remaining));
        if (remaining <= 0) PPManager::SetUserDailyShopRefreshFree(true);
    }
    // The flag is read again because the block above may just have set it, and the button then
    // changes in the same pass.
    const bool isFree = PPManager::GetUserDailyShopRefreshFree();
    freeReflashPivot->SetActive(isFree);
    cashReflashPivot->SetActive(!isFree);
}

Routine DailyShopManager_New::_StartCheckRefreshFreeTime() {
    for (;;) {
        co_await Seconds(1);
        ShowRefreshButton();
    }
}

void DailyShopManager_New::OnDailyShopRefresh() {
    GameData& player = *GameData::instance;
    const int price = CommonTable::instance->CharShopRefleshCash;
    // The free refresh is used before any gems, so a player who has one is never charged.
    if (PPManager::GetUserDailyShopRefreshFree()) {
        // The refresh is used up in the same commit that saves what it brought.
        CommonData::SaveUserInfoWith([&player] {
            PPManager::SetUserDailyShopRefreshFree(false);
            PPManager::SetUserDayTimeByShop(MyDeviceTime::DateTimeNow(), DateTime::kSortablePattern);
            player.userInfo.DailyShopDay = DrawDailySet();
        });
    } else if (player.GetTotalCash() >= price) {
        player.userInfo.DailyShopDay = DrawDailySet();
        player.SpendCash(price);
    } else {
        // This leaves before the redraw and the notice, with the set unchanged.
        return CommonData::ShowPopupNotEnoughMoney(PurchaseType::Cash);
    }
    ShowDailyShop();
    SimpleNotice::instance->AddNotice(Tr("NoticeTicker/RefreshDailyShop"));
    MoneyManager::instance->UpdateMoney();
    ShopManager_Package::instance->CheckFree();
}

}  // namespace velmora
