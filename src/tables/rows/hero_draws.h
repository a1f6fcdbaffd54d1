// The grades of hero that a chest's rewards draw.
#pragma once

#include <algorithm>
#include <array>

#include "tables/rows/reward.h"

namespace velmora {

/// A chest's reward of one of these draws a hero of its grade, the first being grade 1.
inline constexpr std::array kGradeTickets{RewardType::CharGradeFixTicket1, RewardType::CharGradeFixTicket2,
                                          RewardType::CharGradeFixTicket3, RewardType::CharGradeFixTicket4,
                                          RewardType::CharGradeFixTicket5, RewardType::CharGradeFixTicket6};

/// The grade that the ticket draws, or 0 for a type that is no ticket.
constexpr int TicketGrade(RewardType type) {
    const auto ticket = std::ranges::find(kGradeTickets, type);
    return ticket == kGradeTickets.end() ? 0 : static_cast<int>(ticket - kGradeTickets.begin()) + 1;
}

}  // namespace velmora
