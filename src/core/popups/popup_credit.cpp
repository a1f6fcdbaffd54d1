/*
 * Registers the credits popup and its close handler with the engine.
 */
#include "core/popups/popup_credit.h"

#include "engine/scene/schema.h"

namespace velmora {

VELMORA_COMPONENT(PopupCredit, OnCloseButtonClick);

}  // namespace velmora
