// The card of the first enemy of the stage that the player has not been introduced to. A tap pauses the battle, opens
// that enemy's information and marks it as seen.
#pragma once

#include "engine/scene/instance.h"
#include "player/gd_char.h"

namespace velmora {

class CharMiniItem;

class NewBattleEnemyChar : public SingleInstance<NewBattleEnemyChar> {
public:
    void InitNewBattleEnemyChar();
    /// Fills the card, or hides it when no enemy is left to introduce.
    void SetNewBattleEnemyChar();

private:
    void OnShowNewEnemyCharInfo();

    Ref<CharMiniItem> charMiniItem;
    GD_Char _gd_Char;
};

}  // namespace velmora
