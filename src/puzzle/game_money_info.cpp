/*
 * Changes the player's gold and gem balances and shows them on the money bar. The balances live in
 * GameData, and the labels are only copies that show a change once an Update method has run. Some
 * changes refresh their label themselves, while IncreaseGold leaves that to the caller.
 */
#include "puzzle/game_money_info.h"

#include <algorithm>

#include "battle/units/pool_ui.h"
#include "core/utils/num_utils.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"
#include "player/balance.h"
#include "player/game_data.h"
#include "puzzle/small_effects_unused.h"

namespace velmora {

VELMORA_COMPONENT(GameMoneyInfo, goldLabel, cashLabel, questIcons, otherIcons, orbPivot);

void GameMoneyInfo::OnStart() {
    // Kept so that RestorePosition can undo later moves of the bar.
    _orgPosition = GetNode().LocalPosition();
    UpdateGameMoneyShow(GameMoneyShowType::GameMoney_Quest);
    Scheduler::Run(ShowBalancesWhenLoaded());
}

Routine GameMoneyInfo::ShowBalancesWhenLoaded() {
    // The profile may load after this component starts, and the labels read from it.
    co_await Until([] { return GameData::instance && GameData::instance->isReady; });
    UpdateGameMoneyLabel();
}

void GameMoneyInfo::IncreaseGold(double value) {
    AddToBalance(GameData::instance->userInfo.Gold, ToInt(value));
}

void GameMoneyInfo::DecreaseGold(double value) {
    IncreaseGold(-value);
    UpdateGoldLabel();
}

void GameMoneyInfo::IncreaseCash(int value) {
    AddToBalance(GameData::instance->userInfo.Cash, value);
    UpdateCashLabel();
}

void GameMoneyInfo::DecreaseCash(int value) {
    // Spending stops at what the player owns: a price of 50 against a total of 30 takes 30.
    GameData::instance->SpendCash(std::min(value, GameData::instance->GetTotalCash()));
    UpdateCashLabel();
}

void GameMoneyInfo::IncreaseOrb(int value) {
    // Only a floating text is shown, and no balance changes. Without the pool there is nothing to
    // show it with.
    if (!Pool_UI::instance) return;
    Pool_UI::Get().Spawn<GoldGetEff>("OrbGetEff", orbPivot)->SetText(Format("[3385FFFF]+{0}[-]", value));
}

void GameMoneyInfo::UpdateGoldLabel() {
    goldLabel->SetText(NumUtils::NumToString(GameData::instance->userInfo.Gold));
}

void GameMoneyInfo::UpdateCashLabel() {
    cashLabel->SetText(ToText(GameData::instance->userInfo.Cash));
}

void GameMoneyInfo::UpdateGameMoneyLabel() {
    UpdateGoldLabel();
    UpdateCashLabel();
}

// The kind isn't read: every call gives the quest look.
void GameMoneyInfo::UpdateGameMoneyShow(GameMoneyShowType) {
    for (const Ref<Node>& icon : questIcons) icon->SetActive(true);
    for (const Ref<Node>& icon : otherIcons) icon->SetActive(false);
}

}  // namespace velmora
