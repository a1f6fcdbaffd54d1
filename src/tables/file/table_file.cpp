#include "tables/file/table_file.h"

#include "core/my_strings.h"
#include "tables/file/table_sheet.h"
#include "tables/rows/achieve_info.h"
#include "tables/rows/buff_reward_info.h"
#include "tables/rows/char_info.h"
#include "tables/rows/common_constants.h"
#include "tables/rows/daily_info.h"
#include "tables/rows/lab_buff_info.h"
#include "tables/rows/pvp_info.h"
#include "tables/rows/shop_info.h"
#include "tables/rows/skill_info.h"
#include "tables/rows/stage_info.h"

namespace velmora {
namespace {

template <auto read, auto field>
void Keep(const TableSheet& sheet, SourceRows& rows) {
    rows.*field = read(sheet);
}

void KeepCharacters(const TableSheet& sheet, SourceRows& rows) {
    rows.chars = ReadCharRows(sheet);
    rows.levelSkillColumns = ReadLevelSkillColumns(sheet);
}

constexpr TableFile kFiles[] = {
    {MyStrings::CharTableFileName, KeepCharacters},
    {MyStrings::CommonTableFileName, Keep<ReadConstants, &SourceRows::constants>},
    {MyStrings::SkillTableFileName, Keep<ReadSkillRows, &SourceRows::skills>},
    {MyStrings::AchieveTableFileName, Keep<ReadAchieveGroups, &SourceRows::achievements>},
    {MyStrings::StageTableFileName, Keep<ReadStageRows, &SourceRows::stages>},
    {MyStrings::WaveTableFileName, Keep<ReadWaveRows, &SourceRows::waves>},
    {MyStrings::LabBuffTableFileName, Keep<ReadLabBuffRows, &SourceRows::research>},
    {MyStrings::CampUpgradeTableFileName, Keep<ReadCampUpgradeRows, &SourceRows::campSteps>},
    {MyStrings::ChapterRewardTableFileName, Keep<ReadChapterRewardRows, &SourceRows::chapterRewards>},
    {MyStrings::GiftTableFileName, Keep<ReadGiftRows, &SourceRows::gifts>},
    {MyStrings::BuffRewardTableFileName, Keep<ReadBuffRewardRows, &SourceRows::buffRewards>},
    {MyStrings::CashShopTableFileName, Keep<ReadCashShopRows, &SourceRows::cashShop>},
    {MyStrings::GoldShopTableFileName, Keep<ReadGoldShopRows, &SourceRows::goldShop>},
    {MyStrings::PackageShopTableFileName, Keep<ReadPackageShopRows, &SourceRows::packageShop>},
    {MyStrings::ChestShopTableFileName, Keep<ReadChestShopRows, &SourceRows::chestShop>},
    {MyStrings::DailyShopTableFileName, Keep<ReadDailyShopRows, &SourceRows::dailyShop>},
    {MyStrings::DailyRewardTableFileName, Keep<ReadDailyRewardRows, &SourceRows::dailyRewards>},
    {MyStrings::PvPChannelTableFileName, Keep<ReadPvPChannelRows, &SourceRows::pvpChannels>},
    {MyStrings::PvPAutoTableFileName, Keep<ReadPvPAutoPlayRows, &SourceRows::pvpAutoPlay>},
    {MyStrings::DailyMissionTablePFileName, Keep<ReadDailyMissionRows, &SourceRows::dailyMissions>},
};

}  // namespace

std::span<const TableFile> TableFiles() {
    return kFiles;
}

std::string TableStem(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.rfind('.')));
}

std::string_view TableTextOfSource(std::string_view source) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
    if (source.ends_with('\n')) source.remove_suffix(1);
    return source;
}

void CheckTableSource(const TableFile& file, const std::string& path, std::string_view source, SourceRows& rows) {
    const TableSheet sheet(path, TableTextOfSource(source), TableSheet::Reading::Strict);
    file.Read(sheet, rows);
    rows.notes.push_back({file.fileName, sheet.RowCount(), rows.references.emplace_back(sheet.TakeReferences())});
}

void CheckSourcesAgree(const SourceRows& rows) {
    CheckRowsAgree(rows.View());
}

TableRows SourceRows::View() const {
    return {
        .notes = notes,
        .chars = chars,
        .levelSkillColumns = levelSkillColumns,
        .constants = &constants,
        .skills = skills,
        .achievements = achievements,
        .stages = stages,
        .waves = waves,
        .research = research,
        .campSteps = campSteps,
        .chapterRewards = chapterRewards,
        .gifts = gifts,
        .buffRewards = buffRewards,
        .cashShop = cashShop,
        .goldShop = goldShop,
        .packageShop = packageShop,
        .chestShop = chestShop,
        .dailyShop = dailyShop,
        .dailyRewards = dailyRewards,
        .dailyMissions = dailyMissions,
        .pvpChannels = pvpChannels,
        .pvpAutoPlay = pvpAutoPlay,
    };
}

}  // namespace velmora
