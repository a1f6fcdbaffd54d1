// Reports the results of battles to the analytics service.
#pragma once

#include "core/singleton.h"

namespace velmora {

struct StageInfo;
enum class PvPChannelId : int;

class MyAnalytics : public Singleton<MyAnalytics> {
public:
    void StageClear(const StageInfo& stage, bool isClear);
    void PvPClear(PvPChannelId channel, bool isWin);
};

}  // namespace velmora
