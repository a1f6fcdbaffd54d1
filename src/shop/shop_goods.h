// How the goods of the gem, gold and package shops are pictured, and the steps that purchases share.
#pragma once

#include <functional>
#include <string>

#include "tables/rows/shop_info.h"

namespace velmora {

struct Reward;

struct GoodsLook {
    std::string name;
    std::string picture;
    int cardTier = 1;
};

/// An id that has no picture of its own gets a general one.
GoodsLook LookOf(const CashShopInfo& pack);
GoodsLook LookOf(const GoldShopInfo& offer);
GoodsLook LookOf(const PackageShopInfo& package);

/// A table's gold at the player's present gold scale.
int ScaledGold(int tableGold);
/// "(1000+100)" for a total that includes a bonus; empty without one.
std::string BonusText(int total, int bonus);

/// The ticker lines of a purchase: the gems spent, if any, and then the goods.
void AnnouncePurchase(const ShopTerms& terms, const Reward& goods);
/// Blocks the screen until the store has answered, and tells the player if nothing was bought.
void BuyFromStore(const std::string& productId, std::function<void()> onBought = {});

}  // namespace velmora
