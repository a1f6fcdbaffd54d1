// The slips in the shops that would sell what their readers do not bring, refused by the load and the bake alike.
#include "damaged_tables.h"

namespace velmora {
namespace {

using namespace testing;
using test::ByName;
using test::Damage;
using test::DamagedTables;
using test::Shipped;
using test::WithCell;

// The purchase grant finds a product by its id, in the table that the id's spelling names, so an id sells one product.
INSTANTIATE_TEST_SUITE_P(
    Products, DamagedTables,
    Values(
        Damage{
            "AProductIdCopiedFromTheRowAbove", "res_data_0100",
            WithCell(Shipped("res_data_0100"), "Cash3,", "GoogleStoreId", "velmora.gems2"),
            R"(res_data_0100.txt, row 4, column "GoogleStoreId": "velmora.gems2" is also the GoogleStoreId of row 3)"},
        Damage{
            "AProductIdOfAGemPackInThePackages", "res_data_0102",
            WithCell(Shipped("res_data_0102"), "rare_monster_package,", "GoogleStoreId", "velmora.gems3"),
            R"(res_data_0102.txt, row 4, column "GoogleStoreId": "velmora.gems3" does not hold "package", and only a purchase whose product id holds it is granted from the packages)"},
        Damage{
            "AProductIdOfAPackageInTheGemPacks", "res_data_0100",
            WithCell(Shipped("res_data_0100"), "Cash3,", "GoogleStoreId", "velmora.rare_package"),
            R"(res_data_0100.txt, row 4, column "GoogleStoreId": "velmora.rare_package" holds "package", and a purchase whose product id holds it is granted from the packages, never from the gem packs)"},
        Damage{
            "AProductIdThatTwoPackagesSell", "res_data_0102",
            WithCell(Shipped("res_data_0102"), "epic_monster_package,", "GoogleStoreId", "velmora.rare_package"),
            R"(res_data_0102.txt, row 5, column "GoogleStoreId": "velmora.rare_package" is also the GoogleStoreId of row 4)"},
        Damage{
            "ABonusAboveTheGemsOfThePack", "res_data_0100",
            WithCell(Shipped("res_data_0100"), "Cash3,", "RewardBonus", "1500"),
            R"(res_data_0100.txt, row 4, column "RewardBonus": "1500" is more than the RewardValue 1150, of which the bonus is a part)"}),
    ByName);

// What a package or a gold offer brings, and how it is paid for, is what its window grants and takes.
INSTANTIATE_TEST_SUITE_P(
    Goods, DamagedTables,
    Values(
        Damage{
            "AMasteryChestInAPackage", "res_data_0102",
            WithCell(Shipped("res_data_0102"), "epic_monster_package,", "RewardType3", "EpicMasteryChest"),
            R"(res_data_0102.txt, row 5, column "RewardType3": "EpicMasteryChest" is not one of the types of reward that a package brings: Gold, Cash, NormalCharChest, RareCharChest, EpicCharChest, LegendCharChest)"},
        Damage{
            "APackageForGold", "res_data_0102",
            WithCell(Shipped("res_data_0102"), "rare_monster_package,", "PurchaseType", "Gold"),
            R"(res_data_0102.txt, row 4, column "PurchaseType": "Gold" is not one of the ways that a package is paid for: IAP)"},
        Damage{
            "AGoldOfferForGold", "res_data_0101", WithCell(Shipped("res_data_0101"), "Gold2,", "PurchaseType", "Gold"),
            R"(res_data_0101.txt, row 3, column "PurchaseType": "Gold" is not one of the ways that gold is paid for: Cash)"},
        Damage{
            "AGoldOfferOfGems", "res_data_0101", WithCell(Shipped("res_data_0101"), "Gold2,", "RewardType", "Cash"),
            R"(res_data_0101.txt, row 3, column "RewardType": "Cash" is not one of the rewards that gold offers bring: Gold)"}),
    ByName);

}  // namespace
}  // namespace velmora
