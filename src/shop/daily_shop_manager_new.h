// The daily shop: one set of offers, which changes only when the player refreshes it, for free after a countdown or
// else for gems. Apart from that a day counter runs, and clears the purchase counts when it wraps round.
#pragma once

#include "shop/shop_page.h"

namespace velmora {

class Label;

class DailyShopManager_New : public ShopPage<DailyShopManager_New> {
public:
    /// Of the video offer's row, which no list of the game shows.
    RoutineHandle AdShopTimeCoroutine;

    /// Counts a new calendar day. It needs no screen.
    static void CalcDay();

    void InitDailyShop() { ShowDailyShop(); }
    void RemoveDailyShop();
    void OnDailyShopRefreshButtonClick() { OnDailyShopRefresh(); }

private:
    void BuildList() override { InitDailyShop(); }
    void RemoveList() override { RemoveDailyShop(); }
    void OnStart() override { Scheduler::Run(_StartCheckRefreshFreeTime()); }
    void ShowDailyShop();
    void ShowRefreshButton();
    Routine _StartCheckRefreshFreeTime();
    void OnDailyShopRefresh();

    Ref<Node> freeReflashPivot, cashReflashPivot;
    Ref<Label> reflashTimeLabel, reflashCashLabel;
};

}  // namespace velmora
