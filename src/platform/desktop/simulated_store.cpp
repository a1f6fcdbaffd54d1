/*
 * Sells products through a presenter's yes-or-no choice and reports each outcome through the
 * listener by way of the answer queue. Initialize must come first, since it sets the listener and
 * the product list that BeginPurchase searches. An accepted purchase goes through Pay into the
 * state file, is reported, and waits there for ConfirmPurchase. Those left unconfirmed are
 * reported again at the next successful Initialize.
 */
#include "platform/desktop/simulated_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/text/format.h"

namespace velmora::platform {
namespace {

// {"sold": 3, "pending": {"<transaction id>": "<product id>"}}
constexpr std::string_view kStateFile = "store.json";

// Callers may rely on both keys being there with the right type, even if the file was absent or
// held something else under them.
nlohmann::ordered_json LoadState(const StandIn& standIn) {
    auto state = standIn.Load(kStateFile);
    if (!state["sold"].is_number_unsigned()) state["sold"] = 0U;
    if (!state["pending"].is_object()) state["pending"] = nlohmann::ordered_json::object();
    return state;
}

double PriceOf(const std::string& id, const Settings& settings) {
    // The first entry whose word occurs in the id wins: "gem=4.99" prices "gem_pack_2" at 4.99,
    // whatever its tier.
    for (const std::string& entry : Split(settings.Text("store.named_prices"), ',')) {
        const auto wordAndPrice = Split(entry, '=');
        if (wordAndPrice.size() == 2 && Contains(id, Trim(wordAndPrice[0]))) return ParseDouble(wordAndPrice[1]);
    }
    const auto tiers = Split(settings.Text("store.tier_prices"), ',');
    // The digits at the end of the id choose the tier, counted from 1: "coins_3" takes the third
    // price. An id without them takes the first, and a number beyond the list takes the last.
    const int tier = TryParseInt(id.substr(id.find_last_not_of("0123456789") + 1)).value_or(1);
    return ParseDouble(tiers[std::clamp(tier, 1, static_cast<int>(tiers.size())) - 1]);
}

}  // namespace

void SimulatedStore::Initialize(const std::vector<std::string>& productIds, StoreListener listener) {
    _listener = std::move(listener);
    if (_standIn.IsOffline("store")) {
        return _standIn.answers.Post(_listener.initializeFailed, StoreFailure::PurchasingUnavailable);
    }
    if (productIds.empty()) return _standIn.answers.Post(_listener.initializeFailed, StoreFailure::NoProductsAvailable);

    // Reached only once the checks have passed, so a failed call leaves the earlier products in
    // place, though the listener is already replaced.
    _products.clear();
    for (const std::string& id : productIds) {
        if (std::ranges::count(_products, id, &Product::id) == 0) _products.push_back(Describe(id));
    }
    _standIn.answers.Post(_listener.initialized);
    for (const Purchase& purchase : PendingPurchases()) _standIn.answers.Post(_listener.purchased, purchase);
}

void SimulatedStore::BeginPurchase(const std::string& productId) {
    const auto product = std::ranges::find(_products, productId, &Product::id);
    if (product == _products.end()) return Fail(productId, PurchaseFailure::ProductUnavailable);
    if (!_presenter || _standIn.IsOffline("store")) return Fail(productId, PurchaseFailure::PurchasingUnavailable);
    // An open question blocks purchases of every product, an unconfirmed purchase only those of
    // its own.
    if (_asking || std::ranges::count(PendingPurchases(), productId, &Purchase::productId) > 0) {
        return Fail(productId, PurchaseFailure::ExistingPurchasePending);
    }

    _asking = true;
    _standIn.answers.Post(_presenter, *product, _standIn.answers.Choice([this, productId](bool buy) {
        _asking = false;
        buy ? Pay(productId) : Fail(productId, PurchaseFailure::UserCancelled);
    }));
}

void SimulatedStore::ConfirmPurchase(const std::string& transactionId) {
    auto state = LoadState(_standIn);
    // An unknown or already confirmed id changes nothing and causes no write.
    if (state["pending"].erase(transactionId) > 0) _standIn.Keep(kStateFile, state);
}

Product SimulatedStore::Describe(const std::string& id) const {
    const double price = PriceOf(id, _standIn.settings);
    return {.id = id,
            .title = id,
            .description = "Simulated product",
            .currencyCode = "USD",
            .price = price,
            .priceText = Format("${0:f2}", price)};
}

std::vector<Purchase> SimulatedStore::PendingPurchases() const {
    // The state needs a name here, because items() refers into it for the whole loop.
    const auto state = LoadState(_standIn);
    std::vector<Purchase> purchases;
    for (const auto& [transactionId, productId] : state["pending"].items()) {
        if (productId.is_string()) purchases.push_back({productId.get<std::string>(), transactionId});
    }
    return purchases;
}

void SimulatedStore::Pay(const std::string& productId) {
    auto state = LoadState(_standIn);
    // With 3 sold, a purchase on 1 March 2026 at 09:00:00 becomes SIM-20260301090000-4.
    const auto number = state["sold"].get<std::uint64_t>() + 1;
    // The time keeps the id unique even if the count is lost with the file.
    const Purchase purchase{productId,
                            Format("SIM-{0}-{1}", _standIn.clock.UtcNow().ToString("yyyyMMddHHmmss"), number)};
    state["sold"] = number;
    state["pending"][purchase.transactionId] = productId;
    // The failure is asked about first, so a declined payment leaves the file and its count
    // untouched. Keeping the purchase before reporting it means that a kill in between does not
    // lose it.
    if (_standIn.Fails("purchase") || !_standIn.Keep(kStateFile, state)) {
        return Fail(productId, PurchaseFailure::PaymentDeclined);
    }
    _standIn.answers.Post(_listener.purchased, purchase);
}

void SimulatedStore::Fail(const std::string& productId, PurchaseFailure reason) {
    _standIn.answers.Post(_listener.purchaseFailed, productId, reason);
}

}  // namespace velmora::platform
