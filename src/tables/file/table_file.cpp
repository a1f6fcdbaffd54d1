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

template <auto read>
void Check(const TableSheet& sheet) {
    read(sheet);
}

constexpr TableFile kFiles[] = {
    {MyStrings::CharTableFileName, Check<ReadCharRows>},
    {MyStrings::CommonTableFileName, Check<ReadConstants>},
    {MyStrings::SkillTableFileName, Check<ReadSkillRows>},
    {MyStrings::AchieveTableFileName, Check<ReadAchieveGroups>},
    {MyStrings::StageTableFileName, Check<ReadStageRows>},
    {MyStrings::WaveTableFileName, Check<ReadWaveRows>},
    {MyStrings::LabBuffTableFileName, Check<ReadLabBuffRows>},
    {MyStrings::CampUpgradeTableFileName, Check<ReadCampUpgradeRows>},
    {MyStrings::ChapterRewardTableFileName, Check<ReadChapterRewardRows>},
    {MyStrings::GiftTableFileName, Check<ReadGiftRows>},
    {MyStrings::BuffRewardTableFileName, Check<ReadBuffRewardRows>},
    {MyStrings::CashShopTableFileName, Check<ReadCashShopRows>},
    {MyStrings::GoldShopTableFileName, Check<ReadGoldShopRows>},
    {MyStrings::PackageShopTableFileName, Check<ReadPackageShopRows>},
    {MyStrings::ChestShopTableFileName, Check<ReadChestShopRows>},
    {MyStrings::DailyShopTableFileName, Check<ReadDailyShopRows>},
    {MyStrings::DailyRewardTableFileName, Check<ReadDailyRewardRows>},
    {MyStrings::PvPChannelTableFileName, Check<ReadPvPChannelRows>},
    {MyStrings::PvPAutoTableFileName, Check<ReadPvPAutoPlayRows>},
    {MyStrings::DailyMissionTablePFileName, Check<ReadDailyMissionRows>},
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

void CheckTableSource(const TableFile& file, const std::string& path, std::string_view source) {
    file.Check(TableSheet(path, TableTextOfSource(source), TableSheet::Reading::Strict));
}

}  // namespace velmora
