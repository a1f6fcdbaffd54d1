/*
 * Shows a hero ticket reward as a grade coin with either a short count or a worded one. A ticket's
 * place in kTickets decides its grade, so the order of that table matters.
 */
#include "heroes/char_ticket.h"

#include <algorithm>

#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velmora {
namespace {

struct Ticket {
    RewardType type;
    const char* textKey;
};

/// By grade.
constexpr Ticket kTickets[] = {
    {RewardType::CharGradeFixTicket1, "UIShop/SHOP_CHEST_INFO_LBL_NormalChar"},
    {RewardType::CharGradeFixTicket2, "UIShop/SHOP_CHEST_INFO_LBL_NormalChar"},
    {RewardType::CharGradeFixTicket3, "UIShop/SHOP_CHEST_INFO_LBL_NormalChar"},
    {RewardType::CharGradeFixTicket4, "UIShop/SHOP_CHEST_INFO_LBL_RareChar"},
    {RewardType::CharGradeFixTicket5, "UIShop/SHOP_CHEST_INFO_LBL_EpicChar"},
    {RewardType::CharGradeFixTicket6, "UIShop/SHOP_CHEST_INFO_LBL_LegendChar"},
};

}  // namespace

VELMORA_COMPONENT(CharTicket, gradeSprite, countLabel);

void CharTicket::SetCharTicket(const RewardListItem& reward) {
    ShowGrade(reward.RewardType);
    countLabel->SetText(Format("x{0}", reward.RewardValue));
}

void CharTicket::SetCharTicketFromInfo(const RewardListItem& reward) {
    const int grade = ShowGrade(reward.RewardType);
    // Grade 0 has to be caught first, since it would index the table at -1. CharGradeFixTicket4
    // gives grade 4 and so reads entry 3.
    countLabel->SetText(grade == 0 ? "" : Tr(kTickets[grade - 1].textKey, reward.RewardValue));
}

int CharTicket::ShowGrade(RewardType type) {
    const Ticket* ticket = std::ranges::find(kTickets, type, &Ticket::type);
    if (ticket == std::end(kTickets)) return 0;
    // Entries count from 0 and grades from 1: the entry at index 3 is grade 4, with the icon
    // ico_unit_coin_04.
    const int grade = static_cast<int>(ticket - kTickets) + 1;
    gradeSprite->SetSprite(Format("ico_unit_coin_0{0}", grade));
    return grade;
}

}  // namespace velmora
