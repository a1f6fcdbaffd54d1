// In-app purchases of consumable products. A purchase that the store has accepted stays pending, and is reported again
// after every initialisation, until the game confirms it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora::platform {

struct Product {
    std::string id;
    std::string title;
    std::string description;
    std::string currencyCode;
    double price = 0;
    std::string priceText;  ///< "$4.99"
};

struct Purchase {
    std::string productId;
    std::string transactionId;
};

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined
};

struct StoreListener {
    std::function<void()> initialized;
    std::function<void(StoreFailure)> initializeFailed;
    std::function<void(const Purchase&)> purchased;
    std::function<void(const std::string& productId, PurchaseFailure)> purchaseFailed;
};

class Store {
public:
    /// Shows the product and calls `decide` with the player's choice. Dropping `decide` uncalled counts as cancelling.
    using Presenter = std::function<void(const Product& product, std::function<void(bool buy)> decide)>;

    virtual ~Store() = default;

    /// The listener replaces any earlier one. An id that is given twice is listed once.
    virtual void Initialize(const std::vector<std::string>& productIds, StoreListener listener) = 0;
    virtual const std::vector<Product>& Products() const = 0;

    /// Answered by the listener's `purchased` or `purchaseFailed`.
    virtual void BeginPurchase(const std::string& productId) = 0;
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;

    /// A simulated store asks the player through this; without one, purchasing is unavailable.
    virtual void SetPresenter(Presenter presenter) = 0;
};

}  // namespace velmora::platform
