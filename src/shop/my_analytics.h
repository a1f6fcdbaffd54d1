// Reports the results of battles, and a start from the daily reminder, to the analytics service. An event is dropped
// until the service has said that it is ready, and while the network is unreachable.
#pragma once

#include <atomic>
#include <string>

#include "core/singleton.h"
#include "shop/spend_types.h"

namespace velmora {

struct StageInfo;
enum class PvPChannelId : int;

class MyAnalytics : public Singleton<MyAnalytics> {
public:
    void Init() { InitAnalyticsBackend(); }
    bool IsReady() const { return isReady; }

    void StageClear(const StageInfo& stage, bool isClear);
    void PvPClear(PvPChannelId channel, bool isWin);
    void LaunchWithLocalNotification(const std::string& kind);

    /// Every payment is reported here, but only the latest is remembered: none is sent.
    void SpendVirtualCurrency(CurrencySpendType type, ItemType paidWith, int amount) {
        _lastSpend = {type, paidWith, amount};
    }
    /// The same by a table id. One that names no CurrencySpendType is passed over.
    void SpendVirtualCurrency(std::string_view id, ItemType paidWith, int amount);

private:
    struct Spend {
        CurrencySpendType type;
        ItemType paidWith;
        int amount;
    };

    void InitAnalyticsBackend();
    void Send(std::string event, std::vector<std::pair<std::string, std::string>> parameters) const;

    std::atomic<bool> isReady = false;
    Spend _lastSpend{};
};

}  // namespace velmora
