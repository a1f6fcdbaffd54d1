// A team card of the stage preparation and of the PvP preview: a small card with the hero's power under it. It hides
// a full card, which is what the hero screen and the upgrades take as the selected one.
#pragma once

#include "heroes/char_mini_item.h"

namespace velmora {

class StageDeckCharItem : public Component {
public:
    Ref<CharMiniItem> charMiniItem;
    Ref<Label> levelLabel;  ///< Shows the power.
    Ref<Node> powerSpriteObj, formalCharItemObj;
    /// To be set before the card is filled.
    bool IsPvPEnemy = true;

    void SetStageDeckCharItem(const GD_Char& hero);
    /// Works the power of the hero shown out afresh.
    void UpdatePower();
    void OnShowCharInfo();

    const GD_Char& gd_Char() const { return charMiniItem->gd_Char(); }
    const CharInfo& charInfo() const { return charMiniItem->charInfo(); }
};

}  // namespace velmora
