/*
 * Hands a tap on a team slot to the roster along with the slot's index, and ignores it outside use
 * mode.
 */
#include "heroes/in_deck_char_bg.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "heroes/char_setting_manager.h"

namespace velmora {

VELMORA_COMPONENT(InDeckCharBg, selectPointSprite, index, SelectInDechCharBg);

void InDeckCharBg::SelectInDechCharBg() {
    CharSettingManager& roster = *CharSettingManager::instance;
    if (roster.IsUseRelease) roster.PlaceSelectedChar(index);
}

}  // namespace velmora
