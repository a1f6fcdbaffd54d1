/*
 * Runs the part that both PvP result screens share. Begin copies the current channel's row, grants
 * the reward for taking part and rearms the video; AdGold and Channel work from that copy, so
 * Begin has to run before them. A watched video pays through GrantAdGold, which saves by itself,
 * whereas Begin leaves saving to its caller.
 */
#include "online/pvp_result.h"

#include "battle/flow/battle_manager.h"
#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/ad_button.h"
#include "lobby/lobby_actions.h"
#include "lobby/menu_manager.h"
#include "online/popup_ad_cash.h"
#include "online/pvp_widgets.h"
#include "player/balance.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "puzzle/puzzle_manager.h"
#include "shop/my_ads_manager.h"
#include "tables/pvp_channel_table.h"

namespace velmora {

VELMORA_COMPONENT(PvPResult, channelSprite, rewardItem, adButtons, OnAdButtonClick, OnNextMachButtonClick,
                  OnGoMenuButtonClick);

void PvPResult::Begin() {
    _pvpChannelInfo = PvPChannelTable::instance->GetPvPChannelInfo(GameData::instance->CurrPvPChannelId);
    _isAdCashGet = false;
    ShowChannelBadge(*channelSprite, _pvpChannelInfo.PvPChannelId);
    rewardItem->SetPvPRewardItem(_pvpChannelInfo.NormalReward);
    // Each call pays again, so a screen must call Begin once for each finished battle.
    GrantReward(PvPRewardOf(_pvpChannelInfo.NormalReward));
    for (const Ref<AdButton>& button : adButtons) button->goldLabel->SetText(ToText(AdGold()));
    ShowAdAvailable(MyAdsManager::Instance()->IsRewardVideoAdLoaded());
}

// A reward that is a hero has no amount, and so no bonus.
int PvPResult::AdGold() const {
    // The factor is 64 bits wide so that the product cannot overflow before Saturated takes it
    // back to int. A reward of 500 becomes 2500 here, before the gold scale is applied.
    constexpr std::int64_t kAdFactor = 5;
    const int amount = TryParseInt(_pvpChannelInfo.NormalReward.RewardValue).value_or(0);
    return WithGoldScale({RewardType::Gold, Saturated(amount * kAdFactor), {}}).amount;
}

void PvPResult::OnAdButtonClick() {
    if (!IsOnline() || _isAdCashGet) return PlayRefusal();
    PlayClick();
    // Set before the video starts, so a second click during it is refused. A click while offline
    // returns earlier and does not use up the attempt.
    _isAdCashGet = true;
    // The callback runs later, when the screen may be gone, so it tests its Ref before touching
    // any member.
    MyAdsManager::Instance()->ShowRewardedVideo([self = Ref(this)](AdWatchResult result) {
        if (!self) return;
        if (result == AdWatchResult::Success) self->GrantAdGold();
        self->ShowAdAvailable(false);
    });
}

void PvPResult::GrantAdGold() {
    PlayReward();
    AddToBalance(GameData::instance->userInfo.Gold, AdGold());
    SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::GoldGet, ToText(AdGold()));
    MoneyManager::instance->UpdateMoney();
    // The screen's own save was made before the video, so this gold needs another.
    CommonData::SaveUserInfoInLocal();
    PopupAdCash::instance->UpdateAdRewardCount();
}

void PvPResult::ShowAdAvailable(bool isAvailable) {
    for (const Ref<AdButton>& button : adButtons) button->SetAvailable(isAvailable);
}

void PvPResult::OnNextMachButtonClick() {
    PlayClick();
    PopupManager::instance->ShowPopupPvPLoadMaching(false);
}

void PvPResult::OnGoMenuButtonClick() {
    PlayClick();
    Time::SetScale(1);
    MenuManager::instance->ReturnFromBattle();
    PuzzleManager::instance->IsPause = false;
    BattleManager::instance->ChangeBattleSpeed(PuzzleManager::instance->Speed);
    SetActive(false);
}

}  // namespace velmora
