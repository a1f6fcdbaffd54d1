// The full hero card. Copies of the pool's template "CharItem" also answer touches, as the roster's cards: a tap
// opens or places the hero, and a team card can be dragged to another slot. <CharItem/> in a scene is only a picture.
#pragma once

#include "heroes/hero_card.h"

namespace velmora {

class CharItem : public HeroCard {
public:
    Ref<Image> charSprite, selectSprite, upSprite, notHaveSprite, effImage;
    Ref<Label> lvLabel, enhanceLabel, populationLabel, powerLabel;
    Ref<Node> powerSpriteObj, effObj;

    void SetHaveCharItem(const GD_Char& hero, bool isShowEff = false);
    /// A shaded card, for a hero that is not owned or is the PvP opponent's.
    void SetNotHaveCharItem(const GD_Char& hero, bool isShowEff = false, bool isPvPEnemy = false);
    /// The flash of a revealed card.
    void ShowEff(bool isShowEff);
    void ShowPower(int power);

    const GD_Char& GD_Char_r() const { return _hero; }
    const CharInfo& CharInfo_r() const { return _row; }
    bool IsHaveChar() const { return _isHaveChar; }

    void SelectChar();
    void OnPress(bool isPressed);
    void OnDrag(Vec2 delta);

private:
    void OnDisable() override;
    void Fill(const GD_Char& hero, bool isShowEff, bool isOwned);
    void ShowProgress(int level, int enhance);
    void Drop();
    void UIDepthUp();
    void UIDepthDown();

    bool _isHaveChar = false;
    bool _isPressed = false;
    int _index = 0;  ///< The slot of a held card.
};

}  // namespace velmora
