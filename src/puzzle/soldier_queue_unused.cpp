/*
 * Keeps randomly drawn soldiers in a first-in, first-out queue, which a coroutine empties into the
 * running battle one unit at a time. The preview card draws from a separate list that the queue
 * never touches.
 */
#include "puzzle/soldier_queue_unused.h"

#include "battle/flow/battle_manager.h"
#include "engine/base/random.h"
#include "heroes/hero_records.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/recall_character_item.h"
#include "tables/char_table.h"

namespace velmora {
namespace {

constexpr double kSecondsBetweenSoldiers = 0.5;

}  // namespace

void SoldierQueue::AddSoldierUnit(int count) {
    const std::vector<CharInfo> rows = CharTable::instance->GetCharListFromSoldier();
    // Rows are drawn with replacement, so the same soldier can be queued twice. An empty table
    // ends the loop before a row is drawn.
    for (int added = 0; added < count && !rows.empty(); ++added) {
        const CharInfo& row = rows[Random::Range(0, static_cast<int>(rows.size()))];
        _soldiers.push_back(MakeHero(row, 0, /*isPlaceholder=*/false));
    }
}

Routine SoldierQueue::SpawnSoldiers() {
    while (PuzzleManager::instance->IsActive && !BattleManager::instance->IsBattleDone) {
        if (!_soldiers.empty()) {
            BattleManager::instance->SpawnMyUnit(_soldiers.front());
            _soldiers.pop_front();
        }
        // The wait also runs when the queue was empty, so a soldier added just after a check joins
        // up to half a second later.
        co_await Seconds(kSecondsBetweenSoldiers);
    }
}

void SoldierQueue::InitNextCharacter(RecallCharacterItem& previewCard) {
    if (waitingList.empty()) return;
    const auto next = waitingList.begin() + Random::Range(0, static_cast<int>(waitingList.size()));
    previewCard.Init(*next);
    // Erased only after Init, because the iterator must still point at the entry while the card
    // reads it.
    waitingList.erase(next);
}

}  // namespace velmora
