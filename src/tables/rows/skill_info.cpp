/*
 * Reads the skill table into one record for each row, with the skill's own columns and a list of
 * its effects. The sheet gets its ranges first, then each row is mapped: the owner's id is
 * checked, and the effect slots are read one by one, leaving out the empty ones.
 */
#include "tables/rows/skill_info.h"

#include "core/my_strings.h"
#include "engine/base/strings.h"
#include "tables/file/table_sheet.h"

namespace velmora {
namespace {

constexpr int kEffectSlots = 3;

// Rates are percents, and values percents or amounts.
constexpr ColumnRange kRanges[] = {
    {"CoolTime", 0, 3'600},          {"*Range*", 0, 100'000}, {"*Rate*", 0, 1'000},         {"HasBullet", 0, 1},
    {"BulletMoveSpeed", 0, 100'000}, {"*AtkCount", 0, 100},   {"SkillDuration*", 0, 3'600}, {"SkillValue*", -1e9, 1e9},
};

// The slot number is kept in the item because its place in the list does not tell which columns it
// came from.
SkillItem ReadSkillItem(const TableRow& slot, int number) {
    return {
        .HitDir = slot["HitDir"],
        .SkillType = slot["SkillType"],
        .SkillAtkType = slot["SkillAtkType"],
        .SkillDuration = slot["SkillDuration"],
        .SkillRate = slot["SkillRate"],
        .SkillTarget = slot["SkillTarget"],
        .SkillValue = slot["SkillValue"],
        .SkillEff = slot["SkillEff"],
        .RangeType = slot["RangeType"],
        .Range = slot["Range"],
        .Slot = number,
    };
}

std::vector<SkillItem> ReadFilledItems(const TableRow& row) {
    std::vector<SkillItem> items;
    for (int number = 1; number <= kEffectSlots; ++number) {
        const TableRow slot = row.Slot(number);
        // Effects in slots 1 and 3 give a list of two items, whose Slot is 1 and 3. A row with no
        // effect gives an empty list.
        if (!slot["SkillType"].IsNone()) items.push_back(ReadSkillItem(slot, number));
    }
    return items;
}

/// Play looks a fighter's skill up by its id without "Ev_", so an evolved form has the skill of its first form.
std::string ReadSkillOwner(const TableCell& cell) {
    // The mark is refused anywhere in the id, not only at its start.
    if (Contains(cell.Text(), MyStrings::Ev_)) {
        cell.Fail(
            "holds \"Ev_\", and a fighter's skill is looked up by its id without \"Ev_\", so the row is never "
            "read: an evolved form has the skill of its first form");
    }
    return cell.Names(Referent::Character);
}

SkillInfo ReadSkill(const TableRow& row) {
    return {
        .CharId = ReadSkillOwner(row["CharId"]),
        .CoolTime = row["CoolTime"],
        .AtkRange = row["AtkRange"],
        .TriggerRate = row["TriggerRate"],
        .AtkPosType = row["SkillAtkPosType"],
        .HasBullet = row["HasBullet"],
        .BulletType = row["BulletType"],
        .BulletMoveSpeed = row["BulletMoveSpeed"],
        .AtkCount = row["AtkCount"],
        .BulletAtkCount = row["BulletAtkCount"],
        .SkillItemList = ReadFilledItems(row),
    };
}

}  // namespace

std::vector<SkillInfo> ReadSkillRows(const TableSheet& sheet) {
    // SkillValue may be negative, unlike the other bounded columns, so an effect can lower what it
    // acts on.
    sheet.Bound(kRanges);
    return sheet.MapRows(ReadSkill, "CharId");
}

}  // namespace velmora
