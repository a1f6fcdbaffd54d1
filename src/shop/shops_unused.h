// The older combined shop window with its lists, and the offer of gems for a video that only they show.
// Nothing in the game opens them.
#pragma once

#include "shop/shop_page.h"
#include "shop/shop_window.h"

namespace velmora {

/// Every shop in one window. It does not save when it closes.
class ShopManager : public ShopWindow<ShopManager, false> {
public:
    /// Its package tab is also marked for a free package.
    void InitShop(ShopTabType type, CloseCallback callback);
};

/// The video offer, the daily offers and the packages in one list.
class PackageShopManager : public ShopPage<PackageShopManager> {
public:
    void ShowPackageShop();

private:
    void BuildList() override { ShowPackageShop(); }
    void RemoveList() override { list->Clear(); }
};

class DailyShopManager : public ShopPage<DailyShopManager> {
public:
    /// Every new day clears the purchase counts.
    static void CalcDay();
    void OnReturnButtonClick();

private:
    void BuildList() override;
    void RemoveList() override { list->Clear(); }
};

/// Gems for a video, at most once in two minutes.
class AdShopItem : public Component {
public:
    void Init();
    void SetAdShopItem();
    void OnAdGetButtonClick();

private:
    Routine _Init();
    void StartWaiting();
    void GrantGems();

    Ref<Label> cashLabel, timeLabel;
    Ref<Image> buttonBgSprite;
    bool _isAble = false;
};

}  // namespace velmora
