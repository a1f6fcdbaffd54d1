// The rules that the game's code takes for granted in the design tables, and the references between them.
#include <fmt/format.h>
#include <map>
#include <numeric>
#include <set>

#include "battle/units/skill_utils.h"
#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/base/strings.h"
#include "player/new_player.h"
#include "shop/spend_types.h"
#include "support/tables_test.h"
#include "tables/achieve_table.h"
#include "tables/camp_upgrade_table.h"
#include "tables/cash_shop_table.h"
#include "tables/chapter_reward_table.h"
#include "tables/char_table.h"
#include "tables/chest_shop_table.h"
#include "tables/common_table.h"
#include "tables/daily_mission_table_p.h"
#include "tables/daily_reward_table.h"
#include "tables/daily_shop_table.h"
#include "tables/file/table_sheet.h"
#include "tables/gift_table.h"
#include "tables/gold_shop_table.h"
#include "tables/lab_buff_table.h"
#include "tables/package_shop_table.h"
#include "tables/pvp_auto_play_table.h"
#include "tables/pvp_channel_table.h"
#include "tables/skill_table.h"
#include "tables/stage_table.h"
#include "tables/wave_table.h"

namespace velmora {
namespace {

using namespace testing;

// Heroes have grades 1 to 6, and lists kept per grade are read at grade - 1.
constexpr int kGrades = 6;
// Capsules have fewer grades than heroes; the drop tables below hold one entry more than this.
constexpr int kCapsuleGrades = 4;
constexpr int kStagesPerDifficulty = 200;
/// A fighter halts this many attack ranges from its target.
constexpr float kStopDistance = 1.2f;

// Copies one member out of each row, in the order of the rows, so that a matcher can judge the
// whole column at once.
template <class Rows, class Member>
auto Column(const Rows& rows, Member member) {
    // The rows[0] here is only asked for its type and is not evaluated, so an empty table gives an
    // empty column.
    std::vector<std::remove_cvref_t<decltype(rows[0].*member)>> cells;
    for (const auto& row : rows) cells.push_back(row.*member);
    return cells;
}

// Gives 1, 2, 3 for 3 and an empty list for 0. Comparing a column with it proves order, start and
// absence of gaps in one step.
std::vector<int> CountingTo(std::size_t last) {
    std::vector<int> numbers(last);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// Strictly rising: 10, 20, 20 fails, because the search stops at a neighbour that is equal or
// smaller. Lists of no or one entry pass.
MATCHER(IsRising, "") {
    return std::ranges::adjacent_find(arg, std::greater_equal{}) == arg.end();
}

MATCHER(HasNoRepeats, "") {
    return std::set(arg.begin(), arg.end()).size() == arg.size();
}

// The order of the tests matters, as the smallest entry of an empty list is undefined: an empty
// list adds up to 0 and is refused before that. The last test catches sums like 120 - 20.
MATCHER_P(IsPercentTable, buckets, "") {
    return std::ssize(arg) == buckets && std::reduce(arg.begin(), arg.end()) == 100 && std::ranges::min(arg) >= 0;
}

// Both ends belong to the range.
auto InRange(int first, int last) {
    return AllOf(Ge(first), Le(last));
}

class ShippedTables : public test::TablesTest {
protected:
    // Searches the plain heroes alone, so enemies, camps and evolved forms are refused.
    bool IsHero(const std::string& charId) const { return ListHelper::FindBy(heroes, &CharInfo::CharId, charId); }

    /// A reward of a kind that is granted, with a value that the grant can read.
    void CheckReward(const RewardListItemExpansion& reward) const {
        using enum RewardType;
        // An empty reward is allowed, and its value and count are then not looked at.
        if (reward.RewardType == None) return;
        // For this kind the value is a hero's id and not a number, so it must leave before the
        // number is parsed below.
        if (reward.RewardType == CharId) {
            EXPECT_TRUE(IsHero(reward.RewardValue)) << reward.RewardValue;
            EXPECT_GE(reward.RewardCount, 1);
            return;
        }
        EXPECT_THAT(reward.RewardType,
                    AnyOf(Gold, Cash, NormalCharChest, RareCharChest, EpicCharChest, LegendCharChest));
        // Text that is no number gives an empty optional and fails, just as 0 does.
        EXPECT_THAT(TryParseInt(reward.RewardValue), Optional(Gt(0)));
    }

    // Lists that hold plain numbers go through the same rules, as text and with a count of 1.
    void CheckReward(const RewardListItem& reward) const {
        CheckReward({reward.RewardType, std::to_string(reward.RewardValue), 1});
    }

    // Serves stages and single waves alike, as both describe their enemies, boss and camp in the
    // same way.
    void CheckSpawns(const Encounter& encounter) const {
        EXPECT_THAT(encounter.EnemySpawnInfoList, Not(IsEmpty()));
        for (const EnemySpawnInfo& group : encounter.EnemySpawnInfoList) {
            EXPECT_FALSE(chars.GetCharInfo(group.E_CharId).IsCamp) << group.E_CharId;
            EXPECT_THAT((std::array{group.E_Count, group.E_Lv}), Each(Ge(1)));
            EXPECT_THAT((std::array{group.E_Start, group.E_Interval}), Each(Ge(0)));
        }
        // An encounter without a boss says None, which is not looked up in the table.
        if (const BossSpawnInfo& boss = encounter.BossSpawnInfo; boss.Boss_CharId != MyStrings::None) {
            EXPECT_TRUE(chars.GetCharInfo(boss.Boss_CharId).IsBoss) << boss.Boss_CharId;
            EXPECT_TRUE(boss.Boss_Lv >= 1 && boss.Boss_Scale > 0);
        }
        EXPECT_TRUE(chars.GetCharInfo(encounter.CampSpawnInfo.Camp_CharId).IsCamp);
        // The plain camp id is kept for the player's side; an encounter has to name another camp.
        EXPECT_NE(encounter.CampSpawnInfo.Camp_CharId, MyStrings::camp);
        EXPECT_GE(encounter.CampSpawnInfo.Camp_Lv, 1);
        EXPECT_GE(encounter.StageLength, 144);
    }

    const CommonConstants& constants = *CommonTable::instance;
    const CharTable& chars = *CharTable::instance;
    // Taken from chars, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    const std::span<const CharInfo> heroes = chars.Heroes();
    const std::vector<StageInfo>& stages = StageTable::instance->tableList;
};

/// Every key of the constants, each read as its kind; the twenty boss reward rows are lists of whole numbers.
struct ConstantKey {
    std::string name;
    // True for a string and for a list of strings, which accept any cell; the other kinds have to
    // parse.
    bool isText;
};

// The macro turns each entry of the two included lists into a key, so a constant added there is
// covered here without another edit.
std::vector<ConstantKey> ConstantKeys() {
    std::vector<ConstantKey> keys{
#define VELMORA_CONSTANT(Kind, name) \
    {#name, std::same_as<Kind, std::string> || std::same_as<Kind, std::vector<std::string>>},
#include "tables/rows/constants.inc"
#include "tables/rows/constants_unread.inc"
#undef VELMORA_CONSTANT
    };
    // These rows are read into one list and so have no entries of their own in the included files.
    for (int level = 1; level <= 20; ++level)
        keys.push_back({"DungeonBossRewardGetRateLv" + std::to_string(level), false});
    return keys;
}

TEST_F(ShippedTables, EveryConstantHasOneRow) {
    const TableSheet sheet("constants", test::ShippedTableText(MyStrings::CommonTableFileName));
    const auto names = sheet.MapRows([](const TableRow& row) { return row["Name"].As<std::string>(); }, "Name");
    const std::vector<ConstantKey> keys = ConstantKeys();
    // Changes with each constant added or removed, so a key cannot drop out of the lists
    // unnoticed.
    ASSERT_THAT(keys, SizeIs(513));
    // Works both ways: a constant without a row, a row without a constant and a row given twice
    // all fail.
    EXPECT_THAT(names, UnorderedElementsAreArray(Column(keys, &ConstantKey::name)));
    EXPECT_THAT(constants.DungeonBossRewardGetRateLvList, Each(IsPercentTable(4)));

    for (const TableRow& row : sheet.Rows()) {
        const std::string name = row["Name"];
        // Cuts the digits from the end, so "TranscendMaxLvGrade2" is judged as
        // "TranscendMaxLvGrade". It is a view into name and must not outlive it.
        const std::string_view stem = std::string_view(name).substr(0, name.find_last_not_of("0123456789") + 1);
        // The TranscendCash keys end like the per-grade ones but hold three numbers, so they are
        // left out here and get their own check below.
        const bool isPerGrade = (stem.ends_with("Grade") && !name.starts_with("TranscendCash")) ||
                                (name.starts_with("Char") && (name.ends_with("LvUp") || name.ends_with("EnhanceUp"))) ||
                                name.ends_with("CharCountEnhance") || name == "IncCharLvUpGold";
        if (isPerGrade) EXPECT_THAT(row["Value"].As<std::vector<double>>(), SizeIs(kGrades)) << name;
        if (name.starts_with("TranscendCash")) EXPECT_THAT(row["Value"].As<std::vector<int>>(), SizeIs(3)) << name;
        if (name.ends_with("CapsuleGetCharGrade") || name.ends_with("GachaGradeRate"))
            EXPECT_THAT(row["Value"].As<std::vector<int>>(), IsPercentTable(kGrades)) << name;
        if (name.starts_with("MaxChar"))
            EXPECT_GT(row["Value"].As<double>(), 0) << name << ": a cap of 0 clamps everything";
    }
}

// Nothing reads most keys, but each is read as its kind all the same, so a malformed one fails the load.
TEST_F(ShippedTables, AMalformedValueOfAnyConstantFailsTheLoad) {
    const std::vector<std::string> lines = Split(test::ShippedTableText(MyStrings::CommonTableFileName), '\n');
    std::map<std::string, std::size_t> lineOf;
    // Starts at 1 to pass over the heading, and files each line under the text before its first
    // comma.
    for (std::size_t line = 1; line < lines.size(); ++line) lineOf[lines[line].substr(0, lines[line].find(','))] = line;

    for (const ConstantKey& key : ConstantKeys()) {
        const std::size_t line = lineOf.at(key.name);
        // A fresh copy for each key, so that exactly one row is malformed and the error can be
        // blamed on it.
        std::vector<std::string> malformed = lines;
        malformed[line] = key.name + ",x,-";
        const TableSheet sheet("constants", Join(malformed, "\n"));
        if (key.isText) {
            // Any text will do for a string, so the load has to go through.
            EXPECT_NO_THROW(ReadConstants(sheet)) << key.name;
        } else {
            // Rows are counted from 1 with the heading as the first: the constant at index 1 is
            // reported as row 2.
            EXPECT_THAT([&] { ReadConstants(sheet); },
                        ThrowsMessage<TableError>(HasSubstr(fmt::format("row {}, column \"Value\"", line + 1))))
                << key.name;
        }
    }
}

TEST_F(ShippedTables, ConstantsAreWithinWhatTheCodeAssumes) {
    const CommonConstants& c = constants;
    EXPECT_EQ(c.MaxStage, std::ssize(stages));
    // Each of the two later difficulties opens at some stage inside the one before it, short of
    // that one's last stage.
    EXPECT_THAT(c.StageDifficultyOpen, ElementsAre(InRange(1, 199), InRange(201, 399)));
    // At most three times, one per star; two equal times would make a star worthless, and one
    // beyond the battle's length could not be missed.
    EXPECT_THAT(c.StarTime, AllOf(SizeIs(Le(3u)), IsRising(), Each(InRange(1, c.StageBattleTime))));
    EXPECT_THAT(c.PvPStarTime, AllOf(SizeIs(Le(3u)), IsRising(), Each(InRange(1, c.PvPBattleTime))));
    EXPECT_GE(c.InitComboPuzzle, 1);
    EXPECT_GT(c.PieceMaxLvAddCount, 0);
    // Looks reversed but is not: the value is the time between attacks, so the fastest allowed is
    // the smaller number.
    EXPECT_LT(c.MaxCharAtkSpeed, c.MinCharAtkSpeed);

    EXPECT_THAT(c.EnemyRewardCapsuleDropRate, IsPercentTable(1 + kCapsuleGrades));
    EXPECT_THAT(c.BossRewardChestDropRate, IsPercentTable(1 + kCapsuleGrades));
    EXPECT_THAT(c.CapsuleRewardOpenRate, IsPercentTable(3));
    // Its length is free, so it is compared with itself; what is tested is the sum of 100 and the
    // signs.
    EXPECT_THAT(c.AdCashGetRate, IsPercentTable(std::ssize(c.AdCashGetRate)));
    const std::pair<std::vector<int>, std::vector<int>> capsuleRanges[] = {
        {c.MinStageEasyCapsuleGetGlod, c.MaxStageEasyCapsuleGetGlod},
        {c.MinStageEasyCapsuleGetCash, c.MaxStageEasyCapsuleGetCash},
        {c.MinStageHardCapsuleGetGlod, c.MaxStageHardCapsuleGetGlod},
        {c.MinStageHardCapsuleGetCash, c.MaxStageHardCapsuleGetCash},
        {c.MinStageHellCapsuleGetGlod, c.MaxStageHellCapsuleGetGlod},
        {c.MinStageHellCapsuleGetCash, c.MaxStageHellCapsuleGetCash},
    };
    // Compares the two lists grade by grade. Lists of different length fail as well, so the upper
    // bounds also have one entry per capsule grade.
    for (const auto& [least, most] : capsuleRanges)
        EXPECT_THAT(least, AllOf(SizeIs(kCapsuleGrades), Pointwise(Le(), most)));

    // The first team has to fit into the slots, and no hero may fill two of them.
    EXPECT_THAT(c.StartChar, AllOf(SizeIs(InRange(1, kTeamSlots)), HasNoRepeats()));
    for (const std::string& charId : c.StartChar) EXPECT_TRUE(IsHero(charId)) << charId;
}

TEST_F(ShippedTables, EveryStepOfAHerosGrowthCanBeReached) {
    const CommonConstants& c = constants;
    EXPECT_EQ(c.CharMaxLvGrade, c.MaxLvGrade);
    ASSERT_THAT(c.StageClearMaxLvUp, SizeIs(3));
    // The highest level cap, reached when all stages of the three difficulties are cleared. A
    // start of 10 with steps of 1, 1 and 1 would give 10 + 200 * 3 = 610.
    const int finalCap =
        c.InitMaxLvUp + kStagesPerDifficulty * std::reduce(c.StageClearMaxLvUp.begin(), c.StageClearMaxLvUp.end());
    for (int g = 0; g < kGrades; ++g) {
        SCOPED_TRACE("grade " + std::to_string(g + 1));
        // Each step must ask for more levels than the one before. The + 1 lets the last step equal
        // the cap: 610 against a cap of 610 is compared as 610 < 611.
        EXPECT_THAT((std::array{c.MaxLvGrade[g], c.EvolveMaxLvGrade[g], c.TranscendMaxLvGrade1[g],
                                c.TranscendMaxLvGrade2[g], c.TranscendMaxLvGrade3[g], finalCap + 1}),
                    IsRising());
        // The same chain for enhancement, where the last step may equal the grade's maximum.
        EXPECT_THAT((std::array{c.EvolveEnhanceGrade[g], c.TranscendEnhanceGrade1[g], c.TranscendEnhanceGrade2[g],
                                c.TranscendEnhanceGrade3[g], c.CharMaxEnhanceGrade[g] + 1}),
                    IsRising());
    }
}

TEST_F(ShippedTables, HeroesComeFirstAndEachHasAnEvolvedFormAndASkill) {
    // The hero span is a fixed stretch at the front of the table, so a row inserted among the
    // heroes would push another one out; the checks below find such an intruder.
    ASSERT_THAT(heroes, SizeIs(CharTable::kHeroCount));
    for (const CharInfo& hero : heroes) {
        SCOPED_TRACE(hero.CharId);
        EXPECT_FALSE(hero.IsEvolve || hero.IsBoss || hero.IsCamp);
        EXPECT_THAT(hero.Chapter, InRange(1, StageTable::kLastChapter));
        EXPECT_TRUE(hero.MP > 0 && hero.CharInterval > 0 && hero.Tribe != Tribe::None);
        // The right side is the largest pool that a player can build up. A hero that costs more
        // could not be summoned in any battle.
        EXPECT_LE(hero.MP, constants.InitMaxMP + constants.MaxMPStep * constants.IncMaxMPUp) << "never affordable";
        EXPECT_TRUE(SkillTable::instance->FindSkillInfo(hero.CharId));

        // The evolved row is found by its prefix alone, so the two ids have to stay in step.
        const CharInfo& evolved = chars.GetCharInfo(MyStrings::Ev_ + hero.CharId);
        EXPECT_TRUE(evolved.IsEvolve && evolved.Grade == hero.Grade && evolved.Atk > hero.Atk && evolved.Hp > hero.Hp);
        // Blows and bullet are baked into the shared figure, so a difference in the tables could
        // not be right for both forms.
        EXPECT_EQ(std::tie(evolved.AtkCount, evolved.HasBullet, evolved.BulletType),
                  std::tie(hero.AtkCount, hero.HasBullet, hero.BulletType))
            << "they share one figure";
        EXPECT_THAT(evolved.AbilityBuffInfoList, Not(IsEmpty()));
        // One entry per stage that the grade allows; grades start at 1, hence the - 1.
        EXPECT_THAT(evolved.TranscendBuffInfoList, SizeIs(constants.CharMaxTranscendGrade.at(hero.Grade - 1)));
    }
    // Asks that each grade from 1 to 6 occurs at least once; repeats do not matter.
    EXPECT_THAT(Column(heroes, &CharInfo::Grade), IsSupersetOf(CountingTo(kGrades)));
    EXPECT_THAT(Column(heroes, &CharInfo::Line), IsSupersetOf(CountingTo(5)));
    EXPECT_THAT(Column(heroes, &CharInfo::Tribe), IsSupersetOf({Tribe::Heaven, Tribe::Middle, Tribe::Devil}));
    EXPECT_THAT(chars.GetCharListFromChapter(1), Not(IsEmpty()));
}

TEST_F(ShippedTables, IdsMeanWhatTheBattleTakesThemFor) {
    using namespace MyStrings;
    const std::vector<std::string> bosses{E_bossgoblin, E_catboss, E_deadtree,    E_desertking,
                                          E_maskgoblin, E_twins,   E_dragonviolet};
    // Ids that the code treats specially. No other figure's id may contain one of them, or a
    // search by substring would take it for the special one.
    std::vector<std::string> special{eggfry,      skunk,     fishman,       E_fishman, widowspider, E_widowspider,
                                     nudechicken, flowermon, schoolgrandma, cheondung, E_appletree, E_cactus,
                                     gongmiin,    babyfire,  pandung,       venus,     chaw,        E_leafmon};
    special.insert(special.end(), bosses.begin(), bosses.end());

    for (const std::string& charId : bosses)
        EXPECT_TRUE(chars.GetCharInfo(charId).IsBoss && SkillTable::instance->FindSkillInfo(charId)) << charId;
    EXPECT_TRUE(chars.GetCharInfo(camp).IsCamp);
    for (const CharInfo& info : chars.tableList) {
        SCOPED_TRACE(info.CharId);
        const std::string animId = GetAnimCharId(info.CharId);
        // Qualified because the matcher of the same name from testing is visible here too.
        EXPECT_EQ(info.IsCamp, velmora::Contains(info.CharId, camp));
        // Taking the prefix off and putting it back must give the same id, or the evolved form
        // would look for the wrong figure.
        EXPECT_EQ(info.CharId, info.IsEvolve ? Ev_ + animId : animId);
        if (info.IsEvolve) EXPECT_TRUE(IsHero(animId));
        // A listed id contains itself, so it is exempt from the search below.
        if (ListHelper::Contains(special, animId)) continue;
        for (const std::string& name : special) EXPECT_THAT(animId, Not(HasSubstr(name)));
    }
}

TEST_F(ShippedTables, EveryFighterCanReachAndHitItsTarget) {
    for (const CharInfo& info : chars.tableList) {
        SCOPED_TRACE(info.CharId);
        EXPECT_THAT(info.Grade, InRange(1, kGrades));
        EXPECT_THAT(info.Line, InRange(1, 5));
        EXPECT_THAT(info.AtkCount, InRange(1, 6));
        EXPECT_TRUE(info.Atk > 0 && info.Hp > 0 && info.AtkSpeed > 0 && info.Scale > 0 && info.AtkRange > 0);
        EXPECT_LE(info.AtkRange, constants.MaxCharAtkRange);
        // Camps do not walk, so their speed is not judged.
        if (!info.IsCamp) EXPECT_THAT(info.MoveSpeed, InRange(100, 300));
        // The buffs are paired with the trigger levels by position, so one beyond the last level
        // could not be opened.
        EXPECT_LE(info.CharLvSkillBuffInfoList.size(), constants.LvSkillTriggerCharLv.size());
        // The flag and the kind say the same thing twice and must agree in both directions.
        EXPECT_EQ(info.HasBullet, info.BulletType != BulletType::None);
        if (info.HasBullet) {
            EXPECT_EQ(info.BulletAtkCount, info.AtkCount);
            // Fighters may halt short of their range's edge, so a shot has to fly further than the
            // range: at least 6 for a range of 5.
            EXPECT_GE(info.BulletRange, kStopDistance * info.AtkRange);
        }
        for (const auto* materials : {&info.TranscendMat1List, &info.TranscendMat2List, &info.TranscendMat3List}) {
            for (const std::string& charId : *materials) EXPECT_TRUE(chars.IsExistChar(charId)) << charId;
        }
    }
    for (const SkillInfo& skill : SkillTable::instance->Rows()) {
        SCOPED_TRACE(skill.CharId);
        // A skill is filed under the plain id, which both forms share.
        EXPECT_FALSE(chars.GetCharInfo(skill.CharId).IsEvolve);
        EXPECT_EQ(skill.HasBullet, skill.BulletType != BulletType::None);
        EXPECT_TRUE(skill.TriggerRate > 0 && skill.AtkCount >= 1 && skill.BulletAtkCount >= 1);
        // An empty list would satisfy the range check, so it is refused explicitly. With an
        // AtkRange of 5 each item has to reach at least 1.
        EXPECT_THAT(Column(skill.SkillItemList, &SkillItem::Range),
                    AllOf(Not(IsEmpty()), Each(Ge(0.2f * skill.AtkRange))));
    }
}

TEST_F(ShippedTables, SkillsUseEveryKindThatHasAnEffectAndNoOther) {
    std::set<SkillType> types;
    // The camps' shot is the only lob.
    std::set<BulletType> bullets{chars.GetCharInfo(MyStrings::camp).BulletType};
    for (const SkillInfo& skill : SkillTable::instance->Rows()) {
        bullets.insert(skill.BulletType);
        for (const SkillItem& item : skill.SkillItemList) types.insert(item.SkillType);
    }
    // Each bullet kind must be in use, None included, which comes from the skills without a
    // bullet.
    EXPECT_THAT(bullets, UnorderedElementsAreArray(EnumValues<BulletType>()));

    using enum SkillType;
    // Kinds that no skill may use, whether or not one of the helpers below claims them.
    const std::set inert{SkillTrigger, GoldGet, MagShieldRemove};
    for (const SkillType type : EnumValues<SkillType>()) {
        // A kind counts as handled if at least one helper recognises it or if it has an apply type
        // of its own.
        const bool isHandled = SkillUtils::IsStatSkill(type) || SkillUtils::IsDamageSkill(type) ||
                               SkillUtils::IsOnePassSkill(type) ||
                               SkillUtils::GetSkillApplyType(type) != SkillApplyType::Etc;
        // Fails in both directions: for a skill in the table that would do nothing, and for a
        // handled kind that no skill uses.
        EXPECT_EQ(types.contains(type), isHandled && !inert.contains(type)) << EnumName(type);
    }
}

TEST_F(ShippedTables, StagesAreNumberedInOrderAndMirrorTheirWaves) {
    // Stops the test if it fails, because the arithmetic below derives difficulty and chapter from
    // a gapless count of 1 to 600.
    ASSERT_EQ(Column(stages, &StageInfo::StageNum), CountingTo(3 * kStagesPerDifficulty));
    EXPECT_THAT(Column(stages, &StageInfo::StageId), HasNoRepeats());
    // Equal neighbours are allowed. Together with the next line this keeps the gold of each stage
    // at 1 or more.
    EXPECT_TRUE(std::ranges::is_sorted(stages, {}, &StageInfo::EnemyRewardGold));
    EXPECT_GE(stages[0].EnemyRewardGold, 1);
    EXPECT_THAT(Column(WaveTable::instance->waveList, &WaveInfo::StageNum), Each(InRange(1, constants.MaxStage)));

    for (const StageInfo& stage : stages) {
        SCOPED_TRACE(stage.StageId);
        const int index = stage.StageNum - 1;
        // Stage 401 has index 400, and 400 / 200 + 1 = 3 puts it at the start of the third
        // difficulty.
        EXPECT_EQ(stage.DifficultyType, DifficultyType{index / kStagesPerDifficulty + 1});
        // The remainder is taken first, so chapters count from 1 again in each difficulty.
        EXPECT_EQ(stage.Chapter, index % kStagesPerDifficulty / StageTable::kStagesPerChapter + 1);
        EXPECT_EQ(stage.ChapterStageNum, index % StageTable::kStagesPerChapter + 1);
        // A boss waits on each tenth stage of a chapter and on no other.
        EXPECT_EQ(stage.BossSpawnInfo.Boss_CharId != MyStrings::None, stage.ChapterStageNum % 10 == 0);
        CheckReward({stage.SpRewardType, stage.SpRewardValue, stage.SpRewardCount});
        CheckSpawns(stage);

        const auto waves = WaveTable::instance->GetWaveInfoListByStage(stage.StageNum);
        // Has to stop the test when there are no waves, since the last one is read below.
        ASSERT_THAT(waves, SizeIs(InRange(1, 3)));
        // A set, because several waves may send the same enemy while the stage names it once.
        std::set<std::string> spawned;
        for (const WaveInfo& wave : waves) {
            CheckSpawns(wave);
            for (const EnemySpawnInfo& group : wave.EnemySpawnInfoList) spawned.insert(group.E_CharId);
        }
        EXPECT_THAT(Column(stage.EnemySpawnInfoList, &EnemySpawnInfo::E_CharId), UnorderedElementsAreArray(spawned));
        // The stage's boss comes with its last wave; without a boss both sides say None.
        EXPECT_EQ(stage.BossSpawnInfo.Boss_CharId, waves.back().BossSpawnInfo.Boss_CharId);
    }
}

TEST_F(ShippedTables, EveryChapterHasStarRewardsWithinReach) {
    for (const StageInfo& stage : stages) {
        // Keeps the first stage of each chapter, so each pair of chapter and difficulty is visited
        // once.
        if (stage.ChapterStageNum != 1) continue;
        SCOPED_TRACE(stage.StageId);
        const auto rewards =
            ChapterRewardTable::instance->GetChapterRewardInfoByChapter(stage.Chapter, stage.DifficultyType);
        // A stage gives at most 3 stars, so a goal above three times the chapter's stages could
        // not be met.
        EXPECT_THAT(Column(rewards, &ChapterRewardInfo::StarCount),
                    AllOf(SizeIs(3), IsRising(), Each(InRange(1, 3 * StageTable::kStagesPerChapter))));
        for (const auto& reward : rewards) CheckReward({reward.RewardType, reward.RewardValue, reward.RewardCount});
    }
}

TEST_F(ShippedTables, ResearchThatTheCodeNamesHasTheBuffItAsksFor) {
    using namespace MyStrings;
    using enum BuffType;
    // A list of pairs and not a map, because the freeze spell appears twice: it must have both the
    // damage and the hold.
    const std::pair<std::string, BuffType> named[] = {
        {battle_mpspeed_up, MpSpeedUp},
        {battle_mpmax_up, MpMaxUp},
        {battle_mp_decrease, MpDecrease},
        {battle_population_up, PopulationUp},
        {battle_puzzlemp_up, PuzzleMpUp},
        {battle_puzzlesp_up, PuzzleSpUp},
        {battle_puzzlempsp_up, PuzzleMpSpUp},
        {battle_puzzleatk_up, PuzzleAtkUp},
        {battle_puzzledamage_up, PuzzleDamageUp},
        {spell_meteo_decrease, MeteoDecrease},
        {spell_invincible_decrease, InvincibleDecrease},
        {spell_heal_decrease, HealDecrease},
        {spell_fear_decrease, FearDecrease},
        {spell_meteo_enhance, SplashDamage},
        {spell_invincible_enhance, Invincible},
        {spell_heal_enhance, Heal},
        {spell_fear_enhance, Fear},
        {spell_freeze_enhance, SplashDamage},
        {spell_freeze_enhance, Hold},
        {camp_atk, CampAtk},
        {camp_hp, CampHp},
        {camp_damagerange, CampDamageRange},
        {camp_cooltime, CampCoolTime},
        {camp_goldget, BattleGoldUp},
    };
    // Other buffs on the same research are fine; what matters is that the one named here is among
    // them.
    for (const auto& [buffId, type] : named) {
        EXPECT_THAT(
            Column(LabBuffTable::instance->GetLabBuff(buffId).LabBuffDetailsInfoList, &LabBuffDetailsInfo::BuffType),
            testing::Contains(type))
            << buffId;
    }
}

TEST_F(ShippedTables, ResearchHasAnEffectAndReachesEveryCampStep) {
    int campUpgrades = 0;
    for (const LabBuffInfo& research : LabBuffTable::instance->labBuffList) {
        SCOPED_TRACE(research.BuffId);
        // The id starts with its category in lower case, so one of category Camp begins with
        // "camp_".
        EXPECT_THAT(research.BuffId, StartsWith(ToLower(EnumName(research.BuffCat)) + "_"));
        EXPECT_THAT(research.PurchaseType, AnyOf(PurchaseType::Gold, PurchaseType::Cash));
        EXPECT_GE(research.InitUse, 1);
        EXPECT_GE(research.LabBuffDetailsInfoList[0].IncBuffValue, 1) << "values are cut to whole numbers";
        for (const LabBuffDetailsInfo& detail : research.LabBuffDetailsInfoList) {
            // A fraction would be lost when the value is cut, and the research would give less
            // than its row says.
            EXPECT_EQ(detail.IncBuffValue, std::floor(detail.IncBuffValue));
            EXPECT_THAT(detail.BuffTarget,
                        Not(AnyOf(TargetType::HeavenAlly, TargetType::MiddleAlly, TargetType::DevilAlly)));
        }
        // Research that cannot be upgraded is not bought, so it needs no such name.
        if (research.MaxUpgrade > 0 && research.BuffId != MyStrings::battle_population_up)
            EXPECT_TRUE(TryParseEnum<CurrencySpendType>(research.BuffId)) << "its purchase is reported by this name";
        // Adds up the upgrades that can be bought for the camp, against which the steps are
        // measured after the loop.
        if (research.BuffCat == BuffCat::Camp) campUpgrades += research.MaxUpgrade;
        // The rest concerns legend research, which belongs to a hero and lists the heroes needed
        // for it.
        if (research.BuffCat != BuffCat::Legend) continue;
        EXPECT_TRUE(IsHero(research.LegendCharId));
        for (const std::string& charId : research.LegendGetList) EXPECT_TRUE(IsHero(charId)) << charId;
    }

    const auto& steps = CampUpgradeTable::instance->campUpgradeList;
    ASSERT_EQ(Column(steps, &CampUpgradeInfo::Step), CountingTo(5));
    // Steps ask for a number of upgrades: with maximums of 10 and 20 a step that wants 31 would
    // stay closed for good.
    EXPECT_THAT(Column(steps, &CampUpgradeInfo::LabBuffUpgrade), AllOf(IsRising(), Each(Le(campUpgrades))));
    // Step n reads its nth detail, so that entry must hold a bonus. The check that steps run from
    // 1 to 5 keeps the index from falling below 0.
    for (const CampUpgradeInfo& step : steps) EXPECT_GT(step.CampUpgradeDetailsInfoList[step.Step - 1].BuffValue, 0);
}

TEST_F(ShippedTables, ShopsSellWhatTheirWindowsExpect) {
    const auto& packs = CashShopTable::instance->cashShopList;
    const auto& golds = GoldShopTable::instance->goldShopList;
    const auto& packages = PackageShopTable::instance->packageShopList;
    const auto& chests = ChestShopTable::instance->chestShopList;
    // The order counts for cash, gold and chests; the packages may stand in any order.
    EXPECT_THAT(Column(packs, &CashShopInfo::CashShopId),
                ElementsAre("Cash1", "Cash2", "Cash3", "Cash4", "Cash5", "Cash6"));
    EXPECT_THAT(Column(golds, &GoldShopInfo::GoldShopId),
                ElementsAre("Gold1", "Gold2", "Gold3", "Gold4", "Gold5", "Gold6"));
    EXPECT_THAT(Column(packages, &PackageShopInfo::PackageShopId),
                UnorderedElementsAre("daily_monster_package", "normal_monster_package", "rare_monster_package",
                                     "epic_monster_package", "legend_monster_package"));
    EXPECT_THAT(Column(chests, &ChestShopInfo::ChestShopId),
                ElementsAre("NormalCharChest", "RareCharChest", "EpicCharChest", "LegendCharChest"));

    // A purchase goes to the package table exactly when its product id says so.
    EXPECT_THAT(Column(packs, &CashShopInfo::GoogleStoreId), AllOf(HasNoRepeats(), Each(Not(HasSubstr("package")))));
    // The ids must differ within each table too, or one purchase would match two offers.
    EXPECT_THAT(Column(packages, &PackageShopInfo::GoogleStoreId), AllOf(HasNoRepeats(), Each(HasSubstr("package"))));
    // A later pack has to give more than the one before it.
    EXPECT_THAT(Column(packs, &CashShopInfo::RewardValue), IsRising());
    EXPECT_THAT(Column(golds, &GoldShopInfo::RewardValue), IsRising());
    EXPECT_THAT(Column(golds, &GoldShopInfo::PurchaseType), Each(PurchaseType::Cash));
    for (const auto& package : packages) {
        for (const RewardListItem& reward : package.RewardList) CheckReward(reward);
    }
    for (const ChestShopInfo& chest : chests) {
        EXPECT_THAT(chest.MinRewardGold, InRange(0, chest.MaxRewardGold));
        for (const auto& [type, copies] : chest.RewardList) {
            // An empty slot passes. Otherwise chests hold nothing but the tickets of a fixed
            // grade, at least one copy of each.
            EXPECT_TRUE(type == RewardType::None || (EnumName(type).starts_with("CharGradeFixTicket") && copies >= 1));
        }
    }

    constexpr int kShopDays = 49;
    // Each day from 1 to 49 needs at least one offer, or its window would be blank.
    for (int day = 1; day <= kShopDays; ++day)
        EXPECT_THAT(DailyShopTable::instance->GetDailyShopInfoByDay(day), Not(IsEmpty())) << day;
    for (const DailyShopInfo& offer : DailyShopTable::instance->dailyShopList) {
        SCOPED_TRACE(offer.DailyShopId);
        EXPECT_GE(offer.LimitedCount, 1);
        CheckReward({offer.RewardType, offer.RewardValue, offer.RewardCount});
    }
}

TEST_F(ShippedTables, DailyRewardsMissionsAndAchievementsAreComplete) {
    const DailyRewardTable& daily = *DailyRewardTable::instance;
    ASSERT_GE(daily.GetLastRewardSet(), 1);
    EXPECT_THAT(Column(daily.dailyRewardList, &DailyRewardInfo::DailyRewardId), HasNoRepeats());
    for (int set = 1; set <= daily.GetLastRewardSet(); ++set) {
        // Seven rows per set, numbered 1 to 7 in that order; a missing, doubled or misplaced day
        // breaks the equality.
        EXPECT_EQ(Column(daily.GetDailyRewardListFromRewardSet(set), &DailyRewardInfo::Day), CountingTo(7));
    }
    for (const DailyRewardInfo& day : daily.dailyRewardList) {
        for (const auto& reward : day.RewardList) CheckReward(reward);
    }
    ASSERT_THAT(GiftTable::instance->giftList, Not(IsEmpty()));
    for (const GiftInfo& gift : GiftTable::instance->giftList)
        CheckReward(RewardListItem{gift.RewardType, gift.RewardValue});

    using enum MissionType;
    const auto& missions = DailyMissionTable_P::instance->deilyMissionList;
    EXPECT_THAT(Column(missions, &DailyMissionInfo_P::MissionType),
                UnorderedElementsAre(AllClear, StageClear, CharLvUp, CharEnhance, ChestOpen, LabBuffUpgrade));
    for (const DailyMissionInfo_P& mission : missions) {
        // The mission for clearing the others cannot count itself: of six missions at most five
        // remain, so a goal of 6 would be out of reach.
        EXPECT_THAT(mission.MissionClearValue,
                    InRange(1, mission.MissionType == AllClear ? missions.size() - 1 : INT_MAX));
        for (const auto& reward : mission.RewardList) CheckReward(reward);
    }

    // Only the best Easy stage has an end; the hero counter counts every copy.
    const std::tuple<int, AchieveType, int> ladders[] = {
        {10000, AchieveType::StageClearAccu, kStagesPerDifficulty},
        {20000, AchieveType::CharAccu, INT_MAX},
        {30000, AchieveType::CharLvUpAccu, INT_MAX},
        {40000, AchieveType::CharEnhanceAccu, INT_MAX},
        {50000, AchieveType::CapsuleAccu, INT_MAX},
    };
    // Gathered across the groups, since an id has to be unique among all ladders and not just
    // within its own.
    std::vector<int> ids;
    for (const auto& [group, type, most] : ladders) {
        SCOPED_TRACE(group);
        const auto* goals = AchieveTable::instance->GetGroup(group);
        // A missing group gives a null pointer, so the test ends here before it is dereferenced.
        ASSERT_TRUE(goals);
        EXPECT_EQ(Column(*goals, &AchieveInfo::SubIndex), CountingTo(goals->size()));
        EXPECT_THAT(Column(*goals, &AchieveInfo::AchieveType), Each(type));
        // Goals rise strictly, so no two steps of a ladder fall due at the same count.
        EXPECT_THAT(Column(*goals, &AchieveInfo::AchieveClearValue), AllOf(IsRising(), Each(InRange(1, most))));
        for (const AchieveInfo& goal : *goals) {
            CheckReward(RewardListItem{goal.RewardType, goal.RewardValue});
            ids.push_back(goal.AchieveId);
        }
    }
    EXPECT_THAT(ids, HasNoRepeats());
}

TEST_F(ShippedTables, EveryPvPChannelCanBePlayed) {
    using enum PvPChannelId;
    const auto& channels = PvPChannelTable::instance->pvpChannelList;
    // Stops the test on a mismatch, as the first channel is read by index below.
    ASSERT_THAT(Column(channels, &PvPChannelInfo::PvPChannelId),
                ElementsAre(Bronze, Silver, Gold, Platinum, Master, Challenge));
    EXPECT_THAT(Column(channels, &PvPChannelInfo::Power), IsRising());
    // With rising thresholds and the lowest at 0, no power from 0 up falls below the list.
    EXPECT_EQ(channels[0].Power, 0);
    for (const PvPChannelInfo& channel : channels) {
        SCOPED_TRACE(EnumName(channel.PvPChannelId));
        // The opponent's settings are found by the channel's name as text, so renaming the
        // enumerator means renaming the row.
        EXPECT_GT(PvPAutoPlayTable::instance->GetPvPAutoPlayInfo(EnumName(channel.PvPChannelId)).Mp, 0);
        EXPECT_GE(channel.StageLength, 144);
        EXPECT_EQ(channel.NormalReward.RewardType, RewardType::Gold);
        CheckReward(channel.NormalReward);
        for (const auto& reward : channel.WinRewardList) CheckReward(reward);
        EXPECT_THAT(channel.CapsuleRewardOpenRate, IsPercentTable(3));
        EXPECT_THAT(channel.PowerHighCapsuleGetChest, IsPercentTable(4));
        EXPECT_THAT(channel.PowerLowCapsuleGetChest, IsPercentTable(4));
        // Equal ends are allowed and give a fixed amount; a lower end above the upper one would
        // leave nothing to draw from.
        EXPECT_LE(channel.MinPowerHighCapsuleGetGlod, channel.MaxPowerHighCapsuleGetGlod);
        EXPECT_LE(channel.MinPowerLowCapsuleGetGlod, channel.MaxPowerLowCapsuleGetGlod);
        EXPECT_LE(channel.MinPowerHighCapsuleGetCash, channel.MaxPowerHighCapsuleGetCash);
        EXPECT_LE(channel.MinPowerLowCapsuleGetCash, channel.MaxPowerLowCapsuleGetCash);
    }
}

}  // namespace
}  // namespace velmora
