/*
 * Builds a card for each filled team slot, divides the cards between two decks and animates their
 * exchange. A press arms a drag counter, enough vertical movement uses it up and starts the
 * change, and a delayed call ends it. The puzzle manager's IsMoveChangeDeck is set for the length
 * of the change, and meanwhile bars a second change and the refreshing of the cards.
 */
#include "puzzle/summon_decks.h"

#include <cmath>

#include "battle/flow/battle_manager.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/panel.h"
#include "player/game_data.h"
#include "player/pp_manager.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/recall_character_item.h"
#include "puzzle/trail_curves.h"

namespace velmora {
namespace {

constexpr int kCardsPerDeck = 4;
constexpr float kCardPitch = 236;
/// Up or down from where the press began, in UI units.
constexpr float kDragDistance = 40;
/// How far the two decks swing, one up and one down, as they pass each other.
constexpr float kSwingHeight = 131;
constexpr float kSwingSeconds = 0.2f;
// Longer than the swing, so both decks have arrived before the change is declared complete.
constexpr float kChangeSeconds = 0.4f;

bool AreLocked() {
    return BattleManager::instance->IsBattleDone || PuzzleManager::instance->IsLoading;
}

// Both handles share the deck's starting x and take `height` as an absolute local y, not as an
// offset. The curve only nears that height: between two places at y 0, a height of 131 peaks at
// 0.75 * 131, about 98.
void Swing(Ref<Node> deck, Vec3 to, float height) {
    const Vec3 from = deck->LocalPosition(), handle{from.x, height, from.z};
    const BezierCurve curve{from, handle, handle, to};
    Tween::Value(deck, 0, 1, kSwingSeconds, [deck, curve](float t) {
        deck->SetLocalPosition(curve.At(t));
    }).With(Ease::InOutQuad);
}

}  // namespace

VELMORA_COMPONENT(SummonDecks, _cardTemplate, _deckPanels, _grids, _covers, firstRecallArrowObj, OnPress, OnDrag);

void SummonDecks::InitRecallCharacter() {
    Clear();
    const std::vector<std::string>& team = GameData::instance->userInfo.Team1;
    for (int slot = 0; slot < std::ssize(team); ++slot) {
        if (team[slot] == MyStrings::Blank) continue;
        const int deck = slot < kCardsPerDeck ? 0 : 1;
        const Ref<Node> card = _cardTemplate.Instantiate(_grids[deck]);
        card->name = Format("Card{0}", slot + 1);
        // Placed by slot and not by card count, so a blank slot leaves a gap. Slot 5 lies in the
        // second deck at 236 * (5 - 4) = 236.
        card->SetLocalX(kCardPitch * (slot - deck * kCardsPerDeck));
        _cards[deck].push_back(card->Get<RecallCharacterItem>());
        _cards[deck].back()->isInFront = deck == _front;
        _cards[deck].back()->Init(GameData::instance->GetGDCharFromObjectId(team[slot]));
    }
}

void SummonDecks::Clear() {
    for (int deck = 0; deck < kDeckCount; ++deck) {
        _cards[deck].clear();
        _grids[deck]->DestroyChildren();
    }
    firstRecallArrowObj->SetActive(false);
}

void SummonDecks::CheckAbleChar() {
    if (PuzzleManager::instance->IsMoveChangeDeck) return;
    for (const Deck& deck : _cards) {
        for (const Ref<RecallCharacterItem>& card : deck) card->RefreshLook();
    }
}

void SummonDecks::OnPress(bool isPressed) {
    // A release empties the counter too, so movement counts only between a press and its end.
    _dragged = isPressed ? std::optional(0.0f) : std::nullopt;
}

void SummonDecks::OnDrag(Vec2 delta) {
    if (!_dragged) return;
    *_dragged += delta.y * Screen::UiUnitsPerPixel();
    // Movement is summed with its sign, so 30 up and then 20 down leaves 10 and changes nothing.
    if (std::abs(*_dragged) < kDragDistance) return;
    // Emptied before the call, so the press is used up even when ChangeDeck refuses.
    _dragged.reset();
    ChangeDeck();
}

void SummonDecks::ChangeDeck() {
    if (PuzzleManager::instance->IsMoveChangeDeck || AreLocked()) return;
    PuzzleManager::instance->IsMoveChangeDeck = true;

    // The exchange returns the old front: from 0, `back` becomes 0 and `_front` becomes 1.
    const int back = std::exchange(_front, 1 - _front);
    Panel &rising = *_deckPanels[_front], &sinking = *_deckPanels[back];
    std::swap(rising.depth, sinking.depth);
    for (const int deck : {_front, back}) {
        _covers[deck]->SetActive(deck == back);
        for (const Ref<RecallCharacterItem>& card : _cards[deck]) card->isInFront = deck == _front;
    }
    Swing(rising.NodeRef(), sinking.GetNode().LocalPosition(), -kSwingHeight);
    // Each deck heads for the other's place. This relies on the rising deck still being at its
    // start when its position is read here.
    Swing(sinking.NodeRef(), rising.GetNode().LocalPosition(), kSwingHeight);

    PlayUiSound(UISoundType::sfx_slot_mount);
    Invoke("ChangeDeckComplete", kChangeSeconds, [this] { ChangeDeckComplete(); });
}

void SummonDecks::ChangeDeckComplete() {
    // If the battle has ended or the puzzle is loading by now, the flag stays set, and ChangeDeck
    // and CheckAbleChar go on returning early.
    if (!AreLocked()) PuzzleManager::instance->IsMoveChangeDeck = false;
}

void SummonDecks::ShowFirstSummonHint() {
    firstRecallArrowObj->SetActive(PPManager::GetFirstRecallChar() != 1);
    firstRecallArrowObj->SetLocalX(_cards[0].empty() ? 0 : _cards[0].front()->GetNode().LocalPosition().x);
}

void SummonDecks::EndFirstSummonHint() {
    if (PPManager::GetFirstRecallChar() != 1) PPManager::SetFirstRecallChar(1);
    firstRecallArrowObj->SetActive(false);
}

}  // namespace velmora
