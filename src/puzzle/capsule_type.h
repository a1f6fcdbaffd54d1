// The grades of the capsules that fallen enemies drop.
#pragma once

#include "engine/base/reflect.h"

namespace velmora {

VELMORA_ENUM(CapsuleType_P, None, Normal, Rare, SRare, URare);

}  // namespace velmora
