// What no table can see alone: that the rows which one table names are rows of another, and that the tables which the
// game cannot play without have rows. Each fault names the place in the words of a bad cell, so that start-up tells it
// as it tells any table that fails to load.
#include <fmt/format.h>

#include <unordered_set>

#include "core/my_strings.h"
#include "engine/base/strings.h"
#include "tables/achieve_table.h"
#include "tables/all_tables.h"
#include "tables/buff_reward_table.h"
#include "tables/camp_upgrade_table.h"
#include "tables/cash_shop_table.h"
#include "tables/chapter_reward_table.h"
#include "tables/char_table.h"
#include "tables/chest_shop_table.h"
#include "tables/common_table.h"
#include "tables/daily_mission_table_p.h"
#include "tables/daily_reward_table.h"
#include "tables/daily_shop_table.h"
#include "tables/file/table_sheet.h"
#include "tables/gift_table.h"
#include "tables/gold_shop_table.h"
#include "tables/lab_buff_table.h"
#include "tables/package_shop_table.h"
#include "tables/pvp_auto_play_table.h"
#include "tables/pvp_channel_table.h"
#include "tables/rows/table_rows.h"
#include "tables/skill_table.h"
#include "tables/stage_table.h"
#include "tables/table_texts.h"
#include "tables/wave_table.h"

namespace velmora {
namespace {

/// The ladders whose counters the game keeps, in the order of their achievement types.
constexpr int kCountedLadders[] = {10000, 20000, 30000, 40000, 50000};
/// Camp research reaches the steps by position, up to the fifth.
constexpr std::size_t kCampSteps = 5;

struct Fault {
    TableBase* table;
    std::string reason;
};
using Check = std::optional<Fault>;

/// The line after the last row, where a row that the game needs would be.
std::string EndOf(const TableBase& table) {
    return fmt::format("{}, row {}", table.FileName(), table.RowCount() + 2);
}

/// The row of a table that keeps its rows in file order.
std::string PlaceOfRow(const TableBase& table, std::size_t index, std::string_view column) {
    return TablePlace(table.FileName(), index + 1, column);
}

/// An id read with the quotation marks of its cell, which no id of a row has, says so.
std::string_view QuotesOf(std::string_view id) {
    return Contains(id, "\"") ? ", as the id keeps its quotation marks" : "";
}

class Referents {
public:
    Referents() {
        const CharTable& chars = *CharTable::instance;
        for (const CharInfo& info : chars.tableList) _characters.insert(info.CharId);
        for (const CharInfo& hero : chars.Heroes()) _heroes.insert(hero.CharId);
        _stageCount = static_cast<int>(StageTable::instance->tableList.size());
    }

    /// Why `id` names no row of the table it must, or nothing.
    std::optional<std::string> Miss(Referent to, const std::string& id) const {
        switch (to) {
            case Referent::Character:
                if (_characters.contains(id)) return std::nullopt;
                return fmt::format("{} is the id of no row of {}{}", QuoteCell(id), MyStrings::CharTableFileName,
                                   QuotesOf(id));
            case Referent::Hero:
                if (_heroes.contains(id)) return std::nullopt;
                return fmt::format("{} is the id of none of the {} heroes of {}{}", QuoteCell(id),
                                   CharTable::kHeroCount, MyStrings::CharTableFileName, QuotesOf(id));
            case Referent::Stage:
                if (const auto stage = TryParseInt(id); stage && *stage >= 1 && *stage <= _stageCount)
                    return std::nullopt;
                return fmt::format("{} is the number of no stage of {}, which has {}", id,
                                   MyStrings::StageTableFileName, _stageCount);
        }
        return std::nullopt;
    }

private:
    std::unordered_set<std::string> _characters;
    std::unordered_set<std::string> _heroes;
    int _stageCount = 0;
};

Check CheckReferences(TableBase& table, const Referents& referents) {
    for (const CellReference& reference : table.References()) {
        if (const auto miss = referents.Miss(reference.to, reference.id)) {
            const std::string whose = reference.whose.empty() ? "" : reference.whose + ": ";
            return Fault{&table, fmt::format("{}: {}{}", TablePlace(table.FileName(), reference.line, reference.column),
                                             whose, *miss)};
        }
    }
    return std::nullopt;
}

Check CheckCharacters() {
    CharTable& chars = *CharTable::instance;
    if (chars.tableList.size() < CharTable::kHeroCount) {
        return Fault{&chars,
                     fmt::format("{}: the table ends before its {} heroes do", EndOf(chars), CharTable::kHeroCount)};
    }
    const std::size_t unlockLevels = CommonTable::instance->LvSkillTriggerCharLv.size();
    if (auto fault = chars.LevelSkillPastItsUnlockLevels(unlockLevels)) return Fault{&chars, std::move(*fault)};
    return std::nullopt;
}

// Every stage up to the last can be played, and some row gives each its number. Stage n is still read from the n-th
// row.
Check CheckStageNumbers() {
    StageTable& stages = *StageTable::instance;
    const int maxStage = CommonTable::instance->MaxStage;
    const int last = std::max(maxStage, 1);
    std::vector<bool> given(static_cast<std::size_t>(last) + 1);
    for (const StageInfo& stage : stages.tableList) {
        if (stage.StageNum >= 1 && stage.StageNum <= last) given[stage.StageNum] = true;
    }
    const auto missing = std::find(given.begin() + 1, given.end(), false);
    if (missing == given.end()) return std::nullopt;
    // As the numbers differ, the rows before the first missing one are as many as the numbers below it, or more.
    const std::size_t stage = missing - given.begin();
    const std::string told =
        stage > stages.tableList.size()
            ? fmt::format("{}: the table ends before stage {}", EndOf(stages), stage)
            : fmt::format("{}: no row is stage {}", PlaceOfRow(stages, stage - 1, "StageNum"), stage);
    return Fault{&stages, fmt::format("{}, and MaxStage in {} is {}", told, MyStrings::CommonTableFileName, maxStage)};
}

/// A wave's stage number has been looked up by now.
Check CheckWaves() {
    StageTable& stages = *StageTable::instance;
    std::vector<bool> hasWaves(stages.tableList.size());
    for (const WaveInfo& wave : WaveTable::instance->waveList) hasWaves.at(wave.StageNum - 1) = true;
    for (std::size_t index = 0; index < hasWaves.size(); ++index) {
        if (hasWaves[index]) continue;
        return Fault{&stages,
                     fmt::format("{}: no row of {} is a wave of stage {}", PlaceOfRow(stages, index, "StageNum"),
                                 MyStrings::WaveTableFileName, index + 1)};
    }
    return std::nullopt;
}

Check CheckLadders() {
    AchieveTable& achievements = *AchieveTable::instance;
    for (const int group : kCountedLadders) {
        if (!achievements.GetGroup(group)) {
            return Fault{&achievements, fmt::format("{}: no row has the Group {}, whose achievements the game counts",
                                                    EndOf(achievements), group)};
        }
    }
    return std::nullopt;
}

Check CheckCampSteps() {
    CampUpgradeTable& steps = *CampUpgradeTable::instance;
    if (steps.campUpgradeList.size() >= kCampSteps) return std::nullopt;
    return Fault{&steps, fmt::format("{}: the table ends before its {} camp steps do", EndOf(steps), kCampSteps)};
}

Check CheckGifts() {
    GiftTable& gifts = *GiftTable::instance;
    if (!gifts.giftList.empty()) return std::nullopt;
    return Fault{&gifts, EndOf(gifts) + ": the table has no gift to give"};
}

// The opponent in a channel plays by its channel's row.
Check CheckChannels() {
    PvPChannelTable& channels = *PvPChannelTable::instance;
    if (channels.pvpChannelList.empty()) return Fault{&channels, EndOf(channels) + ": the table has no channel"};
    std::unordered_set<std::string_view> played;
    for (const PvPAutoPlayInfo& row : PvPAutoPlayTable::instance->pvpAutoPlayList) played.insert(row.ChannelId);
    for (std::size_t index = 0; index < channels.pvpChannelList.size(); ++index) {
        const std::string channel = EnumName(channels.pvpChannelList[index].PvPChannelId);
        if (played.contains(channel)) continue;
        return Fault{&channels, fmt::format("{}: no row of {} has the ChannelId \"{}\"",
                                            PlaceOfRow(channels, index, "PvPChannelId"),
                                            MyStrings::PvPAutoTableFileName, channel)};
    }
    return std::nullopt;
}

/// The rows of the loaded tables, as the bake sees those of the sources.
TableRows LoadedRows() {
    return {
        .chars = CharTable::instance->tableList,
        .constants = CommonTable::instance.Get(),
        .skills = SkillTable::instance->Rows(),
        .achievements = AchieveTable::instance->tableList,
        .stages = StageTable::instance->tableList,
        .waves = WaveTable::instance->waveList,
        .research = LabBuffTable::instance->labBuffList,
        .campSteps = CampUpgradeTable::instance->campUpgradeList,
        .chapterRewards = ChapterRewardTable::instance->chapterRewardList,
        .gifts = GiftTable::instance->giftList,
        .buffRewards = BuffRewardTable::instance->BuffRewardItemList,
        .cashShop = CashShopTable::instance->cashShopList,
        .goldShop = GoldShopTable::instance->goldShopList,
        .packageShop = PackageShopTable::instance->packageShopList,
        .chestShop = ChestShopTable::instance->chestShopList,
        .dailyShop = DailyShopTable::instance->dailyShopList,
        .dailyRewards = DailyRewardTable::instance->dailyRewardList,
        .dailyMissions = DailyMissionTable_P::instance->deilyMissionList,
        .pvpChannels = PvPChannelTable::instance->pvpChannelList,
        .pvpAutoPlay = PvPAutoPlayTable::instance->pvpAutoPlayList,
    };
}

/// What the bake judges of the sources together.
Check CheckRowRules() {
    try {
        CheckRowsAgree(LoadedRows());
    } catch (const RowsError& error) {
        for (const TableKind& kind : TableKinds()) {
            if (std::string_view(kind.Find()->FileName()) == error.FileName()) return Fault{kind.Find(), error.what()};
        }
        throw;
    }
    return std::nullopt;
}

Check FirstFault() {
    using Checker = Check (*)();
    // Rows before references, so that an empty table is not told as the first id that it lacks.
    for (const Checker check : {CheckCharacters, CheckStageNumbers}) {
        if (auto fault = check()) return fault;
    }
    const Referents referents;
    for (const TableKind& kind : TableKinds()) {
        if (auto fault = CheckReferences(*kind.Find(), referents)) return fault;
    }
    for (const Checker check : {CheckWaves, CheckLadders, CheckCampSteps, CheckGifts, CheckChannels, CheckRowRules}) {
        if (auto fault = check()) return fault;
    }
    return std::nullopt;
}

}  // namespace

void CheckTablesAgree() {
    for (const TableKind& kind : TableKinds()) {
        if (!kind.Find()) return;
    }
    if (TableLoadError()) return;
    if (auto fault = FirstFault()) fault->table->Refuse(std::move(fault->reason));
    // The texts that the rows are shown with are looked for once every row is known to be whole.
    if (!TableLoadError()) CheckTableTexts();
}

}  // namespace velmora
