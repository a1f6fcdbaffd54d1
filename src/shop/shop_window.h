// What the shop windows have in common: the frame round their tabs, and the way they open and close. Each tab's
// content is a node with a ShopTabContent, and one of them is shown at a time.
#pragma once

#include <vector>

#include "core/popups/popup.h"
#include "tables/rows/shop_info.h"

namespace velmora {

class Image;
class Label;
class TabBtn;

/// A window binds only the fields of the tabs that it has.
class ShopFrame {
public:
    Ref<Node> packageShopManagerObj, dailyShopManagerObj, chestShopManagerObj, cashShopManagerObj, goldShopManagerObj;
    Ref<Label> shopNameLabel;
    Ref<Image> shopIconSprite;
    /// The tab of each button.
    std::vector<ShopTabType> tabs;
    std::vector<Ref<TabBtn>> tabBtns;
    /// The refund notice. It belongs to the gem tab, and once another tab has hidden it, it stays hidden.
    Ref<Node> withrawalObj;
    /// Shown only with the daily shop.
    Ref<Node> DailyShopDescObj, reflashButtonObj;
    Ref<Node> packageFreeTickerObj, chestFreeTickerObj;

    /// Builds the tab afresh. One that the window does not have leaves it empty.
    void UpdateTabMenu(ShopTabType type);
    /// Tears down every tab.
    void RemoveShop();
    /// Marks the tabs where something can be had for nothing.
    void CheckFree();

    void ShowPackageShop(bool isWithSound) { ShowTab(ShopTabType::PackageShop, isWithSound); }
    void ShowDailyShop(bool isWithSound) { ShowTab(ShopTabType::DailyShop, isWithSound); }
    void ShowChestShop(bool isWithSound) { ShowTab(ShopTabType::ChestShop, isWithSound); }
    void ShowCashShop(bool isWithSound) { ShowTab(ShopTabType::CashShop, isWithSound); }
    void ShowGoldShop(bool isWithSound) { ShowTab(ShopTabType::GoldShop, isWithSound); }

    void OnPackageShopButtonClick() { ShowPackageShop(true); }
    void OnDailyShopButtonClick() { ShowDailyShop(true); }
    void OnChestShopButtonClick() { ShowChestShop(true); }
    void OnCashShopButtonClick() { ShowCashShop(true); }
    void OnGoldShopButtonClick() { ShowGoldShop(true); }
    void OnWithdrawalButtonClick();

protected:
    /// The steps of closing that come before the window's answer, and after it.
    void CloseTabs(bool isSaving);
    static void RefreshMissionDot();

private:
    void ShowTab(ShopTabType type, bool isWithSound);
};

template <class T, bool kSavesOnClose = true>
class ShopWindow : public Popup<T>, public ShopFrame {
public:
    void InitShop(ShopTabType type, CloseCallback callback) {
        this->BeginPopup(std::move(callback));
        CheckFree();
        UpdateTabMenu(type);
    }

    void OnCloseButtonClick() { DestroyMe(); }
    void DestroyMe() {
        CloseTabs(kSavesOnClose);
        this->EndPopup();
        RefreshMissionDot();
    }
};

/// Gems and gold.
class ShopManager_Money : public ShopWindow<ShopManager_Money> {};

/// The daily shop and the packages.
class ShopManager_Package : public ShopWindow<ShopManager_Package> {};

class ShopManager_Chest : public ShopWindow<ShopManager_Chest> {
public:
    void OhShowChestBoxInfoButtonClick();
};

}  // namespace velmora
