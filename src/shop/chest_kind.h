// The four hero chests, and what differs between them.
#pragma once

#include <string_view>

#include "engine/base/reflect.h"
#include "player/gd_user_info.h"
#include "tables/rows/reward.h"

namespace velmora {

/// A chest's rank, and the page that the chest information opens at.
VELMORA_ENUM(ChestBoxInfoType, None, Normal, Rare, Epic, Legend);

struct ChestKind {
    RewardType chest;
    ChestBoxInfoType type;
    int HaveChest::* heldCount;
    const char* picture;
    const char* smallPicture;
    const char* nameKey;
    int cardTier;
};

/// By the name of a hero chest's RewardType, which is also its ChestShopId. Null for any other name.
const ChestKind* FindChestKind(std::string_view id);

}  // namespace velmora
