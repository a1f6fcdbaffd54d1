// The kinds of reward and of payment, and the two records that carry a reward.
#pragma once

#include <algorithm>
#include <string>

#include "engine/base/reflect.h"

namespace velmora {

VELMORA_ENUM(RewardType, None, Gold, Cash, Soul, Honor, CharId, TreasureId, PvPTicket, DungeonAutoTicket,
             CharGachaTicket, EquipGachaTicket, Material1, Material2, Material3, Material4, Material5, Material6,
             EquipId, CharGradeFixTicket5, CharGradeFixTicket6, EquipGradeFixTicket5, EquipGradeFixTicket6,
             ServerCharId, ServerEquipId, VIPPoint, EmblemId, Buff, MasteryResetTicket, CharTranscendStone,
             NormalPowder, SpecialPowder, LegendPowder, BossToken, Orb, ArcheologyExp, DungeonBossTicket, PackageBonus,
             CharPiece1, CharPiece2, CharPiece3, CharPiece4, CharPiece5, CharPiece6, NormalCharChest,
             NormalMasteryChest, RareCharChest, RareMasteryChest, EpicCharChest, EpicMasteryChest, LegendCharChest,
             LegendMasteryChest, CharGradeFixTicket1, CharGradeFixTicket2, CharGradeFixTicket3, CharGradeFixTicket4,
             MasteryGradeFixTicket1, MasteryGradeFixTicket2, MasteryGradeFixTicket3, MasteryGradeFixTicket4,
             MasteryGradeFixTicket5, MasteryGradeFixTicket6);

/// What the game's one granter of rewards brings: gold, gems, the four hero chests, counted as amounts, and the copies
/// of a hero. Any other type given to it brings nothing.
inline constexpr RewardType kGrantedAmounts[] = {
    RewardType::Gold,          RewardType::Cash,          RewardType::NormalCharChest,
    RewardType::RareCharChest, RewardType::EpicCharChest, RewardType::LegendCharChest};
constexpr bool IsGrantedAmount(RewardType type) {
    return std::ranges::find(kGrantedAmounts, type) != std::end(kGrantedAmounts);
}
constexpr bool IsGranted(RewardType type) {
    return type == RewardType::CharId || IsGrantedAmount(type);
}

/// Cash is gems; IAP is the platform store.
VELMORA_ENUM(PurchaseType, None, Gold, Cash, Soul, Honor, IAP, Ad, Gacha, MysteryShopPoint, BossToken, Orb);

struct RewardListItem {
    velmora::RewardType RewardType{};
    int RewardValue = 0;
};

struct RewardListItemExpansion {
    velmora::RewardType RewardType{};
    std::string RewardValue;  ///< An amount, or the character id for RewardType::CharId.
    int RewardCount = 0;      ///< Copies of that character.

    VELMORA_RECORD(RewardType, RewardValue, RewardCount);
};

}  // namespace velmora
