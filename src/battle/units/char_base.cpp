#include "battle/units/char_base.h"

#include "battle/units/battle_effects.h"
#include "engine/scene/schema.h"

namespace velmora {

VELMORA_COMPONENT(CharBase);
VELMORA_COMPONENT(SkillEffBase);
VELMORA_COMPONENT(HitEffBase);
VELMORA_COMPONENT(FontEffBase);

}  // namespace velmora
