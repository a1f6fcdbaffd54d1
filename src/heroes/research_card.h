// What the laboratory's cards and the legend cards have in common: a research's name, level, value and price, and the
// button that buys its next level. One research at a time can be free, for a video; nothing makes one so.
#pragma once

#include "engine/scene/component.h"
#include "player/gd_user_info.h"

namespace velmora {

class Button;
class Image;
class Label;

class ResearchCard : public Component {
public:
    const LabBuffInfo& LabBuffInfo_r() const { return _row; }
    /// The player's record; for a research that is not owned, the table's row at level 0.
    LabUserBuffInfo Research() const;

    void OnLabBuffLevelUpButtonClick();
    /// Buys the next level, or earns it with a video if the research is the free one.
    virtual void LabBuffLevelUp();
    /// After a level was bought.
    void ShowNewLevel();
    /// Greys the button if the player cannot pay.
    virtual void SetUpgradeButton();
    /// Makes this the free research if one is due, or else ends its being free. Nothing calls it.
    void CheckFree();
    /// The research is no longer free, and the count towards the next starts again.
    void ClearFree();

protected:
    /// The name, the level and the price.
    void ShowResearch(const LabBuffInfo& row);
    void ShowButtonLook(bool isEnabled);
    void ShowMaxState();
    bool IsAtMax() const { return Research().BuffLv >= _row.MaxUpgrade; }
    virtual void UpdateLevelUpValue() = 0;
    virtual const char* DisabledButtonSprite() const { return "btn_04_d"; }

    Ref<Label> nameLabel, levelLabel, valueLabel, moneyLabel, upgradeButtonLabel;
    Ref<Image> moneySprite;
    Ref<Button> upgradeButton;
    Ref<Node> maxObj, levelUpEffObj;

private:
    void OnDisable() override { levelUpEffObj->SetActive(false); }
    bool IsFree() const;
    void ShowPrice();
    void LabBuffLevelUpFree();

    LabBuffInfo _row;
};

/// The gem for a price in gems, else the coin.
std::string_view CurrencySpriteName(PurchaseType type, bool isEnabled = true);

}  // namespace velmora
