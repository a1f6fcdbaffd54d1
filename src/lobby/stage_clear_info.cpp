/*
 * Runs the result screen after a won stage: it pays and saves the rewards, shows them, and leads
 * on to another battle or the lobby. initStageClearInfo reads the fields that the battle has
 * filled in, draws the summary and, on a win, handles the rewards before the local save, so that
 * the pages show what is already stored. The video's gold is the exception, and is paid and saved
 * in OnAdWatched. NextStage, Retry and GoMenu all go through Close, which returns the capsule
 * cards to the pool and reports the drawn heroes to the achievements.
 */
#include "lobby/stage_clear_info.h"

#include "battle/units/pool_ui.h"
#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "lobby/ad_button.h"
#include "lobby/lobby_actions.h"
#include "lobby/menu_manager.h"
#include "lobby/popup_star_info.h"
#include "lobby/reward_icon.h"
#include "lobby/stage_char_info_manager.h"
#include "lobby/stage_fail_info.h"
#include "lobby/stage_info_manager.h"
#include "online/my_tarvonel_utils.h"
#include "online/popup_ad_cash.h"
#include "player/balance.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "puzzle/puzzle_manager.h"
#include "shop/capsule_cards.h"
#include "shop/capsule_rules.h"
#include "shop/my_ads_manager.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/achieve_info.h"
#include "tables/rows/named_research.h"

namespace velmora {

namespace {

constexpr int kReviewStage = 10;
constexpr float kReviewDelay = 0.3f;
constexpr float kCapsuleButtonsDelay = 0.5f;
/// The special reward of a stage cleared before, which this win does not pay again.
constexpr float kPaidBeforeAlpha = 0.4f;

GD_UserInfo& Profile() {
    return GameData::instance->userInfo;
}

/// By grade, from Normal.
std::array<int, kCapsuleGrades> HeldCapsules() {
    std::array<int, kCapsuleGrades> counts{};
    std::ranges::transform(kCapsuleCountsByGrade, counts.begin(),
                           [&held = Profile().HaveCapsuleCnt](int HaveCapsule::* count) { return held.*count; });
    return counts;
}

int HeldCapsuleCount() {
    int total = 0;
    for (const int count : HeldCapsules()) total += count;
    return total;
}

}  // namespace

VELMORA_COMPONENT(StageClearInfo, clearInfoObj, clearRewardObj, effPivot, effParticle, firstClearTickerObj,
                  nextButtonObj, quickButtonsObj, clearRewardButtons, stars, stageLabel, difficultyLabel, playTimeLabel,
                  goldLabel, lootGrid, capsuleCountLabels, capsuleRow, specialReward, noneSpecialRewardLabel,
                  completeLabel, highlightObj, adButton, InitStageClearReward, OnShowNextStageInfo, Retry, GoMenu,
                  OnAdButtonClick, OnStarInfoButtonClick);

void StageClearInfo::initStageClearInfo() {
    TotalGetCharCnt = 0;
    clearRewardObj->SetActive(false);
    clearInfoObj->SetActive(true);
    Scheduler::Run(_ShowPopupReview());
    ShowSummary();

    const int earned = PuzzleManager::instance->RealGetStageGoldValue;
    const int bonus = std::max(ToInt(LabBuffTable::ValueOf(research::kCampGoldGet)), 0);
    ShowLoot(earned, bonus);
    if (IsWin) {
        AddToBalance(Profile().Gold, bonus);
        // The video's offer is worked out from both parts, although only the bonus is credited
        // above. With 100 earned, a bonus of 20 and a factor of 3 it comes to 360. The sum is
        // widened to 64 bits before Saturated narrows it, since two large ints could overflow.
        OfferAdGold(Saturated((std::int64_t{earned} + bonus) * CommonTable::instance->AdStageGoldGet));
        const std::vector<GD_Char> newHeroes = SetSpecialReward();
        SetStageCapsuleReward();
        // Saved after both kinds of reward and before the new heroes are shown, so what the player
        // sees announced is already stored.
        CommonData::SaveUserInfoInLocal();
        ShowNewHeroes(newHeroes);
    }
    PuzzleManager::instance->UpdateGameMoneyLabel();
    nextButtonObj->SetActive(HeldCapsuleCount() > 0);
    quickButtonsObj->SetActive(HeldCapsuleCount() == 0);
}

void StageClearInfo::ShowSummary() {
    ShowDifficulty(*difficultyLabel, StageInfoManager::instance->CurrDifficultyType());
    stageLabel->SetText(Format("{0}-{1}", StageInfo.Chapter, StageInfo.ChapterStageNum));
    playTimeLabel->SetText(Format(MyStrings::DurationTimeFormat, TotalMinute, TotalSecond));
    // The loop starts at 1 and leaves stars[0] as it is. With ClearStar at 2, stars[1] is switched
    // on and stars[2] off; the particle effect needs all three.
    for (int star = 1; star < std::ssize(stars); ++star) stars[star]->SetActive(ClearStar > star);
    effParticle->SetActive(ClearStar == std::ssize(stars));
    firstClearTickerObj->SetActive(IsWin && IsFirstClearStage);
    WidgetTween::RestartAll(*effPivot);
}

void StageClearInfo::ShowLoot(int earned, int bonus) {
    goldLabel->SetText(bonus > 0 ? Format("{0}+{1}", earned, bonus) : std::to_string(earned));
    const auto held = HeldCapsules();
    for (size_t grade = 0; grade < held.size(); ++grade) {
        capsuleCountLabels[grade]->SetText(Format("x{0}", held[grade]));
        capsuleCountLabels[grade]->GetNode().Parent()->SetActive(held[grade] > 0);
    }
    lootGrid->Reposition();
}

std::vector<GD_Char> StageClearInfo::SetSpecialReward() {
    const Reward reward = RewardOf(StageInfo.SpRewardType, StageInfo.SpRewardValue, StageInfo.SpRewardCount);
    const bool hasReward = reward.type != RewardType::None;
    specialReward->Show(reward);
    // There are three outcomes: a reward on a first clear is highlighted, one on a later clear is
    // dimmed and marked complete, and a stage without a reward shows only the label that says so.
    specialReward->SetTaken(hasReward && !IsFirstClearStage, kPaidBeforeAlpha);
    noneSpecialRewardLabel->SetActive(!hasReward);
    highlightObj->SetActive(hasReward && IsFirstClearStage);
    completeLabel->SetActive(hasReward && !IsFirstClearStage);
    // GrantReward is reached only on a first clear, since the test before it keeps a repeat win
    // from being paid. Its result decides whether a hero is returned.
    if (!IsFirstClearStage || !GrantReward(reward)) return {};
    return {GameData::instance->GetGDCharFromObjectId(reward.charId)};
}

void StageClearInfo::SetStageCapsuleReward() {
    NewGetCharList.clear();
    const int total = HeldCapsuleCount();
    const CapsuleLayout layout(total);
    capsuleRow->SetLocalScale(layout.Scale());
    int placed = 0;
    const auto held = HeldCapsules();
    for (size_t index = 0; index < held.size(); ++index) {
        for (int opened = 0; opened < held[index]; ++opened) {
            // The array counts from 0 and the grades from 1. With 2, 0 and 1 capsules in the first
            // three entries, this asks for grades 1, 1 and 3.
            const Ref<Node> card = CreateRewardCapsule(static_cast<CapsuleType_P>(index + 1));
            // A place is used up only when a card exists, so an empty capsule leaves no gap
            // between cards. The layout is still sized for the full total.
            if (card) card->SetLocalPosition(Vec3(layout.Place(placed++), 0));
        }
    }
    if (total > 0) CommonData::CheckClearAchieve(AchieveType::CapsuleAccu, total);
}

Ref<Node> StageClearInfo::CreateRewardCapsule(CapsuleType_P grade) {
    // The roll is given only the common table, so the grade does not affect which kind of contents
    // comes out; it is passed on to the card instead.
    const RewardType contents = RollCapsuleContents(*CommonTable::instance);
    if (contents == RewardType::None) return {};
    if (contents == RewardType::CharId) {
        const auto card = Pool_UI::Get().Spawn<GetCapsuleCharItem>("GetCapsuleCharItem", capsuleRow);
        card->SetGetCapsuleCharItem(grade, 1);
        ++TotalGetCharCnt;
        return card->NodeRef();
    }
    const auto card = Pool_UI::Get().Spawn<GetCapsuleMoneyItem>("GetCapsuleMoneyItem", capsuleRow);
    card->SetGetCapsuleMoneyItem(contents, grade);
    return card->NodeRef();
}

void StageClearInfo::InitStageClearReward() {
    if (clearRewardObj->ActiveSelf()) return;
    clearInfoObj->SetActive(false);
    clearRewardObj->SetActive(true);
    WidgetTween::RestartAll(*capsuleRow);
    clearRewardButtons->SetActive(false);
    Invoke("DelayShowClearRewardButtons", kCapsuleButtonsDelay, [this] { clearRewardButtons->SetActive(true); });
    PlayReward();
    // The list is emptied as it is handed over, so that the same heroes are not announced twice.
    ShowNewHeroes(std::exchange(NewGetCharList, {}));
}

void StageClearInfo::OfferAdGold(int gold) {
    _adGoldValue = gold;
    _isAdCashGet = false;
    adButton->goldLabel->SetText(std::to_string(gold));
    adButton->SetAvailable(MyAdsManager::Instance()->IsRewardVideoAdLoaded());
}

void StageClearInfo::OnAdButtonClick() {
    if (!IsOnline() || _isAdCashGet) return PlayRefusal();
    // Set before the video starts, so another tap in the meantime is refused. OfferAdGold clears
    // it when the next win opens the screen.
    _isAdCashGet = true;
    MyAdsManager::Instance()->ShowRewardedVideo([self = Ref(this)](AdWatchResult result) {
        if (self) self->OnAdWatched(result);
    });
}

void StageClearInfo::OnAdWatched(AdWatchResult result) {
    // The offer is withdrawn whatever the result; only a success goes on to pay.
    adButton->SetAvailable(false);
    firstClearTickerObj->SetActive(false);
    if (result != AdWatchResult::Success) return;
    const Reward gold{RewardType::Gold, _adGoldValue, {}};
    GrantReward(gold);
    AnnounceReward(gold);
    MoneyManager::instance->UpdateMoney();
    CommonData::SaveUserInfoInLocal();
    PopupAdCash::instance->UpdateAdRewardCount();
}

void StageClearInfo::OnStarInfoButtonClick() {
    PlayClick();
    PopupManager::instance->ShowpopupStarInfoObj(StarTimeRewardType::Stage);
}

Routine StageClearInfo::_ShowPopupReview() {
    co_await Seconds(kReviewDelay);
    // The exchange runs only on the review stage, because the first test stops the routine
    // elsewhere. It marks the question as shown, so a later result for that stage ends here.
    if (StageInfo.StageNum != kReviewStage || std::exchange(Profile().IsShowReview, true)) co_return;
    PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, Tr("UICommon/REVIEW_LBL_Desc"), {},
                                  PopupMsgBoxType::twoButton, [](bool isOk) {
                                      if (!isOk) return;
                                      PlayClick();
                                      MyTarvonelUtils::OpenReviewPage();
                                  });
}

void StageClearInfo::OnShowNextStageInfo() {
    PlayClick();
    // Must be set before the start button is pressed: OnBattleStartButton reads it to choose
    // NextStage over the lobby's start.
    StageCharInfoManager::instance->IsBattle = true;
    PopupManager::instance->ShowStageCharInfoManager();
}

void StageClearInfo::NextStage() {
    StageFailInfo::instance->SetActive(false);
    Scheduler::Run(StartBattle(Profile().CurrStage, kStageMusicDelay));
}

void StageClearInfo::Retry() {
    // Repeats the stage of this result, and not the profile's CurrStage, which NextStage uses.
    Scheduler::Run(StartBattle(StageInfo.StageNum, kShortMusicDelay));
}

Routine StageClearInfo::StartBattle(int stageNum, float musicDelay) {
    firstClearTickerObj->SetActive(false);
    // The screen stays up until the transition routine has finished, and is closed only then.
    co_await StartStageBehindTransition(stageNum, musicDelay);
    Close();
}

void StageClearInfo::GoMenu() {
    PlayClick();
    // First, so that the lobby's red dots see the heroes that it counts.
    Close();
    MenuManager::instance->ReturnFromBattle();
}

void StageClearInfo::Close() {
    Pool_UI::Get().DespawnChildrenOf(capsuleRow);
    // Taking the count and zeroing it in one step keeps a second Close from reporting the same
    // heroes again.
    CommonData::CheckClearAchieve(AchieveType::CharAccu, std::exchange(TotalGetCharCnt, 0));
    SetActive(false);
}

}  // namespace velmora
