// The money bar, through which the battle and a few screens add or take gold and gems.
#pragma once

#include <vector>

#include "engine/scene/instance.h"

namespace velmora {

class Label;

enum class GameMoneyShowType { GameMoney_Quest };

class GameMoneyInfo : public SingleInstance<GameMoneyInfo> {
public:
    /// Cut to a whole number. No label changes.
    void IncreaseGold(double value);
    /// Into the paid balance.
    void IncreaseCash(int value);
    /// Paid gems first, the rest from the free ones.
    void DecreaseCash(int value);

    void UpdateGoldLabel();
    void UpdateCashLabel();
    void UpdateGameMoneyLabel();
    void UpdateGameMoneyShow(GameMoneyShowType kind);

    /// Nothing reaches these three.
    void DecreaseGold(double value);
    void IncreaseOrb(int value);
    void RestorePosition() { GetNode().SetLocalPosition(_orgPosition); }

private:
    void OnStart() override;
    Routine ShowBalancesWhenLoaded();

    Ref<Label> goldLabel, cashLabel;
    /// The icons that the quest look shows, and those that it hides.
    std::vector<Ref<Node>> questIcons, otherIcons;
    Ref<Node> orbPivot;
    Vec3 _orgPosition{0};
};

}  // namespace velmora
