// Welcomes heroes that the player has just got for the first time, one after another.
#pragma once

#include "core/popups/popup.h"
#include "player/gd_char.h"

namespace velmora {

class CharItem;
class HeroFigure;
class Label;

class PopupNewChar : public Popup<PopupNewChar> {
public:
    /// To show several heroes, move them in here and open the popup with the first. Closing empties it.
    std::vector<GD_Char> NewGetCharList;

    void InitPopupNewChar(const GD_Char& hero, CloseCallback callback);
    void SetGetNewChar(const GD_Char& hero);
    const GD_Char& gd_Char() const { return _hero; }

    void OnDetailButtonClick();
    /// Goes on to the next hero, if there is one.
    void OnCloseButtonClick();
    void DestroyMe();

private:
    Ref<Label> nameLabel;
    Ref<CharItem> newCharItem;
    Ref<HeroFigure> figure;
    Ref<Node> effPivot;
    GD_Char _hero;
};

}  // namespace velmora
