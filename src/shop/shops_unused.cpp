/*
 * Fills the shop pages from the tables and runs the two offers of gems for a video. A wait is kept
 * as a date string in the profile, and SecondsLeft turns it into the seconds that remain, where 0
 * means the offer is open. The offer row and the lobby's button each have a routine that waits for
 * GameData to be ready and then refreshes their look in an endless loop. Rewards are granted
 * first, and the money display is updated after them.
 */
#include "shop/shops_unused.h"

#include "core/notice/simple_notice.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/get_chest_chars.h"
#include "lobby/lobby_actions.h"
#include "lobby/menu_manager.h"
#include "lobby/tab_btn.h"
#include "online/popup_ad_cash.h"
#include "player/balance.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/my_device_time.h"
#include "player/pp_manager.h"
#include "shop/ad_cash_manager.h"
#include "shop/chest_shop_item.h"
#include "shop/chest_shop_manager.h"
#include "shop/daily_shop_item.h"
#include "shop/daily_shop_manager_new.h"
#include "shop/my_ads_manager.h"
#include "shop/package_shop.h"
#include "shop/shop_goods.h"
#include "tables/common_table.h"
#include "tables/package_shop_table.h"

namespace velmora {
namespace {

constexpr int kAdOfferWaitSeconds = 120;
constexpr float kAdButtonCheckSeconds = 0.3f;

// The instance is tested before isReady, so a routine may wait on this before GameData exists.
Until PlayerLoaded() {
    return Until([] { return GameData::instance && GameData::instance->isReady; });
}

/// What is left of `wait` seconds since a date of the profile. One that cannot be read lies long ago.
int SecondsLeft(const std::string& since, int wait) {
    const TimeSpan elapsed = MyDeviceTime::DateTimeNow() - DateTime::TryParse(since).value_or(DateTime());
    // With a wait of 120 and 45 seconds gone, 75 is left. The max holds a wait that is over at 0,
    // the value that callers test for, and Saturated keeps the huge negative number from a very
    // old date within an int.
    return std::max(0, Saturated(wait - elapsed.Ticks() / kTicksPerSecond));
}

}  // namespace

// The daily tab's node and click handler are left out, although ShopFrame declares them, so they
// stay unbound in this window.
VELMORA_COMPONENT(ShopManager, packageShopManagerObj, chestShopManagerObj, cashShopManagerObj, goldShopManagerObj,
                  shopNameLabel, shopIconSprite, tabs, tabBtns, packageFreeTickerObj, chestFreeTickerObj,
                  OnPackageShopButtonClick, OnChestShopButtonClick, OnCashShopButtonClick, OnGoldShopButtonClick,
                  OnCloseButtonClick);
VELMORA_COMPONENT(PackageShopManager, list);
VELMORA_COMPONENT(DailyShopManager, list, OnReturnButtonClick);
VELMORA_COMPONENT(AdShopItem, cashLabel, timeLabel, buttonBgSprite, OnAdGetButtonClick);

void ShopManager::InitShop(ShopTabType type, CloseCallback callback) {
    // This must come before the loop: it opens the popup and runs CheckFree, and the loop then
    // only switches the package mark on, never off.
    ShopWindow::InitShop(type, std::move(callback));
    for (const PackageShopInfo& package : PackageShopTable::instance->packageShopList) {
        if (package.PurchaseType == PurchaseType::None && !IsSoldOut(GameData::instance->userInfo, package)) {
            packageFreeTickerObj->SetActive(true);
        }
    }
}

// Clearing first lets this run again without doubling rows. The order of the Add calls is the
// order on screen: video offer, daily offers, then packages as the table lists them.
void PackageShopManager::ShowPackageShop() {
    list->Clear();
    list->Add<AdShopItem>("AdShopItem")->Init();
    AddDailyOffers(*list);
    for (const PackageShopInfo& package : PackageShopTable::instance->packageShopList) {
        list->Add<PackageShopItem_P>("PackageShopItem_P")->SetPackageShopPItem(package);
    }
}

void DailyShopManager::CalcDay() {
    // Calendar dates are compared, not hours gone by: from 23:59 to 00:01 is a new day, while
    // 00:01 to 23:59 is not.
    if (MyDeviceTime::DateTimeNow().Date() == PPManager::GetUserDayTimeByShop().Date()) return;
    GameData::instance->userInfo.BuyDailyShopItemList.clear();
    DailyShopManager_New::CalcDay();
}

void DailyShopManager::OnReturnButtonClick() {
    RemoveList();
    MenuManager::instance->ShowMenuManager(NodeRef());
}

void DailyShopManager::BuildList() {
    list->Clear();
    AddDailyOffers(*list);
}

void AdShopItem::Init() {
    // A reference to a handle that the daily shop's manager owns, not this row. Stopping it before
    // it is replaced means that a new row ends the refresher of the one before it, so that two
    // never run through this handle.
    RoutineHandle& refresher = DailyShopManager_New::instance->AdShopTimeCoroutine;
    refresher.Stop();
    refresher = Scheduler::Run(_Init());
}

// Sets both the look and _isAble, which OnAdGetButtonClick relies on. With 75 seconds left the
// label reads "01 : 15".
void AdShopItem::SetAdShopItem() {
    const int rest = SecondsLeft(GameData::instance->userInfo.AdShopTime, kAdOfferWaitSeconds);
    _isAble = rest == 0;
    timeLabel->SetText(_isAble ? Tr("UIShop/SHOP_PACKAGE_LBL_Free") : Format("{0:00} : {1:00}", rest / 60, rest % 60));
    buttonBgSprite->SetSprite(_isAble ? "btn_05_n" : "btn_04_d");
}

void AdShopItem::OnAdGetButtonClick() {
    if (!_isAble) return;
    if (RefuseWhileOffline()) return StartWaiting();
    MyAdsManager::Instance()->ShowRewardedVideo([self = Ref(this)](AdWatchResult result) {
        // The video can outlast this row, hence the Ref in place of a bare pointer. A video that
        // was closed early returns before StartWaiting, so the offer stays open.
        if (!self || result == AdWatchResult::Closed) return;
        self->StartWaiting();
        if (result == AdWatchResult::Success) return self->GrantGems();
        SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::AdSkipApplied_3);
    });
}

Routine AdShopItem::_Init() {
    co_await PlayerLoaded();
    cashLabel->SetText(std::to_string(CommonTable::instance->AdCashGet));
    // The loop has no end of its own; the next Init stops it through the shared handle. One second
    // matches the smallest unit of the countdown.
    for (;;) {
        SetAdShopItem();
        co_await Seconds(1);
    }
}

void AdShopItem::StartWaiting() {
    GameData::instance->userInfo.AdShopTime = MyDeviceTime::DateTimeNow().ToString();
    // Locks the button at once, without waiting for the routine's next turn.
    SetAdShopItem();
}

void AdShopItem::GrantGems() {
    const int gems = CommonTable::instance->AdCashGet;
    PlayReward();
    AddToBalance(GameData::instance->userInfo.FreeCash, gems);
    MoneyManager::instance->UpdateMoney();
    SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::CashGet, std::to_string(gems));
    PopupAdCash::instance->UpdateAdRewardCount();
}

void PackageShopItem_P::GetPackage() {
    PlayReward();
    // The reward comes before the two display calls, so that they run on the state after the
    // purchase.
    PackageShopTable::GetPackgeShopReward(_packageShopInfo);
    MoneyManager::instance->UpdateMoney();
    ShowPurchaseCount();
}

void ChestShopItem::ShowGetChestChars() {
    const std::vector<GD_Char>& drawn = ChestShopManager::instance->NewCharList;
    // Nothing drawn means nothing to show, and front() needs at least one entry. Only the first of
    // the drawn characters is shown here.
    if (drawn.empty()) return;
    GetChestChars::instance->SetActive(true);
    GetChestChars::instance->SetGetChestChar(drawn.front());
}

void AdCashManager::SetAdCash() {
    // Here the length of the wait comes from the table, unlike the fixed one of AdShopItem. With
    // 125 seconds left the label reads "02:05".
    const int rest = SecondsLeft(GameData::instance->userInfo.AdCashTime, CommonTable::instance->AdCashGetTime);
    if (coolTimeLabel) coolTimeLabel->SetText(rest == 0 ? "" : Format("{0:00}:{1:00}", rest / 60, rest % 60));
    ShowAvailable(rest == 0);
}

Routine AdCashManager::_Init() {
    co_await PlayerLoaded();
    if (cashValueLabel) cashValueLabel->SetText(std::to_string(CommonTable::instance->AdCashGet));
    for (;;) {
        // Asked again on every turn, so the button follows a change in the loaded video within
        // about 0.3 seconds.
        ShowAvailable(MyAdsManager::Instance()->IsRewardVideoAdLoaded());
        co_await Seconds(kAdButtonCheckSeconds);
    }
}

// The lobby's button need not have any of these parts.
void AdCashManager::ShowAvailable(bool isAvailable) {
    if (adCashButton) adCashButton->SetSprite(isAvailable ? "btn_01_n_p" : "btn_01_d_p");
    if (adImgSprite) adImgSprite->SetSprite(isAvailable ? "ico_ad_n" : "ico_ad_d");
    if (cashSprite) cashSprite->SetSprite(isAvailable ? "ico_gem_n" : "ico_gem_d");
    // The label comes last, so that returning when there is none skips none of the sprites.
    if (!cashValueLabel) return;
    CommonData::ChangeLabel(cashValueLabel, LabelSize::Small, isAvailable ? LabelType::Point : LabelType::Disable,
                            true);
}

}  // namespace velmora
