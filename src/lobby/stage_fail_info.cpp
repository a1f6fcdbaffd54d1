/*
 * Runs the result screen after a lost stage and restarts the battle, plainly or with more attack.
 * Both boosted ways set a flag on BattleManager and switch on its mark in PuzzleManager, then join
 * the plain retry, so these must be set before Restart runs. MenuManager's IsAdRetry decides which
 * boost is on offer: a watched video sets it, and InitStageFailInfo reads it when the screen
 * opens.
 */
#include "lobby/stage_fail_info.h"

#include "battle/flow/battle_manager.h"
#include "core/notice/simple_notice.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "lobby/ad_button.h"
#include "lobby/lobby_actions.h"
#include "lobby/menu_manager.h"
#include "lobby/stage_info_manager.h"
#include "online/popup_ad_cash.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "shop/my_ads_manager.h"
#include "shop/my_analytics.h"
#include "tables/common_table.h"

namespace velmora {

namespace {

// These numbers only fill the texts. The battle learns of a boost through IsUnitAtkPower3X and
// IsUnitAtkPower5X, so a change here has to go with them.
constexpr int kAdBoost = 3, kGemBoost = 5;

}  // namespace

VELMORA_COMPONENT(StageFailInfo, stageLabel, difficultyLabel, Atk2xCashLabel, atkLabel, atkDescLabel, adRetryButton,
                  cashRetryButtonObj, effPivot, OnRetryButtonClick, OnGoMenuButtonClick, OnShowAdRetryButtonClick,
                  OnAtk2XRetryButtonClick);

void StageFailInfo::InitStageFailInfo() {
    stageLabel->SetText(Format("{0}-{1}", StageInfo.Chapter, StageInfo.ChapterStageNum));
    ShowDifficulty(*difficultyLabel, StageInfoManager::instance->CurrDifficultyType());
    Atk2xCashLabel->SetText(std::to_string(CommonTable::instance->StageAtkUpCash));
    PuzzleManager::instance->UpdateGameMoneyLabel();

    const bool isAdTaken = MenuManager::instance->IsAdRetry;
    const int boost = isAdTaken ? kGemBoost : kAdBoost;
    cashRetryButtonObj->SetActive(isAdTaken);
    adRetryButton->SetActive(!isAdTaken);
    adRetryButton->SetAvailable(MyAdsManager::Instance()->IsRewardVideoAdLoaded());
    atkLabel->SetText(Format("{0} X{1}", Tr("Stat/Atk"), boost));
    atkDescLabel->SetText(Tr("UIBattle/BATTLE_LBL_Lose_AdsDesc", boost));
    WidgetTween::RestartAll(*effPivot);
}

void StageFailInfo::OnRetryButtonClick() {
    Scheduler::Run(Restart());
}

Routine StageFailInfo::Restart() {
    // The stage to replay is taken from the profile and not from StageInfo, so CurrStage must
    // still name the lost stage. The screen is hidden only once the transition routine has
    // finished.
    co_await StartStageBehindTransition(GameData::instance->userInfo.CurrStage, kStageMusicDelay);
    SetActive(false);
}

void StageFailInfo::OnShowAdRetryButtonClick() {
    if (!MyAdsManager::Instance()->IsRewardVideoAdLoaded()) return;
    PlayClick();
    // The result comes back later, so self is tested before it is used.
    MyAdsManager::Instance()->ShowRewardedVideo([self = Ref(this)](AdWatchResult result) {
        if (self) self->OnAdWatched(result);
    });
}

void StageFailInfo::OnAdWatched(AdWatchResult result) {
    // A failed video gets a notice, and any result other than Success ends here without a boost.
    if (result == AdWatchResult::Fail) SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::AdSkipApplied_2);
    if (result != AdWatchResult::Success) return;
    MenuManager::instance->IsAdRetry = true;
    BattleManager::instance->IsUnitAtkPower3X = true;
    PuzzleManager::instance->atk3XObj->SetActive(true);
    CommonData::SaveUserInfoInLocal();
    OnRetryButtonClick();
    PopupAdCash::instance->UpdateAdRewardCount();
}

void StageFailInfo::OnAtk2XRetryButtonClick() {
    const int price = CommonTable::instance->StageAtkUpCash;
    // Holding exactly the price is enough. The check comes before the spending, so a refusal
    // leaves the balance and the boost as they were.
    if (GameData::instance->GetTotalCash() < price) {
        PlayClick();
        return SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::CashNotEnough);
    }
    GameData::instance->SpendCash(price);
    PuzzleManager::instance->UpdateGameMoneyLabel();
    MyAnalytics::Instance()->SpendVirtualCurrency(CurrencySpendType::Char_AtkUp, ItemType::Cash, price);
    SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::CashUse, std::to_string(price));
    BattleManager::instance->IsUnitAtkPower5X = true;
    PuzzleManager::instance->atk5XObj->SetActive(true);
    OnRetryButtonClick();
}

void StageFailInfo::OnGoMenuButtonClick() {
    PlayClick();
    MenuManager::instance->ReturnFromBattle();
    SetActive(false);
}

}  // namespace velmora
