/*
 * Shows one daily offer and carries out its purchase. The card, the cost and the button are drawn
 * separately, because only the button's state changes as the player buys. Free, priced and video
 * offers all end in GetDailyShopItemValue, which has TakeDailyOffer change the player's data and
 * then updates the screen. A video offer gets there only once the video has been watched.
 */
#include "shop/daily_shop_item.h"

#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/char_mini_item.h"
#include "heroes/hero_records.h"
#include "lobby/rewards.h"
#include "online/popup_ad_cash.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "puzzle/pumping_effect.h"
#include "shop/daily_shop_rules.h"
#include "shop/my_ads_manager.h"
#include "shop/shop_card.h"
#include "shop/shop_goods.h"
#include "shop/shop_page.h"
#include "shop/shop_window.h"
#include "tables/char_table.h"
#include "tables/char_texts.h"
#include "tables/daily_shop_table.h"

namespace velmora {
namespace {

Reward GoodsOf(const DailyShopInfo& offer) {
    return RewardOf(offer.RewardType, offer.RewardValue, offer.RewardCount);
}

}  // namespace

VELMORA_COMPONENT(DailyShopItem, card, nameLabel, countLabel, buyCountLabel, charMiniItem, moneySprite, pulse,
                  freeTickerObj, effObj, purchaseButton, purchaseSprite, purchaseLabel, BuyDailyShopItem,
                  OnShowCharInfo);

void AddDailyOffers(PooledList& list) {
    // DailyShopDay chooses the set. It is not the calendar counter CurrentDay, so a new day alone
    // leaves the offers as they are.
    const auto offers = DailyShopTable::instance->GetDailyShopInfoByDay(GameData::instance->userInfo.DailyShopDay);
    for (const DailyShopInfo& offer : offers) {
        // The addresses are compared, not the contents, so just one row is marked last even if two
        // offers are alike. An empty set never reaches back().
        list.Add<DailyShopItem>("DailyShopItem")->SetDailyShopItem(offer, &offer == &offers.back());
    }
}

void DailyShopItem::SetDailyShopItem(const DailyShopInfo& info, bool isLast) {
    _info = info;
    effObj->SetActive(isLast);
    ShowGoods();
    ShowCost();
    SetBuyButton();
}

void DailyShopItem::SetBuyButton() {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    const bool isFree = _info.PurchaseType == PurchaseType::None;
    const bool isVideo = _info.PurchaseType == PurchaseType::Ad;
    // A video offer depends on a loaded video instead of the balance.
    const bool canPay = isVideo ? MyAdsManager::Instance()->IsRewardVideoAdLoaded()
                                : GameData::instance->CheckMoney(_info.PurchaseType, _info.Use);
    const bool isAvailable = canPay && !IsSoldOut(profile, _info);

    buyCountLabel->SetText(Format("{0}/{1}", TimesBought(profile, _info), _info.LimitedCount));
    freeTickerObj->SetActive(isAvailable && isFree);
    // Only an offer that costs no money pulses, and only while it can be taken. One for gold stays
    // still even when the player can afford it.
    pulse->isDisable = !(isAvailable && (isFree || isVideo));
    ShowAvailable(isAvailable, isVideo ? "btn_11_n" : "btn_05_n");
}

void DailyShopItem::BuyDailyShopItem() {
    // The limit is tested again on the press, ahead of both the video and the price, so a sold-out
    // offer neither plays a video nor takes money.
    if (IsSoldOut(GameData::instance->userInfo, _info)) {
        return SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::PurchaseLimit);
    }
    if (_info.PurchaseType == PurchaseType::Ad) {
        // The offer travels with the request, because the pooled row may show another by the time of the answer.
        return MyAdsManager::Instance()->ShowRewardedVideo([self = Ref(this), offer = _info](AdWatchResult result) {
            // Any result but Success ends here, with nothing granted and no purchase recorded.
            if (result != AdWatchResult::Success || !self) return;
            PopupAdCash::instance->UpdateAdRewardCount();
            // The offer is granted before the save below, so that the save includes the goods and
            // the purchase record.
            self->GetDailyShopItemValue(offer);
            // A price comes back if the game is killed before the window saves, but a watched video does not.
            CommonData::SaveUserInfoInLocal();
        });
    }
    if (!GameData::instance->CheckMoney(_info.PurchaseType, _info.Use)) {
        return CommonData::ShowPopupNotEnoughMoney(_info.PurchaseType);
    }
    GetDailyShopItemValue(_info);
}

void DailyShopItem::OnShowCharInfo() {
    // Only heroes have an information popup here; a press on gold or gems does nothing.
    if (_info.RewardType == RewardType::CharId) ShowRewardInfo(GoodsOf(_info));
}

void DailyShopItem::ShowGoods() {
    const Reward goods = GoodsOf(_info);
    const bool isHero = goods.type == RewardType::CharId;
    charMiniItem->SetActive(isHero);
    moneySprite->SetActive(goods.type == RewardType::Gold || goods.type == RewardType::Cash);
    countLabel->SetText(Format("x{0}", goods.amount));
    if (isHero) {
        const CharInfo& hero = CharTable::instance->GetCharInfo(goods.charId);
        // The card shows a display record for the hero's id, while the name and tier come from the
        // hero's table row.
        charMiniItem->SetCharMiniItem(DisplayRecord(goods.charId));
        nameLabel->SetText(CharDisplayName(hero));
        card->SetTier(hero.Grade);
    } else {
        const bool isGold = goods.type == RewardType::Gold;
        moneySprite->SetSprite(isGold ? "ico_gold_02" : "ico_gem_02");
        nameLabel->SetTextKey(isGold ? "UIShop/SHOP_TAB_GoldShop" : "UIShop/SHOP_TAB_CashShop");
        card->SetTier(1);
    }
}

void DailyShopItem::ShowCost() {
    switch (_info.PurchaseType) {
        case PurchaseType::None: return ShowPrice(Tr("UIShop/SHOP_PACKAGE_LBL_Free"));
        case PurchaseType::Ad: return ShowPrice(Tr("UILobby/LOBBY_BTN_Ad"), "ico_ad");
        case PurchaseType::Cash:
        case PurchaseType::Gold: return ShowPriceIn(_info.PurchaseType, _info.Use);
        // Any other purchase type shows the bare number without naming an icon.
        default: return ShowPrice(std::to_string(_info.Use));
    }
}

// Works from the offer passed in and not from _info, which may have changed while a video played.
// The caller has already checked the limit and the means to pay.
void DailyShopItem::GetDailyShopItemValue(const DailyShopInfo& offer) {
    // TakeDailyOffer has granted, charged and recorded the purchase by the time it returns. True
    // means that the hero is new to the player, and RewardValue is then the hero's id.
    if (TakeDailyOffer(offer)) {
        PopupManager::instance->ShowPopupNewChar(
            MakeHero(CharTable::instance->GetCharInfo(offer.RewardValue), 0, false));
    }
    MoneyManager::instance->UpdateMoney();
    // A purchase changes the balance, so other offers may have become too dear, and this offer's
    // count has gone up.
    for (const Ref<DailyShopItem>& row : RowsBeside(*this)) row->SetBuyButton();
    AnnouncePurchase(offer, GoodsOf(offer));
    ShopManager_Package::instance->CheckFree();
}

}  // namespace velmora
