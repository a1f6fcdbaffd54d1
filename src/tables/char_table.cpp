/*
 * Holds the fighter rows and answers lookups by id, hero lists and piece-raised stats. Read fills
 * the rows together with an index from id to position, and the two must change together, or
 * FindCharInfo would point at the wrong row. The lists by grade and chapter filter the part of the
 * rows that Heroes returns. Stat growth also needs CommonTable to be loaded, as its percentages
 * come from there.
 */
#include "tables/char_table.h"

#include <fmt/format.h>

#include <cmath>

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/base/error.h"
#include "player/game_data.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

// Grades count from 1, so grade 3 reads entry 2. For a stat type, at() throws if the grade has no
// entry.
int PieceGrowthPercent(PieceType type, int grade) {
    const CommonConstants& constants = *CommonTable::instance;
    switch (type) {
        case PieceType::Atk: return constants.PieceAtkUpGrade.at(grade - 1);
        case PieceType::Hp: return constants.PieceHpUpGrade.at(grade - 1);
        case PieceType::PhyDef: return constants.PiecePhyDefUpGrade.at(grade - 1);
        case PieceType::MagDef: return constants.PieceMagDefUpGrade.at(grade - 1);
        case PieceType::Explore: return constants.PieceExploreUpGrade.at(grade - 1);
        default: return 0;
    }
}

}  // namespace

CharTable::CharTable() : Table(MyStrings::CharTableFileName, Readiness::Reported) {}

void CharTable::Read(const TableSheet& sheet) {
    tableList = ReadCharRows(sheet);
    // Drops ids left from an earlier read. If an id occurs twice, the later row takes its place in
    // the index.
    _rowOfId.clear();
    for (std::size_t row = 0; row < tableList.size(); ++row) _rowOfId[tableList[row].CharId] = row;
}

const CharInfo* CharTable::FindCharInfo(std::string_view charId) const {
    const auto found = _rowOfId.find(charId);
    return found == _rowOfId.end() ? nullptr : &tableList[found->second];
}

const CharInfo& CharTable::GetCharInfo(std::string_view charId) const {
    if (const CharInfo* info = FindCharInfo(charId)) return *info;
    // The user id is added only when game data exists, so the lookup can also fail cleanly before
    // that.
    const std::string userId = GameData::instance ? GameData::instance->userInfo.UserId : "";
    throw Error("try catch GetCharInfo charDict.TryGetValue failed charId: " + std::string(charId) +
                ", userId: " + userId);
}

// A view into tableList, not a copy: it must not be kept across another Read.
std::span<const CharInfo> CharTable::Heroes() const {
    return HeroRows(tableList);
}

std::vector<CharInfo> CharTable::GetCharListFromGrade(int grade) const {
    return ListHelper::Where(Heroes(), [&](const CharInfo& hero) { return hero.Grade == grade; });
}

int CharTable::GetCharCountFromGrade(int grade) const {
    return static_cast<int>(std::ranges::count(Heroes(), grade, &CharInfo::Grade));
}

std::vector<CharInfo> CharTable::GetCharListFromChapter(int chapter) const {
    return ListHelper::Where(Heroes(), [&](const CharInfo& hero) { return hero.Chapter == chapter; });
}

std::vector<CharInfo> CharTable::GetCharListFromBelowChapter(int chapter) const {
    return ListHelper::Where(Heroes(), [&](const CharInfo& hero) { return hero.Chapter <= chapter; });
}

double CharTable::GetBaseStatWithPieceType(const CharInfo& info, PieceType type) {
    switch (type) {
        case PieceType::Atk: return info.Atk;
        case PieceType::Hp: return info.Hp;
        case PieceType::PhyDef: return info.PhyDef;
        case PieceType::MagDef: return info.MagDef;
        case PieceType::Explore: return info.Explore;
        default: return -1;
    }
}

// A base of 100 with 10 percent growth gives 121 at level 2, and level 0 leaves the base as it is.
// For a type that is no stat, growth is 0 and the power is 1, so the -1 comes through unchanged.
double CharTable::GetStatWithPieceLevel(const CharInfo& info, PieceType type, int pieceLevel) {
    return GetBaseStatWithPieceType(info, type) * std::pow(1 + PieceGrowthPercent(type, info.Grade) * 0.01, pieceLevel);
}

}  // namespace velmora
