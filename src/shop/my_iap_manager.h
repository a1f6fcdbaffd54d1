// The game's side of the platform's store: its products, their prices, and one purchase at a time.
//
// A purchase is granted exactly once, wherever the game is stopped. Its goods and its transaction id are saved in one
// commit, and only then is it confirmed; until then the store reports it again at every start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/instance.h"
#include "platform/store.h"

namespace velmora {

/// Every product is a consumable.
struct IAPProductItem {
    std::string id;      ///< The store's.
    std::string shopId;  ///< The table row's own.
};

/// The gem packs and then the packages, in table order.
std::vector<IAPProductItem> ShopProducts();

class MyIAPManager : public Persistent<MyIAPManager> {
public:
    using Callback = std::function<void(bool)>;

    bool IsReady() const { return _isReady; }
    bool IsPurchaseInProgress() const { return _IsPurchaseInProgress; }

    /// Adds to the products that the store is started with.
    void InitProducts(const std::vector<IAPProductItem>& products);
    /// Starts the store, and answers whether that worked. Only the latest caller is answered.
    void LoadProductInfoFromServer(Callback callback);

    /// "BUY" while the store is not ready, and for a product that it does not list.
    std::string GetLocalizedPriceString(const std::string& productId) const;
    std::vector<platform::Product> GetProductList() const;

    /// Answers true once the goods are granted. During another purchase, and for a product that the store does not
    /// list, it answers false inside the call.
    void PurchaseProduct(const std::string& productId, Callback callback);
    /// For a store that lets a purchase wait for someone's approval. The simulated one does not.
    static void OnDeferred(const platform::Product& product);

private:
    const platform::Product* FindProduct(const std::string& productId) const;
    void OnInitialized();
    void OnInitializeFailed(platform::StoreFailure reason);
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason);
    void ProcessPurchase(const platform::Purchase& purchase);
    Routine GrantPurchase(platform::Purchase purchase);
    void EndPurchase(bool isGranted);

    std::vector<IAPProductItem> _iapProductItemList;
    Callback _callbackLoadProductInfoFromServer, _callbackPurchaseProduct;
    std::string _requestedProductId;
    bool _isReady = false;
    bool _IsPurchaseInProgress = false;
};

}  // namespace velmora
