#include "tables/rows/pvp_info.h"

#include "tables/file/table_sheet.h"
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

PvPChannelInfo ReadPvPChannel(const TableRow& row) {
    return {
        .PvPChannelId = row["PvPChannelId"],
        .Power = row["Power"],
        .PvPPoint = row["PvPPoint"],
        .StageLength = row["StageLength"],
        .NormalReward = ReadCountedReward(row.Prefixed("Normal")),
        .WinRewardList = row.Prefixed("Star").MapSlots(kStars, ReadCountedReward),
        .CapsuleType = row["CapsuleType"],
        .CapsuleRewardOpenRate = row["CapsuleRewardOpenRate"],
        .MinPowerHighCapsuleGetGlod = row["MinPowerHighCapsuleGetGlod"],
        .MaxPowerHighCapsuleGetGlod = row["MaxPowerHighCapsuleGetGlod"],
        .MinPowerLowCapsuleGetGlod = row["MinPowerLowCapsuleGetGlod"],
        .MaxPowerLowCapsuleGetGlod = row["MaxPowerLowCapsuleGetGlod"],
        .MinPowerHighCapsuleGetCash = row["MinPowerHighCapsuleGetCash"],
        .MaxPowerHighCapsuleGetCash = row["MaxPowerHighCapsuleGetCash"],
        .MinPowerLowCapsuleGetCash = row["MinPowerLowCapsuleGetCash"],
        .MaxPowerLowCapsuleGetCash = row["MaxPowerLowCapsuleGetCash"],
        .PowerHighCapsuleGetChest = row["PowerHighCapsuleGetChest"],
        .PowerLowCapsuleGetChest = row["PowerLowCapsuleGetChest"],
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
