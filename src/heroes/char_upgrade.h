// The hero screen's second tab: a row for evolving and one for each step of transcending, with the hero before and
// after, the gains, the requirement and the price.
#pragma once

#include "engine/scene/instance.h"
#include "player/gd_char.h"

namespace velmora {

class Button;
class CharItem;
class Image;
class Label;
class PooledList;
struct BuffInfo;

VELMORA_ENUM(UpgradeType, None, Evolve, Transcend);

class CharUpgradeItem : public Component {
public:
    void SetCharUpgradeEvolveItem(const GD_Char& hero);
    /// The first step is 0.
    void SetCharUpgradeTranscendItem(const GD_Char& hero, int step);
    /// The same step, for the hero as it now is.
    void Refresh(const GD_Char& hero);
    void UpgradeChar();

private:
    void UpgradeTranscendChar();
    void ShowCards(const GD_Char& hero, GD_Char before, GD_Char after);
    void ShowGains(const std::vector<BuffInfo>& buffs, int levelCap);
    void ShowOffer(const GD_Char& hero, int price, bool isDone, bool looksEnabled);

    Ref<CharItem> charA, charB;
    Ref<Label> typeLabel, levelMaxUpLabel, upgradeAbilityLabel, prerequisiteLabel, moneyLabel, valueLabel,
        upgradeButtonLabel;
    std::vector<Ref<Label>> buffLabel;
    Ref<Image> moneySprit;
    Ref<Button> upgradeButton;
    Ref<Node> upgradeEndObj, upgradeInfoObj, valueObj;
    UpgradeType _upgradeType{};
    int _transcendGrade = 0;
};

class CharUpgrade : public SingleInstance<CharUpgrade> {
public:
    void ShowCharUpgrade(const GD_Char& hero);
    /// After an upgrade. The list stays scrolled as it is.
    void Refresh(const GD_Char& hero);
    void DestroyCharUpgrade();

private:
    Ref<PooledList> rows;
};

}  // namespace velmora
