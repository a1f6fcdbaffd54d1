// The four hero chests, and what differs between them.
#pragma once

#include <string_view>

#include "engine/base/reflect.h"
#include "player/gd_user_info.h"

namespace velmora {

/// A chest's rank, and the page that the chest information opens at.
VELMORA_ENUM(ChestBoxInfoType, None, Normal, Rare, Epic, Legend);

struct ChestKind {
    std::string_view id;
    ChestBoxInfoType type;
    int HaveChest::* heldCount;
    const char* picture;
    const char* smallPicture;
    const char* nameKey;
    int cardTier;
};

/// By a ChestShopId, which is also the name of the chest's RewardType. Null for any other id.
const ChestKind* FindChestKind(std::string_view id);

}  // namespace velmora
