/*
 * Shows the shop windows and related popups by passing the result of Open to the init method of
 * the component on the same node. The three shops for money, packages and chests play a click
 * before they open; the other methods here make no sound of their own, so a caller that wants one
 * has to play it.
 */
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "shop/popup_chest_box_desc.h"
#include "shop/publisher_popups_unused.h"
#include "shop/shop_window.h"
#include "shop/shops_unused.h"

namespace velmora {

void PopupManager::ShowShopManager_Money(ShopTabType type, CloseCallback callback) {
    PlayClick();
    shopManager_MoneyObj->Get<ShopManager_Money>()->InitShop(type, Open(shopManager_MoneyObj, std::move(callback)));
}

void PopupManager::ShowShopManager_Package(ShopTabType type, CloseCallback callback) {
    PlayClick();
    shopManager_PackageObj->Get<ShopManager_Package>()->InitShop(type,
                                                                 Open(shopManager_PackageObj, std::move(callback)));
}

void PopupManager::ShowShopManager_Chest(ShopTabType type, CloseCallback callback) {
    PlayClick();
    shopManager_ChestObj->Get<ShopManager_Chest>()->InitShop(type, Open(shopManager_ChestObj, std::move(callback)));
}

// Here the callback comes before the type, and Init likewise takes the result of Open first, the
// reverse of the shop methods.
void PopupManager::ShowpopupChestBoxDescObj(CloseCallback callback, ChestBoxInfoType type) {
    popupCestBoxDescObj->Get<PopupChestBoxDesc>()->Init(Open(popupCestBoxDescObj, std::move(callback)), type);
}

// Takes the same arguments as the three shops above but skips PlayClick.
void PopupManager::ShowShopManager(ShopTabType type, CloseCallback callback) {
    shopManagerObj->Get<ShopManager>()->InitShop(type, Open(shopManagerObj, std::move(callback)));
}

void PopupManager::ShowTarvnelMoreGames(CloseCallback callback) {
    tarvonelMoreGamesObj->Get<TarvnelMoreGames>()->Init(Open(tarvonelMoreGamesObj, std::move(callback)));
}

void PopupManager::ShowTarvonelCrossPromotion(CloseCallback callback) {
    // One handle serves both the lookup and Open, so both act on the same node.
    const Ref<Node> popup = tarvonelCrossPromotionObj;
    popup->Get<TarvonelCrossPromotion>()->Init(Open(popup, std::move(callback)));
}

void PopupManager::ShowMyWebView(CloseCallback callback) {
    myWebView->Get<MyWebView>()->Init(Open(myWebView, std::move(callback)));
}

}  // namespace velmora
