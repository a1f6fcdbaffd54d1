// A store in which no money moves. Accepted purchases are written to store.json before they are reported, and stay
// there until they are confirmed.
#pragma once

#include "platform/desktop/stand_in.h"
#include "platform/store.h"

namespace velmora::platform {

class SimulatedStore final : public Store {
public:
    explicit SimulatedStore(const StandIn& standIn) : _standIn(standIn) {}

    void Initialize(const std::vector<std::string>& productIds, StoreListener listener) override;
    const std::vector<Product>& Products() const override { return _products; }
    void BeginPurchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override;
    void SetPresenter(Presenter presenter) override { _presenter = std::move(presenter); }

private:
    Product Describe(const std::string& id) const;
    std::vector<Purchase> PendingPurchases() const;
    void Pay(const std::string& productId);
    void Fail(const std::string& productId, PurchaseFailure reason);

    StandIn _standIn;
    StoreListener _listener;
    Presenter _presenter;
    std::vector<Product> _products;
    bool _asking = false;
};

}  // namespace velmora::platform
