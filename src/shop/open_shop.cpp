/*
 * Picks the window for a shop tab and, when online, gives a store that is not ready a chance to
 * start first. Offline the window opens at once.
 */
#include "shop/open_shop.h"

#include "core/popups/popup_manager.h"
#include "lobby/lobby_actions.h"
#include "lobby/menu_manager.h"
#include "shop/my_iap_manager.h"

namespace velmora {
namespace {

void ShowWindow(PopupManager& hub, ShopTabType tab) {
    switch (tab) {
        case ShopTabType::PackageShop:
        case ShopTabType::DailyShop: return hub.ShowShopManager_Package(tab);
        case ShopTabType::ChestShop: return hub.ShowShopManager_Chest(tab);
        case ShopTabType::CashShop:
        case ShopTabType::GoldShop: return hub.ShowShopManager_Money(tab);
    }
}

}  // namespace

void OpenShop(ShopTabType tab) {
    const Ref<PopupManager> hub = PopupManager::instance;
    if (!IsOnline() || MyIAPManager::instance->IsReady()) {
        return ShowWindow(*hub, tab);
    }
    hub->ShowLoading();
    // The result is ignored: after a failed load the window still opens, with the plain buy text
    // for prices. The hub may have gone in the meantime.
    MyIAPManager::instance->LoadProductInfoFromServer([hub, tab](bool) {
        if (!hub) return;
        hub->HideLoading();
        ShowWindow(*hub, tab);
    });
}

void MenuManager::InitIAP() {
    // Done offline too, so that a later OpenShop has products to start the store with.
    MyIAPManager::instance->InitProducts(ShopProducts());
    if (IsOnline()) MyIAPManager::instance->LoadProductInfoFromServer({});
}

}  // namespace velmora
