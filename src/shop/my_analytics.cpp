/*
 * Turns game results into named events with text parameters and hands them to the analytics
 * service through Send. The answer to the dependency check sets isReady, the flag that Send tests
 * first; an event that comes too early is not kept for later.
 */
#include "shop/my_analytics.h"

#include "core/my_debug.h"
#include "engine/text/format.h"
#include "platform/services.h"
#include "tables/rows/pvp_info.h"
#include "tables/rows/stage_info.h"

namespace velmora {

void MyAnalytics::InitAnalyticsBackend() {
    if (isReady) return;
    platform::Current().analytics.CheckDependencies([self = Ref(this)](bool isAvailable) {
        self->isReady = isAvailable;
        if (!isAvailable) MyDebug::LogError("The analytics service is unavailable");
    });
}

void MyAnalytics::StageClear(const StageInfo& stage, bool isClear) {
    // Chapter 3 with ChapterStageNum 7 gives the difficulty's name followed by "3-7".
    const std::string name =
        Format("{0} {1}-{2}", EnumName(stage.DifficultyType), stage.Chapter, stage.ChapterStageNum);
    Send("stage_clear_result", {{"stage_num", name}, {"clear_result", isClear ? "clear" : "fail"}});
}

void MyAnalytics::PvPClear(PvPChannelId channel, bool isWin) {
    if (channel == PvPChannelId::None) return;
    Send("pvp_battle_result", {{"pvp_channel", EnumName(channel)}, {"win_result", isWin ? "win" : "lose"}});
}

void MyAnalytics::LaunchWithLocalNotification(const std::string& kind) {
    Send("local_noti_open", {{"local_noti_type", kind}});
}

// The id has to match the name of an enumerator, so a new table row is passed over until
// CurrencySpendType has its name.
void MyAnalytics::SpendVirtualCurrency(std::string_view id, ItemType paidWith, int amount) {
    if (const auto type = TryParseEnum<CurrencySpendType>(id)) SpendVirtualCurrency(*type, paidWith, amount);
}

void MyAnalytics::Send(std::string event, platform::Analytics::Parameters parameters) const {
    if (!isReady) return;
    // The network is tested when the posted task runs, not when the event is reported.
    World::Post([event = std::move(event), parameters = std::move(parameters)] {
        if (platform::Current().device.IsNetworkReachable()) platform::Current().analytics.LogEvent(event, parameters);
    });
}

}  // namespace velmora
