#include "tables/rows/pvp_info.h"

#include <fmt/format.h>

#include "tables/file/table_sheet.h"
#include "tables/rows/list_rules.h"
#include "tables/rows/reward_rules.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

// Gold and gems of a capsule are counted before the best-stage scale, as in the shops.
constexpr ColumnRange kChannelRanges[] = {
    {"Power", 0, 1e9},       {"PvPPoint", 0, 100'000}, {"StageLength", 144, 10'000},      {"*RewardCount*", 0, 1'000},
    {"*Glod", 0, 1'000'000}, {"*Cash", 0, 1'000'000},  {"CapsuleRewardOpenRate", 0, 100}, {"*CapsuleGetChest", 0, 100},
};

// Each step of the opponent's play adds them.
constexpr ColumnRange kAutoPlayRanges[] = {
    {"Mp", 1, 100'000},  // The opponent's only mana: with none it never summons.
    {"Sp", 0, 100'000},
    {"Atk", 0, 100'000},
    {"DamageTrriger", 0, 3'600},
};

/// A table of percents of the capsule's draws, held to the buckets that the draw gives something for.
std::vector<int> ReadPercents(const TableRow& row, std::string_view column, const PercentBuckets& buckets) {
    const TableCell cell = row[column];
    const auto percents = cell.As<std::vector<int>>();
    RequirePercents(cell, column, percents, buckets);
    return percents;
}

// Past the gems, every bucket is a chest. The draw answers 0 for a roll in no bucket, which is the first bucket's.
constexpr PercentBuckets kCapsuleKinds{kPvPCapsuleKinds, "one for each kind of capsule reward: gold, gems and a chest",
                                       PercentRest::First};
constexpr PercentBuckets kChests{std::size(kPvPCapsuleChests), "one for each character chest", PercentRest::First};

/// The ad bonus of both results pays five times the reward for taking part, read as an amount, in gold.
RewardListItemExpansion ReadNormalReward(const TableRow& row) {
    const TableRow slot = row.Prefixed("Normal");
    ReadGrantedType(
        slot, kGrantedAmounts,
        "the types of reward with an amount, which the ad bonus of a PvP result pays five times over in gold");
    return ReadCountedReward(slot);
}

RewardListItemExpansion ReadStarReward(const TableRow& slot) {
    ReadGrantedType(slot, kGrantedRewards, "the types of reward that a PvP win brings");
    return ReadCountedReward(slot);
}

/// A capsule's gold or gems are drawn from "Min…" up to "Max…", and an empty range gives the least whatever the most.
void ReadDrawnAmount(const TableRow& row, std::string_view name, int& least, int& most) {
    least = row.Prefixed("Min")[name];
    const TableCell mostCell = row.Prefixed("Max")[name];
    most = mostCell;
    if (most >= least) return;
    mostCell.Fail(
        fmt::format("is below Min{}, {}, and a capsule's amount is drawn from the one up to the other", name, least));
}

PvPCapsuleType ReadCapsuleType(const TableRow& row) {
    const TableCell cell = row["CapsuleType"];
    const PvPCapsuleType type = cell;
    RequireHandled<PvPCapsuleType>(cell, type, kPvPCapsules, "the grades of capsule that a win shows");
    return type;
}

PvPChannelInfo ReadPvPChannel(const TableRow& row) {
    PvPChannelInfo info{
        .PvPChannelId = row["PvPChannelId"],
        .Power = row["Power"],
        .PvPPoint = row["PvPPoint"],
        .StageLength = row["StageLength"],
        .NormalReward = ReadNormalReward(row),
        .WinRewardList = row.Prefixed("Star").MapSlots(kPvPStars, ReadStarReward),
        .CapsuleType = ReadCapsuleType(row),
        .CapsuleRewardOpenRate = ReadPercents(row, "CapsuleRewardOpenRate", kCapsuleKinds),
    };
    ReadDrawnAmount(row, "PowerHighCapsuleGetGlod", info.MinPowerHighCapsuleGetGlod, info.MaxPowerHighCapsuleGetGlod);
    ReadDrawnAmount(row, "PowerLowCapsuleGetGlod", info.MinPowerLowCapsuleGetGlod, info.MaxPowerLowCapsuleGetGlod);
    ReadDrawnAmount(row, "PowerHighCapsuleGetCash", info.MinPowerHighCapsuleGetCash, info.MaxPowerHighCapsuleGetCash);
    ReadDrawnAmount(row, "PowerLowCapsuleGetCash", info.MinPowerLowCapsuleGetCash, info.MaxPowerLowCapsuleGetCash);
    info.PowerHighCapsuleGetChest = ReadPercents(row, "PowerHighCapsuleGetChest", kChests);
    info.PowerLowCapsuleGetChest = ReadPercents(row, "PowerLowCapsuleGetChest", kChests);
    return info;
}

/// A team goes to the last channel that its power reaches, so Power rises from 0, for the weakest team, through the
/// channels in the order of their numbers.
void RequireChannelLadder(const TableSheet& sheet, std::span<const PvPChannelInfo> channels) {
    const std::vector<TableRow> lines = sheet.Rows();
    for (std::size_t index = 0; index < channels.size(); ++index) {
        const PvPChannelInfo& channel = channels[index];
        const TableCell id = lines[index]["PvPChannelId"];
        // Each of the channels stands once, so no row stands past the last of them.
        RequireHandled<PvPChannelId>(id, channel.PvPChannelId, kPvPChannels, "the PvP channels");
        if (const PvPChannelId due = kPvPChannels[index]; channel.PvPChannelId != due) {
            id.Fail(
                fmt::format("stands where the channel {} must, as the channels are listed and climbed in the order "
                            "of their numbers, from Bronze to Challenge",
                            EnumName(due)));
        }
        const TableCell power = lines[index]["Power"];
        if (index == 0 && channel.Power != 0) {
            power.Fail(
                "is not 0, and the first channel must take any team, or a weak one has none to enter or to be "
                "matched in");
        }
        if (index > 0 && channel.Power <= channels[index - 1].Power) {
            power.Fail(
                fmt::format("is not above the Power {} of {}, and the channels' Power must rise, as a team goes "
                            "to the last channel that its power reaches",
                            channels[index - 1].Power, EnumName(channels[index - 1].PvPChannelId)));
        }
    }
    if (channels.size() < std::size(kPvPChannels)) {
        sheet.FailAfterRows(fmt::format("the table ends before the channel {}, which the channel list shows",
                                        EnumName(kPvPChannels[channels.size()])));
    }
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
    std::vector<PvPChannelInfo> channels = sheet.MapRows(ReadPvPChannel, "PvPChannelId");
    RequireChannelLadder(sheet, channels);
    return channels;
}

std::vector<PvPAutoPlayInfo> ReadPvPAutoPlayRows(const TableSheet& sheet) {
    sheet.Bound(kAutoPlayRanges);
    return sheet.MapRows(ReadPvPAutoPlay, "ChannelId");
}

}  // namespace velmora
