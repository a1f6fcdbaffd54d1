#include "tables/rows/table_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "core/my_strings.h"
#include "engine/base/strings.h"
#include "tables/rows/art_rules.h"
#include "tables/rows/campaign_rules.h"
#include "tables/rows/constants_rules.h"
#include "tables/rows/heroes_rules.h"
#include "tables/rows/shops_rules.h"

namespace velmora {
namespace {

using Rule = void (*)(const TableRows&);

const TableNotes& NotesOf(const TableRows& rows, const char* fileName) {
    const auto notes = std::ranges::find(rows.notes, std::string_view(fileName), &TableNotes::fileName);
    if (notes == rows.notes.end()) throw Error(fmt::format("{} was not read", fileName));
    return *notes;
}

/// Fails a table for what it lacks, naming the line after its last row, where a row that the game needs would be.
[[noreturn]] void FailAfterRowsOf(const TableRows& rows, const char* fileName, std::string_view problem) {
    throw RowsError(fileName, fmt::format("{}, row {}: {}", fileName, NotesOf(rows, fileName).rowCount + 2, problem));
}

/// An id read with the quotation marks of its cell, which no id of a row has, says so.
std::string_view QuotesOf(std::string_view id) {
    return Contains(id, "\"") ? ", as the id keeps its quotation marks" : "";
}

class Referents {
public:
    explicit Referents(const TableRows& rows) : _stageCount(static_cast<int>(rows.stages.size())) {
        for (const CharInfo& info : rows.chars) _characters.insert(info.CharId);
        for (const CharInfo& hero : HeroRows(rows.chars)) _heroes.insert(hero.CharId);
    }

    /// Why `id` names no row of the table it must, or nothing.
    std::optional<std::string> Miss(Referent to, const std::string& id) const {
        switch (to) {
            case Referent::Character:
                if (_characters.contains(id)) return std::nullopt;
                return fmt::format("{} is the id of no row of {}{}", QuoteCell(id), MyStrings::CharTableFileName,
                                   QuotesOf(id));
            case Referent::Hero:
                if (_heroes.contains(id)) return std::nullopt;
                return fmt::format("{} is the id of none of the {} heroes of {}{}", QuoteCell(id), kHeroCount,
                                   MyStrings::CharTableFileName, QuotesOf(id));
            case Referent::Stage:
                if (const auto stage = TryParseInt(id); stage && *stage >= 1 && *stage <= _stageCount)
                    return std::nullopt;
                return fmt::format("{} is the number of no stage of {}, which has {}", id,
                                   MyStrings::StageTableFileName, _stageCount);
        }
        return std::nullopt;
    }

private:
    std::unordered_set<std::string> _characters;
    std::unordered_set<std::string> _heroes;
    int _stageCount = 0;
};

void TheHeroesAndTheirLevelSkills(const TableRows& rows) {
    if (rows.chars.size() < kHeroCount) {
        FailAfterRowsOf(rows, MyStrings::CharTableFileName,
                        fmt::format("the table ends before its {} heroes do", kHeroCount));
    }
    const std::size_t unlockLevels = rows.constants->LvSkillTriggerCharLv.size();
    for (std::size_t index = 0; index < rows.chars.size(); ++index) {
        if (rows.chars[index].CharLvSkillBuffInfoList.size() <= unlockLevels) continue;
        FailRowOf(MyStrings::CharTableFileName, index, LevelSkillColumn(unlockLevels),
                  "no level of LvSkillTriggerCharLv unlocks it");
    }
}

// Every stage up to the last can be played, and some row gives each its number. Stage n is still read from the n-th
// row.
void EveryStageNumber(const TableRows& rows) {
    const int maxStage = rows.constants->MaxStage;
    const int last = std::max(maxStage, 1);
    std::vector<bool> given(static_cast<std::size_t>(last) + 1);
    for (const StageInfo& stage : rows.stages) {
        if (stage.StageNum >= 1 && stage.StageNum <= last) given[stage.StageNum] = true;
    }
    const auto missing = std::find(given.begin() + 1, given.end(), false);
    if (missing == given.end()) return;
    const std::string maxStageIs = fmt::format(", and MaxStage in {} is {}", MyStrings::CommonTableFileName, maxStage);
    // As the numbers differ, the rows before the first missing one are as many as the numbers below it, or more.
    const std::size_t stage = missing - given.begin();
    if (stage > rows.stages.size()) {
        FailAfterRowsOf(rows, MyStrings::StageTableFileName,
                        fmt::format("the table ends before stage {}{}", stage, maxStageIs));
    }
    FailRowOf(MyStrings::StageTableFileName, stage - 1, "StageNum",
              fmt::format("no row is stage {}{}", stage, maxStageIs));
}

/// What a cell names is a row of the table that it must be.
void TheRowsThatCellsName(const TableRows& rows) {
    const Referents referents(rows);
    for (const TableNotes& notes : rows.notes) {
        for (const CellReference& reference : notes.references) {
            if (const auto miss = referents.Miss(reference.to, reference.id)) {
                // A constant's cell is always its Value, so the constant is named too.
                const std::string whose = reference.whose.empty() ? "" : reference.whose + ": ";
                throw RowsError(notes.fileName,
                                fmt::format("{}: {}{}", TablePlace(notes.fileName, reference.line, reference.column),
                                            whose, *miss));
            }
        }
    }
}

/// A wave's stage number has been looked up by now.
void AWaveForEachStage(const TableRows& rows) {
    std::vector<bool> hasWaves(rows.stages.size());
    for (const WaveInfo& wave : rows.waves) hasWaves.at(wave.StageNum - 1) = true;
    const auto without = std::ranges::find(hasWaves, false);
    if (without == hasWaves.end()) return;
    const std::size_t index = without - hasWaves.begin();
    FailRowOf(MyStrings::StageTableFileName, index, "StageNum",
              fmt::format("no row of {} is a wave of stage {}", MyStrings::WaveTableFileName, index + 1));
}

void TheCountedLadders(const TableRows& rows) {
    for (const auto& [type, group] : kAchieveLadders) {
        if (std::ranges::find(rows.achievements, group, &AchieveGroup::Group) != rows.achievements.end()) continue;
        FailAfterRowsOf(rows, MyStrings::AchieveTableFileName,
                        fmt::format("no row has the Group {}, whose achievements the game counts", group));
    }
}

void TheCampSteps(const TableRows& rows) {
    if (rows.campSteps.size() >= kCampSteps) return;
    FailAfterRowsOf(rows, MyStrings::CampUpgradeTableFileName,
                    fmt::format("the table ends before its {} camp steps do", kCampSteps));
}

void AGift(const TableRows& rows) {
    if (rows.gifts.empty()) FailAfterRowsOf(rows, MyStrings::GiftTableFileName, "the table has no gift to give");
}

// The opponent in a channel plays by its channel's row.
void AnOpponentForEachChannel(const TableRows& rows) {
    if (rows.pvpChannels.empty()) FailAfterRowsOf(rows, MyStrings::PvPChannelTableFileName, "the table has no channel");
    std::unordered_set<std::string_view> played;
    for (const PvPAutoPlayInfo& row : rows.pvpAutoPlay) played.insert(row.ChannelId);
    for (std::size_t index = 0; index < rows.pvpChannels.size(); ++index) {
        const std::string channel = EnumName(rows.pvpChannels[index].PvPChannelId);
        if (played.contains(channel)) continue;
        FailRowOf(MyStrings::PvPChannelTableFileName, index, "PvPChannelId",
                  fmt::format("no row of {} has the ChannelId \"{}\"", MyStrings::PvPAutoTableFileName, channel));
    }
}

/// The rules that only several tables together can break, in the order they are judged: the rows that the game needs
/// before what names them, so that an empty table is not told as the first id that it lacks.
constexpr Rule kRulesAcrossTables[] = {
    TheHeroesAndTheirLevelSkills,
    TheHeroesComeFirst,
    AnEvolvedFormForEachHero,
    EvolvedFormsByTheirIds,
    TheNamesThatRoute,
    ThePlayersCamp,
    EveryStageNumber,
    TheRowsThatCellsName,
    AWaveForEachStage,
    TheCountedLadders,
    TheCampSteps,
    AGift,
    AnOpponentForEachChannel,
    EachChestTicketDrawsAHero,
    AHeroForTheFirstCapsules,
    TheCampStepsCanBeReached,
    StagesStandAtTheirPlaces,
    CampsAndFightersKeepTheirRoles,
    MaxStageIsTheLastStage,
    StagesThatOpenAreOfTheirDifficulty,
    // What the cells name outside the tables, once every row is known to be whole.
    TheArtOfTheCharacters,
    TheArtOfTheSkills,
    TheTextsOfTheRows,
};

}  // namespace

void FailRowOf(const char* fileName, std::size_t index, std::string_view column, std::string_view problem) {
    throw RowsError(fileName, fmt::format("{}: {}", TablePlace(fileName, index + 1, column), problem));
}

void CheckRowsAgree(const TableRows& rows) {
    for (const Rule rule : kRulesAcrossTables) rule(rows);
}

}  // namespace velmora
