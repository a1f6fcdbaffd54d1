// The player's account with the platform's game services.
#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"

namespace velmora {

class MyAuthManager : public Singleton<MyAuthManager> {
public:
    /// Does nothing unless the player is signed in.
    void UpdateLeaderboard(const std::string& leaderboardId, std::int64_t score);
};

}  // namespace velmora
