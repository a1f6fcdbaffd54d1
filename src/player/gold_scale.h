// The gold of shops and rewards grows with the player's progress, so that it keeps its worth.
#pragma once

namespace velmora {

struct GD_UserInfo;

/// The whole gold of one coin at the best stage of whichever open difficulty pays most.
int GoldScale(const GD_UserInfo& profile);

}  // namespace velmora
