// How a sensible player, who has read no guide, picks a team and spends: on whatever is cheap for what it gives.
#pragma once

#include <string_view>

namespace velmora::campaign {

inline constexpr int kDeckSize = 4;

bool IsInFrontDeck(std::string_view objectId);

/// Enhances every hero that can be, and fields the best: two fighters and two shooters in the front deck.
void ChooseTeam();
/// Evolves and transcends the team, and gives the gems that the next such step still waits for.
int AscendTeam();
/// Buys levels and research until the best buy is too dear.
void SpendGold();

}  // namespace velmora::campaign
