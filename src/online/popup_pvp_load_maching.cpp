/*
 * Searches for an opponent while a bar runs down, then opens the match preview or reports that
 * nobody was found. Two routines run side by side: the server lookup stores an accepted opponent
 * and raises IsFindPvPEnemy, and RunBar watches that flag to decide when to stop. A failed lookup
 * ends the search at once, without waiting for the bar. An opponent found earlier for the same
 * channel skips both routines.
 */
#include "online/popup_pvp_load_maching.h"

#include "app/game_master.h"
#include "battle/flow/battle_manager.h"
#include "core/list_helper.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/widget_tween.h"
#include "lobby/menu_manager.h"
#include "online/my_server_db.h"
#include "online/pvp_rules.h"
#include "online/pvp_widgets.h"
#include "player/game_data.h"
#include "player/pp_manager.h"

namespace velmora {
namespace {

// Bar lengths per second: the full bar lasts about 3.3 seconds, and the half that is always shown
// about 1.7.
constexpr float kBarSpeed = 0.3f;
/// However quick the server is, the search is shown until the bar is down to here.
constexpr float kEarliestAnnouncement = 0.5f;
constexpr float kAnnouncementSeconds = 1.5f;
constexpr float kFlagSeconds = 0.1f;
constexpr char kUnknownName[] = "???";
constexpr std::array kShuffledCountries{"NL", "NZ", "KR", "DK", "DE", "RU", "MY", "MX", "US", "VN", "BE",
                                        "BR", "SA", "SE", "CH", "ES", "SG", "AE", "GB", "AU", "IT", "ID",
                                        "JP", "CN", "CA", "TW", "TR", "TH", "PT", "FR", "PH", "HK"};

// Outside the lobby this does nothing, so a search started after a battle does not bring up the
// channels.
void ReopenChannelsInLobby() {
    if (MenuManager::instance->IsMenu) PopupManager::instance->ShowPopupPvPChannel();
}

}  // namespace

VELMORA_COMPONENT(PopupPvpLoadMaching, loadingBar, myInfo, otherInfo, glowSprite, channelSprite, titleLabel,
                  statusLabel, descLabel, OnCloseButtonClick, OnCloseButtonClickEx);

void PopupPvpLoadMaching::Init(bool /*isReMach*/, CloseCallback callback) {
    const PvPChannelId channel = GameData::instance->CurrPvPChannelId;
    BeginPopup(std::move(callback));
    // Ends what an earlier search may have left running, before the flag that RunBar reads is
    // reset.
    StopAllRoutines();
    IsFindPvPEnemy = false;
    titleLabel->SetText(MatchTitle(channel));
    statusLabel->SetTextKey("UIEtc/PvP_Matching_Waiting");
    descLabel->SetTextKey(channel == PvPChannelId::Challenge ? "UIEtc/PvP_Matching_Desc2" : "UIEtc/PvP_Matching_Desc");
    ShowChannelBadge(*channelSprite, channel);
    myInfo->ShowPlayer();
    glowSprite->SetActive(false);

    const std::optional<PvPUserInfo> cached = PPManager::GetPvPOtherUser(channel);
    // The stored opponent is turned back into a server record so that it passes the same
    // acceptance test as a fresh one. If it fails, it is deleted below and a normal search
    // follows.
    if (cached && TakeOpponent(MyServerDB::ConvertPvPUserInfoToDB(*cached))) return OpenPreview();
    PPManager::DeletePvPOtherUser(channel);
    StartRoutine(RunBar());
    StartRoutine(MyServerDB::Instance()->StartGetPvPOpponentUserInfo(
        channel, [this](const auto& record) { OnLookupReply(record); }));
}

void PopupPvpLoadMaching::OnCloseButtonClickEx() {
    OnCloseButtonClick();
    ReopenChannelsInLobby();
}

bool PopupPvpLoadMaching::TakeOpponent(const ServerUserInfo_DB& record) {
    std::optional<PvPUserInfo> opponent = AcceptOpponent(record);
    if (!opponent) return false;
    BattleManager::instance->otherPvPUserInfo = std::make_shared<PvPUserInfo>(std::move(*opponent));
    GameMaster::instance->UpdateAllyBuffInfoList();
    // RunBar takes this flag as leave to dereference BattleManager's opponent, so it may go up
    // only after the opponent has been stored.
    IsFindPvPEnemy = true;
    return true;
}

void PopupPvpLoadMaching::OnLookupReply(const std::optional<ServerUserInfo_DB>& record) {
    // Success needs no action here, since TakeOpponent has raised the flag and RunBar goes on from
    // there. A missing record and a rejected one are treated alike.
    if (!record || !TakeOpponent(*record)) GiveUp([](bool) { ReopenChannelsInLobby(); });
}

Routine PopupPvpLoadMaching::RunBar() {
    const RoutineHandle flags = StartRoutine(ShuffleFlags());
    loadingBar->SetValue(1);
    // The condition is chosen anew each frame. An opponent found at 0.8 is announced once the bar
    // falls below 0.5, one found at 0.3 right away; with none, the bar runs to 0.
    while (IsFindPvPEnemy ? loadingBar->Value() >= kEarliestAnnouncement : loadingBar->Value() > 0) {
        co_await NextFrame();
        loadingBar->SetValue(loadingBar->Value() - Time::Delta() * kBarSpeed);
    }
    // Must stop before the announcement, or the next shuffle would overwrite the opponent's flag
    // and name within a tenth of a second.
    flags.Stop();
    if (IsFindPvPEnemy) {
        AnnounceOpponent();
        co_await Seconds(kAnnouncementSeconds);
    }
    OnCompletePvPMaching();
}

// Never ends by itself; RunBar stops it. The 32 countries at 0.1 seconds each take 3.2 seconds, so
// a full bar sees hardly any of them twice.
Routine PopupPvpLoadMaching::ShuffleFlags() {
    auto countries = kShuffledCountries;
    ListHelper::Shuffle(countries);
    for (std::size_t next = 0;; next = (next + 1) % countries.size()) {
        otherInfo->SetPvpBattleSimpleInfo(countries[next], kUnknownName);
        co_await Seconds(kFlagSeconds);
    }
}

void PopupPvpLoadMaching::AnnounceOpponent() {
    const PvPUserInfo& opponent = *BattleManager::instance->otherPvPUserInfo;
    loadingBar->SetValue(0);
    glowSprite->SetActive(true);
    WidgetTween::RestartAll(*glowSprite);
    otherInfo->SetPvpBattleSimpleInfo(opponent.country, opponent.userName);
    statusLabel->SetTextKey("UIEtc/PvP_Matching_Done");
    PlayUiSound(UISoundType::sfx_pvp_match);
}

void PopupPvpLoadMaching::OnCompletePvPMaching() {
    if (!IsFindPvPEnemy) return GiveUp({});
    // Kept per channel, so that leaving the preview and searching again brings the same opponent,
    // until the preview deletes the stored ones.
    PPManager::SetPvPOtherUser(GameData::instance->CurrPvPChannelId, *BattleManager::instance->otherPvPUserInfo);
    PlayClick();
    OpenPreview();
}

void PopupPvpLoadMaching::OpenPreview() {
    OnCloseButtonClick();
    PopupManager::instance->ShowPopupPvPMach();
}

// Closes the search first, so the message stands alone; onConfirmed then decides where the player
// goes, and an empty one leads nowhere.
void PopupPvpLoadMaching::GiveUp(CloseCallback onConfirmed) {
    OnCloseButtonClick();
    PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, Tr("UIEtc/MS_Channel_NoMatching"), {},
                                  PopupMsgBoxType::oneButton, std::move(onConfirmed));
}

}  // namespace velmora
