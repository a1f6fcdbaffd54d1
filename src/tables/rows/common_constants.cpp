#include "tables/rows/common_constants.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/base/strings.h"
#include "tables/file/table_sheet.h"
#include "tables/rows/list_rules.h"
#include "tables/rows/stage_info.h"

namespace velmora {
namespace {

constexpr int kBossRewardRateLevels = 20;
constexpr std::string_view kBossRewardRate = "DungeonBossRewardGetRateLv";
constexpr std::size_t kDifficulties = std::size(kStageDifficulties);

/// The keys that nothing reads, held while the table loads so that each is judged by its kind, and then let go.
struct UnreadConstants {
#define VELMORA_CONSTANT(Kind, name) Kind name{};
#include "tables/rows/constants_unread.inc"
#undef VELMORA_CONSTANT
};

/// Every key as the load holds it.
struct LoadedConstants : CommonConstants, UnreadConstants {};

using Setter = void (*)(LoadedConstants&, const TableCell&);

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
        const PvPGroup group = isNumber ? static_cast<PvPGroup>(element.As<int>()) : element.As<PvPGroup>();
        if (!ListHelper::Contains(EnumValues<PvPGroup>(), group)) element.Fail("is the number of no PvPGroup");
        groups.push_back(group);
    }
}

/// Null for a key that nothing reads.
const ColumnRange* RangeOf(std::string_view key);

template <class Kind>
constexpr bool kIsNumberList = false;
template <class Number>
constexpr bool kIsNumberList<std::vector<Number>> = std::is_arithmetic_v<Number>;

/// A number of a key that the rules read must lie in the key's range, as play reads it.
template <class Kind>
void RequireWithinRange(const TableCell& cell, std::string_view key, const Kind& stored) {
    if constexpr (std::is_arithmetic_v<Kind> || kIsNumberList<Kind>) {
        const ColumnRange* range = RangeOf(key);
        if (!range) return;
        if constexpr (kIsNumberList<Kind>) {
            for (const auto number : stored) cell.RequireWithin(*range, key, number);
        } else {
            cell.RequireWithin(*range, key, stored);
        }
    }
}

/// Reads the cell into the field, and judges what the field then holds.
template <class Kind>
void Bind(const TableCell& cell, std::string_view key, Kind& field) {
    Store(cell, field);
    RequireWithinRange(cell, key, std::as_const(field));
}

std::unordered_map<std::string, Setter> MakeSetters() {
    constexpr std::pair<const char*, Setter> kFields[] = {
#define VELMORA_CONSTANT(Kind, name) \
    {#name, [](LoadedConstants& to, const TableCell& cell) { Bind(cell, #name, to.name); }},
#include "tables/rows/constants.inc"
#include "tables/rows/constants_unread.inc"
#undef VELMORA_CONSTANT
    };
    std::unordered_map<std::string, Setter> setters(std::begin(kFields), std::end(kFields));

    setters["DefaultCharId"] = [](LoadedConstants& to, const TableCell& cell) {
        Bind(cell.WithText(WithoutQuotes(cell)), "DefaultCharId", to.DefaultCharId);
    };
    for (int level = 1; level <= kBossRewardRateLevels; ++level) {
        setters[std::string(kBossRewardRate) + std::to_string(level)] = [](LoadedConstants& to, const TableCell& cell) {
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
    {"CharMaxTranscendGrade", 0, kTopTranscend},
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

template <class Number>
std::vector<std::string> IdsOf(const std::vector<Number>& numbers) {
    std::vector<std::string> ids;
    for (const Number number : numbers) ids.push_back(std::to_string(number));
    return ids;
}

std::vector<std::string> IdsOf(int number) {
    return {std::to_string(number)};
}

std::vector<std::string> IdsOf(const std::vector<std::string>& ids) {
    return ids;
}

/// A key whose value names rows of another table, and the ids that play takes of what it stores.
struct Naming {
    std::string_view key;
    Referent to;
    std::vector<std::string> (*ids)(const LoadedConstants&);
};

#define VELMORA_NAMING(name, to)                                                    \
    Naming {                                                                        \
        #name, Referent::to, [](const LoadedConstants& c) { return IdsOf(c.name); } \
    }

/// A new player's heroes, and the stages that open things.
constexpr Naming kNamings[] = {
    {"StartChar", Referent::Hero, [](const LoadedConstants& c) { return StartingHeroIds(c); }},
    VELMORA_NAMING(InitCharId, Hero),
    VELMORA_NAMING(DefaultCharId, Hero),
    VELMORA_NAMING(MeteoOpenStage, Stage),
    VELMORA_NAMING(InvincibleOpenStage, Stage),
    VELMORA_NAMING(FearOpenStage, Stage),
    VELMORA_NAMING(HealOpenStage, Stage),
    VELMORA_NAMING(StageDifficultyOpen, Stage),
};

#undef VELMORA_NAMING

/// Every key but the boss reward rates, which no reader needs.
constexpr std::string_view kKeys[] = {
#define VELMORA_CONSTANT(Kind, name) #name,
#include "tables/rows/constants.inc"
#include "tables/rows/constants_unread.inc"
#undef VELMORA_CONSTANT
};

/// A list that play reads by position, and how far its readers reach.
struct Reach {
    std::string_view key;
    std::size_t (*length)(const CommonConstants&);
    std::size_t least;
    std::string_view each;
};

#define VELMORA_REACH(name, least, each)                                           \
    Reach {                                                                        \
        #name, [](const CommonConstants& c) { return c.name.size(); }, least, each \
    }

#define VELMORA_EACH_GRADE(name) VELMORA_REACH(name, kHeroGrades, "one for each hero grade")
#define VELMORA_EACH_CAPSULE(name) VELMORA_REACH(name, kCapsuleGrades, "one for each capsule grade")
#define VELMORA_EACH_TRANSCEND(name) VELMORA_REACH(name, kTopTranscend, "one for each transcendence")
#define VELMORA_EACH_SPEED(name) VELMORA_REACH(name, kSpeedClasses, "one for each speed class")
#define VELMORA_PRICES(name) VELMORA_REACH(name, 1, "at least one price")

constexpr Reach kReaches[] = {
    VELMORA_REACH(StageDifficultyOpen, kDifficulties - 1, "one for each difficulty after Easy"),
    VELMORA_REACH(StageClearMaxLvUp, kDifficulties, "one for each difficulty"),
    VELMORA_PRICES(MeteoCash),
    VELMORA_PRICES(InvincibleCash),
    VELMORA_PRICES(HealCash),
    VELMORA_PRICES(FearCash),
    VELMORA_EACH_SPEED(MoveSpeedTypeMin),
    VELMORA_EACH_SPEED(MoveSpeedTypeMax),
    VELMORA_EACH_SPEED(AtkSpeedTypeMin),
    VELMORA_EACH_SPEED(AtkSpeedTypeMax),
    VELMORA_REACH(AdCashBonusCount, kAdCashBonuses, "one for each bonus of the ad-gem popup"),
    VELMORA_EACH_GRADE(CharMaxLvGrade),
    VELMORA_EACH_GRADE(MaxLvGrade),
    VELMORA_EACH_GRADE(EvolveMaxLvGrade),
    VELMORA_EACH_GRADE(TranscendMaxLvGrade1),
    VELMORA_EACH_GRADE(TranscendMaxLvGrade2),
    VELMORA_EACH_GRADE(TranscendMaxLvGrade3),
    VELMORA_EACH_GRADE(InitCharLvUpGoldGrade),
    VELMORA_EACH_GRADE(IncCharLvUpGold),
    VELMORA_EACH_GRADE(CharAtkLvUp),
    VELMORA_EACH_GRADE(CharHpLvUp),
    VELMORA_EACH_GRADE(CharPhyDefLvUp),
    VELMORA_EACH_GRADE(CharMagDefLvUp),
    VELMORA_EACH_GRADE(CharAtkEnhanceUp),
    VELMORA_EACH_GRADE(CharHpEnhanceUp),
    VELMORA_EACH_GRADE(CharPhyDefEnhanceUp),
    VELMORA_EACH_GRADE(CharMagDefEnhanceUp),
    VELMORA_EACH_GRADE(CharExploreGradeUp),
    VELMORA_EACH_GRADE(CharMaxEnhanceGrade),
    VELMORA_EACH_GRADE(InitCharCountEnhance),
    VELMORA_EACH_GRADE(IncCharCountEnhance),
    VELMORA_EACH_GRADE(CharCountEnhanceUp),
    VELMORA_EACH_GRADE(EvolveEnhanceGrade),
    VELMORA_EACH_GRADE(EnhanceUpCashGrade),
    VELMORA_EACH_GRADE(CharMaxTranscendGrade),
    VELMORA_EACH_GRADE(TranscendEnhanceGrade1),
    VELMORA_EACH_GRADE(TranscendEnhanceGrade2),
    VELMORA_EACH_GRADE(TranscendEnhanceGrade3),
    VELMORA_EACH_TRANSCEND(TranscendCashGrade1),
    VELMORA_EACH_TRANSCEND(TranscendCashGrade2),
    VELMORA_EACH_TRANSCEND(TranscendCashGrade3),
    VELMORA_EACH_TRANSCEND(TranscendCashGrade4),
    VELMORA_EACH_TRANSCEND(TranscendCashGrade5),
    VELMORA_EACH_TRANSCEND(TranscendCashGrade6),
    VELMORA_EACH_GRADE(PieceAtkUpGrade),
    VELMORA_EACH_GRADE(PieceHpUpGrade),
    VELMORA_EACH_GRADE(PiecePhyDefUpGrade),
    VELMORA_EACH_GRADE(PieceMagDefUpGrade),
    VELMORA_EACH_GRADE(PieceExploreUpGrade),
    VELMORA_EACH_GRADE(PieceMaxLvAddGrade),
    VELMORA_EACH_GRADE(PieceMaxLvGrade),
    VELMORA_EACH_GRADE(StageEasyCapsuleGetCharCountGrade),
    VELMORA_EACH_GRADE(StageHardCapsuleGetCharCountGrade),
    VELMORA_EACH_GRADE(StageHellCapsuleGetCharCountGrade),
    VELMORA_EACH_CAPSULE(MinStageEasyCapsuleGetGlod),
    VELMORA_EACH_CAPSULE(MaxStageEasyCapsuleGetGlod),
    VELMORA_EACH_CAPSULE(MinStageHardCapsuleGetGlod),
    VELMORA_EACH_CAPSULE(MaxStageHardCapsuleGetGlod),
    VELMORA_EACH_CAPSULE(MinStageHellCapsuleGetGlod),
    VELMORA_EACH_CAPSULE(MaxStageHellCapsuleGetGlod),
    VELMORA_EACH_CAPSULE(MinStageEasyCapsuleGetCash),
    VELMORA_EACH_CAPSULE(MaxStageEasyCapsuleGetCash),
    VELMORA_EACH_CAPSULE(MinStageHardCapsuleGetCash),
    VELMORA_EACH_CAPSULE(MaxStageHardCapsuleGetCash),
    VELMORA_EACH_CAPSULE(MinStageHellCapsuleGetCash),
    VELMORA_EACH_CAPSULE(MaxStageHellCapsuleGetCash),
};

/// A table of percents that play draws from, the buckets that its reader gives something for, and what the rest is.
struct Percents {
    std::string_view key;
    const std::vector<int>& (*percents)(const CommonConstants&);
    PercentBuckets buckets;
};

#define VELMORA_PERCENTS(name, ...)                                                          \
    Percents {                                                                               \
        #name, [](const CommonConstants& c) -> const std::vector<int>& { return c.name; }, { \
            __VA_ARGS__                                                                      \
        }                                                                                    \
    }

constexpr PercentBuckets kDrops{1 + kCapsuleGrades, "one for no capsule and one for each capsule grade",
                                PercentRest::First};
constexpr PercentBuckets kHeroGradeDraw{kHeroGrades, "one for each hero grade", PercentRest::Refused,
                                        "a capsule that gives a hero gives one of a grade"};

constexpr Percents kPercents[] = {
    // A capsule whose roll is in no bucket gives nothing.
    VELMORA_PERCENTS(CapsuleRewardOpenRate, std::size(kCapsuleContents),
                     "one for each kind of capsule reward: gold, gems and a hero", PercentRest::Nothing),
    // The draw answers 0 both for the first bucket and past the last, and both are no capsule.
    VELMORA_PERCENTS(EnemyRewardCapsuleDropRate, kDrops),
    VELMORA_PERCENTS(BossRewardChestDropRate, kDrops),
    VELMORA_PERCENTS(NormalCapsuleGetCharGrade, kHeroGradeDraw),
    VELMORA_PERCENTS(RareCapsuleGetCharGrade, kHeroGradeDraw),
    VELMORA_PERCENTS(SRareCapsuleGetCharGrade, kHeroGradeDraw),
    VELMORA_PERCENTS(URareCapsuleGetCharGrade, kHeroGradeDraw),
    // Each bucket that the roll passes adds the same gems, however many there are, and the rest adds none.
    VELMORA_PERCENTS(AdCashGetRate, 0, "any number", PercentRest::Nothing),
};

// Every number that these rules compare is whole and small, or a decimal of 32 bits, so that a float holds it exactly.
template <class Number>
std::vector<float> NumbersOf(const std::vector<Number>& numbers) {
    std::vector<float> values;
    for (const Number number : numbers) values.push_back(static_cast<float>(number));
    return values;
}

template <class Number>
std::vector<float> NumbersOf(Number number) {
    return {static_cast<float>(number)};
}

/// A list that play walks in order and stops at the first element that holds, so that the list must not fall.
struct Rising {
    std::string_view key;
    std::vector<float> (*values)(const CommonConstants&);
    std::string_view why;
};

#define VELMORA_RISING(name, why)                                              \
    Rising {                                                                   \
        #name, [](const CommonConstants& c) { return NumbersOf(c.name); }, why \
    }

constexpr std::string_view kStarsWhy = "the stars are those of the first of its times that the battle has not passed";

constexpr Rising kRisings[] = {
    VELMORA_RISING(StarTime, kStarsWhy),
    VELMORA_RISING(PvPStarTime, kStarsWhy),
    VELMORA_RISING(LvSkillTriggerCharLv, "a hero shows its level skills up to the first that its top level misses"),
    VELMORA_RISING(AdCashBonusCount, "the last bonus of the ad-gem popup starts the count of videos again"),
};

/// Two keys that play takes as a range from the one to the other; two lists, element by element.
struct Bounds {
    std::string_view least;
    std::string_view most;
    std::vector<float> (*leasts)(const CommonConstants&);
    std::vector<float> (*mosts)(const CommonConstants&);
    std::string_view what;
};

#define VELMORA_BOUNDS(least, most, what)                                           \
    Bounds {                                                                        \
        #least, #most, [](const CommonConstants& c) { return NumbersOf(c.least); }, \
            [](const CommonConstants& c) { return NumbersOf(c.most); }, what        \
    }

constexpr Bounds kBounds[] = {
    VELMORA_BOUNDS(MinEnemyRewardGoldDropCount, MaxEnemyRewardGoldDropCount, "the coins that a killed enemy drops"),
    VELMORA_BOUNDS(MinBossRewardGoldDropCount, MaxBossRewardGoldDropCount, "the coins that a killed boss drops"),
    VELMORA_BOUNDS(MinCampRewardGoldDropCount, MaxCampRewardGoldDropCount, "the coins that a fallen camp drops"),
    VELMORA_BOUNDS(MinStageEasyCapsuleGetGlod, MaxStageEasyCapsuleGetGlod, "the gold of a capsule of each grade"),
    VELMORA_BOUNDS(MinStageHardCapsuleGetGlod, MaxStageHardCapsuleGetGlod, "the gold of a capsule of each grade"),
    VELMORA_BOUNDS(MinStageHellCapsuleGetGlod, MaxStageHellCapsuleGetGlod, "the gold of a capsule of each grade"),
    VELMORA_BOUNDS(MinStageEasyCapsuleGetCash, MaxStageEasyCapsuleGetCash, "the gems of a capsule of each grade"),
    VELMORA_BOUNDS(MinStageHardCapsuleGetCash, MaxStageHardCapsuleGetCash, "the gems of a capsule of each grade"),
    VELMORA_BOUNDS(MinStageHellCapsuleGetCash, MaxStageHellCapsuleGetCash, "the gems of a capsule of each grade"),
    // Attack speed is a time: the fastest comes first.
    VELMORA_BOUNDS(MaxCharAtkSpeed, MinCharAtkSpeed, "the attack times that skills leave, the fastest first"),
};

/// The lists that a rule of their own judges: the start team holds at most a team of ids.
constexpr std::string_view kListsOfTheirOwn[] = {"StartChar"};

/// Every number that play reads has a range, and every list a rule of how far it reaches, or is walked in order.
template <class Kind>
consteval bool HasItsRules(std::string_view key) {
    const auto isKey = [key](std::string_view other) { return other == key; };
    if constexpr (std::is_arithmetic_v<Kind> || kIsNumberList<Kind>) {
        if (std::ranges::none_of(kRanges, [key](const ColumnRange& range) { return range.Matches(key); })) return false;
    }
    if constexpr (!std::is_arithmetic_v<Kind> && !std::is_same_v<Kind, std::string>) {
        return std::ranges::any_of(kReaches, isKey, &Reach::key) ||
               std::ranges::any_of(kPercents, isKey, &Percents::key) ||
               std::ranges::any_of(kRisings, isKey, &Rising::key) || std::ranges::any_of(kListsOfTheirOwn, isKey);
    }
    return true;
}

#define VELMORA_CONSTANT(Kind, name)        \
    static_assert(HasItsRules<Kind>(#name), \
                  #name " is read by play, so it needs a range in kRanges and, as a list, a rule of its reach");
#include "tables/rows/constants.inc"
#undef VELMORA_CONSTANT

#undef VELMORA_BOUNDS
#undef VELMORA_RISING
#undef VELMORA_PERCENTS
#undef VELMORA_PRICES
#undef VELMORA_EACH_SPEED
#undef VELMORA_EACH_TRANSCEND
#undef VELMORA_EACH_CAPSULE
#undef VELMORA_EACH_GRADE
#undef VELMORA_REACH

/// The line of each key's row, for the keys that have one.
using LinesOfKeys = std::unordered_map<std::string_view, std::size_t>;

void RequireEveryKey(const TableSheet& sheet, const LinesOfKeys& lineOf) {
    std::vector<std::string_view> missing;
    for (const std::string_view key : kKeys) {
        if (!lineOf.contains(key)) missing.push_back(key);
    }
    if (missing.empty()) return;
    if (missing.size() == std::size(kKeys)) sheet.FailAfterRows("the table holds no constants");
    const std::string others = missing.size() > 1 ? fmt::format(", nor for {} more", missing.size() - 1) : "";
    sheet.FailAfterRows(fmt::format("there is no row for the constant \"{}\"{}", missing.front(), others));
}

TableCell ValueOf(const TableSheet& sheet, const LinesOfKeys& lineOf, std::string_view key) {
    return TableRow(sheet, lineOf.at(key))["Value"];
}

void RequireReaches(const TableSheet& sheet, const LinesOfKeys& lineOf, const CommonConstants& constants) {
    for (const Reach& reach : kReaches) {
        RequireReach(ValueOf(sheet, lineOf, reach.key), reach.key, reach.length(constants), {reach.least, reach.each});
    }
    // The ids past the team's slots would be no one's.
    if (const std::size_t length = constants.StartChar.size(); length > kTeamSlots) {
        ValueOf(sheet, lineOf, "StartChar")
            .Fail(fmt::format("holds {} elements, and StartChar takes at most {}, one for each team slot", length,
                              kTeamSlots));
    }
    for (const Percents& table : kPercents) {
        RequirePercents(ValueOf(sheet, lineOf, table.key), table.key, table.percents(constants), table.buckets);
    }
}

std::size_t RowOf(const LinesOfKeys& lineOf, std::string_view key) {
    return lineOf.at(key) + 1;
}

void RequireOrder(const TableSheet& sheet, const LinesOfKeys& lineOf, const CommonConstants& constants) {
    for (const Rising& rising : kRisings) {
        RequireRising(ValueOf(sheet, lineOf, rising.key), rising.key, rising.values(constants), rising.why);
    }
    for (const Bounds& bounds : kBounds) {
        const std::vector<float> leasts = bounds.leasts(constants), mosts = bounds.mosts(constants);
        for (std::size_t at = 0; at < leasts.size() && at < mosts.size(); ++at) {
            if (mosts[at] >= leasts[at]) continue;
            const std::string what = mosts.size() == 1 ? "is" : fmt::format("holds {} in place {},", mosts[at], at + 1);
            ValueOf(sheet, lineOf, bounds.most)
                .Fail(fmt::format("{} below the {} of {} in row {}, and {} may not be below it, as the two are the "
                                  "range of {}",
                                  what, leasts[at], bounds.least, RowOf(lineOf, bounds.least), bounds.most,
                                  bounds.what));
        }
    }
}

/// Each form of a hero caps its level no lower than the form before, and each enhancement that evolving or a
/// transcendence asks for is one that a hero of its grade can reach.
void RequireGrowthWithinReach(const TableSheet& sheet, const LinesOfKeys& lineOf, const CommonConstants& constants) {
    for (std::size_t grade = 0; grade < kHeroGrades; ++grade) {
        for (std::size_t form = 1; form < kLevelCapsOfForms.size(); ++form) {
            const GradeList& earlier = kLevelCapsOfForms[form - 1];
            const GradeList& later = kLevelCapsOfForms[form];
            const int before = (constants.*earlier.list).at(grade), cap = (constants.*later.list).at(grade);
            if (cap >= before) continue;
            ValueOf(sheet, lineOf, later.key)
                .Fail(fmt::format("caps grade {} at level {}, below the {} of {} in row {}, and a later form of a hero "
                                  "may not cap it lower",
                                  grade + 1, cap, before, earlier.key, RowOf(lineOf, earlier.key)));
        }
        const int highest = constants.CharMaxEnhanceGrade.at(grade);
        const std::size_t steps = 1 + static_cast<std::size_t>(constants.CharMaxTranscendGrade.at(grade));
        for (std::size_t step = 0; step < steps && step < kEnhancementsAskedFor.size(); ++step) {
            const GradeList& asking = kEnhancementsAskedFor[step];
            const int asked = (constants.*asking.list).at(grade);
            if (asked <= highest) continue;
            ValueOf(sheet, lineOf, asking.key)
                .Fail(fmt::format("asks enhancement {} of grade {}, and CharMaxEnhanceGrade in row {} lets it reach "
                                  "only {}",
                                  asked, grade + 1, RowOf(lineOf, "CharMaxEnhanceGrade"), highest));
        }
    }
}

/// A new player's heroes are the start team's, each a record of its own that the team places.
void RequireStartTeam(const TableSheet& sheet, const LinesOfKeys& lineOf, const CommonConstants& constants) {
    const TableCell value = ValueOf(sheet, lineOf, "StartChar");
    const std::vector<std::string> heroes = StartingHeroIds(constants);
    if (heroes.empty()) value.Fail("names no hero, and StartChar needs at least one, as a team keeps one member");
    for (auto hero = heroes.begin(); hero != heroes.end(); ++hero) {
        if (std::find(heroes.begin(), hero, *hero) == hero) continue;
        value.Fail(
            fmt::format("names {} twice, and StartChar may name each hero once, as a player keeps one record "
                        "of each",
                        QuoteCell(*hero)));
    }
}

/// Notes each id that play takes of a naming, for the look-up once every table has loaded.
void NoteNamings(const TableSheet& sheet, const LinesOfKeys& lineOf, const LoadedConstants& constants) {
    for (const Naming& naming : kNamings) {
        const TableCell value = ValueOf(sheet, lineOf, naming.key);
        for (const std::string& id : naming.ids(constants)) value.Refers(naming.to, id, naming.key);
    }
}

}  // namespace

CommonConstants ReadConstants(const TableSheet& sheet) {
    static const auto setters = MakeSetters();
    LoadedConstants constants;
    LinesOfKeys lineOf;
    for (const TableRow& row : sheet.Rows()) {
        const TableCell name = row["Name"];
        if (const auto setter = setters.find(name.As<std::string>()); setter != setters.end()) {
            const auto [first, isNew] = lineOf.emplace(setter->first, row.Line());
            if (!isNew && !name.Text().starts_with(kBossRewardRate)) name.FailAsRepeatOf(first->second);
            const TableCell value = row["Value"];
            setter->second(constants, value);
        } else {
            name.Doubt("is not the name of a constant");
        }
    }
    RequireEveryKey(sheet, lineOf);
    RequireReaches(sheet, lineOf, constants);
    RequireOrder(sheet, lineOf, constants);
    RequireGrowthWithinReach(sheet, lineOf, constants);
    RequireStartTeam(sheet, lineOf, constants);
    NoteNamings(sheet, lineOf, constants);
    constants.lineOfKey = std::move(lineOf);
    return std::move(static_cast<CommonConstants&>(constants));
}

std::vector<std::string> StartingHeroIds(const CommonConstants& constants) {
    std::vector<std::string> heroes;
    for (const std::string& charId : constants.StartChar | std::views::take(kTeamSlots)) {
        if (charId != MyStrings::Blank) heroes.push_back(charId);
    }
    return heroes;
}

}  // namespace velmora
