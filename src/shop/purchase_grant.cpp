/*
 * Finds the table row for a purchased product, adds its goods to the profile, and saves them
 * together with the transaction id before telling the store that the purchase is done. The stored
 * ids keep a purchase that is reported again from being granted twice. The order of grant, save
 * and confirm must stay: confirming first could lose a paid purchase if the save then failed.
 */
#include "shop/purchase_grant.h"

#include <algorithm>

#include "core/my_debug.h"
#include "platform/services.h"
#include "player/balance.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/pp_manager.h"
#include "shop/my_analytics.h"
#include "tables/cash_shop_table.h"
#include "tables/package_shop_table.h"

namespace velmora {
namespace {

template <class Row>
const Row* FindSoldAs(const std::vector<Row>& rows, const std::string& productId) {
    const auto found = std::ranges::find(rows, productId, &Row::GoogleStoreId);
    return found == rows.end() ? nullptr : &*found;
}

/// False when no row has the product. The tables keep each product id to the table that its spelling names.
bool GrantGoods(const std::string& productId) {
    if (IsPackageProduct(productId)) {
        const PackageShopInfo* package = FindSoldAs(PackageShopTable::instance->packageShopList, productId);
        if (!package) return false;
        PackageShopTable::GetPackgeShopReward(*package);
        MyAnalytics::Instance()->SpendVirtualCurrency(package->PackageShopId, ItemType::IAP, package->Use);
    } else {
        const CashShopInfo* pack = FindSoldAs(CashShopTable::instance->cashShopList, productId);
        if (!pack) return false;
        AddToBalance(GameData::instance->userInfo.Cash, pack->RewardValue);
        MyAnalytics::Instance()->SpendVirtualCurrency(pack->CashShopId, ItemType::IAP, pack->Use);
    }
    return true;
}

}  // namespace

Delivery DeliverPurchase(const platform::Purchase& purchase) {
    std::vector<std::string> granted = PPManager::GetGrantedTransactions();
    const bool isNew = std::ranges::count(granted, purchase.transactionId) == 0;
    if (isNew) {
        if (!GrantGoods(purchase.productId)) {
            MyDebug::LogError("No shop row has the purchased product " + purchase.productId);
            // Leaves before the id is noted, so a later report of the same transaction is tried
            // afresh.
            return Delivery::UnknownProduct;
        }
        granted.push_back(purchase.transactionId);
    }

    // Saved for a repeated report too: the id may be known only in memory, after a save that failed.
    const bool isSaved = CommonData::SaveUserInfoWith([&granted] { PPManager::SetGrantedTransactions(granted); });
    // After a failed save the store is not told, so the purchase stays unconfirmed. The result
    // doesn't show this: a new purchase still returns Granted.
    if (isSaved) {
        MyDebug::Log("Confirming purchase of " + purchase.productId);
        platform::Current().store.ConfirmPurchase(purchase.transactionId);
    }
    return isNew ? Delivery::Granted : Delivery::GrantedBefore;
}

}  // namespace velmora
