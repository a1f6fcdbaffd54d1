/*
 * Loads the research rows and works out what a research gives. The row look-ups and category lists
 * read labBuffList, which Read fills. The static value getters leave that list alone: through
 * OwnedValue they ask GameData::instance for the player's own research and pass its row and level
 * to ResearchValue. They therefore need the profile to exist, not a loaded table.
 */
#include "tables/lab_buff_table.h"

#include "core/my_strings.h"
#include "player/game_data.h"
#include "tables/lookups.h"
#include "tables/rows/char_enums.h"
#include "tables/rows/named_research.h"

namespace velmora {
namespace {

// The whole number becomes a double only in the public getters, so their results never carry a
// fraction.
int OwnedValue(BuffCat category, std::string_view buffId, BuffType type, bool isDecrease = false) {
    const LabUserBuffInfo* owned = GameData::instance->FindLabBuff(category, buffId);
    return owned ? ResearchValue(owned->LabBuff, owned->BuffLv, type, isDecrease) : 0;
}

}  // namespace

// The loop runs on after a match, so a later detail of the same type replaces the value of an
// earlier one instead of adding to it.
int ResearchValue(const LabBuffInfo& research, int level, BuffType type, bool isDecrease) {
    int value = 0;
    for (const LabBuffDetailsInfo& detail : research.LabBuffDetailsInfoList) {
        if (detail.BuffType != type) continue;
        // Level 1 gives the initial value alone. With an initial 10, a step of 2.5 and level 4,
        // growth is 7.5: the result is 17, or 2 when isDecrease is set.
        const double growth = detail.IncBuffValue * (level - 1.0);
        value = ToInt(isDecrease ? detail.InitBuffValue - growth : detail.InitBuffValue + growth);
    }
    return value;
}

LabBuffTable::LabBuffTable() : Table(MyStrings::LabBuffTableFileName) {}

void LabBuffTable::Read(const TableSheet& sheet) {
    labBuffList = ReadLabBuffRows(sheet);
}

// The reference points into labBuffList, so it must not be kept across another Read, which
// replaces the list.
const LabBuffInfo& LabBuffTable::GetLabBuff(std::string_view buffId) const {
    return RequireRow(labBuffList, &LabBuffInfo::BuffId, buffId, "research");
}

const LabBuffInfo* LabBuffTable::FindLabBuff(std::string_view buffId) const {
    return ListHelper::FindBy(labBuffList, &LabBuffInfo::BuffId, buffId);
}

// The rows are copies in table order, and the list is empty when the category has none.
std::vector<LabBuffInfo> LabBuffTable::GetLabBuffInfoList(BuffCat category) const {
    return ListHelper::Where(labBuffList, [&](const LabBuffInfo& research) { return research.BuffCat == category; });
}

double LabBuffTable::PuzzleBuffValue(std::string_view buffId, BuffType type) {
    return OwnedValue(BuffCat::Puzzle, buffId, type);
}

double LabBuffTable::BattleBuffValue(std::string_view buffId, BuffType type) {
    return OwnedValue(BuffCat::Battle, buffId, type);
}

double LabBuffTable::CampBuffValue(std::string_view buffId, BuffType type) {
    return OwnedValue(BuffCat::Camp, buffId, type);
}

double LabBuffTable::SpellBuffValue(std::string_view buffId, BuffType type, bool isDecrease) {
    return OwnedValue(BuffCat::Spell, buffId, type, isDecrease);
}

// isDecrease keeps its default here, so growth is added to the initial value.
double LabBuffTable::ValueOf(const NamedResearch& research) {
    return OwnedValue(research.category, research.id, research.type);
}

int LabBuffTable::GetPuzzleLabValue(int kind) {
    switch (kind) {
        case 1: return OwnedValue(BuffCat::Puzzle, MyStrings::puzzle_mp_up, BuffType::GetMpUp);
        case 2: return OwnedValue(BuffCat::Puzzle, MyStrings::puzzle_ap_up, BuffType::GetApUp);
        case 3: return OwnedValue(BuffCat::Puzzle, MyStrings::puzzle_mpsp_up, BuffType::GetGpUp);
        case 4: return OwnedValue(BuffCat::Puzzle, MyStrings::puzzle_sp_up, BuffType::GetSpUp);
        case 5: return OwnedValue(BuffCat::Puzzle, MyStrings::puzzle_dp_up, BuffType::GetDpUp);
        default: return 0;
    }
}

bool LabBuffTable::CheckTargetTribe(TargetType type, Tribe tribe) {
    switch (type) {
        case TargetType::AllyAll: return true;
        case TargetType::HeavenAlly: return tribe == Tribe::Heaven;
        case TargetType::MiddleAlly: return tribe == Tribe::Middle;
        case TargetType::DevilAlly: return tribe == Tribe::Devil;
        default: return false;
    }
}

}  // namespace velmora
