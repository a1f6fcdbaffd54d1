// The mana upgrade's two formulas, with the player's research.
#pragma once

namespace velmora::PuzzleUtils {

/// The mana ceiling after that many upgrades.
int GetCurrentMaxMP(int level);
/// The price of the upgrade after `step`; never negative.
int GetCurrentNeedMaxMP(int step);

}  // namespace velmora::PuzzleUtils
