/*
 * Picks up what the lobby offers by opening each window and pressing its buttons' handlers.
 * Whatever a press brings up is closed again, down to the window being worked, and each public
 * function ends with the popups closed, so the next can start from the lobby. Purchases go through
 * the game's own shop items, so its balances change as they would for a player.
 */
#include "campaign/collecting.h"

#include "campaign/buttons.h"
#include "campaign/spending.h"
#include "core/popups/popup_manager.h"
#include "lobby/daily_reward_manager.h"
#include "lobby/gift_manager.h"
#include "lobby/menu_manager.h"
#include "lobby/mission_items.h"
#include "lobby/mission_manager_p.h"
#include "lobby/stage_info_manager.h"
#include "lobby/stage_rules.h"
#include "lobby/stage_select_items.h"
#include "player/game_data.h"
#include "player/pp_manager.h"
#include "shop/chest_opening.h"
#include "shop/chest_shop_item.h"
#include "shop/chest_shop_manager.h"
#include "shop/daily_shop_item.h"
#include "shop/daily_shop_manager_new.h"
#include "tables/daily_shop_table.h"

namespace velmora::campaign {
namespace {

void VisitDailyShop() {
    GameData& data = *GameData::instance;
    PopupManager::instance->ShowShopManager_Package(ShopTabType::DailyShop);
    DailyShopManager_New& shop = *DailyShopManager_New::instance;
    // The free refresh comes before the offers are read, so that the list below matches what the
    // shop now shows.
    if (PPManager::GetUserDailyShopRefreshFree()) shop.OnDailyShopRefreshButtonClick();

    const auto offers = DailyShopTable::instance->GetDailyShopInfoByDay(data.userInfo.DailyShopDay);
    const auto rows = shop.GetNode().GetAllInChildren<DailyShopItem>();
    // The table's offers and the window's items are paired by position, so both must keep the same
    // order.
    for (std::size_t row = 0; row < offers.size(); ++row) {
        const DailyShopInfo& offer = offers[row];
        // The balance is asked again for each offer, as the one before may have used up the gold.
        const bool isWanted = offer.PurchaseType == PurchaseType::Gold && IsInFrontDeck(offer.RewardValue) &&
                              data.CheckMoney(offer.PurchaseType, offer.Use);
        if (offer.PurchaseType == PurchaseType::None || isWanted) rows.at(row)->BuyDailyShopItem();
        // Keeps the shop itself, the bottom popup, and closes what the purchase opened.
        ClosePopups(1);
    }
    ClosePopups();
}

void ClaimStarRewards() {
    MenuManager::instance->ShowStageInfo();
    StageInfoManager& map = *StageInfoManager::instance;
    // Gives a chapter of the difficulty on show that still has a reward to claim, or 0 when there
    // is none, which ends the loop.
    const auto waiting = [&map] {
        return OtherChapterWithStarReward(GameData::instance->userInfo, 0, map.CurrDifficultyType());
    };
    while (const int chapter = waiting()) {
        if (map.CurrChapter == chapter) {
            // Claiming must take the chapter off the waiting list, since the loop asks again after
            // each step.
            PressEach<StarRewardItem>(map, "GetStarReward");
        } else {
            map.MoveChapter(map.CurrChapter < chapter ? MoveChapterType::Next : MoveChapterType::Prev);
        }
    }
    ClosePopups();
}

}  // namespace

void CollectDailies() {
    PopupManager::instance->ShowDailyRewardManager();
    PressEach<DailyRewardItem>(*DailyRewardManager::instance, "OnGetButtonClick");
    ClosePopups();
    VisitDailyShop();
}

void CollectRewards() {
    Press(*GiftManager::instance, "GetGift");
    MissionManager_P& missions = *MissionManager_P::instance;
    if (missions.missionTicker->ActiveSelf()) {
        PopupManager::instance->ShowMissionManager();
        // Each tab is opened before its rows are pressed, because PressEach reaches the rows on
        // show.
        Press(missions, "OnDailyMissionButtonClick");
        PressEach<DailyMissionItem_P>(missions, "GetDailyMissionReward");
        Press(missions, "OnAchieveButtonClick");
        PressEach<AchieveItem_P>(missions, "GetAchieveReward");
        ClosePopups();
    }
    ClaimStarRewards();
}

// With 1,000 gems, 500 to keep and a best chest at 300, one chest is bought: 1,000 reaches 800,
// the 700 left do not.
void OpenChests(int gemsToKeep) {
    const GameData& data = *GameData::instance;
    PopupManager::instance->ShowShopManager_Chest(ShopTabType::ChestShop);
    const auto chests = ChestShopManager::instance->GetNode().GetAllInChildren<ChestShopItem>();
    const auto open = [](ChestShopItem& chest) {
        chest.BuyChest();
        ClosePopups(1);
    };
    // Held chests of each kind are opened before gems are spent. They go through the same BuyChest
    // call as bought ones.
    for (const Ref<ChestShopItem>& chest : chests) {
        while (HeldChests(chest->ChestShopInfo) > 0) open(*chest);
    }
    // It saves up for the best chest.
    while (data.GetTotalCash() >= chests.back()->ChestShopInfo.Use + gemsToKeep) open(*chests.back());
    ClosePopups();
}

}  // namespace velmora::campaign
