// Whether something waits for the player behind each of the lobby's red dots.
#pragma once

namespace velmora {

/// Spare copies decide; gold is not considered.
bool CanEnhanceAnyHero();
bool HasDailyRewardWaiting();
bool HoldsHeroChest();
bool HasFreeDailyOffer();
bool HasAdBonusWaiting();

}  // namespace velmora
