/*
 * Lets an admin popup download tables into the running game, and defines further members of the
 * permission popup, the chat, server and account managers. A table button starts
 * StartDownloadTable with a settings key and the table to fill; the routine waits behind the
 * loading blocker and passes the response to ReplaceTable, which updates the table or throws. Such
 * a failure ends in a log line and an error box.
 */
#include "online/online_unused.h"

#include "core/my_debug.h"
#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "online/my_auth_manager.h"
#include "online/my_cloud_save_manager.h"
#include "online/my_server_db.h"
#include "platform/services.h"
#include "player/game_data.h"
#include "tables/char_table.h"
#include "tables/file/table_file.h"
#include "tables/pvp_channel_table.h"
#include "tables/skill_table.h"
#include "tables/stage_table.h"
#include "tables/wave_table.h"

namespace velmora {
namespace {

/// Throws, and leaves the table as it was, unless the download holds good rows.
void ReplaceTable(TableBase* table, const platform::HttpResponse& response, int linesToSkip) {
    if (!response.Ok()) throw Error(response.error);
    // The lab buff button passes null for its table, so even a successful download of it ends here
    // and shows the error box.
    if (!table) throw Error("this table cannot be replaced");
    // Line ends are unified first because GetContentsOnly splits at "\n" alone; otherwise a "\r"
    // would stay at the end of each line.
    const std::string contents = PopupAdmin::GetContentsOnly(ReplaceAll(response.body, "\r\n", "\n"), linesToSkip);
    const std::string_view text = TableTextOfSource(contents);
    // Text without a line break is a single line at most. It is refused before UpdateTable is
    // called, so the rows in use stay.
    if (!Contains(text, "\n")) throw Error("no rows");
    table->UpdateTable(text);
}

}  // namespace

VELMORA_COMPONENT(PopupAdmin, OnUpdateCharTableButtonClick, OnUpdateSkillTableButtonClick,
                  OnUpdateStageTableButtonClick, OnUpdateWaveTableButtonClick, OnUpdateLabBuffTableButtonClick,
                  OnCashCheckButtonClick, OnCloseButtonClick);
VELMORA_COMPONENT(PopupAndroidPermission, OnAgreeButtonClick);

void PopupAdmin::OnUpdateCharTableButtonClick() {
    StartRoutine(StartDownloadTable("admin.char_table", &*CharTable::instance));
}

void PopupAdmin::OnUpdateSkillTableButtonClick() {
    StartRoutine(StartDownloadTable("admin.skill_table", &*SkillTable::instance));
}

void PopupAdmin::OnUpdateStageTableButtonClick() {
    StartRoutine(StartDownloadTable("admin.stage_table", &*StageTable::instance));
}

void PopupAdmin::OnUpdateWaveTableButtonClick() {
    StartRoutine(StartDownloadTable("admin.wave_table", &*WaveTable::instance));
}

void PopupAdmin::OnUpdateLabBuffTableButtonClick() {
    StartRoutine(StartDownloadTable("admin.lab_buff_table", nullptr));
}

// The tables outlive the main scene, and so this routine.
Routine PopupAdmin::StartDownloadTable(std::string linkSetting, TableBase* table, int linesToSkip) {
    constexpr int kTimeoutSeconds = 4;
    PopupManager::instance->ShowLoading();
    // The request's lambda and this routine share ownership of the answer, so a reply that comes
    // after the routine was stopped still has somewhere to go.
    const auto response = std::make_shared<std::optional<platform::HttpResponse>>();
    platform::Current().http.Get(platform::Current().settings.Text(linkSetting), kTimeoutSeconds,
                                 [response](const platform::HttpResponse& answer) { *response = answer; });
    co_await Until([response] { return response->has_value(); });
    // The blocker comes down before the response is examined, so a throw from ReplaceTable cannot
    // leave it up.
    PopupManager::instance->HideLoading();
    try {
        ReplaceTable(table, **response, linesToSkip);
        SimpleNotice::instance->AddNotice("Complete", NoticeTickerType::RewardGet);
    } catch (const std::exception& error) {
        MyDebug::LogError(std::string("download error - ") + error.what());
        PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Error, "실패!");
    }
}

std::string PopupAdmin::GetContentsOnly(std::string_view text, int linesToSkip) {
    const std::vector<std::string> lines = Split(text, '\n');
    std::string contents;
    // With linesToSkip at 1, the lines "a", "b", "*****" and "c" give "b\nc": the first is
    // skipped, and the one with the asterisks is dropped. Skipping at least as many lines as there
    // are gives an empty string; linesToSkip must not be negative.
    for (int i = linesToSkip; i < std::ssize(lines); ++i) {
        if (!Contains(lines[i], "*****")) contents += (i == linesToSkip ? "" : "\n") + lines[i];
    }
    return contents;
}

void PopupAdmin::OnCashCheckButtonClick() {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    SimpleNotice::instance->AddNotice(Format("Cash = {0}, FreeCash {1}", profile.Cash, profile.FreeCash));
}

void PopupAndroidPermission::Init(CloseCallback callback) {
    // The callback is stored before the popup is shown, so it is in place by the time a button can
    // be pressed.
    callbackFunc = std::move(callback);
    SetActive(true);
}

void MyChatManager::OnStringReceived(std::string_view message) {
    // Once set, the flag stays set: a later message without the word does not clear it.
    _isSubscribed = _isSubscribed || Contains(message, "connected");
}

// The channel's number is taken for a place in the list, so each range is that of the next channel up.
void MyServerDB::GetChannelTeamPowerStartAndEnd(PvPChannelId channel, int& start, int& end) {
    constexpr int kLastPlace = 5;
    const std::vector<PvPChannelInfo>& rows = PvPChannelTable::instance->pvpChannelList;
    const int place = static_cast<int>(channel);
    // Place 2, with rows 2 and 3 at powers 1000 and 5000, gives 1000 to 4999. Places below 1 or
    // from 5 up all take row 5 as the start and have no upper limit. The table needs at least six
    // rows for that, or at() throws.
    const bool isBounded = place >= 1 && place < kLastPlace;
    start = rows.at(isBounded ? place : kLastPlace).Power;
    end = isBounded ? rows.at(place + 1).Power - 1 : std::numeric_limits<int>::max();
}

void MyAuthManager::GetPvPTopRankList(RankListCallback callback) {
    constexpr int kTopCount = 25;
    if (!IsAuthenticated()) return callback(std::nullopt);
    const platform::Services& services = platform::Current();
    services.leaderboards.LoadTopScores(services.settings.Text("leaderboards.pvp"), kTopCount, [callback](auto& board) {
        // A failed load and an empty board are answered alike, so a caller that receives a list
        // can count on at least one entry.
        if (!board || board->entries.empty()) return callback(std::nullopt);
        std::vector<PlatformPvPInfo> ranks;
        for (const platform::LeaderboardEntry& entry : board->entries) {
            ranks.push_back({entry.playerId, entry.playerName, entry.rank, static_cast<int>(entry.score)});
        }
        callback(ranks);
    });
}

void MyAuthManager::OnSaveToCloudButtonClick() {
    MyCloudSaveManager::instance->SaveToCloud("======= Game Data =======", [](bool) {});
}

void MyAuthManager::OnLoadFromCloudButtonClick() {
    MyCloudSaveManager::instance->LoadFromCloud([](const std::optional<std::string>& text) {
        // Only a failure leaves a trace; text that was read is dropped and the game's state does
        // not change.
        if (!text) MyDebug::LogError("> OnLoadFromCloudButtonClick LoadFromCloud failed!");
    });
}

}  // namespace velmora
