/*
 * Shows one drawn hero on its card, with the copies of that draw as text, such as x3 for three.
 */
#include "shop/chest_reward.h"

#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"
#include "heroes/char_item.h"

namespace velmora {

VELMORA_COMPONENT(ChestReward, getCharItem, rewardLabel);

void ChestReward::SetChestCharReward(const GD_Char& hero, int copies) {
    getCharItem->SetHaveCharItem(hero, true);
    rewardLabel->SetText(Format("x{0}", copies));
}

}  // namespace velmora
