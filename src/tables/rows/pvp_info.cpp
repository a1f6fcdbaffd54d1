#include "tables/rows/pvp_info.h"

#include "tables/file/table_sheet.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

constexpr int kStars = 3;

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
    return sheet.MapRows(ReadPvPChannel);
}

std::vector<PvPAutoPlayInfo> ReadPvPAutoPlayRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadPvPAutoPlay, "ChannelId");
}

}  // namespace velmora
