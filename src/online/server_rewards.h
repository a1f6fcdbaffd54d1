// Rewards that the game server hands out, for a coupon or from support. Their gold counts at its face value.
#pragma once

#include <functional>

#include "lobby/rewards.h"

namespace velmora {

/// Grants each entry that makes sense and gives those back. The others are logged and skipped.
std::vector<Reward> ProcessReward(const std::vector<RewardListItemExpansion>& list);

/// Shows the loading blocker for a request; or, with no network, says so and answers false.
bool BeginRewardRequest();
/// Grants the list, saves, and shows the message. Confirming that lists the rewards on the ticker and calls `close`.
void ReceiveRewards(const std::vector<RewardListItemExpansion>& list, const std::string& message,
                    std::function<void()> close);

}  // namespace velmora
