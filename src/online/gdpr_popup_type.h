#pragma once

#include "engine/base/reflect.h"

namespace velmora {

/// Asked at start-up; opened from the settings; confirming a withdrawal.
VELMORA_ENUM(GDPRPopupType, TitleSceneInit, MainSceneInit, MainSceneDisagree);

}  // namespace velmora
