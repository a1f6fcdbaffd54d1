#include "tables/all_tables.h"

#include "tables/achieve_table.h"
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
#include "tables/skill_table.h"
#include "tables/stage_table.h"
#include "tables/table_texts.h"
#include "tables/wave_table.h"

namespace velmora {
namespace {

#define VELMORA_TABLE(Class)                                                                                       \
    TableKind {                                                                                                    \
        [] { Node::Create(#Class "(Clone)")->Add<Class>(); }, []() -> TableBase* { return Class::instance.Get(); } \
    }

constexpr TableKind kKinds[] = {
    VELMORA_TABLE(CharTable),       VELMORA_TABLE(CommonTable),      VELMORA_TABLE(SkillTable),
    VELMORA_TABLE(AchieveTable),    VELMORA_TABLE(StageTable),       VELMORA_TABLE(WaveTable),
    VELMORA_TABLE(LabBuffTable),    VELMORA_TABLE(CampUpgradeTable), VELMORA_TABLE(ChapterRewardTable),
    VELMORA_TABLE(GiftTable),       VELMORA_TABLE(BuffRewardTable),  VELMORA_TABLE(CashShopTable),
    VELMORA_TABLE(GoldShopTable),   VELMORA_TABLE(PackageShopTable), VELMORA_TABLE(ChestShopTable),
    VELMORA_TABLE(DailyShopTable),  VELMORA_TABLE(DailyRewardTable), VELMORA_TABLE(DailyMissionTable_P),
    VELMORA_TABLE(PvPChannelTable), VELMORA_TABLE(PvPAutoPlayTable),
};

#undef VELMORA_TABLE

}  // namespace

std::span<const TableKind> TableKinds() {
    return kKinds;
}

void CreateAllTables() {
    for (const TableKind& kind : kKinds) kind.Create();
    CheckTablesAgree();
}

void CheckTablesAgree() {
    if (!CharTable::instance || !CommonTable::instance || TableLoadError()) return;
    const std::size_t unlockLevels = CommonTable::instance->LvSkillTriggerCharLv.size();
    if (const auto fault = CharTable::instance->LevelSkillPastItsUnlockLevels(unlockLevels)) {
        CharTable::instance->Refuse(*fault);
    }
    if (!TableLoadError()) CheckTableTexts();
}

std::optional<std::string> TableLoadError() {
    for (const TableKind& kind : kKinds) {
        const TableBase* table = kind.Find();
        if (table && !table->LoadError().empty()) return table->LoadError();
    }
    return std::nullopt;
}

}  // namespace velmora
