/*
 * Works out the name, picture and card tier of the goods on sale, and runs the steps that follow a
 * purchase. Gem and gold packs take their look from the number in their id, packages from a small
 * table. BuyFromStore brackets the store's answer with the loading screen, and the caller's own
 * work runs only after a success.
 */
#include "shop/shop_goods.h"

#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "lobby/rewards.h"
#include "lobby/setting_manager.h"
#include "shop/my_iap_manager.h"

namespace velmora {
namespace {

constexpr int kPackSizes = 6;
constexpr float kSecondLineDelay = 0.3f;

struct PackagePicture {
    std::string_view id;
    const char* sprite;
    int cardTier;
};

constexpr PackagePicture kPackagePictures[] = {
    {"normal_monster_package", "shop_packagebox_01", 2},
    {"rare_monster_package", "shop_packagebox_02", 3},
    {"epic_monster_package", "shop_packagebox_03", 5},
    {"legend_monster_package", "shop_packagebox_04", 6},
};

/// "Cash1" to "Cash6", or "Gold1" to "Gold6", grow from the smallest picture to the largest.
GoodsLook PackLook(const std::string& id, int amount, std::string_view idStem, std::string_view spriteStem) {
    // Counts down from the largest size until the id fits: "Gold4" stops at 4 and gives
    // "shop_gold_04" and card tier 4. An id that fits none ends at 1, the smallest picture.
    int size = kPackSizes;
    while (size > 1 && id != Format("{0}{1}", idStem, size)) --size;
    return {Tr("ShopName/" + id, amount), Format("{0}_0{1}", spriteStem, size), size};
}

}  // namespace

GoodsLook LookOf(const CashShopInfo& pack) {
    return PackLook(pack.CashShopId, pack.RewardValue, "Cash", "shop_gem");
}

GoodsLook LookOf(const GoldShopInfo& offer) {
    return PackLook(offer.GoldShopId, ScaledGold(offer.RewardValue), "Gold", "shop_gold");
}

GoodsLook LookOf(const PackageShopInfo& package) {
    const std::string name = Tr("ShopName/" + package.PackageShopId);
    for (const auto& [id, sprite, cardTier] : kPackagePictures) {
        if (id == package.PackageShopId) return {name, sprite, cardTier};
    }
    // The card tier is left at its default of 1.
    return {name, "shop_packagebox_05"};
}

int ScaledGold(int tableGold) {
    // Goes through WithGoldScale as a gold reward, so a displayed amount follows the same rule as
    // a reward scaled there.
    return WithGoldScale({RewardType::Gold, tableGold, {}}).amount;
}

std::string BonusText(int total, int bonus) {
    // The bonus is already part of the total, so it is taken off for the first number: 550 with a
    // bonus of 50 reads "(500+50)". A bonus below 1 gives no text.
    return bonus >= 1 ? Format("({0}+{1})", total - bonus, bonus) : "";
}

void AnnouncePurchase(const ShopTerms& terms, const Reward& goods) {
    if (terms.PurchaseType != PurchaseType::Cash) return AnnounceReward(goods);
    SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::CashUse, std::to_string(terms.Use));
    // The delay lets the line about the spent gems come first. Purchases not paid in gems have
    // just the one line, without delay.
    AnnounceReward(goods, kSecondLineDelay);
}

void BuyFromStore(const std::string& productId, std::function<void()> onBought) {
    const Ref<PopupManager> hub = PopupManager::instance;
    hub->ShowLoading();
    MyIAPManager::instance->PurchaseProduct(productId, [hub, onBought = std::move(onBought)](bool isBought) {
        // The store may answer after the popup manager is gone; then nothing more is done, and
        // onBought is not called.
        if (!hub) return;
        hub->HideLoading();
        // The same message is shown for whatever reason the purchase did not go through.
        if (!isBought)
            return PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, Tr("UIShop/MS_SHOP_IAP_UserCancel"));
        if (onBought) onBought();
        if (SettingManager::instance) SettingManager::instance->UpdateBackupDateLabel();
    });
}

}  // namespace velmora
