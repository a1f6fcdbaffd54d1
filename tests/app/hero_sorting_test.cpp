/*
 * Checks the orders GameMaster gives to a list of heroes and to rows of the character table. The
 * first test folds each sorted list into one string of ids, so a single comparison covers both the
 * order and who is left out.
 */
#include "app/game_master.h"
#include "player/game_data.h"
#include "support/tables_test.h"
#include "tables/char_table.h"

namespace velmora {
namespace {

using HeroSorting = test::TablesTest;

TEST_F(HeroSorting, OwnedHeroesComeFirstAndTiesEndAtTheName) {
    // Pip, Fennel and Bruno are of grade 1, Hazel of grade 2, and the owl, who is not owned, of grade 3.
    std::vector<GD_Char> heroes = GameData::instance->charList;
    heroes[1].Level = 12;
    // Inserting at the front moves the others up by one: the hero raised to level 12 was index 1
    // and is now 2, so heroes[1] below is the squire.
    heroes.insert(heroes.begin(), {.objectId = "None", .CharId = "owl", .Level = 1});
    const auto order = [&](SortType type, bool isDescending) {
        std::string ids;
        for (const GD_Char& hero : GameMaster::GetSortedGD_Char(heroes, type, isDescending)) ids += hero.CharId + " ";
        return ids;
    };
    EXPECT_EQ(order(SortType::Grade, true), "witch ranger bruin squire owl ");
    EXPECT_EQ(order(SortType::Grade, false), "ranger bruin squire witch owl ");
    EXPECT_EQ(order(SortType::Level, false), "witch bruin squire ranger owl ");
    // This sort type gives back no heroes at all, rather than an unsorted list.
    EXPECT_EQ(order(SortType::Transcend, true), "");

    heroes[1].Level = 5000;
    EXPECT_THAT(order(SortType::Hp, true), testing::StartsWith("squire"));
    EXPECT_THAT(order(SortType::Atk, false), testing::EndsWith("squire owl "));
}

TEST_F(HeroSorting, SomeOrdersOfRowsAlsoFilter) {
    const auto heroes = CharTable::instance->Heroes().first(4);
    const auto devils = GameMaster::GetSortedCharInfo({heroes.begin(), heroes.end()}, SortType::Devil, true);
    EXPECT_THAT(devils, testing::ElementsAre(testing::Field(&CharInfo::CharId, "witch")));
}

}  // namespace
}  // namespace velmora
