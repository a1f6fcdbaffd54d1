/*
 * Judges the character rows, and the camp's steps against the research, by rules that need more
 * than one row or table. A function returns when its rule holds and stops at the first row that
 * breaks it, by an exception or a failure call that does not come back. The hero rules share
 * HeroesOf, the leading rows of the character table, while the rules on ids walk the whole table.
 * EvolvedFormsByTheirIds and AnEvolvedFormForEachHero are two directions of one pairing: from an
 * evolved row to its hero, and from a hero to its evolved row.
 */
#include "tables/rows/heroes_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "core/my_strings.h"
#include "engine/base/reflect.h"
#include "engine/base/strings.h"
#include "tables/rows/routing_names.h"
#include "tables/rows/table_rows.h"

namespace velmora {
namespace {

// A view into `rows.chars`, which must outlive it. Callers pass a place in it to FailChar as a
// place in the table, which is right because the heroes are the table's first rows.
std::span<const CharInfo> HeroesOf(const TableRows& rows) {
    return HeroRows(rows.chars);
}

// Matches the whole id, so an evolved form's id is no hero's id while the heroes stand in their
// first forms.
bool IsHeroId(const TableRows& rows, std::string_view id) {
    return std::ranges::find(HeroesOf(rows), id, &CharInfo::CharId) != HeroesOf(rows).end();
}

// A hero "A" gives "Ev_A".
std::string EvolvedId(std::string_view heroId) {
    return MyStrings::Ev_ + std::string(heroId);
}

// `index` counts the table's rows from 0.
void FailChar(std::size_t index, std::string_view column, std::string_view problem) {
    FailRowOf(MyStrings::CharTableFileName, index, column, problem);
}

}  // namespace

void TheHeroesComeFirst(const TableRows& rows) {
    const auto heroes = HeroesOf(rows);
    const std::string those =
        fmt::format("the first {} rows are the heroes that chests, capsules and the roster take", kHeroCount);
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        const CharInfo& hero = heroes[index];
        // The id is judged before the flags, so an evolved row among the heroes is reported by its
        // id even when it is flagged too.
        if (hero.CharId.starts_with(MyStrings::Ev_)) {
            FailChar(
                index, "CharId",
                fmt::format("{} is an evolved form, and {}, each in its first form", QuoteCell(hero.CharId), those));
        }
        if (hero.IsEvolve) FailChar(index, "IsEvolve", fmt::format("{}, and none is evolved", those));
        if (hero.IsBoss) FailChar(index, "IsBoss", fmt::format("{}, and none is a boss", those));
        if (hero.IsCamp) FailChar(index, "IsCamp", fmt::format("{}, and none is a camp", those));
    }
}

void AnEvolvedFormForEachHero(const TableRows& rows) {
    // Views of the ids in `rows.chars`, not copies. The set covers the whole table, since an
    // evolved form stands outside the hero rows.
    std::unordered_set<std::string_view> ids;
    for (const CharInfo& row : rows.chars) ids.insert(row.CharId);
    const auto heroes = HeroesOf(rows);
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        const std::string evolved = EvolvedId(heroes[index].CharId);
        if (ids.contains(evolved)) continue;
        FailChar(index, "CharId",
                 fmt::format("{} is a hero, and no row is its evolved form {}, whose row it takes when it evolves",
                             QuoteCell(heroes[index].CharId), QuoteCell(evolved)));
    }
}

void EvolvedFormsByTheirIds(const TableRows& rows) {
    for (std::size_t index = 0; index < rows.chars.size(); ++index) {
        const CharInfo& row = rows.chars[index];
        // Looks anywhere in the id, not just at its start, so that an id such as "A_Ev_" goes on
        // to be refused below.
        if (!Contains(row.CharId, MyStrings::Ev_)) {
            if (!row.IsEvolve) continue;
            FailChar(index, "IsEvolve",
                     fmt::format("{} is flagged evolved, and only the row of a hero's evolved form is, whose id is "
                                 "\"Ev_\" and the hero's",
                                 QuoteCell(row.CharId)));
        }
        // The id holds the prefix somewhere, so it is long enough for this cut. The result is the
        // hero's id only if the prefix comes first, which the next condition tests before using
        // it.
        const std::string_view heroId = std::string_view(row.CharId).substr(std::string_view(MyStrings::Ev_).size());
        if (!row.CharId.starts_with(MyStrings::Ev_) || !IsHeroId(rows, heroId)) {
            FailChar(index, "CharId",
                     fmt::format("{} holds \"Ev_\", which only an evolved form's id holds, as \"Ev_\" and the id of "
                                 "one of the 47 heroes: play takes the rest of the id for the figure and the skill",
                                 QuoteCell(row.CharId)));
        }
        if (!row.IsEvolve) {
            FailChar(index, "IsEvolve",
                     fmt::format("{} is the evolved form of {}, and is not flagged evolved, so that its abilities "
                                 "would never count",
                                 QuoteCell(row.CharId), QuoteCell(heroId)));
        }
    }
}

void TheNamesThatRoute(const TableRows& rows) {
    for (std::size_t index = 0; index < rows.chars.size(); ++index) {
        const CharInfo& row = rows.chars[index];
        // An id may hold several of the names, and must satisfy the rule of each one it holds.
        for (const std::string_view name : kRoutingNames) {
            if (!Contains(row.CharId, name)) continue;
            // For this name the flag decides, not the form of the id: a row flagged as a camp may
            // hold it within any longer id.
            if (name == MyStrings::camp) {
                if (row.IsCamp) continue;
                FailChar(index, "CharId",
                         fmt::format("{} holds \"{}\", which the battle takes for a camp's id, and the row is not "
                                     "flagged a camp",
                                     QuoteCell(row.CharId), name));
            }
            if (IsFormOf(row.CharId, name)) continue;
            FailChar(index, "CharId",
                     fmt::format("{} holds \"{}\", and the battle treats every fighter whose id holds it as it treats "
                                 "\"{}\", whose own forms alone may: \"{}\", \"{}{}\" and \"{}{}\"",
                                 QuoteCell(row.CharId), name, name, name, MyStrings::Ev_, name, MyStrings::E_, name));
        }
    }
}

void ThePlayersCamp(const TableRows& rows) {
    // Needs the exact id; a longer one that merely holds the name does not count.
    if (std::ranges::find(rows.chars, std::string_view(MyStrings::camp), &CharInfo::CharId) != rows.chars.end()) return;
    // There is no row to blame, so the message names the place after the last one: with 3 rows, on
    // rows 2 to 4, it says row 5.
    throw RowsError(MyStrings::CharTableFileName,
                    fmt::format("{}, row {}: no row is \"{}\", the player's camp in every battle",
                                MyStrings::CharTableFileName, rows.chars.size() + 2, MyStrings::camp));
}

void AHeroForTheFirstCapsules(const TableRows& rows) {
    // Without stages there is no first chapter to compare with, and `front` must not be called on
    // an empty list.
    if (rows.stages.empty()) return;
    const int chapter = rows.stages.front().Chapter;
    const auto heroes = HeroesOf(rows);
    // An empty hero list has to be let through here, as any_of is false for it and the failure
    // below would point at a row 0 that does not exist.
    if (heroes.empty() ||
        std::ranges::any_of(heroes, [chapter](const CharInfo& hero) { return hero.Chapter <= chapter; })) {
        return;
    }
    // The heroes fail together, so the first one's row stands for them. If the first stage is of
    // chapter 1, heroes of chapters 2 and 3 alone fail, and a single hero of chapter 1 is enough.
    FailChar(0, "Chapter",
             fmt::format("a capsule draws one of the heroes of the chapters up to the best reached, and none of the {} "
                         "heroes has a Chapter of {} or less, the chapter of the first stage of {}",
                         kHeroCount, chapter, MyStrings::StageTableFileName));
}

void TheCampStepsCanBeReached(const TableRows& rows) {
    // The most levels that camp research can give, each taken to its MaxUpgrade; other categories
    // add nothing. The reader bounds MaxUpgrade to 0 to 1,000, which keeps the sum well within an
    // int for any table of ordinary length.
    const int levels =
        std::accumulate(rows.research.begin(), rows.research.end(), 0, [](int sum, const LabBuffInfo& research) {
            return research.BuffCat == BuffCat::Camp ? sum + research.MaxUpgrade : sum;
        });
    for (std::size_t index = 0; index < rows.campSteps.size(); ++index) {
        const int needed = rows.campSteps[index].LabBuffUpgrade;
        // Camp research of 10 and 5 levels gives 15, so a step that takes 15 can be reached and
        // one that takes 16 fails.
        if (needed <= levels) continue;
        FailRowOf(MyStrings::CampUpgradeTableFileName, index, "LabBuffUpgrade",
                  fmt::format("the step takes {} levels of camp research, and the camp research of {} has {} in all",
                              needed, MyStrings::LabBuffTableFileName, levels));
    }
}

}  // namespace velmora
