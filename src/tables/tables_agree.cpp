// What no table can see alone is judged by the rules across tables over the rows of all twenty, as the bake judges the
// sources. Each fault names the place in the words of a bad cell, so that start-up tells it as it tells any table that
// fails to load.
#include <fmt/format.h>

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

/// The rows of the loaded tables, as the bake sees those of the sources.
TableRows LoadedRows(std::span<const TableNotes> notes) {
    return {
        .notes = notes,
        .chars = CharTable::instance->tableList,
        .levelSkillColumns = CharTable::instance->LevelSkillColumns(),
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

/// The table that a rule across tables refused.
TableBase& RefusedBy(const RowsError& error) {
    for (const TableKind& kind : TableKinds()) {
        if (std::string_view(kind.Find()->FileName()) == error.FileName()) return *kind.Find();
    }
    throw error;
}

}  // namespace

void CheckTablesAgree() {
    for (const TableKind& kind : TableKinds()) {
        if (!kind.Find()) return;
    }
    if (TableLoadError()) return;
    std::vector<TableNotes> notes;
    for (const TableKind& kind : TableKinds()) {
        const TableBase& table = *kind.Find();
        notes.push_back({table.FileName(), table.RowCount(), table.References()});
    }
    try {
        CheckRowsAgree(LoadedRows(notes));
    } catch (const RowsError& error) {
        RefusedBy(error).Refuse(error.what());
    }
    // The texts that the rows are shown with are looked for once every row is known to be whole.
    if (!TableLoadError()) CheckTableTexts();
}

}  // namespace velmora
