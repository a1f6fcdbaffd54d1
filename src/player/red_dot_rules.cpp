/*
 * Answers, from the loaded game data, the tables and the stored ad counters, whether something can
 * be collected or done right now. The functions change nothing and keep no result, so a caller
 * asks again after a claim or purchase. Days and offers are judged through the save_keys helpers,
 * which also understand entries written with earlier ids.
 */
#include "player/red_dot_rules.h"

#include "core/list_helper.h"
#include "heroes/char_setting_manager.h"
#include "player/game_data.h"
#include "player/pp_manager.h"
#include "player/save_keys.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/daily_reward_table.h"
#include "tables/daily_shop_table.h"

namespace velmora {

using ListHelper::Contains;

bool CanEnhanceAnyHero() {
    return std::ranges::any_of(GameData::instance->charList, [](const GD_Char& hero) {
        const CharInfo* row = CharTable::instance->FindCharInfo(hero.CharId);
        // A hero whom the table lacks has no grade to look up, so it is passed over before its
        // copies are compared.
        return row && hero.Count >= CharSettingManager::EnhanceCountByGrade(hero.Enhance, row->Grade) &&
               hero.Enhance < CharSettingManager::MaxEnhanceByGrade(row->Grade);
    });
}

bool HasDailyRewardWaiting() {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    const auto days = PlayedRewardDays(profile);
    return std::ranges::any_of(days, [&profile](const DailyRewardInfo& day) {
        return IsDayUnlocked(profile, day.Day) && !IsDayClaimed(profile, day.Day);
    });
}

bool HoldsHeroChest() {
    const HaveChest& held = GameData::instance->userInfo.HaveChestCnt;
    return std::max({held.NormalCharChestCnt, held.RareCharChestCnt, held.EpicCharChestCnt, held.LegendCharChestCnt}) >
           0;
}

bool HasFreeDailyOffer() {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    const auto offers = DailyShopTable::instance->GetDailyShopInfoByDay(profile.DailyShopDay);
    return std::ranges::any_of(offers, [&profile](const DailyShopInfo& offer) {
        // Purchases are counted per offer: with a LimitedCount of 2, one recorded purchase still
        // shows the dot and two hide it.
        return offer.PurchaseType == PurchaseType::None && TimesBought(profile, offer) < offer.LimitedCount;
    });
}

bool HasAdBonusWaiting() {
    const int watched = PPManager::GetUserGotAdRewardCount();
    const std::vector<int> collected = PPManager::GetUserGotAdCashRewardList();
    // The step's index, not its ad count, is what the collected list holds.
    for (int step = 0; step < kAdCashBonuses; ++step) {
        if (watched >= CommonTable::instance->AdCashBonusCount.at(step) && !Contains(collected, step)) return true;
    }
    return false;
}

}  // namespace velmora
