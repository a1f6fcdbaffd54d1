/*
 * Opens a chest without touching the screen: it checks that the chest can be paid for, draws a
 * hero for each grade ticket, adds the gold and then takes the held chest or the price. The result
 * carries what was drawn, for the caller to show.
 */
#include "shop/chest_opening.h"

#include <algorithm>

#include "engine/base/random.h"
#include "player/balance.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "shop/chest_kind.h"
#include "shop/shop_goods.h"

namespace velmora {

int HeldChests(const ChestShopInfo& chest) {
    const ChestKind* kind = FindChestKind(chest.ChestShopId);
    return kind ? GameData::instance->userInfo.HaveChestCnt.*kind->heldCount : 0;
}

std::optional<ChestOpening> OpenChest(const ChestShopInfo& chest) {
    GameData& player = *GameData::instance;
    ChestOpening opening;
    opening.usedHeldChest = HeldChests(chest) > 0;
    // This check comes before the draws, so a refusal leaves the player unchanged. A held chest
    // skips it.
    if (!opening.usedHeldChest && !player.CheckMoney(chest.PurchaseType, chest.Use)) return std::nullopt;

    for (const auto [type, copies] : chest.RewardList) {
        if (const int grade = TicketGrade(type)) {
            opening.heroes.push_back(CommonData::CreateCharByGrade_ChestBox(grade, copies));
            AddToBalance(opening.totalCopies, copies);
        }
    }

    // Both ends can be drawn. The range is shifted down by one so that its end cannot overflow.
    opening.gold = Random::Range(ScaledGold(chest.MinRewardGold) - 1, ScaledGold(chest.MaxRewardGold)) + 1;
    AddToBalance(player.userInfo.Gold, opening.gold);

    if (opening.usedHeldChest) {
        // The lookup cannot be null here, because HeldChests answers 0 for an unknown id.
        --(player.userInfo.HaveChestCnt.*FindChestKind(chest.ChestShopId)->heldCount);
    } else {
        player.UseMoney(chest.PurchaseType, chest.Use);
    }
    return opening;
}

}  // namespace velmora
