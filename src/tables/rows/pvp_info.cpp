#include "tables/rows/pvp_info.h"

#include "tables/file/table_sheet.h"
#include "tables/rows/list_rules.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

constexpr int kStars = 3;

// Gold and gems of a capsule are counted before the best-stage scale, as in the shops.
constexpr ColumnRange kChannelRanges[] = {
    {"Power", 0, 1e9},       {"PvPPoint", 0, 100'000}, {"StageLength", 144, 10'000},      {"*RewardCount*", 0, 1'000},
    {"*Glod", 0, 1'000'000}, {"*Cash", 0, 1'000'000},  {"CapsuleRewardOpenRate", 0, 100}, {"*CapsuleGetChest", 0, 100},
};

// Each step of the opponent's play adds them.
constexpr ColumnRange kAutoPlayRanges[] = {
    {"Mp", 0, 100'000},
    {"Sp", 0, 100'000},
    {"Atk", 0, 100'000},
    {"DamageTrriger", 0, 3'600},
};

/// A table of percents of the capsule's draws, held to the buckets that the draw gives something for.
std::vector<int> ReadPercents(const TableRow& row, std::string_view column, const ListReach& buckets) {
    const TableCell cell = row[column];
    const auto percents = cell.As<std::vector<int>>();
    RequirePercents(cell, column, percents, buckets);
    return percents;
}

// Past the gems, every bucket is a chest.
constexpr ListReach kCapsuleKinds{3, "one for each kind of capsule reward: gold, gems and a chest"};
constexpr ListReach kChests{4, "one for each character chest"};

PvPChannelInfo ReadPvPChannel(const TableRow& row) {
    return {
        .PvPChannelId = row["PvPChannelId"],
        .Power = row["Power"],
        .PvPPoint = row["PvPPoint"],
        .StageLength = row["StageLength"],
        .NormalReward = ReadCountedReward(row.Prefixed("Normal")),
        .WinRewardList = row.Prefixed("Star").MapSlots(kStars, ReadCountedReward),
        .CapsuleType = row["CapsuleType"],
        .CapsuleRewardOpenRate = ReadPercents(row, "CapsuleRewardOpenRate", kCapsuleKinds),
        .MinPowerHighCapsuleGetGlod = row["MinPowerHighCapsuleGetGlod"],
        .MaxPowerHighCapsuleGetGlod = row["MaxPowerHighCapsuleGetGlod"],
        .MinPowerLowCapsuleGetGlod = row["MinPowerLowCapsuleGetGlod"],
        .MaxPowerLowCapsuleGetGlod = row["MaxPowerLowCapsuleGetGlod"],
        .MinPowerHighCapsuleGetCash = row["MinPowerHighCapsuleGetCash"],
        .MaxPowerHighCapsuleGetCash = row["MaxPowerHighCapsuleGetCash"],
        .MinPowerLowCapsuleGetCash = row["MinPowerLowCapsuleGetCash"],
        .MaxPowerLowCapsuleGetCash = row["MaxPowerLowCapsuleGetCash"],
        .PowerHighCapsuleGetChest = ReadPercents(row, "PowerHighCapsuleGetChest", kChests),
        .PowerLowCapsuleGetChest = ReadPercents(row, "PowerLowCapsuleGetChest", kChests),
    };
}

PvPAutoPlayInfo ReadPvPAutoPlay(const TableRow& row) {
    return {
        .ChannelId = row["ChannelId"],
        .Mp = row["Mp"],
        .Sp = row["Sp"],
        .Atk = row["Atk"],
        .DamageTrriger = row["DamageTrriger"],
    };
}

}  // namespace

std::vector<PvPChannelInfo> ReadPvPChannelRows(const TableSheet& sheet) {
    sheet.Bound(kChannelRanges);
    return sheet.MapRows(ReadPvPChannel, "PvPChannelId");
}

std::vector<PvPAutoPlayInfo> ReadPvPAutoPlayRows(const TableSheet& sheet) {
    sheet.Bound(kAutoPlayRanges);
    return sheet.MapRows(ReadPvPAutoPlay, "ChannelId");
}

}  // namespace velmora
