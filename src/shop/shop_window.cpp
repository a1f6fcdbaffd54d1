/*
 * Runs the tabs of the money, package and chest windows through one shared frame. Each window
 * binds only its own content nodes, and the frame skips the ones left null. Showing a tab sets the
 * title, icon and tab button, tears down whatever list is there, then activates the content and
 * builds its rows. Closing clears the lists, refreshes prices in the shops beneath and the free
 * and upgrade marks, and saves if asked.
 */
#include "shop/shop_window.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/base/error.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/menu_manager.h"
#include "lobby/tab_btn.h"
#include "online/my_tarvonel_utils.h"
#include "player/common_data.h"
#include "player/red_dot_rules.h"
#include "shop/chest_shop_item.h"
#include "shop/chest_shop_manager.h"
#include "shop/daily_shop_item.h"
#include "shop/daily_shop_manager_new.h"
#include "shop/popup_chest_box_desc.h"

namespace velmora {
namespace {

// The content is a pointer to a member of ShopFrame, so one table serves all three windows, each
// resolving it on its own object.
struct Tab {
    Ref<Node> ShopFrame::* content;
    const char* titleKey;
    const char* icon;
};

/// By ShopTabType.
constexpr Tab kTabs[] = {
    {&ShopFrame::packageShopManagerObj, "UIShop/SHOP_TAB_PackageShop", "ico_gift_n"},
    {&ShopFrame::dailyShopManagerObj, "UIShop/SHOP_TAB_DailyShop", "ico_gift_n"},
    {&ShopFrame::chestShopManagerObj, "UIShop/SHOP_CHEST_TITLE", "img_treasure_minibox_04"},
    {&ShopFrame::cashShopManagerObj, "UIShop/SHOP_CASH_TITLE", "ico_gemshop_n"},
    {&ShopFrame::goldShopManagerObj, "UIShop/SHOP_GOLD_TITLE", "ico_goldshop_n"},
};

// A content node must carry a component that is a ShopTabContent; the cast finds it whatever its
// concrete shop is, and a node without one throws.
ShopTabContent& ContentOf(const Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* content = dynamic_cast<ShopTabContent*>(component.get())) return *content;
    }
    throw Error(node.Path() + " is no shop tab");
}

/// The money window opens over a shop that the player was too poor for, and may have changed that.
void RefreshPricesBelow() {
    // Both managers are used unchecked, so they must exist whenever a shop window closes.
    for (const auto& offer : DailyShopManager_New::instance->list->Rows<DailyShopItem>()) offer->SetBuyButton();
    for (const auto& chest : ChestShopManager::instance->list->Rows<ChestShopItem>()) chest->ShowPurchaseValue();
}

void ShowIfBound(Ref<Node> node, bool isShown) {
    if (node) node->SetActive(isShown);
}

}  // namespace

VELMORA_COMPONENT(ShopManager_Money, cashShopManagerObj, goldShopManagerObj, shopNameLabel, shopIconSprite, tabs,
                  tabBtns, withrawalObj, OnCashShopButtonClick, OnGoldShopButtonClick, OnWithdrawalButtonClick,
                  OnCloseButtonClick);
VELMORA_COMPONENT(ShopManager_Package, packageShopManagerObj, dailyShopManagerObj, shopNameLabel, shopIconSprite, tabs,
                  tabBtns, packageFreeTickerObj, DailyShopDescObj, reflashButtonObj, OnPackageShopButtonClick,
                  OnDailyShopButtonClick, OnCloseButtonClick);
VELMORA_COMPONENT(ShopManager_Chest, chestShopManagerObj, shopNameLabel, shopIconSprite, tabs, tabBtns,
                  chestFreeTickerObj, OnChestShopButtonClick, OhShowChestBoxInfoButtonClick, OnCloseButtonClick);

void ShopFrame::UpdateTabMenu(ShopTabType type) {
    // Clearing first also deactivates the content. Without it ShowTab would return early for the
    // tab already on show, and its rows would not be rebuilt.
    RemoveShop();
    ShowTab(type, false);
}

void ShopFrame::RemoveShop() {
    for (const Tab& tab : kTabs) {
        const Ref<Node> content = this->*tab.content;
        if (!content) continue;
        ContentOf(*content).RemoveList();
        content->SetActive(false);
    }
}

void ShopFrame::CheckFree() {
    ShowIfBound(packageFreeTickerObj, HasFreeDailyOffer());
    ShowIfBound(chestFreeTickerObj, HoldsHeroChest());
}

void ShopFrame::OnWithdrawalButtonClick() {
    MyTarvonelUtils::OpenShopRefundPolicyPage();
}

void ShopFrame::CloseTabs(bool isSaving) {
    // The lists go before the checks and the save, which then work on the profile as the purchases
    // left it.
    RemoveShop();
    RefreshPricesBelow();
    CommonData::CheckFreeProducts();
    CommonData::CheckCharUpgradeable();
    if (isSaving) CommonData::SaveUserInfoInLocal();
}

void ShopFrame::RefreshMissionDot() {
    // There may be no menu at this moment; the dot is then left alone.
    if (MenuManager::instance) MenuManager::instance->MissionCheck();
}

void ShopFrame::ShowTab(ShopTabType type, bool isWithSound) {
    const auto place = std::ranges::find(tabs, type);
    // A type that this window has no tab for is ignored. After UpdateTabMenu that leaves no tab
    // shown.
    if (place == tabs.end()) return;
    // The enum value is the index here, so kTabs must keep the order of ShopTabType. The tab's
    // button is instead found by its place in this window's `tabs`, so tabBtns must follow that
    // order.
    const Tab& tab = kTabs[static_cast<int>(type)];
    const Ref<Node> content = this->*tab.content;
    // A click on the open tab ends here, without sound or rebuild. `tabs` may list only types
    // whose content node is bound, as it is used unchecked.
    if (content->ActiveSelf()) return;

    // Other tabs hide the withdrawal button, but nothing here shows it again for the gem tab.
    if (type != ShopTabType::CashShop) ShowIfBound(withrawalObj, false);
    ShowIfBound(DailyShopDescObj, type == ShopTabType::DailyShop);
    ShowIfBound(reflashButtonObj, type == ShopTabType::DailyShop);
    if (isWithSound) PlayClick();
    shopNameLabel->SetTextKey(tab.titleKey);
    shopIconSprite->SetSprite(tab.icon);
    tabBtns.at(place - tabs.begin())->SelectTab();

    // Comes before the content is activated, since it deactivates every bound tab, the wanted one
    // included.
    RemoveShop();
    content->SetActive(true);
    ContentOf(*content).BuildList();
}

void ShopManager_Chest::OhShowChestBoxInfoButtonClick() {
    ShowChestInformation(ChestBoxInfoType::None);
}

}  // namespace velmora
