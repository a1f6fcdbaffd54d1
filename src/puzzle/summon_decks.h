// The hero team as two decks of four summon cards. One deck lies in front and takes taps; a drag up or down over the
// tray brings the other forward. The deck in front stays so from battle to battle.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace velmora {

class Panel;
class RecallCharacterItem;

class SummonDecks : public Component {
public:
    using Deck = std::vector<Ref<RecallCharacterItem>>;

    void InitRecallCharacter();
    void Clear();
    /// 1 or 2.
    int ActiveDeckNum() const { return _front + 1; }
    /// In slot order, without the blank slots.
    const Deck& ActiveDeck() const { return _cards[_front]; }

    void CheckAbleChar();
    void ChangeDeck();
    /// A touch on a card, a slot or the tray. One press changes the deck at most once.
    void OnPress(bool isPressed);
    void OnDrag(Vec2 delta);

    /// Points at the first card, until the player has pressed one for the first time.
    void ShowFirstSummonHint();
    void EndFirstSummonHint();

private:
    static constexpr int kDeckCount = 2;

    void ChangeDeckComplete();

    Template _cardTemplate;
    std::array<Ref<Panel>, kDeckCount> _deckPanels;
    /// The parents of the cards, and what darkens and blocks a deck while it is behind.
    std::array<Ref<Node>, kDeckCount> _grids, _covers;
    Ref<Node> firstRecallArrowObj;

    std::array<Deck, kDeckCount> _cards;
    int _front = 0;
    /// How far up the present press has moved; nothing once it has been used.
    std::optional<float> _dragged;
};

}  // namespace velmora
