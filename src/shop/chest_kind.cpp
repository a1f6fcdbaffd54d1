#include "shop/chest_kind.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr ChestKind kKinds[] = {
    {"NormalCharChest", ChestBoxInfoType::Normal, &HaveChest::NormalCharChestCnt, "img_treasure_box_01",
     "img_treasure_minibox_01", "UIShop/SHOP_CHEST_INFO_LBL_NormalChest", 1},
    {"RareCharChest", ChestBoxInfoType::Rare, &HaveChest::RareCharChestCnt, "img_treasure_box_02",
     "img_treasure_minibox_02", "UIShop/SHOP_CHEST_INFO_LBL_RareChest", 3},
    {"EpicCharChest", ChestBoxInfoType::Epic, &HaveChest::EpicCharChestCnt, "img_treasure_box_03",
     "img_treasure_minibox_03", "UIShop/SHOP_CHEST_INFO_LBL_EpicChest", 5},
    {"LegendCharChest", ChestBoxInfoType::Legend, &HaveChest::LegendCharChestCnt, "img_treasure_box_04",
     "img_treasure_minibox_04", "UIShop/SHOP_CHEST_INFO_LBL_LegendChest", 6},
};

}  // namespace

const ChestKind* FindChestKind(std::string_view id) {
    const ChestKind* found = std::ranges::find(kKinds, id, &ChestKind::id);
    return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace velmora
