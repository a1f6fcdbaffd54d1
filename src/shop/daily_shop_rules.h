// The daily shop's counts and clocks, and the taking of an offer. None of this needs a screen.
#pragma once

#include "engine/base/date_time.h"
#include "player/save_keys.h"
#include "tables/rows/shop_info.h"

namespace velmora {

struct GD_UserInfo;

/// Moves the counter on by one day, however many have passed. Past `lastDay` it starts again, with nothing bought.
void AdvanceShopDay(GD_UserInfo& profile, int lastDay);
/// The set of offers that a refresh brings, which may be the one already shown.
int DrawDailySet();

/// Unlike a package, an offer whose limit is 0 cannot be bought at all.
bool IsSoldOut(const GD_UserInfo& profile, const DailyShopInfo& offer);

/// Grants the offer, pays for it and counts it. True when it brought a hero that the player did not own.
bool TakeDailyOffer(const DailyShopInfo& offer);

}  // namespace velmora
