// The look-ups and rules of the tables. A test replaces the rows that it depends on, so tuning cannot break it.
#include <fstream>

#include "battle/flow/battle_manager.h"
#include "battle/units/char_stat.h"
#include "engine/text/localization.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "player/gold_scale.h"
#include "support/tables_test.h"
#include "tables/achieve_table.h"
#include "tables/camp_upgrade_table.h"
#include "tables/cash_shop_table.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/gift_table.h"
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

// The references bind to the table and profile singletons while the fixture is built, so the base
// class must already have them in place. A row that a test changes through them is the row that
// the look-ups then read.
class TableRules : public test::TablesTest {
protected:
    GameData& data = *GameData::instance;
    GD_UserInfo& profile = data.userInfo;
    CommonTable& constants = *CommonTable::instance;
    CharTable& chars = *CharTable::instance;
    StageTable& stages = *StageTable::instance;
};

TEST_F(TableRules, AMissThrowsOrGivesAnEmptyRecord) {
    // The message ends with the player's own id, so the check is built from the profile and not
    // from a fixed text.
    EXPECT_THAT([&] { chars.GetCharInfo("CAMP"); },
                ThrowsMessage<Error>(EndsWith("failed charId: CAMP, userId: " + profile.UserId)));
    EXPECT_THROW(stages.GetStageInfo(0), Error);
    // The stages run from 1 to 600, so 0 and 601 are the nearest numbers on either side that must
    // miss.
    EXPECT_THROW(stages.GetStageInfo(601), Error);
    EXPECT_THROW(LabBuffTable::instance->GetLabBuff("nothing"), Error);
    EXPECT_THROW(CashShopTable::instance->GetCashShopInfo("Cash1"), Error);
    EXPECT_THROW(PvPAutoPlayTable::instance->GetPvPAutoPlayInfo("bronze"), Error);
    EXPECT_THROW(AchieveTable::instance->GetAchieveInfo(7, 1), Error);
    // A draw needs at least one row, so an emptied gift list has to throw instead of picking from
    // nothing.
    GiftTable::instance->giftList.clear();
    EXPECT_THROW(GiftTable::instance->GetRandomGift(), Error);

    EXPECT_EQ(AchieveTable::instance->GetGroup(7), nullptr);
    // An unknown group throws, as group 7 does above, but an unknown achievement inside the known
    // group 10000 gives a blank record. A caller tells that one by its AchieveId of 0.
    EXPECT_EQ(AchieveTable::instance->GetAchieveInfo(10000, 999).AchieveId, 0);
    EXPECT_THAT(PvPChannelTable::instance->GetPvPChannelInfo(PvPChannelId::None).WinRewardList, IsEmpty());
    // The record starts out filled to show that a failed look-up clears it, so a caller that
    // ignores the false never sees the skill of an earlier call.
    SkillInfo skill{.CharId = "stale"};
    EXPECT_FALSE(SkillTable::instance->GetSkillInfo("nobody", skill));
    EXPECT_EQ(skill.CharId, "");
}

TEST_F(TableRules, StagesAreFoundByChapterAndWavesByStage) {
    // A chapter has 20 stages and a difficulty has 200, so Hard starts after stage 200 and its
    // chapter 2 ends at 200 + 2 * 20 = 240. Chapter 11 would lie past the ten chapters of a
    // difficulty and gives -1.
    EXPECT_EQ(stages.GetChapterLastStageNum(2, DifficultyType::Hard), 240);
    EXPECT_EQ(stages.GetChapterLastStageNum(11, DifficultyType::Easy), -1);
    EXPECT_EQ(stages.GetChapterStageList(1, DifficultyType::Hell).front().StageNum, 401);
    // Only the end of a difficulty counts as a last stage: 200, 400 and 600 do, while stage 20,
    // which merely ends a chapter, does not.
    for (int stage : {20, 199, 200, 400, 599, 600}) EXPECT_EQ(stages.IsLastStage(stage), stage % 200 == 0) << stage;

    WaveTable& waves = *WaveTable::instance;
    waves.waveList = {{{}, "a", 3}, {{}, "b", 4}, {{}, "c", 3}};
    EXPECT_THAT(waves.GetWaveInfoListByStage(3),
                ElementsAre(Field(&WaveInfo::WaveId, "a"), Field(&WaveInfo::WaveId, "c")));
    // Rows "a" and "c" both belong to stage 3 and differ only in their id, and the later one is
    // returned.
    EXPECT_EQ(waves.GetWaveInfo(3, 0).WaveId, "c");
}

TEST_F(TableRules, HeroListsTakeOnlyTheHeroRows) {
    // Each row, hero or not, gets the same grade and chapter, so a count of 47 can only come from
    // stopping after the hero rows at the head of the table.
    for (CharInfo& info : chars.tableList) info.Grade = info.Chapter = 0;
    // Index 46 is the 47th and last hero, so an end that is off by one would lose this row.
    chars.tableList[46].Chapter = 2;
    EXPECT_EQ(chars.GetCharCountFromGrade(0), 47);
    EXPECT_THAT(chars.GetCharListFromGrade(0), SizeIs(47));
    EXPECT_THAT(chars.GetCharListFromChapter(2), SizeIs(1));
    // The chapter asked for is included: 1 takes the 46 heroes of chapter 0, and 2 takes the moved
    // hero as well.
    EXPECT_THAT(chars.GetCharListFromBelowChapter(1), SizeIs(46));
    EXPECT_THAT(chars.GetCharListFromBelowChapter(2), SizeIs(47));
    // This list is not cut to the heroes. It holds the whole table but for one row, which is the
    // number of rows still at chapter 0.
    EXPECT_THAT(chars.GetCharListFromSoldier(), SizeIs(chars.tableList.size() - 1));
}

TEST_F(TableRules, PiecesCompoundStatsAndRaiseTheLevelCap) {
    // These lists have one element for each grade, starting with grade 1, so the heroes of grade 2
    // below read the second element.
    constants.PieceHpUpGrade = {0, 10};
    constants.PieceMaxLvAddCount = 10;
    constants.PieceMaxLvAddGrade = {0, 2};
    constants.MaxLvGrade = {0, 30};
    constants.EvolveMaxLvGrade = {0, 50};
    constants.TranscendMaxLvGrade1 = {0, 65};
    const CharInfo first{.Grade = 2, .Hp = 100}, evolved{.Grade = 2, .IsEvolve = true};
    const GD_Char hero{.Transcend = 1, .PieceAtkLv = 9, .PieceHpLv = 10, .PieceExploreLv = 25};

    // Each piece level multiplies the stat again: 100 * 1.1 * 1.1 = 121, where adding the percents
    // would give 120.
    EXPECT_DOUBLE_EQ(CharTable::GetStatWithPieceLevel(first, PieceType::Hp, 2), 121);
    EXPECT_EQ(CharTable::GetStatWithPieceLevel(first, PieceType::None, 2), -1);
    // Each kind of piece is divided by 10 on its own: 9, 10 and 25 levels give 0 + 1 + 2 = 3 steps
    // of 2 levels, so 30 + 6 = 36. Pooling the 44 levels would give 38. The hero's Transcend adds
    // nothing while the row is not an evolved one.
    EXPECT_EQ(CharTable::GetCharMaxLv(first, hero), 36);
    EXPECT_EQ(CharTable::GetCharMaxLv(evolved, hero), 71);
    // The gain is the distance to the cap before it: 50 - 30 = 20 for evolving, then 65 - 50 = 15
    // for the first transcendence. Past the last one there is nothing to gain.
    for (auto [transcend, gain] : {std::pair{0, 20}, {1, 15}, {4, 0}})
        EXPECT_EQ(CharTable::GetCharDiffLvWithTranscend(evolved, transcend), gain);
}

TEST_F(TableRules, TranscendMaterialsAreFreeHeroesLeastEnhancedFirst) {
    // The first four heroes are each ruled out for one reason: being the hero to transcend,
    // standing in a team, being locked, or having transcended already. That leaves "strong" and
    // "weak".
    data.charList = {{.objectId = "self", .CharId = "m"},
                     {.objectId = "fighting", .CharId = "m"},
                     {.objectId = "locked", .CharId = "m", .Lock = true},
                     {.objectId = "transcended", .CharId = "m", .Transcend = 1},
                     {.objectId = "strong", .CharId = "m", .Enhance = 5},
                     {.objectId = "weak", .CharId = "m", .Enhance = 1}};
    profile.Team1 = {"fighting"};
    // It starts as true, so the false checked below must come from the call. The material "absent"
    // has no hero, yet the one found for "m" is still returned.
    bool isAllFound = true;
    EXPECT_THAT(
        chars.GetAvailableTranscendMatList(1, {.TranscendMat1List = {"m", "absent"}}, isAllFound, data.charList[0]),
        ElementsAre(Field(&GD_Char::objectId, "weak")));
    EXPECT_FALSE(isAllFound);
    EXPECT_THAT(chars.GetAvailableTranscendMat("m", "self"), SizeIs(2));
}

TEST_F(TableRules, BuffsReadAsText) {
    // The stream is a temporary that closes at the end of this statement, so the text is complete
    // on disk before Open reads it.
    std::ofstream(folder.Path() + "/EN.toml")
        << "[BuffType]\nAtk = '{2} [54BB84FF]{1}{0}%[-]'\nPuzzleMpUp = '{1}{0}'\n[TargetType]\nMe = 'Own'\n"
        << localization::kEndOfEnglish;
    localization::Open(folder.Path());
    const BuffInfo attack{BuffType::Atk, TargetType::Me, 2.7}, weakness{BuffType::Atk, TargetType::Me, -3};

    // In the templates {0} is the amount, {1} the sign and {2} the target. Each function formats
    // the amount its own way: two decimals here, a whole number cut from 2.7 for PuzzleMpUp, and
    // no needless zeros in the transcend list. The disabled texts also drop the colour tags.
    EXPECT_EQ(CharTable::GetCharAbilityString(attack), "Own [54BB84FF]+2.70%[-]");
    EXPECT_EQ(CharTable::GetCharAbilityString({BuffType::PuzzleMpUp, TargetType::Me, 2.7}), "+2");
    EXPECT_EQ(CharTable::GetCharAbilityDisableString(weakness), "Own -3.00%");
    EXPECT_EQ(CharTable::GetCharTranscendDisableEffString({attack, weakness}), "Own +2.7%\nOwn -3%");
    EXPECT_EQ(CharTable::GetCharLabLegendMenuString(attack), "Own [36FF00FF][-]");
}

TEST_F(TableRules, ResearchIsWorthWhatTheProfilesCopySays) {
    const LabBuffInfo copy{
        .BuffId = "spell_meteo_enhance",
        .LabBuffDetailsInfoList = {
            {BuffType::Heal, {}, 99, 99}, {BuffType::Atk, {}, 3.9, 0}, {BuffType::Heal, {}, 5, 2.5}}};
    profile.LabSpellBuffs = {{copy, 4}};

    // Level 4 is three steps above the first, so the last Heal detail gives 5 + 2.5 * 3 = 12.5,
    // cut to 12. The earlier detail of 99 is passed over.
    EXPECT_EQ(LabBuffTable::SpellBuffValue(copy.BuffId, BuffType::Heal), 12) << "the later detail wins";
    // The result matches 5 - 2.5 * 3 = -2.5 cut toward zero, where rounding down would give -3.
    EXPECT_EQ(LabBuffTable::SpellBuffValue(copy.BuffId, BuffType::Heal, true), -2);
    EXPECT_EQ(LabBuffTable::SpellBuffValue(copy.BuffId, BuffType::Atk), 3);
    EXPECT_EQ(LabBuffTable::SpellBuffValue(copy.BuffId, BuffType::Fear), 0);
    EXPECT_EQ(LabBuffTable::BattleBuffValue(copy.BuffId, BuffType::Heal), 12)
        << "a research that the tables moved to another category is worth what it was";
    EXPECT_EQ(LabBuffTable::BattleBuffValue("battle_heaven_atk", BuffType::Heal), 0) << "not owned";
}

TEST_F(TableRules, TheGoldScaleFollowsTheBestOpenDifficulty) {
    constants.StageDifficultyOpen = {100, 300};
    // The extra 0.9 shows that the scale drops the fraction of the gold.
    for (StageInfo& stage : stages.tableList) stage.EnemyRewardGold = stage.StageNum + 0.9;
    // The next difficulty opens only once the best stage is past the limit: 100 on Easy stays on
    // Easy, while 101 switches to the best Hard stage. In the same way 301 on Hard moves on to
    // Hell, whose first stage is 401.
    for (auto [easy, hard, scale] : {std::tuple{100, 201, 100}, {101, 300, 300}, {101, 301, 401}}) {
        profile.BestStage_Easy = easy;
        profile.BestStage_Hard = hard;
        EXPECT_EQ(GoldScale(profile), scale);
    }
}

TEST_F(TableRules, APackageIsGrantedAndNeverWrapsABalance) {
    stages.tableList[0].EnemyRewardGold = 35;
    profile.Gold = 0;
    using enum RewardType;
    PackageShopTable::GetPackgeShopReward(
        {{}, "box", {{Gold, 10}, {Cash, 100}, {RareCharChest, 2}, {NormalMasteryChest, 9}, {Gold, 1}}});
    // Gold is paid in units of the gold scale, so (10 + 1) * 35 = 385. The gems land in Cash and
    // leave FreeCash alone.
    EXPECT_THAT(std::tie(profile.Gold, profile.Cash, profile.FreeCash), FieldsAre(385, 100, 0));
    EXPECT_THAT(profile.HaveChestCnt, FieldsAre(0, 2, 0, 0, 0, 0, 0, 0));

    // Both grants would pass the top of an int, the gold by its multiplication and the gems by
    // their addition to the 100 already held, so each balance stops at INT_MAX.
    PackageShopTable::GetPackgeShopReward({{}, "hoard", {{Gold, INT_MAX / 10}, {Cash, INT_MAX}}});
    EXPECT_THAT(std::tie(profile.Gold, profile.Cash), FieldsAre(INT_MAX, INT_MAX));
    EXPECT_THAT(profile.BuyPackageShopItemList, ElementsAre("box", "hoard"));
}

// The packages are held to the types of reward that the grant brings, so each of them must bring something.
TEST_F(TableRules, EachTypeThatAPackageMayHoldIsGranted) {
    stages.tableList[0].EnemyRewardGold = 35;
    const auto balances = [](const GD_UserInfo& held) {
        const HaveChest& chests = held.HaveChestCnt;
        // std::tuple copies the values here. With std::tie the earlier snapshot would follow the
        // profile and always equal the later one.
        return std::tuple(held.Gold, held.Cash, chests.NormalCharChestCnt, chests.RareCharChestCnt,
                          chests.EpicCharChestCnt, chests.LegendCharChestCnt);
    };
    for (const RewardType type : kPackageRewards) {
        // The profile keeps what earlier types brought, so each type is compared with the balance
        // just before it.
        const auto before = balances(profile);
        PackageShopTable::GetPackgeShopReward({{}, "box", {{type, 1}}});
        EXPECT_NE(balances(profile), before) << EnumName(type);
    }
}

// Adds a camp with known steps and one hero row whose buffs reach the camp, so that each expected
// value can be worked out by hand.
class CampRules : public TableRules {
protected:
    CampRules() {
        // Steps at 0, 3, 6, 10 and 15 upgrades, worth 10 to 50 percent.
        camp.campUpgradeList.clear();
        for (int threshold : {0, 3, 6, 10, 15}) {
            std::vector<BuffInfo> details(5);
            // The list's size is the index of the step being built, so this must come before the
            // push. Each step fills only the slot of its own index, and the slot decides which
            // effect it feeds.
            details[camp.campUpgradeList.size()].BuffValue = 10.0 * (camp.campUpgradeList.size() + 1);
            camp.campUpgradeList.push_back({.LabBuffUpgrade = threshold, .CampUpgradeDetailsInfoList = details});
        }
        const TranscendBuffInfo stage{{{BuffType::Hp, TargetType::Camp, 25}}};
        // Only the buff that targets the camp may count. The 99 percent on the hero himself would
        // stand out if it leaked in.
        chars.tableList[0].AbilityBuffInfoList = {{BuffType::Atk, TargetType::Camp, 20},
                                                  {BuffType::Atk, TargetType::Me, 99}};
        // There are three stages of 25 percent, but the patron has transcended twice, so only two
        // of them apply to him.
        chars.tableList[0].TranscendBuffInfoList = {stage, stage, stage};
    }

    CampUpgradeTable& camp = *CampUpgradeTable::instance;
    const CharStat stat{.Atk = 1000, .Hp = 1000, .MoveSpeed = 100};
    const GD_Char patron{.objectId = "patron", .CharId = chars.tableList[0].CharId, .IsEvolve = true, .Transcend = 2};
};

TEST_F(CampRules, EachStepCountsFromItsThreshold) {
    // Counts 2 and 3 lie on either side of one threshold, and 14 and 15 on either side of another.
    // Reached steps stay in force: at 14 the camp keeps its 20 percent of health, enemies lose 30
    // percent of speed, and poison is worth 40 percent of 200.
    const struct {
        int count, level;
        double campHp, enemySpeed, poison, heroAtk;
    } cases[] = {{2, 1, 1000, 100, 0, 1000},
                 {3, 2, 1200, 100, 0, 1000},
                 {14, 4, 1200, 70, 80, 1000},
                 {15, 5, 1200, 70, 80, 1500}};
    for (const auto& expected : cases) {
        // The assignment both sets the count that the look-ups read and labels a failure with it.
        SCOPED_TRACE(profile.CampUpgradeCount = expected.count);
        EXPECT_EQ(camp.GetCurrentCampLevel(), expected.level);
        EXPECT_DOUBLE_EQ(camp.AddCampSelfBuff(stat).Hp, expected.campHp);
        EXPECT_FLOAT_EQ(camp.AddCampEnemyDebuff(stat).MoveSpeed, expected.enemySpeed);
        EXPECT_DOUBLE_EQ(camp.GetCampPoisonDebuffValue(200), expected.poison);
        EXPECT_DOUBLE_EQ(camp.AddCampCharBuff(stat).Atk, expected.heroAtk);
    }
}

TEST_F(CampRules, EvolvedHeroesCompoundWithTheSteps) {
    data.charList = {patron};
    // An empty slot and an id without a hero stand around the patron, and neither may end the
    // search or add a buff.
    profile.Team1 = {"Blank", "patron", "no record"};
    // The first step and the hero's ability multiply, 1000 * 1.1 * 1.2 = 1320, while his two
    // transcend stages add up before they apply: 1000 * (1 + 0.25 + 0.25) = 1500.
    EXPECT_DOUBLE_EQ(camp.AddCampSelfBuff(stat).Atk, 1320);
    EXPECT_DOUBLE_EQ(camp.AddCampSelfBuff(stat).Hp, 1500);
    data.charList[0].IsEvolve = false;
    EXPECT_DOUBLE_EQ(camp.AddCampSelfBuff(stat).Atk, 1100);
}

TEST_F(CampRules, AnOpponentsUnknownMembersAddNothing) {
    // With no opponent set the level is 0, below the 1 that a player's own camp starts at, and the
    // stats pass through unchanged.
    EXPECT_EQ(camp.GetCurrentCampLevelByOtherUser(), 0);
    EXPECT_EQ(camp.AddCampSelfBuffByOtherUser(stat).Atk, 1000);

    // The look-ups for the other user read this record, so the level of 5 below comes from its 15
    // upgrades and not from the local profile. One team member has no hero and another has a hero
    // whose CharId is in no row; both are skipped.
    Node::Create("BattleManager")->Add<BattleManager>()->otherPvPUserInfo = std::make_shared<PvPUserInfo>(PvPUserInfo{{
        .pvpTeam = {"no record", "no row", "patron"},
        .charList = {{.objectId = "no row", .CharId = "Ev_unknown", .IsEvolve = true}, patron},
        .campUpgradeCount = 15,
    }});
    EXPECT_EQ(camp.GetCurrentCampLevelByOtherUser(), 5);
    EXPECT_DOUBLE_EQ(camp.AddCampSelfBuffByOtherUser(stat).Atk, 1320);
    EXPECT_DOUBLE_EQ(camp.AddCampCharBuffByOtherUser(stat).Atk, 1500);
}

}  // namespace
}  // namespace velmora
