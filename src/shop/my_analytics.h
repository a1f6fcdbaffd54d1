// Reports the results of battles, and a start from the daily reminder, to the analytics service. An event is dropped
// until the service has said that it is ready, and while the network is unreachable.
#pragma once

#include <string>

#include "core/singleton.h"

namespace velmora {

struct StageInfo;
enum class PvPChannelId : int;

class MyAnalytics : public Singleton<MyAnalytics> {
public:
    void Init();
    bool IsReady() const { return isReady; }

    void StageClear(const StageInfo& stage, bool isClear);
    void PvPClear(PvPChannelId channel, bool isWin);
    void LaunchWithLocalNotification(const std::string& kind);

private:
    void Send(std::string event, std::vector<std::pair<std::string, std::string>> parameters) const;

    bool isReady = false;
};

}  // namespace velmora
