// The opening of a chest: the draws, the gold and the payment. It needs no screen.
#pragma once

#include <optional>
#include <vector>

#include "player/gd_char.h"
#include "tables/rows/shop_info.h"

namespace velmora {

struct ChestOpening {
    /// One for each grade ticket, holding the spare copies gained.
    std::vector<GD_Char> heroes;
    /// The copies that the tickets drew.
    int totalCopies = 0;
    int gold = 0;
    bool usedHeldChest = false;
};

/// How many of this chest the player holds.
int HeldChests(const ChestShopInfo& chest);
/// Gives the contents to the player and takes a held chest, or else the price. Nothing, and no change, when the
/// player has neither.
std::optional<ChestOpening> OpenChest(const ChestShopInfo& chest);

}  // namespace velmora
