// The rows of the PvP channels and of the opponent's automatic play in each.
#pragma once

#include <string>
#include <vector>

#include "tables/rows/reward.h"

namespace velmora {

class TableSheet;

VELMORA_ENUM(PvPChannelId, None, Bronze, Silver, Gold, Platinum, Master, Challenge);
VELMORA_ENUM(PvPCapsuleType, None, Normal, Rare, SRare, URare);

/// The channels in the order of their numbers, in which the channel list shows them, the reward browser pages through
/// them and a team's power climbs them. The table holds a row for each, in this order.
inline constexpr PvPChannelId kPvPChannels[] = {PvPChannelId::Bronze,   PvPChannelId::Silver, PvPChannelId::Gold,
                                                PvPChannelId::Platinum, PvPChannelId::Master, PvPChannelId::Challenge};
/// The grades of capsule that a win shows.
inline constexpr PvPCapsuleType kPvPCapsules[] = {PvPCapsuleType::Normal, PvPCapsuleType::Rare, PvPCapsuleType::SRare,
                                                  PvPCapsuleType::URare};
/// The stars of a won battle, each with its reward; the third brings the capsule.
inline constexpr int kPvPStars = 3;
/// What a capsule gives, by the bucket of CapsuleRewardOpenRate: gold, gems, and past them a chest. The draw answers 0,
/// gold, for a roll past every bucket.
enum class PvPCapsuleKind { Gold, Gems, Chest };
inline constexpr int kPvPCapsuleKinds = static_cast<int>(PvPCapsuleKind::Chest) + 1;
/// The chests of a capsule, by the bucket of its chest percents. A roll past every bucket is the first's.
inline constexpr RewardType kPvPCapsuleChests[] = {RewardType::NormalCharChest, RewardType::RareCharChest,
                                                   RewardType::EpicCharChest, RewardType::LegendCharChest};

struct PvPChannelInfo {
    velmora::PvPChannelId PvPChannelId{};
    int Power = 0;     ///< The least team power that may enter.
    int PvPPoint = 0;  ///< For a win.
    float StageLength = 0;
    RewardListItemExpansion NormalReward{};
    std::vector<RewardListItemExpansion> WinRewardList;  ///< For one, two and three stars.
    PvPCapsuleType CapsuleType{};
    std::vector<int> CapsuleRewardOpenRate;  ///< Percents: gold, gems, a chest.
    int MinPowerHighCapsuleGetGlod = 0;      ///< "High": the player's team is the stronger.
    int MaxPowerHighCapsuleGetGlod = 0;
    int MinPowerLowCapsuleGetGlod = 0;
    int MaxPowerLowCapsuleGetGlod = 0;
    int MinPowerHighCapsuleGetCash = 0;
    int MaxPowerHighCapsuleGetCash = 0;
    int MinPowerLowCapsuleGetCash = 0;
    int MaxPowerLowCapsuleGetCash = 0;
    std::vector<int> PowerHighCapsuleGetChest;  ///< Percents: normal, rare, epic, legend.
    std::vector<int> PowerLowCapsuleGetChest;
};

struct PvPAutoPlayInfo {
    std::string ChannelId;  ///< The name of a PvPChannelId.
    int Mp = 0;             ///< Gained in each step.
    int Sp = 0;
    float Atk = 0;          ///< A tenth of it is added to the attack bonus in each step.
    int DamageTrriger = 0;  ///< Least seconds between two puzzle strikes.
};

/// Refuses a table that lacks a channel, lists them out of order or with a Power that does not rise from 0, or gives a
/// result a reward that its granter does not bring.
std::vector<PvPChannelInfo> ReadPvPChannelRows(const TableSheet& sheet);
std::vector<PvPAutoPlayInfo> ReadPvPAutoPlayRows(const TableSheet& sheet);

}  // namespace velmora
