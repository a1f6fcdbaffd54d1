// The button of a shop row, which shows a price. It stays pressable when it looks unavailable.
#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "player/common_data.h"
#include "tables/rows/reward.h"

namespace velmora {

class Image;
class Label;

struct BuyButton {
    Ref<Image> purchaseButton, purchaseSprite;
    Ref<Label> purchaseLabel;

    /// `icon` is a sprite's name without its "_n" or "_d"; with none the text takes the whole button.
    void ShowPrice(std::string text, std::string icon = {});
    /// A price in gold or in gems, with the icon of the one that the purchase takes.
    void ShowPriceIn(PurchaseType currency, int price);
    /// Puts any picture before the text.
    void ShowIcon(const std::string& sprite);
    /// `sprite` and `type` are the look while it is available; otherwise it is grey.
    void ShowAvailable(bool isAvailable, const char* sprite, LabelType type = LabelType::Normal);

private:
    void CenterContent();

    std::string _purchaseSpriteName;
};

}  // namespace velmora
