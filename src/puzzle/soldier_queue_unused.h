// Soldiers that join the battle by themselves, one after another, and a preview of who comes next. Nothing uses it.
#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "player/gd_char.h"

namespace velmora {

class RecallCharacterItem;

class SoldierQueue : public Component {
public:
    /// Nothing fills it.
    std::vector<GD_Char> waitingList;

    /// Queues that many soldiers, drawn at random.
    void AddSoldierUnit(int count);
    Routine SpawnSoldiers();
    /// Moves a random entry of the waiting list onto the card.
    void InitNextCharacter(RecallCharacterItem& previewCard);

private:
    std::deque<GD_Char> _soldiers;
};

}  // namespace velmora
