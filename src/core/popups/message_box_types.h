/*
 * Declares the title kinds and button layouts used to open message boxes.
 */
#pragma once

#include "engine/base/reflect.h"

namespace velmora {

VELMORA_ENUM(MsgBoxTitleType, Notice, Alert, Error);
VELMORA_ENUM(PopupMsgBoxType, oneButton, twoButton);

}  // namespace velmora
