// The slips in the shops that would sell what their readers do not bring, refused by the load and the bake alike.
#include <regex>

#include "damaged_tables.h"
#include "tables/char_table.h"

namespace velmora::test {
namespace {

using namespace testing;

// Makes a slip that needs more than one cell, by handing the cells one after another to WithCell.
// RareCharChest gets a minimum of 60 and a maximum of 30 together, so its range is reversed
// whatever the shipped numbers are. When a slot is emptied, its value must be set to 0 along with
// the type None, because a number left in an empty slot is refused by a rule of its own, as the
// EmptySlots cases show, and the test would then meet the wrong message.
std::string WithCells(std::string text, std::string_view rowStart,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> cells) {
    // Each pass works on the result of the one before, so a column named twice ends with its last
    // value, and an empty list returns the text as it came. The row is looked up again by rowStart
    // each time, so a change to the cell that rowStart matches must come last, or the next pass no
    // longer finds the row. The comma that callers put at the end of rowStart keeps "Cash3," from
    // also fitting a longer name such as Cash30.
    for (const auto& [column, value] : cells) text = WithCell(text, rowStart, column, value);
    return text;
}

/// The heroes of grade 6 made grade 5, so that no hero has grade 6.
std::string WithoutLegendHeroes() {
    // The damage is done in the table of heroes but is reported for the chests:
    // CharGradeFixTicket6 in row 5 of res_data_0103 draws a hero of grade 6, and after this change
    // there is none. The heroes are regraded and not erased, so their number and their ids stay as
    // they were. The expected message counts on that, as it still speaks of 47 heroes, and rows
    // elsewhere that name one of these heroes do not become a second slip.
    return WithLines("res_data_0020", [](std::vector<std::string>& lines) {
        for (std::size_t line = 1; line <= CharTable::kHeroCount; ++line) {
            // The pattern is tied to the start of the line and its first part cannot cross a
            // comma, so only the second cell can match, and only when it is exactly 6. A line that
            // begins "a,6,6," becomes "a,5,6,", while "a,16," and "a,4,6," stay as they are. $1
            // puts the first cell back, which the match has consumed, and the commas on both sides
            // of the grade are written again for the same reason. A line without a match is
            // returned unchanged, so heroes of other grades need no test of their own.
            lines.at(line) = std::regex_replace(lines[line], std::regex("^([^,]*),6,"), "$1,5,");
        }
    });
}

// The purchase grant finds a product by its id, in the table that the id's spelling names, so an id sells one product.
INSTANTIATE_TEST_SUITE_P(
    Products, DamagedTables,
    Values(
        CellSlip(
            "AProductIdCopiedFromTheRowAbove", "res_data_0100", "Cash3,", "GoogleStoreId", "velmora.gems2",
            R"(res_data_0100.txt, row 4, column "GoogleStoreId": "velmora.gems2" is also the GoogleStoreId of row 3)"),
        CellSlip(
            "AProductIdOfAGemPackInThePackages", "res_data_0102", "rare_monster_package,", "GoogleStoreId",
            "velmora.gems3",
            R"(res_data_0102.txt, row 4, column "GoogleStoreId": "velmora.gems3" does not hold "package", and only a purchase whose product id holds it is granted from the packages)"),
        CellSlip(
            "AProductIdOfAPackageInTheGemPacks", "res_data_0100", "Cash3,", "GoogleStoreId", "velmora.rare_package",
            R"(res_data_0100.txt, row 4, column "GoogleStoreId": "velmora.rare_package" holds "package", and a purchase whose product id holds it is granted from the packages, never from the gem packs)"),
        CellSlip(
            "AProductIdThatTwoPackagesSell", "res_data_0102", "epic_monster_package,", "GoogleStoreId",
            "velmora.rare_package",
            R"(res_data_0102.txt, row 5, column "GoogleStoreId": "velmora.rare_package" is also the GoogleStoreId of row 4)"),
        CellSlip(
            "ABonusAboveTheGemsOfThePack", "res_data_0100", "Cash3,", "RewardBonus", "1500",
            R"(res_data_0100.txt, row 4, column "RewardBonus": "1500" is more than the RewardValue 1150, of which the bonus is a part)")),
    ByName);

// What a package or a gold offer brings, and how it is paid for, is what its window grants and takes.
INSTANTIATE_TEST_SUITE_P(
    Goods, DamagedTables,
    Values(
        CellSlip(
            "AMasteryChestInAPackage", "res_data_0102", "epic_monster_package,", "RewardType3", "EpicMasteryChest",
            R"(res_data_0102.txt, row 5, column "RewardType3": "EpicMasteryChest" is not one of the types of reward that a package brings: Gold, Cash, NormalCharChest, RareCharChest, EpicCharChest, LegendCharChest)"),
        CellSlip(
            "APackageForGold", "res_data_0102", "rare_monster_package,", "PurchaseType", "Gold",
            R"(res_data_0102.txt, row 4, column "PurchaseType": "Gold" is not one of the ways that a package is paid for: IAP)"),
        CellSlip(
            "AGoldOfferForGold", "res_data_0101", "Gold2,", "PurchaseType", "Gold",
            R"(res_data_0101.txt, row 3, column "PurchaseType": "Gold" is not one of the ways that gold is paid for: Cash)"),
        CellSlip(
            "AGoldOfferOfGems", "res_data_0101", "Gold2,", "RewardType", "Cash",
            R"(res_data_0101.txt, row 3, column "RewardType": "Cash" is not one of the rewards that gold offers bring: Gold)")),
    ByName);

// The chest shop opens each hero chest that a reward brings, and a chest draws heroes by its tickets.
INSTANTIATE_TEST_SUITE_P(
    Chests, DamagedTables,
    Values(
        CellSlip(
            "AChestOfAnotherKind", "res_data_0103", "RareCharChest,", "ChestShopId", "RareMasteryChest",
            R"(res_data_0103.txt, row 3, column "ChestShopId": "RareMasteryChest" is not one of the hero chests that the chest shop opens: NormalCharChest, RareCharChest, EpicCharChest, LegendCharChest)"),
        Damage{
            "AChestThatNoRowOpens", "res_data_0103",
            WithLines("res_data_0103", [](std::vector<std::string>& lines) { Erase(lines, "EpicCharChest,"); }),
            "res_data_0103.txt, row 5: there is no row for the EpicCharChest, which rewards bring and only the chest "
            "shop opens"},
        CellSlip(
            "AChestForNothing", "res_data_0103", "RareCharChest,", "PurchaseType", "None",
            R"(res_data_0103.txt, row 3, column "PurchaseType": "None" is not one of the ways that a chest is paid for: Cash, Gold)"),
        CellSlip(
            "AChestOfAChest", "res_data_0103", "EpicCharChest,", "RewardType2", "RareCharChest",
            R"(res_data_0103.txt, row 4, column "RewardType2": "RareCharChest" is not one of the tickets that a chest draws heroes by: CharGradeFixTicket1, CharGradeFixTicket2, CharGradeFixTicket3, CharGradeFixTicket4, CharGradeFixTicket5, CharGradeFixTicket6)"),
        CellSlip(
            "ATicketOfNoCopies", "res_data_0103", "EpicCharChest,", "RewardValue2", "0",
            R"(res_data_0103.txt, row 4, column "RewardValue2": "0" copies of a hero are drawn, and a ticket draws at least one)"),
        Damage{
            "AChestWithoutTickets", "res_data_0103",
            WithCells(Shipped("res_data_0103"), "NormalCharChest,",
                      {{"RewardType1", "None"},
                       {"RewardValue1", "0"},
                       {"RewardType2", "None"},
                       {"RewardValue2", "0"},
                       {"RewardType3", "None"},
                       {"RewardValue3", "0"}}),
            R"(res_data_0103.txt, row 2, column "RewardType1": the chest holds no ticket, and an opening shows the first hero that it draws, so it draws at least one)"},
        Damage{
            "AChestGoldRangeTheWrongWayRound", "res_data_0103",
            WithCells(Shipped("res_data_0103"), "RareCharChest,", {{"MinRewardGold", "60"}, {"MaxRewardGold", "30"}}),
            R"(res_data_0103.txt, row 3, column "MaxRewardGold": "30" is below the MinRewardGold 60, and the gold of a chest is drawn between the two)"},
        Damage{
            "AGradeThatAChestDrawsWithoutHeroes", "res_data_0020", WithoutLegendHeroes(),
            R"(res_data_0103.txt, row 5, column "RewardType4": "CharGradeFixTicket6" draws a hero of grade 6, and none of the 47 heroes of res_data_0020.txt has that grade)"}),
    ByName);

// A daily offer brings what the daily shop grants, is paid as it takes, and is in a set that a refresh can draw.
INSTANTIATE_TEST_SUITE_P(
    DailyShop, DamagedTables,
    Values(
        Damage{
            "ADailyOfferOfAChest", "res_data_0104",
            WithCells(Shipped("res_data_0104"), "day1_1,", {{"RewardType", "RareCharChest"}, {"RewardValue", "1"}}),
            R"(res_data_0104.txt, row 2, column "RewardType": "RareCharChest" is not one of the rewards that a daily offer brings: CharId, Cash, Gold)"},
        CellSlip(
            "ADailyOfferFromTheStore", "res_data_0104", "day1_3,", "PurchaseType", "IAP",
            R"(res_data_0104.txt, row 4, column "PurchaseType": "IAP" is not one of the ways that a daily offer is paid for: None, Gold, Cash, Ad)"),
        CellSlip(
            "ADailyOfferThatNoOneCanBuy", "res_data_0104", "day1_3,", "LimitedCount", "0",
            R"(res_data_0104.txt, row 4, column "LimitedCount": "0" is a limit that lets no one buy the offer, and a daily offer is sold at least once)"),
        CellSlip(
            "ADailyHeroOfNoCopies", "res_data_0104", "day1_3,", "RewardCount", "0",
            R"(res_data_0104.txt, row 4, column "RewardCount": "0" copies of the hero are given, and an offer of a hero gives at least one)"),
        CellSlip(
            "AnOfferOnADayThatNoRefreshDraws", "res_data_0104", "day1_3,", "Day", "50",
            R"(res_data_0104.txt, row 4, column "Day": "50" is outside the range of the sets of offers that a refresh draws, from 1 to 49)"),
        Damage{
            "ADayWithoutOffers", "res_data_0104",
            WithLines("res_data_0104", [](std::vector<std::string>& lines) { Erase(lines, "day12_"); }),
            "res_data_0104.txt, row 290: there is no offer of Day 12, and a refresh draws each of the sets 1 to 49"}),
    ByName);

// An empty slot gives nothing, so a number in it is a slip, which a reader would count: a chest counts it as copies.
INSTANTIATE_TEST_SUITE_P(
    EmptySlots, DamagedTables,
    Values(
        CellSlip(
            "CopiesInAnEmptySlotOfAChest", "res_data_0103", "NormalCharChest,", "RewardValue4", "3",
            R"(res_data_0103.txt, row 2, column "RewardValue4": "3" is in an empty slot, whose type is None and gives nothing, so it holds 0)"),
        CellSlip(
            "GemsInAnEmptySlotOfAPackage", "res_data_0102", "rare_monster_package,", "RewardValue5", "100",
            R"(res_data_0102.txt, row 4, column "RewardValue5": "100" is in an empty slot, whose type is None and gives nothing, so it holds 0)"),
        CellSlip(
            "CopiesInAnEmptySlotOfADay", "res_data_0105", "set1_day1,", "RewardCount3", "1",
            R"(res_data_0105.txt, row 2, column "RewardCount3": "1" is in an empty slot, whose type is None and gives nothing, so it holds 0)"),
        CellSlip(
            "GoldOfAFirstClearWithoutAReward", "res_data_0012", "Easy_1_1,", "SpRewardType", "None",
            R"(res_data_0012.txt, row 2, column "SpRewardValue": "180" is in an empty slot, whose type is None and gives nothing, so it holds 0)")),
    ByName);

}  // namespace
}  // namespace velmora::test
