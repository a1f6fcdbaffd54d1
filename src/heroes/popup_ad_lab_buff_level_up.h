// For the research that is free: pay for its next level, or watch a video. The back key leaves it open.
#pragma once

#include "core/popups/popup.h"

namespace velmora {

class Image;
class Label;
class ResearchCard;

class PopupAdLabBuffLevelUp : public Popup<PopupAdLabBuffLevelUp> {
public:
    /// `labObj` is the research's card.
    void Init(Ref<Node> labObj, CloseCallback callback);
    /// Paying also ends the research's being free.
    void OnGenericUpgradeButtonClick();
    void OnFreeUpgradeButtonClick();
    void OnCancleButtonClick() { DestroyMe(); }
    void DestroyMe() { EndPopup(); }

private:
    Ref<Label> priceLabel;
    Ref<Image> currencySprite;
    Ref<ResearchCard> _card;
};

}  // namespace velmora
