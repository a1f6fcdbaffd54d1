/*
 * Lists the two money labels for the scene schema.
 */
#include "core/popups/popup_money.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"

namespace velmora {

VELMORA_COMPONENT(PopupMoney, goldLabel, cashLabel);

}  // namespace velmora
