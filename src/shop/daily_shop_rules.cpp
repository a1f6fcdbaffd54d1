/*
 * Keeps the daily shop's rules apart from its screen: the calendar day counter, the random choice
 * of a set, the purchase limit and the taking of an offer. Purchases are keys in
 * BuyDailyShopItemList, which grows with each one and is emptied when the day counter wraps.
 */
#include "shop/daily_shop_rules.h"

#include <algorithm>

#include "engine/base/random.h"
#include "lobby/rewards.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "player/pp_manager.h"
#include "player/save_keys.h"
#include "shop/daily_shop_manager_new.h"
#include "shop/my_analytics.h"
#include "tables/daily_shop_table.h"
#include "tables/rows/achieve_info.h"

namespace velmora {

void DailyShopManager_New::CalcDay() {
    const DateTime now = MyDeviceTime::DateTimeNow();
    // Only the dates are compared, so 23:59 to 00:01 counts as a new day, and an absence of
    // several days counts as one.
    if (now.Date() == PPManager::GetUserDayTimeByShop().Date()) return;
    // The stamp and the counter are saved together, so that no day is lost between them.
    CommonData::SaveUserInfoWith([now] {
        AdvanceShopDay(GameData::instance->userInfo, DailyShopTable::instance->GetLastDay());
        PPManager::SetUserDayTimeByShop(now);
    });
}

void AdvanceShopDay(GD_UserInfo& profile, int lastDay) {
    // With a lastDay of 7, day 6 becomes 7 and the purchases stay, while day 7 becomes 1 and they
    // are cleared.
    if (++profile.CurrentDay <= lastDay) return;
    profile.CurrentDay = 1;
    profile.BuyDailyShopItemList.clear();
}

int DrawDailySet() {
    // The upper end is exclusive, hence the + 1 that lets the last set be drawn. The present set
    // can come up again.
    return Random::Range(1, kDailyShopSets + 1);
}

bool IsSoldOut(const GD_UserInfo& profile, const DailyShopInfo& offer) {
    return TimesBought(profile, offer) >= offer.LimitedCount;
}

// Tests neither the limit nor the balance, so the caller must do both first, as BuyDailyShopItem
// does.
bool TakeDailyOffer(const DailyShopInfo& offer) {
    const RewardType kind = offer.RewardType;
    bool isNewHero = false;
    if (std::ranges::find(kDailyShopRewards, kind) != std::end(kDailyShopRewards)) {
        isNewHero = GrantReward(RewardOf(kind, offer.RewardValue, offer.RewardCount));
    }
    if (kind == RewardType::CharId) CommonData::CheckClearAchieve(AchieveType::CharAccu, offer.RewardCount);

    GameData::instance->UseMoney(offer.PurchaseType, offer.Use);
    if (offer.PurchaseType == PurchaseType::Cash) {
        MyAnalytics::Instance()->SpendVirtualCurrency(CurrencySpendType::DailyItem_Cash, ItemType::Cash, offer.Use);
    } else if (offer.PurchaseType == PurchaseType::Gold) {
        MyAnalytics::Instance()->SpendVirtualCurrency(CurrencySpendType::DailyItem_Gold, ItemType::Gold, offer.Use);
    }
    // A key is added for each purchase, repeats included, because LimitedCount limits the number
    // of times.
    GameData::instance->userInfo.BuyDailyShopItemList.push_back(DailyOfferKey(offer));
    return isNewHero;
}

}  // namespace velmora
