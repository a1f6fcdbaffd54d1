#include "tables/rows/common_constants.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/base/strings.h"
#include "tables/file/table_sheet.h"

namespace velmora {
namespace {

constexpr int kBossRewardRateLevels = 20;

using Setter = void (*)(CommonConstants&, const TableCell&);

std::string WithoutQuotes(const TableCell& cell) {
    return ReplaceAll(cell.Text(), "\"", "");
}

template <class Kind>
void Store(const TableCell& cell, Kind& field) {
    cell.Store(field);
}

/// A group goes by its name or by its number.
void Store(const TableCell& cell, std::vector<PvPGroup>& groups) {
    groups.clear();
    for (const std::string& text : cell.WithText(WithoutQuotes(cell)).As<std::vector<std::string>>()) {
        const TableCell element = cell.WithText(text);
        const bool isNumber = text.find_first_not_of("0123456789") == std::string::npos;
        groups.push_back(isNumber ? static_cast<PvPGroup>(element.As<int>()) : element.As<PvPGroup>());
    }
}

std::unordered_map<std::string, Setter> MakeSetters() {
    constexpr std::pair<const char*, Setter> kFields[] = {
#define VELMORA_CONSTANT(Kind, name) {#name, [](CommonConstants& to, const TableCell& cell) { Store(cell, to.name); }},
#include "tables/rows/constants.inc"
#include "tables/rows/constants_unread.inc"
#undef VELMORA_CONSTANT
    };
    std::unordered_map<std::string, Setter> setters(std::begin(kFields), std::end(kFields));

    setters["DefaultCharId"] = [](CommonConstants& to, const TableCell& cell) {
        Store(cell.WithText(WithoutQuotes(cell)), to.DefaultCharId);
    };
    for (int level = 1; level <= kBossRewardRateLevels; ++level) {
        setters["DungeonBossRewardGetRateLv" + std::to_string(level)] = [](CommonConstants& to, const TableCell& cell) {
            Store(cell, to.DungeonBossRewardGetRateLvList.emplace_back());
        };
    }
    return setters;
}

// What the rules can take of the keys that they read, with room to spare; the first pattern that matches holds. Times
// are in seconds or minutes, percents whole. Levels, prices and their growths stay small enough that a hero's price at
// its top level, or a level cap raised by every stage, keeps to 32 bits. The keys that nothing reads take any number.
constexpr ColumnRange kRanges[] = {
    {"MaxStage", 1, 10'000},
    {"*OpenStage", 1, 10'000},
    {"StageDifficultyOpen", 1, 10'000},
    {"FreeSpellChapter", 0, 10},
    {"*BattleTime", 1, 3'600},
    {"*StarTime", 0, 3'600},
    {"MaxMPStep", 0, 100},
    {"MaxTeamCharSlotCount", 1, 8},
    {"MaxDungeonTeamCount", 0, 8},
    {"MaxRebirthStartFloor", 0, 10'000},
    {"InitMaxLvUp", 1, 10'000},
    {"StageClearMaxLvUp", 0, 100},
    {"*MaxLvGrade*", 1, 10'000},
    {"LvSkillTriggerCharLv", 1, 10'000},
    {"CharMaxTranscendGrade", 0, 3},
    {"PieceMaxLvAddCount", 1, 1'000},
    {"Piece*", 0, 1'000},
    {"*CharGrade", 0, 100},
    {"CharTribeAdvantageDamageRate", 0, 10'000},
    {"*Rate", 0, 100},
    {"*CharHp", 0, 100},
    {"ShieldDamageDecrease", 0, 100},
    {"LvSkillEnhanceBonusPercent", 0, 10'000},
    {"*Percent", 0, 100},
    {"CharCriDamage", 0, 100'000},
    {"AdStageGoldGet", 0, 100},
    {"*DropCount", 0, 1'000},
    {"SkillGetGoldCount", 0, 1'000},
    {"*CoolTime", 0, 1'000'000},
    {"*Duration", 0, 3'600},
    {"*Time", 0, 1'000'000},
    {"*Cash*", 0, 1'000'000},
    {"*Glod", 0, 1'000'000},
    {"*CharLvUpGold*", 0, 100'000},
    {"*CountGrade", 0, 1'000},
    {"*Count*", 0, 10'000},
    {"*Enhance*", 0, 10'000},
    {"*LvUp", 0, 1'000'000},
    {"*EnhanceUp", 0, 1'000'000},
    {"*GradeUp", 0, 1'000'000},
    {"*SpeedType*", 0, 100'000},
    {"*Speed", 0, 100'000},
    {"Max*", 0, 1'000'000},
    {"Min*", 0, 1'000'000},
    {"Init*", 0, 1'000'000},
    {"Inc*", 0, 1'000'000},
    {"*Range", 0, 100'000},
    {"Ad*", 0, 1'000'000},
};

/// Null for a key that nothing reads.
const ColumnRange* RangeOf(std::string_view key) {
    static const std::unordered_set<std::string_view> read{
#define VELMORA_CONSTANT(Kind, name) #name,
#include "tables/rows/constants.inc"
#undef VELMORA_CONSTANT
    };
    if (!read.contains(key)) return nullptr;
    const auto range = std::ranges::find_if(kRanges, [&](const ColumnRange& r) { return r.Matches(key); });
    return range == std::end(kRanges) ? nullptr : &*range;
}

/// The keys whose values name rows of other tables: a new player's heroes, and the stages that open things.
const std::unordered_map<std::string_view, Referent> kNamings{
    {"StartChar", Referent::Hero},       {"InitCharId", Referent::Hero},           {"DefaultCharId", Referent::Hero},
    {"MeteoOpenStage", Referent::Stage}, {"InvincibleOpenStage", Referent::Stage}, {"FearOpenStage", Referent::Stage},
    {"HealOpenStage", Referent::Stage},  {"StageDifficultyOpen", Referent::Stage},
};

}  // namespace

CommonConstants ReadConstants(const TableSheet& sheet) {
    static const auto setters = MakeSetters();
    CommonConstants constants;
    for (const TableRow& row : sheet.Rows()) {
        const TableCell name = row["Name"];
        if (const auto setter = setters.find(name.As<std::string>()); setter != setters.end()) {
            const TableCell value = row["Value"];
            setter->second(constants, value);
            if (const ColumnRange* range = RangeOf(name.Text())) value.RequireWithin(*range, name.Text());
            if (const auto naming = kNamings.find(name.Text()); naming != kNamings.end()) {
                for (const std::string& id : value.WithText(WithoutQuotes(value)).As<std::vector<std::string>>())
                    value.Refers(naming->second, id);
            }
        } else {
            name.Doubt("is not the name of a constant");
        }
    }
    return constants;
}

}  // namespace velmora
