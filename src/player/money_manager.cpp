/*
 * Copies the balances held by GameData into the header's labels and into those of the popups. The
 * first fill waits for the player's data; later ones happen when UpdateMoney is called.
 */
#include "player/money_manager.h"

#include "core/popups/popup_money.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "player/game_data.h"
#include "shop/open_shop.h"

namespace velmora {
namespace {

void ShowBalances(Ref<Label> gold, Ref<Label> gems) {
    // Either label may be absent, and the other is still filled.
    if (gold) gold->SetText(std::to_string(GameData::instance->userInfo.Gold));
    if (gems) gems->SetText(std::to_string(GameData::instance->GetTotalCash()));
}

}  // namespace

VELMORA_COMPONENT(MoneyManager, goldLabel, cashLabel, OnGoldPlusButtonClick, OnCashPlusButtonClick);

void MoneyManager::OnLoad() {
    Scheduler::Run(FirstFill());
}

void MoneyManager::OnCreate() {
    // A second copy removes its whole node, not just this component.
    if (instance != this) GetNode().Destroy();
}

Routine MoneyManager::FirstFill() {
    co_await NextFrame();
    // Both tests are needed, in this order: the instance may not exist yet, and it may exist
    // before its data is ready.
    co_await Until([] { return GameData::instance && GameData::instance->isReady; });
    UpdateMoney();
}

void MoneyManager::UpdateMoney() {
    // The scene is searched only while the list is empty, so a popup added after a successful
    // search is not picked up.
    if (PopupMoneyArray.empty()) PopupMoneyArray = Node::Root().GetAllInChildren<PopupMoney>(true);
    ShowBalances(goldLabel, cashLabel);
    for (const Ref<PopupMoney>& popup : PopupMoneyArray) {
        if (popup) ShowBalances(popup->goldLabel, popup->cashLabel);
    }
}

void MoneyManager::OnGoldPlusButtonClick() {
    OpenShop(ShopTabType::GoldShop);
}

void MoneyManager::OnCashPlusButtonClick() {
    OpenShop(ShopTabType::CashShop);
}

}  // namespace velmora
