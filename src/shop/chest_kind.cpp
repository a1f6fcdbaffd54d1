#include "shop/chest_kind.h"

#include <algorithm>

#include "tables/rows/shop_info.h"

namespace velmora {
namespace {

constexpr ChestKind kKinds[] = {
    {RewardType::NormalCharChest, ChestBoxInfoType::Normal, &HaveChest::NormalCharChestCnt, "img_treasure_box_01",
     "img_treasure_minibox_01", "UIShop/SHOP_CHEST_INFO_LBL_NormalChest", 1},
    {RewardType::RareCharChest, ChestBoxInfoType::Rare, &HaveChest::RareCharChestCnt, "img_treasure_box_02",
     "img_treasure_minibox_02", "UIShop/SHOP_CHEST_INFO_LBL_RareChest", 3},
    {RewardType::EpicCharChest, ChestBoxInfoType::Epic, &HaveChest::EpicCharChestCnt, "img_treasure_box_03",
     "img_treasure_minibox_03", "UIShop/SHOP_CHEST_INFO_LBL_EpicChest", 5},
    {RewardType::LegendCharChest, ChestBoxInfoType::Legend, &HaveChest::LegendCharChestCnt, "img_treasure_box_04",
     "img_treasure_minibox_04", "UIShop/SHOP_CHEST_INFO_LBL_LegendChest", 6},
};

// In the order of the chests that the tables are held to, so that a chest's place in either is its place in both.
static_assert(std::ranges::equal(kKinds, kHeroChests, {}, &ChestKind::chest));

}  // namespace

const ChestKind* FindChestKind(std::string_view id) {
    const std::optional<RewardType> chest = HeroChestNamed(id);
    return chest ? &kKinds[std::ranges::find(kHeroChests, *chest) - std::begin(kHeroChests)] : nullptr;
}

}  // namespace velmora
