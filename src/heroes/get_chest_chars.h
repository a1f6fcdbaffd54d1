// The opening of a chest. Its heroes, which the player already has, are revealed one for each tap and line up below.
#pragma once

#include "core/popups/popup.h"
#include "player/gd_char.h"

namespace velmora {

class Button;
class CharMiniItem;
class ChestReward;
class Grid;
class Image;
class Label;

class GetChestChars : public Popup<GetChestChars> {
public:
    /// The heroes of this opening that are new to the player, until each is revealed.
    std::vector<std::string> FirstGetCharObjectIdList;

    // The chest shop fills these, for the button that buys the same chest again.
    bool IsEnoughMoney = false;
    Ref<Button> rePurchaseButton;
    Ref<Image> rePurchaseSprite;
    Ref<Label> rePurchaseLabel, rePurchaseButtonLabel;

    /// The callback gets true when the player wants the same chest again.
    void InitGetChestChar(std::string_view chestShopId, CloseCallback callback);
    /// Also reveals the first of ChestShopManager's NewCharList.
    void SetGetChestGold(int gold);
    void SetGetChestChar(const GD_Char& drawn);

    void NextChar();
    void RePurchase();
    void CloseGetChestChar();
    void OnCloseButtonClick() { DestroyMe(false); }

private:
    void DestroyMe(bool isRePurchase);
    void ShowComplete(bool isComplete);

    Ref<Label> nameLabel, countLabel, getGoldLabel;
    std::vector<Ref<ChestReward>> chestRewards;
    Ref<Node> skipBtnObj, getCompleteObj, effPivot;
    Ref<CharMiniItem> charMiniItem;
    Ref<Image> chestBoxSprite;
    int _chestRewardIdx = 0;
    float _charItemPostionX = 0;
};

}  // namespace velmora
