#include "player/money_manager.h"

#include "core/popups/popup_manager.h"
#include "core/popups/popup_money.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "platform/services.h"
#include "player/game_data.h"
#include "shop/my_iap_manager.h"
#include "tables/rows/shop_info.h"

namespace velmora {
namespace {

void ShowBalances(Ref<Label> gold, Ref<Label> gems) {
    if (gold) gold->SetText(std::to_string(GameData::instance->userInfo.Gold));
    if (gems) gems->SetText(std::to_string(GameData::instance->GetTotalCash()));
}

void OpenMoneyShop(ShopTabType tab) {
    if (!platform::Current().device.IsNetworkReachable() || MyIAPManager::instance->IsReady()) {
        return PopupManager::instance->ShowShopManager_Money(tab);
    }
    PopupManager::instance->ShowLoading();
    MyIAPManager::instance->LoadProductInfoFromServer([hub = PopupManager::instance, tab](bool) {
        if (!hub) return;
        hub->HideLoading();
        hub->ShowShopManager_Money(tab);
    });
}

}  // namespace

VELMORA_COMPONENT(MoneyManager, goldLabel, cashLabel, OnGoldPlusButtonClick, OnCashPlusButtonClick);

void MoneyManager::OnLoad() {
    Scheduler::Run(FirstFill());
}

void MoneyManager::OnCreate() {
    if (instance != this) GetNode().Destroy();
}

Routine MoneyManager::FirstFill() {
    co_await NextFrame();
    co_await Until([] { return GameData::instance && GameData::instance->isReady; });
    UpdateMoney();
}

void MoneyManager::UpdateMoney() {
    if (PopupMoneyArray.empty()) PopupMoneyArray = Node::Root().GetAllInChildren<PopupMoney>(true);
    ShowBalances(goldLabel, cashLabel);
    for (const Ref<PopupMoney>& popup : PopupMoneyArray) {
        if (popup) ShowBalances(popup->goldLabel, popup->cashLabel);
    }
}

void MoneyManager::OnGoldPlusButtonClick() {
    OpenMoneyShop(ShopTabType::GoldShop);
}

void MoneyManager::OnCashPlusButtonClick() {
    OpenMoneyShop(ShopTabType::CashShop);
}

}  // namespace velmora
