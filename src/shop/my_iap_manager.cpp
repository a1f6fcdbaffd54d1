/*
 * Starts the store with the listed products, looks up their prices and takes a purchase from the
 * request to the granted goods. LoadProductInfoFromServer and PurchaseProduct each leave a
 * callback behind, and the store's events answer it later. InitProducts has to come before the
 * load, which sends the ids collected so far. A reported purchase goes through GrantPurchase
 * whether or not the player is waiting for it, since the store may report one from an earlier run.
 */
#include "shop/my_iap_manager.h"

#include <algorithm>

#include "core/my_debug.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "platform/services.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "shop/purchase_grant.h"
#include "tables/cash_shop_table.h"
#include "tables/package_shop_table.h"

namespace velmora {
namespace {

/// In the order of platform::PurchaseFailure.
constexpr const char* kFailureNames[] = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                         "UserCancelled", "PaymentDeclined"};

// Empties the slot before calling, so each callback is answered at most once, and one that starts
// another load or purchase does not have its new callback wiped out. An empty slot is passed over.
void Answer(MyIAPManager::Callback& waiting, bool result) {
    if (const auto callback = std::exchange(waiting, nullptr)) callback(result);
}

void LogProductDefinitions(const std::vector<platform::Product>& products) {
    MyDebug::Log("Available items:");
    for (const platform::Product& product : products) {
        MyDebug::Log(Format("{0} - {1} - {2} - {3} - {4}", product.title, product.description, product.currencyCode,
                            product.price, product.priceText));
        MyDebug::Log(Format("id: {0}\nstore-specific id: {0}\ntype: Consumable\nenabled: enabled\n", product.id));
    }
}

}  // namespace

VELMORA_COMPONENT(MyIAPManager);

std::vector<IAPProductItem> ShopProducts() {
    std::vector<IAPProductItem> products;
    for (const CashShopInfo& pack : CashShopTable::instance->cashShopList) {
        products.push_back({pack.GoogleStoreId, pack.CashShopId});
    }
    for (const PackageShopInfo& package : PackageShopTable::instance->packageShopList) {
        products.push_back({package.GoogleStoreId, package.PackageShopId});
    }
    return products;
}

void MyIAPManager::InitProducts(const std::vector<IAPProductItem>& products) {
    _iapProductItemList.insert(_iapProductItemList.end(), products.begin(), products.end());
}

void MyIAPManager::LoadProductInfoFromServer(Callback callback) {
    // Stored before the store is started, so that an event raised inside Initialize already finds
    // it.
    _callbackLoadProductInfoFromServer = std::move(callback);
    std::vector<std::string> ids;
    for (const IAPProductItem& item : _iapProductItemList) ids.push_back(item.id);

    const Ref self(this);
    try {
        platform::Current().store.Initialize(
            ids, {
                     .initialized = [self] { self->OnInitialized(); },
                     .initializeFailed = [self](auto reason) { self->OnInitializeFailed(reason); },
                     .purchased = [self](const auto& purchase) { self->ProcessPurchase(purchase); },
                     .purchaseFailed = [self](const auto& id, auto reason) { self->OnPurchaseFailed(id, reason); },
                 });
    } catch (const std::exception& error) {
        // An exception counts as a failed load; without the answer, OpenShop would leave its
        // loading screen up.
        MyDebug::LogError(error.what());
        Answer(_callbackLoadProductInfoFromServer, false);
    }
}

std::string MyIAPManager::GetLocalizedPriceString(const std::string& productId) const {
    const platform::Product* product = FindProduct(productId);
    return product ? product->priceText : Tr("UIShop/SHOP_BTN_Buy");
}

std::vector<platform::Product> MyIAPManager::GetProductList() const {
    return _isReady ? platform::Current().store.Products() : std::vector<platform::Product>();
}

void MyIAPManager::PurchaseProduct(const std::string& productId, Callback callback) {
    if (_IsPurchaseInProgress || !FindProduct(productId)) return Answer(callback, false);
    // The callback, the id and the flag are in place before the store is called, because its
    // answer needs all three. The flag also turns away a second request until EndPurchase clears
    // it.
    _callbackPurchaseProduct = std::move(callback);
    _requestedProductId = productId;
    _IsPurchaseInProgress = true;
    platform::Current().store.BeginPurchase(productId);
}

// Null before the store is ready and for an id that it does not list. The callers here read the
// product at once and do not keep the pointer.
const platform::Product* MyIAPManager::FindProduct(const std::string& productId) const {
    if (!_isReady) return nullptr;
    const std::vector<platform::Product>& products = platform::Current().store.Products();
    const auto found = std::ranges::find(products, productId, &platform::Product::id);
    return found == products.end() ? nullptr : &*found;
}

void MyIAPManager::OnInitialized() {
    // Set first: GetProductList returns an empty list until then, and whoever is answered below
    // may ask for prices at once.
    _isReady = true;
    LogProductDefinitions(GetProductList());
    Answer(_callbackLoadProductInfoFromServer, true);
}

void MyIAPManager::OnInitializeFailed(platform::StoreFailure reason) {
    using enum platform::StoreFailure;
    MyDebug::Log("Billing failed to initialize!");
    switch (reason) {
        case PurchasingUnavailable: MyDebug::Log("Billing disabled!"); break;
        case NoProductsAvailable: MyDebug::Log("No products available for purchase!"); break;
        case AppNotKnown: MyDebug::LogError("Is your App correctly uploaded on the relevant publisher console?"); break;
    }
    Answer(_callbackLoadProductInfoFromServer, false);
}

void MyIAPManager::OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason) {
    MyDebug::Log("Purchase failed: " + productId);
    // The reason is used as an index, so a new PurchaseFailure needs its name at the same place in
    // kFailureNames.
    MyDebug::Log(kFailureNames[static_cast<int>(reason)]);
    EndPurchase(false);
}

void MyIAPManager::OnDeferred(const platform::Product& product) {
    MyDebug::Log("Purchase deferred: " + product.id);
}

void MyIAPManager::ProcessPurchase(const platform::Purchase& purchase) {
    MyDebug::Log("Purchase OK: " + purchase.productId);
    MyDebug::Log("ProcessPurchase transactionID: " + purchase.transactionId);
    StartRoutine(GrantPurchase(purchase));
}

// Takes the purchase by value, because the routine goes on after the event that delivered the
// reference has returned.
Routine MyIAPManager::GrantPurchase(platform::Purchase purchase) {
    co_await NextFrame();
    // A restart unloads the player for a while.
    co_await Until([] { return PopupManager::instance && GameData::instance && GameData::instance->isReady; });

    const Delivery delivery = DeliverPurchase(purchase);
    // Thanks, sound and save belong to a fresh grant; any other delivery skips them and can still
    // end the purchase below.
    if (delivery == Delivery::Granted) {
        MoneyManager::instance->UpdateMoney();
        PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, Tr("UIShop/MS_SHOP_IAP_Success"));
        PlayReward();
        CommonData::AutoSave();
    }

    // One left over from an earlier run does not end the purchase that the player is waiting for.
    if (_IsPurchaseInProgress && purchase.productId != _requestedProductId) co_return;
    PopupManager::instance->HideLoading();
    // An unknown product is the one outcome that answers false. With nobody waiting, the empty
    // callback makes this harmless.
    EndPurchase(delivery != Delivery::UnknownProduct);
}

// The flag is cleared before the answer, so the callback can begin the next purchase straight
// away.
void MyIAPManager::EndPurchase(bool isGranted) {
    _IsPurchaseInProgress = false;
    Answer(_callbackPurchaseProduct, isGranted);
}

}  // namespace velmora
