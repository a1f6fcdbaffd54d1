#include "tables/rows/char_info.h"

#include "engine/base/strings.h"
#include "tables/file/table_sheet.h"
#include "tables/rows/slots.h"

namespace velmora {
namespace {

constexpr int kAbilitySlots = 5;
constexpr int kLevelSkillSlots = 15;
constexpr int kTranscendStages = 3;
constexpr int kBuffsPerTranscendStage = 2;

/// A slot whose type is "None" leaves no gap, and its other cells may hold anything.
std::vector<BuffInfo> ReadFilledBuffs(const TableRow& family, int slots) {
    std::vector<BuffInfo> buffs;
    for (int number = 1; number <= slots; ++number) {
        const TableRow slot = family.Slot(number);
        if (!slot["BuffType"].IsNone()) buffs.push_back(ReadBuff(slot));
    }
    return buffs;
}

/// Unlike other lists, this one keeps its spaces.
std::vector<std::string> ReadMaterials(const TableCell& cell) {
    if (cell.IsNone()) return {};
    return Split(cell.Text(), ',');
}

std::vector<TranscendBuffInfo> ReadTranscendBuffs(const TableRow& row) {
    std::vector<TranscendBuffInfo> stages;
    for (int number = 1; number <= kTranscendStages; ++number) {
        const TableRow stage = row.Prefixed("Transcend").Slot(number);
        if (!stage["Mat"].IsNone()) stages.push_back({ReadFilledBuffs(stage.Suffixed("_"), kBuffsPerTranscendStage)});
    }
    return stages;
}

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
        .CharLvSkillBuffInfoList = ReadFilledBuffs(row.Prefixed("LvSkill"), kLevelSkillSlots),
        .TranscendBuffInfoList = ReadTranscendBuffs(row),
    };
}

}  // namespace

std::vector<CharInfo> ReadCharRows(const TableSheet& sheet) {
    return sheet.MapRows(ReadChar, "CharId");
}

std::vector<std::vector<std::string>> ReadLevelSkillColumns(const TableSheet& sheet) {
    return sheet.MapRows([](const TableRow& row) {
        std::vector<std::string> columns;
        for (int number = 1; number <= kLevelSkillSlots; ++number) {
            if (!row.Prefixed("LvSkill").Slot(number)["BuffType"].IsNone()) {
                columns.push_back("LvSkillBuffType" + std::to_string(number));
            }
        }
        return columns;
    });
}

}  // namespace velmora
