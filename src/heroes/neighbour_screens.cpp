/*
 * Passes requests from the hero screens and the laboratory on to the lobby, the stage preparation,
 * the PvP preview, the ads and the analytics. The refreshing functions check for themselves
 * whether the preparation or the preview is open, so callers need not, while the lobby's managers
 * are taken to exist. Nothing is stored here; each call looks up the current instances.
 */
#include "heroes/neighbour_screens.h"

#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "lobby/lobby_char_manager.h"
#include "lobby/menu_manager.h"
#include "lobby/stage_char_info_manager.h"
#include "online/popup_ad_cash.h"
#include "online/popup_pvp_mach.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "shop/my_ads_manager.h"
#include "shop/my_analytics.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

/// Empty while it is closed.
Ref<StageCharInfoManager> OpenPreparation() {
    // The instance can exist while its screen is hidden, so both are checked.
    const Ref<StageCharInfoManager> screen = StageCharInfoManager::instance;
    return screen && screen->IsStageCharInfoManagerActive() ? screen : Ref<StageCharInfoManager>();
}

}  // namespace

bool IsPvPPreviewOpen() {
    return PopupPvpMach::instance && PopupPvpMach::instance->GetNode().ActiveSelf();
}

// The result is a reference into the open screen or the stage table, so a caller that needs it
// after the screen changes should copy it.
const StageInfo& StageInView() {
    if (const auto preparation = OpenPreparation()) return preparation->StageInfo;
    return StageTable::instance->GetStageInfoSimple(GameData::instance->userInfo.CurrStage);
}

// Unlike the refreshing functions, this does not check for the screen: its instance must exist,
// though it need not be open.
Ref<Node> PreparedCardOf(const std::string& charId) {
    return StageCharInfoManager::instance->FindCharObjByCharId(charId);
}

void RefreshPreparedPowers(bool withCardPowers) {
    if (const auto preparation = OpenPreparation()) {
        if (withCardPowers) preparation->UpdateCharPower();
        preparation->UpdateTeamPower();
    }
}

void RefreshTeamViews() {
    LobbyCharManager::instance->ReSpawnLobbyChars();
    RefreshMissionDots();
    CommonData::CheckCharUpgradeable();
    // The old contents are removed before the new are shown, here and in the preview below;
    // without that the two would pile up or mix.
    if (const auto preparation = OpenPreparation()) {
        preparation->RemoveStageCharInfo();
        preparation->ShowDeckChar();
        preparation->ShowEnemyChar();
    }
    if (IsPvPPreviewOpen()) {
        PopupPvpMach::instance->RemovePvpMach();
        PopupPvpMach::instance->ShowPopupPvpMach();
    }
}

void RefreshLobbyCamp() {
    LobbyCharManager::instance->ShowCampLevel();
}

void RefreshMissionDots() {
    MenuManager::instance->MissionCheck();
}

void ReportSpend(std::string_view spendName, PurchaseType currency, int amount) {
    if (currency != PurchaseType::Gold && currency != PurchaseType::Cash) return;
    const ItemType paidWith = currency == PurchaseType::Gold ? ItemType::Gold : ItemType::Cash;
    MyAnalytics::Instance()->SpendVirtualCurrency(spendName, paidWith, amount);
}

// The callback is moved into the handler because the video may end long after this function has
// returned.
void WatchVideoFor(std::function<void()> reward) {
    MyAdsManager::Instance()->ShowRewardedVideo([reward = std::move(reward)](AdWatchResult result) {
        if (result == AdWatchResult::Fail) SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::AdSkipApplied_3);
        // A result that is neither Fail nor Success ends here without a word.
        if (result != AdWatchResult::Success) return;
        PlayReward();
        SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::RewardGet);
        // The reward is given before the ad popup updates its count, so that update already sees
        // what the reward changed.
        reward();
        PopupAdCash::instance->UpdateAdRewardCount();
    });
}

}  // namespace velmora
