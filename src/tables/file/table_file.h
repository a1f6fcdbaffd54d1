// From a table's source, a CSV file that a designer edits, to the file that ships.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/rows/table_rows.h"

namespace velmora {

class TableSheet;

/// What the readers make of the sources, kept so that the rules across tables can judge them once all are read.
struct SourceRows {
    std::vector<TableNotes> notes;
    std::deque<std::vector<CellReference>> references;  ///< Those that `notes` point at, by file.
    std::vector<CharInfo> chars;
    std::vector<std::vector<std::string>> levelSkillColumns;
    CommonConstants constants;
    std::vector<SkillInfo> skills;
    std::vector<AchieveGroup> achievements;
    std::vector<StageInfo> stages;
    std::vector<WaveInfo> waves;
    std::vector<LabBuffInfo> research;
    std::vector<CampUpgradeInfo> campSteps;
    std::vector<ChapterRewardInfo> chapterRewards;
    std::vector<GiftInfo> gifts;
    std::vector<BuffRewardInfo> buffRewards;
    std::vector<CashShopInfo> cashShop;
    std::vector<GoldShopInfo> goldShop;
    std::vector<PackageShopInfo> packageShop;
    std::vector<ChestShopInfo> chestShop;
    std::vector<DailyShopInfo> dailyShop;
    std::vector<DailyRewardInfo> dailyRewards;
    std::vector<DailyMissionInfo_P> dailyMissions;
    std::vector<PvPChannelInfo> pvpChannels;
    std::vector<PvPAutoPlayInfo> pvpAutoPlay;

    TableRows View() const;
    SourceRows() = default;
    SourceRows(const SourceRows&) = delete;
    SourceRows& operator=(const SourceRows&) = delete;
};

struct TableFile {
    const char* fileName;
    /// Reads the rows into their place among the rows of every source.
    void (*Read)(const TableSheet&, SourceRows&);
};

/// The twenty files that the game loads.
std::span<const TableFile> TableFiles();

/// "res_data_0020" of "res_data_0020.txt": the name of its bundle and, with ".csv", of its source.
std::string TableStem(std::string_view fileName);

/// Takes off what editors add and the reader would trip on: a byte order mark and the line break after the last row.
std::string_view TableTextOfSource(std::string_view source);

/// Throws a TableError for a source that the game would fail on or misread, and keeps its rows.
void CheckTableSource(const TableFile& file, const std::string& path, std::string_view source, SourceRows& rows);
/// Once every source has been read: throws a TableError for a rule that several of them break together.
void CheckSourcesAgree(const SourceRows& rows);

}  // namespace velmora
