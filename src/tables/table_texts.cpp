/*
 * Checks that English has a text for what the table rows are shown with. Each table is paired with
 * a Needs object, which refuses the table at the first missing text, and the check in progress
 * then returns. CheckTableTexts runs the characters, the progress tables and the four shops one
 * after another, and a refusal in one does not keep the next from running. The tables must have
 * been created before, since their rows are read through `instance`.
 */
#include "tables/table_texts.h"

#include <fmt/format.h>

#include <string>

#include "core/my_strings.h"
#include "engine/text/localization.h"
#include "tables/achieve_table.h"
#include "tables/all_tables.h"
#include "tables/cash_shop_table.h"
#include "tables/char_table.h"
#include "tables/chest_shop_table.h"
#include "tables/daily_mission_table_p.h"
#include "tables/file/table_sheet.h"
#include "tables/gold_shop_table.h"
#include "tables/lab_buff_table.h"
#include "tables/package_shop_table.h"
#include "tables/skill_table.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

/// The rows of one table, and the texts that each row is shown with.
class Needs {
public:
    Needs(TableBase* table, const char* fileName) : _table(table), _fileName(fileName) {}

    /// False once the table has been refused.
    bool Text(std::string_view column, std::string_view id, std::string_view sheet, std::string_view key) {
        // A null table passes everything, and that is also the state after a refusal. The refusal
        // is therefore returned just once, and a caller has to stop at the first false.
        if (!_table || localization::HasEnglish(key, sheet)) return true;
        _table->Refuse(fmt::format("{}, the row of {} {}: there is no text {} in [{}] of {}.toml", _fileName, column,
                                   QuoteCell(id), QuoteCell(key), sheet, localization::kEnglish));
        _table = nullptr;
        return false;
    }
    bool Text(std::string_view column, std::string_view id, std::string_view sheet) {
        // For texts whose key is the id of the row itself.
        return Text(column, id, sheet, id);
    }

private:
    TableBase* _table;
    const char* _fileName;
};

void CheckCharacters() {
    Needs needs(CharTable::instance.Get(), MyStrings::CharTableFileName);
    const std::vector<CharInfo>& rows = CharTable::instance->tableList;
    // Counted by index because the position tells heroes apart: they are the first rows. With 30
    // heroes, index 29 still talks, and index 30 does so only if it is a boss.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const CharInfo& row = rows[index];
        if (!needs.Text("CharId", row.CharId, MyStrings::LanSheet_CharName)) return;
        // Heroes speak in the lobby and on their screens, bosses as they appear.
        const bool talks = row.IsBoss || index < CharTable::instance->Heroes().size();
        // The talk sheets are keyed by the animation id, unlike the names above, which go by
        // CharId. The message still names the row by its CharId, so that it can be found in the
        // table.
        const std::string animation = MyStrings::GetAnimCharId(row.CharId);
        for (const char* sheet : {"CharSkillTalk", "CharGeneralTalk"}) {
            if (talks && !needs.Text("CharId", row.CharId, sheet, animation)) return;
        }
    }
    Needs skills(SkillTable::instance.Get(), MyStrings::SkillTableFileName);
    for (const SkillInfo& row : SkillTable::instance->Rows()) {
        // A row without skill items needs no description.
        if (!row.SkillItemList.empty() && !skills.Text("CharId", row.CharId, MyStrings::LanSheet_SkillDesc)) return;
    }
}

void CheckProgress() {
    Needs stages(StageTable::instance.Get(), MyStrings::StageTableFileName);
    for (const StageInfo& row : StageTable::instance->tableList) {
        // Only rows marked with 1 are shown a tip, so the others may lack the text.
        if (row.StageTip == 1 && !stages.Text("StageId", row.StageId, "StageTip")) return;
    }
    Needs research(LabBuffTable::instance.Get(), MyStrings::LabBuffTableFileName);
    for (const LabBuffInfo& row : LabBuffTable::instance->labBuffList) {
        if (!research.Text("BuffId", row.BuffId, "LabBuffName")) return;
    }
    Needs missions(DailyMissionTable_P::instance.Get(), MyStrings::DailyMissionTablePFileName);
    for (const DailyMissionInfo_P& row : DailyMissionTable_P::instance->deilyMissionList) {
        // The sheets have text keys, so mission 7 is looked up as "7". The string is a local
        // because Text takes views of it.
        const std::string id = std::to_string(row.MissionId);
        for (const char* sheet : {"DailyMissionName", "DailyMissionDesc"}) {
            if (!missions.Text("MissionId", id, sheet)) return;
        }
    }
    Needs achievements(AchieveTable::instance.Get(), MyStrings::AchieveTableFileName);
    for (const AchieveGroup& group : AchieveTable::instance->tableList) {
        // The texts belong to the group, so its achievements share one name and one description.
        const std::string id = std::to_string(group.Group);
        for (const char* sheet : {MyStrings::LanSheet_AchieveName, MyStrings::LanSheet_AchieveDesc}) {
            if (!achievements.Text("Group", id, sheet)) return;
        }
    }
}

// `Table` is the parameter here and hides the class template of that name. It supplies the
// instance to refuse, `id` picks the field that serves as the text key, and `column` only words
// the message.
template <class Table, class Row>
void CheckShop(const char* fileName, const std::vector<Row>& rows, std::string Row::* id, std::string_view column) {
    Needs needs(Table::instance.Get(), fileName);
    for (const Row& row : rows) {
        if (!needs.Text(column, row.*id, MyStrings::LanSheet_ShopName)) return;
    }
}

}  // namespace

void CheckTableTexts() {
    // A character without a text ends this call before the skills are looked at, so a missing
    // skill text shows up only once the characters are complete.
    CheckCharacters();
    CheckProgress();
    CheckShop<CashShopTable>(MyStrings::CashShopTableFileName, CashShopTable::instance->cashShopList,
                             &CashShopInfo::CashShopId, "CashShopId");
    CheckShop<GoldShopTable>(MyStrings::GoldShopTableFileName, GoldShopTable::instance->goldShopList,
                             &GoldShopInfo::GoldShopId, "GoldShopId");
    CheckShop<PackageShopTable>(MyStrings::PackageShopTableFileName, PackageShopTable::instance->packageShopList,
                                &PackageShopInfo::PackageShopId, "PackageShopId");
    CheckShop<ChestShopTable>(MyStrings::ChestShopTableFileName, ChestShopTable::instance->chestShopList,
                              &ChestShopInfo::ChestShopId, "ChestShopId");
}

}  // namespace velmora
