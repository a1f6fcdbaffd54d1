/*
 * Centres a price and its optional icon as one group on a button. ShowPrice remembers the icon's
 * base name, from which ShowAvailable later picks the normal or the grey sprite. Changes of text,
 * icon or label style end in CenterContent, since the layout depends on them.
 */
#include "shop/buy_button.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velmora {
namespace {

constexpr float kMargin = 22;
constexpr float kIconGap = 8;

}  // namespace

void BuyButton::ShowPrice(std::string text, std::string icon) {
    _purchaseSpriteName = std::move(icon);
    purchaseLabel->SetText(std::move(text));
    ShowIcon(_purchaseSpriteName.empty() ? "" : _purchaseSpriteName + "_n");
}

void BuyButton::ShowPriceIn(PurchaseType currency, int price) {
    ShowPrice(std::to_string(price), currency == PurchaseType::Gold ? "ico_gold" : "ico_gem");
}

void BuyButton::ShowIcon(const std::string& sprite) {
    purchaseSprite->SetActive(!sprite.empty());
    purchaseSprite->SetSprite(sprite);
    CenterContent();
}

void BuyButton::ShowAvailable(bool isAvailable, const char* sprite, LabelType type) {
    purchaseButton->SetSprite(isAvailable ? sprite : "btn_04_d");
    // A picture set through ShowIcon alone has no remembered name and keeps its sprite.
    if (!_purchaseSpriteName.empty()) purchaseSprite->SetSprite(_purchaseSpriteName + (isAvailable ? "_n" : "_d"));
    CommonData::ChangeLabel(purchaseLabel, LabelSize::Normal, isAvailable ? type : LabelType::Disable, true);
    CenterContent();
}

// With a button 200 wide, an icon of 30 and text of 60, the icon needs 38, the label gets 200 - 44
// - 38 = 118 and sits at 19, and the icon sits at -34.
void BuyButton::CenterContent() {
    const float iconRoom = purchaseSprite->GetNode().ActiveSelf() ? purchaseSprite->Width() + kIconGap : 0;
    purchaseLabel->SetWidth(purchaseButton->Width() - 2 * kMargin - iconRoom);
    purchaseLabel->GetNode().SetLocalX(iconRoom / 2);
    purchaseSprite->GetNode().SetLocalX(-(purchaseLabel->PrintedSize().x + kIconGap) / 2);
}

}  // namespace velmora
