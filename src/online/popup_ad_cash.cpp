/*
 * Pays gems for watched videos and for milestones in the number watched. A once-a-second routine
 * picks which of three buttons is visible; a video that succeeds leads through the ad callback to
 * PayForVideo, which grants the amount on display, rolls the next one and moves two separate
 * counts. One count leads to a rest and is cleared with it, the other feeds the milestone cards.
 * Each card works out its state from that second count and the stored list of claimed indices, so
 * both must be stored before the cards are refreshed.
 */
#include "online/popup_ad_cash.h"

#include "core/list_helper.h"
#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "player/balance.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/my_device_time.h"
#include "player/pp_manager.h"
#include "puzzle/game_money_info.h"
#include "shop/chest_kind.h"
#include "shop/my_ads_manager.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

// Indexed by milestone, in step with AdCashBonusCount in CommonTable; a new entry here needs a
// threshold there and a card in the popup.
constexpr std::array kMilestoneGems{30, 80, 150, 250};
static_assert(kMilestoneGems.size() == kAdCashBonuses);
constexpr int kHighestCountShown = 30;
constexpr int kSecondsPerMinute = 60;

// The balance comes in by reference because the two callers pay into different ones: videos add to
// Cash, milestones to FreeCash. GameMoneyInfo may not exist at the time, hence its null check.
void GrantGems(int& balance, int gems) {
    SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::CashGet, ToText(gems));
    AddToBalance(balance, gems);
    if (GameMoneyInfo::instance) GameMoneyInfo::instance->UpdateCashLabel();
    MoneyManager::instance->UpdateMoney();
}

// The table holds the rest in minutes, so a value of 10 gives 600 seconds. Zero or less means that
// no rest is running.
int RestSecondsLeft() {
    const double rest = static_cast<double>(CommonTable::instance->AdCashCoolTime) * kSecondsPerMinute;
    return ToInt(MyUtils::GetTimeRemainValueByLocal(PPManager::GetUserLastGetAdCashRewardTime(), rest));
}

}  // namespace

VELMORA_COMPONENT(AdRewardItem, adCountLabel, gemsLabel, getButtonObj, notGetButtonObj, checkObj, OnGetButtonClick,
                  OnShowChestBoxInfo);
VELMORA_COMPONENT(PopupAdCash, currAdCountLabel, valueLabel, timeLabel, adCashrewardButtonObj, NotAdCashrewardButtonObj,
                  NotLoadedButtonObj, adRewardItems, OnAdCashRewardButtonClick, OnCloseButtonClick);

int NextAdGems(int baseGems, const std::vector<int>& rates, int roll) {
    constexpr int kGemsPerStep = 10;
    int gems = baseGems, sum = 0;
    for (const int rate : rates) {
        sum += rate;
        // A roll equal to the running sum has reached it. With a base of 20 and rates 50, 30, 20,
        // a roll of 49 stops at once and gives 20, while 50 passes the first rate and stops at the
        // sum of 80, giving 30.
        if (roll < sum) break;
        gems += kGemsPerStep;
    }
    return gems;
}

void AdRewardItem::Init(int index) {
    _adRewardNum = index;
    UpdateInfo();
}

// Exactly one of the three nodes ends up visible. For a threshold of 10, a count of 9 shows the
// locked button, and a count of 12 shows the claim button or, once the index is in the claimed
// list, the check mark.
void AdRewardItem::UpdateInfo() {
    const int threshold = CommonTable::instance->AdCashBonusCount.at(_adRewardNum);
    const bool isReached = PPManager::GetUserGotAdRewardCount() >= threshold;
    _isGet = isReached && !ListHelper::Contains(PPManager::GetUserGotAdCashRewardList(), _adRewardNum);
    adCountLabel->SetText(Tr("UIEtc/ADREWARD_RewardCount", threshold));
    gemsLabel->SetText(ToText(kMilestoneGems.at(_adRewardNum)));
    notGetButtonObj->SetActive(!isReached);
    getButtonObj->SetActive(_isGet);
    checkObj->SetActive(isReached && !_isGet);
}

void AdRewardItem::OnGetButtonClick() {
    // A successful claim refreshes the cards, which recomputes this flag from the stored list and
    // count, so a second tap on a claimed card pays nothing.
    if (!_isGet) return;
    GrantGems(GameData::instance->userInfo.FreeCash, kMilestoneGems.at(_adRewardNum));
    // The last index, 3, fails this test and takes the other branch. It is never added to the
    // claimed list, since the list is emptied instead.
    if (_adRewardNum + 1 < std::ssize(kMilestoneGems)) {
        std::vector<int> claimed = PPManager::GetUserGotAdCashRewardList();
        claimed.push_back(_adRewardNum);
        CommonData::SaveUserInfoWith([&claimed] { PPManager::SetUserGotAdCashRewardList(claimed); });
        UpdateInfo();
    } else {
        CommonData::SaveUserInfoWith([] {
            PPManager::SetUserGotAdRewardCount(0);
            PPManager::SetUserGotAdCashRewardList({});
        });
        // Initializes the cards again, this one included, because the cleared count and list
        // change what each of them shows.
        PopupAdCash::instance->UpdateAdReward(0);
    }
    CommonData::CheckAdReward();
    CommonData::CheckFreeProducts();
}

void AdRewardItem::OnShowChestBoxInfo() {
    PlayClick();
    // Card 0 asks for the enum value 1, card 3 for 4.
    PopupManager::instance->ShowpopupChestBoxDescObj({}, static_cast<ChestBoxInfoType>(_adRewardNum + 1));
}

void PopupAdCash::Init(CloseCallback callback) {
    BeginPopup(std::move(callback));
    SetRewardValue(CommonTable::instance->AdCashGet);
    // Only the number on display is capped. With 45 videos stored the label reads 30, while the
    // cards still compare 45 with their thresholds.
    UpdateAdReward(std::min(PPManager::GetUserGotAdRewardCount(), kHighestCountShown));
}

void PopupAdCash::UpdateAdRewardCount() {
    int count = PPManager::GetUserGotAdRewardCount();
    AddToBalance(count, 1);
    // Stored before the refresh, because the cards read the count back from PPManager and not from
    // the argument.
    PPManager::SetUserGotAdRewardCount(count);
    UpdateAdReward(count);
    CommonData::CheckAdReward();
}

void PopupAdCash::UpdateAdReward(int shownCount) {
    currAdCountLabel->SetText(Tr("UIEtc/ADREWARD_CurrentCount", shownCount));
    for (int i = 0; i < std::ssize(adRewardItems); ++i) adRewardItems[i]->Init(i);
}

void PopupAdCash::OnAdCashRewardButtonClick() {
    // The visible button can be up to a second out of date, so loading is checked again here.
    if (!MyAdsManager::Instance()->IsRewardVideoAdLoaded()) {
        return SimpleNotice::instance->AddNotice(Tr("NoticeTicker/Preparing"));
    }
    PlayClick();
    // The callback may come after the popup is gone; the Ref turns null then, where a plain
    // pointer would dangle.
    MyAdsManager::Instance()->ShowRewardedVideo([self = Ref(this)](AdWatchResult result) {
        if (!self) return;
        if (result == AdWatchResult::Success) self->PayForVideo();
        // Shown whatever the result was; the routine puts the right button back at its next pass.
        self->ShowOnlyButton(self->NotLoadedButtonObj);
    });
}

void PopupAdCash::PayForVideo() {
    const CommonTable& table = *CommonTable::instance;
    GrantGems(GameData::instance->userInfo.Cash, _rewardValue);
    // Must follow the grant, since it overwrites _rewardValue, the amount that the player was
    // promised.
    SetRewardValue(NextAdGems(table.AdCashGet, table.AdCashGetRate, Random::Range(1, 101)));

    const int watched = PPManager::GetUserGotAdCashRewardCount() + 1;
    // With AdCashReflesh at 3, the first two videos store 1 and 2; the third starts the rest and
    // stores 0.
    const bool isRestDue = watched >= table.AdCashReflesh;
    CommonData::SaveUserInfoWith([=] {
        if (isRestDue) PPManager::SetUserLastGetAdCashRewardTime(MyDeviceTime::DateTimeNow());
        PPManager::SetUserGotAdCashRewardCount(isRestDue ? 0 : watched);
    });
    UpdateAdRewardCount();
}

void PopupAdCash::SetRewardValue(int gems) {
    _rewardValue = gems;
    valueLabel->SetText(ToText(gems));
}

void PopupAdCash::OnStart() {
    Scheduler::Run(_StartCheckAdCashRemainTime());
}

// Neither a rest nor the count towards one outlives a run of the game.
Routine PopupAdCash::_StartCheckAdCashRemainTime() {
    PPManager::SetUserGotAdCashRewardCount(0);
    PPManager::SetUserLastGetAdCashRewardTime(DateTime());
    while (true) {
        // Waiting comes first, so the buttons keep their initial state for about a second.
        co_await Seconds(1);
        if (const int left = RestSecondsLeft(); left > 0) {
            ShowOnlyButton(NotAdCashrewardButtonObj);
            // 125 seconds are shown as 02:05.
            timeLabel->SetText(Format("{0:D2}:{1:D2}", left / kSecondsPerMinute, left % kSecondsPerMinute));
        } else {
            const bool isLoaded = MyAdsManager::Instance()->IsRewardVideoAdLoaded();
            ShowOnlyButton(isLoaded ? adCashrewardButtonObj : NotLoadedButtonObj);
        }
    }
}

// Expects one of the three nodes listed below; any other would hide them all.
void PopupAdCash::ShowOnlyButton(Ref<Node> button) {
    for (const Ref<Node>& each : {adCashrewardButtonObj, NotAdCashrewardButtonObj, NotLoadedButtonObj}) {
        each->SetActive(each == button);
    }
}

}  // namespace velmora
