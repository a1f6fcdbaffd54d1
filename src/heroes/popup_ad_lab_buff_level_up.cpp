/*
 * Offers the free research's next level for its price or for a video, and leaves the purchase
 * itself to the card. If the node has no research card, the buttons only close the popup.
 */
#include "heroes/popup_ad_lab_buff_level_up.h"

#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/laboratory_manager.h"
#include "heroes/research_card.h"

namespace velmora {

VELMORA_COMPONENT(PopupAdLabBuffLevelUp, priceLabel, currencySprite, OnGenericUpgradeButtonClick,
                  OnFreeUpgradeButtonClick, OnCancleButtonClick);

void PopupAdLabBuffLevelUp::Init(Ref<Node> labObj, CloseCallback callback) {
    BeginPopup(std::move(callback));
    _card = labObj->Get<ResearchCard>();
    if (!_card) return;
    priceLabel->SetText(ToText(LaboratoryManager::NeedMoney(_card->Research())));
    currencySprite->SetSprite(CurrencySpriteName(_card->LabBuffInfo_r().PurchaseType));
}

void PopupAdLabBuffLevelUp::OnGenericUpgradeButtonClick() {
    // Ending the offer first is what makes the shared path below charge the price, since the card
    // asks again whether it is free.
    if (_card) _card->ClearFree();
    OnFreeUpgradeButtonClick();
}

// The card takes the video's way while its research is the free one, and the paid way otherwise.
void PopupAdLabBuffLevelUp::OnFreeUpgradeButtonClick() {
    if (_card) _card->LabBuffLevelUp();
    DestroyMe();
}

}  // namespace velmora
