// Shows the player's gold and gems in the lobby's header and on every popup that has a PopupMoney. Nothing refreshes
// them by itself: whoever changes a balance calls UpdateMoney.
#pragma once

#include <vector>

#include "engine/scene/instance.h"

namespace velmora {

class Label;
class PopupMoney;

class MoneyManager : public SingleInstance<MoneyManager> {
public:
    Ref<Label> goldLabel, cashLabel;

    void UpdateMoney();
    /// Open the money shop on their tab, once the store has had its chance to load the prices.
    void OnGoldPlusButtonClick();
    void OnCashPlusButtonClick();

private:
    void OnLoad() override;
    void OnCreate() override;
    Routine FirstFill();

    /// Every one in the scene, found at the first fill.
    std::vector<Ref<PopupMoney>> PopupMoneyArray;
};

}  // namespace velmora
