/*
 * Switches the whole button between its lit and its grey look in one call: background, pulse,
 * video icon and label together, and the gold pair only where there is a gold label.
 */
#include "lobby/ad_button.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/common_data.h"
#include "puzzle/pumping_effect.h"

namespace velmora {

VELMORA_COMPONENT(AdButton, goldLabel, adSprite, goldSprite, adLabel);

void AdButton::SetAvailable(bool isAvailable) {
    const auto look = [isAvailable](LabelType lit) { return isAvailable ? lit : LabelType::Disable; };
    GetNode().Get<Image>()->SetSprite(isAvailable ? "btn_11_n" : "btn_04_d");
    GetNode().Get<PumpingEffect>()->isDisable = !isAvailable;
    adSprite->SetSprite(isAvailable ? "ico_ad_n" : "ico_ad_d");
    CommonData::ChangeLabel(adLabel, LabelSize::Small, look(LabelType::Normal), true);
    // The gold sprite is reached only past this check, so a button with a goldLabel needs a
    // goldSprite too.
    if (!goldLabel) return;
    goldSprite->SetSprite(isAvailable ? "ico_gold_n" : "ico_gold_d");
    CommonData::ChangeLabel(goldLabel, LabelSize::Normal, look(LabelType::Point), true);
}

}  // namespace velmora
