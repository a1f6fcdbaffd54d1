/*
 * Checks the chest shop against the character table: a grade ticket that no hero could answer
 * fails the chest's row.
 */
#include "tables/rows/shops_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/my_strings.h"
#include "tables/rows/table_rows.h"

namespace velmora {

void EachChestTicketDrawsAHero(const TableRows& rows) {
    const auto heroes = HeroRows(rows.chars);
    for (std::size_t index = 0; index < rows.chestShop.size(); ++index) {
        const std::vector<RewardListItem>& contents = rows.chestShop[index].RewardList;
        for (std::size_t slot = 0; slot < contents.size(); ++slot) {
            const int grade = TicketGrade(contents[slot].RewardType);
            // Grade 0 means that the slot holds no ticket, so there is nothing to draw.
            if (grade == 0 || std::ranges::count(heroes, grade, &CharInfo::Grade) > 0) continue;
            // Contents keep their empty slots, so index 2 is the column RewardType3.
            FailRowOf(MyStrings::ChestShopTableFileName, index, fmt::format("RewardType{}", slot + 1),
                      fmt::format("{} draws a hero of grade {}, and none of the {} heroes of {} has that grade",
                                  QuoteCell(EnumName(contents[slot].RewardType)), grade, kHeroCount,
                                  MyStrings::CharTableFileName));
        }
    }
}

}  // namespace velmora
