/*
 * Reads the character table into CharInfo rows, giving the sheet its column ranges first and then
 * mapping each row through ReadChar. Numbered columns become lists, and each kind treats an empty
 * slot in its own way. Ability buffs close up over it, level skills refuse a filled slot after it,
 * and transcendences keep an empty entry for it so that positions still tell the stage. Code that
 * indexes these lists depends on that difference.
 */
#include "tables/rows/char_info.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "tables/file/table_sheet.h"
#include "tables/rows/common_constants.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

// These counts decide which numbered columns are looked at: a slot beyond its count is neither
// read nor refused here. A fourth transcendence would also need a materials list of its own in
// CharInfo, which has one field for each of the three.
constexpr int kAbilitySlots = 5;
constexpr int kLevelSkillSlots = 15;
constexpr int kTranscendStages = 3;
constexpr int kBuffsPerTranscendStage = 2;

// Six grades, as the per-grade constants have; five lanes; chapter 0 for soldiers. Buff values are percents.
constexpr ColumnRange kRanges[] = {
    {"Grade", 1, kHeroGrades},
    {"Chapter", 0, 10},
    {"Line", 1, 5},
    {"MP", 0, 100'000},
    {"Population", 0, 1'000},
    {"CharInterval", 0, 3'600},
    {"Atk", 0, 1e9},
    {"Hp", 0, 1e9},
    {"PhyDef", 0, 1e9},
    {"MagDef", 0, 1e9},
    {"Explore", 0, 1e9},
    {"Scale*", 0, 100},
    {"Is*", 0, 1},
    {"Has*", 0, 1},
    {"CanTranscend", 0, 1},
    {"*Range", 0, 100'000},
    {"*MoveSpeed", 0, 100'000},
    {"*AtkCount", 0, 100},
    {"AtkDelay", 0, 3'600},
    {"AtkAnimClipTime", 0, 3'600},
    {"AtkSpeed", 0, 3'600},
    {"*BuffValue*", -100'000, 100'000},
};

/// A slot whose type is "None" leaves no gap, and its other cells may hold anything.
std::vector<BuffInfo> ReadFilledBuffs(const TableRow& family, int slots) {
    // With slots 1 and 3 filled, the result has two entries and the second is slot 3, so an index
    // here does not tell the slot.
    std::vector<BuffInfo> buffs;
    for (int number = 1; number <= slots; ++number) {
        const TableRow slot = family.Slot(number);
        if (const TableCell type = slot["BuffType"]; !type.IsNone()) buffs.push_back(ReadBuffOfType(slot, type));
    }
    return buffs;
}

/// Unlike other lists, this one keeps its spaces.
std::vector<std::string> ReadMaterials(const TableCell& cell) {
    if (cell.IsNone()) return {};
    // A space after a comma becomes part of the id: "A, B" gives "A" and " B", and the id is
    // passed to Refers in that spelling.
    std::vector<std::string> materials = Split(cell.Text(), ',');
    for (const std::string& charId : materials) cell.Refers(Referent::Character, charId);
    return materials;
}

/// The n-th level skill unlocks at the n-th level of LvSkillTriggerCharLv, counted among the filled slots; so a skill
/// after an empty slot would unlock at the level of the slot before it.
std::vector<BuffInfo> ReadLevelSkills(const TableRow& row) {
    const TableRow skills = row.Prefixed("LvSkill");
    std::vector<BuffInfo> buffs;
    // The first empty slot, or 0 while none was met, which is free to mean that because slots
    // count from 1.
    int empty = 0;
    for (int number = 1; number <= kLevelSkillSlots; ++number) {
        const TableRow slot = skills.Slot(number);
        const TableCell type = slot["BuffType"];
        if (type.IsNone()) {
            if (empty == 0) empty = number;
            continue;
        }
        // Empty slots at the end are fine, but with 1 and 2 filled, 3 empty and 4 filled, slot 4
        // would become the third entry and take the third level. Refusing it keeps entry i equal
        // to slot i + 1, which LevelSkillColumn relies on.
        if (empty != 0) {
            type.Fail(
                fmt::format("is a level skill after the empty slot {}, and the level skills unlock in the order "
                            "of the filled slots, so it would unlock at the level of slot {}",
                            empty, empty));
        }
        buffs.push_back(ReadBuffOfType(slot, type));
    }
    return buffs;
}

/// Entry s is the bonuses of transcendence s + 1, up to the last that has materials. A transcendence without materials
/// gives no bonuses, and so may hold none.
std::vector<TranscendBuffInfo> ReadTranscendBuffs(const TableRow& row) {
    const TableRow transcend = row.Prefixed("Transcend");
    std::vector<TranscendBuffInfo> stages;
    // A length, not an index: how many entries to keep so that the last one with materials stays.
    std::size_t lastWithMaterials = 0;
    for (int number = 1; number <= kTranscendStages; ++number) {
        const TableRow stage = transcend.Slot(number);
        const TableRow bonuses = stage.Suffixed("_");
        if (!stage["Mat"].IsNone()) {
            // The entry is added even when both bonuses are "None", since the materials alone make
            // the transcendence exist.
            stages.push_back({ReadFilledBuffs(bonuses, kBuffsPerTranscendStage)});
            lastWithMaterials = stages.size();
            continue;
        }
        for (int bonus = 1; bonus <= kBuffsPerTranscendStage; ++bonus) {
            const TableCell type = bonuses.Slot(bonus)["BuffType"];
            if (!type.IsNone()) {
                type.Fail(
                    fmt::format("is a bonus of transcendence {}, whose TranscendMat{} is None, and a "
                                "transcendence without materials gives no bonuses",
                                number, number));
            }
        }
        // Holds the place of a transcendence without materials, so that a later one keeps its
        // index.
        stages.emplace_back();
    }
    // Cuts the empty entries at the end. Materials in 1 and 3 leave three entries with an empty
    // middle one, materials in 1 alone leave one, and none at all leave an empty list.
    stages.resize(lastWithMaterials);
    return stages;
}

// Designated initializers must follow the order of the fields in CharInfo, and they are evaluated
// in that order, so a new field has to be added here at its declared place.
CharInfo ReadChar(const TableRow& row) {
    return {
        .MP = row["MP"],
        .Population = row["Population"],
        .Chapter = row["Chapter"],
        .Line = row["Line"],
        .CharId = row["CharId"],
        .Tribe = row["Tribe"],
        .CharAttribute = row["CharAttribute"],
        .CharType = row["CharType"],
        .BulletRangeType = row["BulletRangeType"],
        .SpecialSkillType = row["SpecialSkillType"],
        .Grade = row["Grade"],
        .Scale = row["Scale"],
        .ScaleUI = row["ScaleUI"],
        .CharSize = row["CharSize"],
        .IsReverse = row["IsReverse"],
        .IsCamp = row["IsCamp"],
        .IsBoss = row["IsBoss"],
        .IsEvolve = row["IsEvolve"],
        .AtkType = row["AtkType"],
        .IsAir = row["IsAir"],
        .AtkRangeType = row["AtkRangeType"],
        .HitDir = row["HitDir"],
        .IsUseCurrPos = row["IsUseCurrPos"],
        .AtkPosType = row["AtkPosType"],
        .DamageRange = row["DamageRange"],
        .HasBullet = row["HasBullet"],
        .BulletType = row["BulletType"],
        .BulletMoveSpeed = row["BulletMoveSpeed"],
        .BulletRange = row["BulletRange"],
        .AtkHitEffType = row["AtkHitEffType"],
        .AtkCount = row["AtkCount"],
        .BulletAtkCount = row["BulletAtkCount"],
        .AtkDelay = row["AtkDelay"],
        .AtkAnimClipTime = row["AtkAnimClipTime"],
        .Atk = row["Atk"],
        .Hp = row["Hp"],
        .PhyDef = row["PhyDef"],
        .MagDef = row["MagDef"],
        .AtkSpeed = row["AtkSpeed"],
        .AtkRange = row["AtkRange"],
        .MoveSpeed = row["MoveSpeed"],
        .CharInterval = row["CharInterval"],
        .Explore = row["Explore"],
        .AbilityBuffInfoList = ReadFilledBuffs(row.Prefixed("Ability"), kAbilitySlots),
        .HasTribeSkill = row["HasTribeSkill"],
        .EvolveChar = row["CharId"],
        .CanTranscend = row["CanTranscend"],
        .TranscendMat1List = ReadMaterials(row["TranscendMat1"]),
        .TranscendMat2List = ReadMaterials(row["TranscendMat2"]),
        .TranscendMat3List = ReadMaterials(row["TranscendMat3"]),
        .CharLvSkillBuffInfoList = ReadLevelSkills(row),
        .TranscendBuffInfoList = ReadTranscendBuffs(row),
    };
}

}  // namespace

std::vector<CharInfo> ReadCharRows(const TableSheet& sheet) {
    // Comes before MapRows, so that the sheet has the ranges by the time ReadChar takes numbers
    // from the cells.
    sheet.Bound(kRanges);
    return sheet.MapRows(ReadChar, "CharId");
}

// Takes an index into CharLvSkillBuffInfoList and gives its column, for messages about that entry:
// index 0 is "LvSkillBuffType1" and index 14 is "LvSkillBuffType15".
std::string LevelSkillColumn(std::size_t index) {
    return fmt::format("LvSkillBuffType{}", index + 1);
}

}  // namespace velmora
