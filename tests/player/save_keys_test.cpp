/*
 * Checks that a save survives changes to the content tables, and that a save holding what the
 * tables cannot explain is refused. Each case of the first test shapes the live profile on the
 * shipped tables, edits them, lets the rules play, then puts the tables back and looks again, with
 * WhySaveCannotPlay asked on both sides. The second test damages one field at a time and reads the
 * refusal. The profile and the tables are global, so every case starts from a copy of the new
 * player's profile.
 */
#include "player/save_keys.h"

#include <gmock/gmock.h>

#include <functional>

#include "battle/flow/stage_progress.h"
#include "lobby/daily_rules.h"
#include "lobby/mission_rules.h"
#include "lobby/stage_rules.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/red_dot_rules.h"
#include "support/tables_test.h"
#include "tables/achieve_table.h"
#include "tables/chapter_reward_table.h"
#include "tables/common_table.h"
#include "tables/daily_reward_table.h"
#include "tables/daily_shop_table.h"
#include "tables/lab_buff_table.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

using namespace testing;

/// The tables that a content update may change under a save, as loaded, so that a case can put them back.
struct LoadedTables {
    // The copies are made when the object is constructed, so that must happen after the tables are
    // loaded and before a test edits them. As a member of SaveKeys it is built after the base
    // class.
    std::vector<DailyRewardInfo> days = DailyRewardTable::instance->dailyRewardList;
    std::vector<AchieveGroup> goals = AchieveTable::instance->tableList;
    std::vector<StageInfo> stages = StageTable::instance->tableList;
    std::vector<ChapterRewardInfo> starRewards = ChapterRewardTable::instance->chapterRewardList;
    std::vector<DailyShopInfo> offers = DailyShopTable::instance->dailyShopList;
    std::vector<LabBuffInfo> research = LabBuffTable::instance->labBuffList;

    // Assigns whole lists, so a reference to a row taken earlier must not be used afterwards. The
    // copies stay unchanged, which lets it run once per case.
    void PutBack() const {
        DailyRewardTable::instance->dailyRewardList = days;
        AchieveTable::instance->tableList = goals;
        StageTable::instance->tableList = stages;
        ChapterRewardTable::instance->chapterRewardList = starRewards;
        DailyShopTable::instance->dailyShopList = offers;
        LabBuffTable::instance->labBuffList = research;
    }
};

class SaveKeys : public test::TablesTest {
protected:
    GameData& data = *GameData::instance;
    GD_UserInfo& profile = data.userInfo;
    const LoadedTables shipped;

    // Finds the row by set and day because the cases rename its id, and afresh on every call
    // because the lists are replaced and erased from. The result refers into the live table, so
    // writing to it is the content update.
    static DailyRewardInfo& Day(int set, int day) {
        for (DailyRewardInfo& row : DailyRewardTable::instance->dailyRewardList) {
            if (row.RewardSet == set && row.Day == day) return row;
        }
        throw std::out_of_range("no such day");
    }
    // Group and step stay the same when AchieveId changes, so the same goal is found before and
    // after the update.
    static AchieveInfo& Goal(int group, int step) {
        for (AchieveGroup& ladder : AchieveTable::instance->tableList) {
            for (AchieveInfo& goal : ladder.AchieveInfoList) {
                if (goal.Group == group && goal.SubIndex == step) return goal;
            }
        }
        throw std::out_of_range("no such goal");
    }
    static LabBuffInfo& Research(std::string_view id) {
        // The lookup returns a const row of a list that is itself mutable, as PutBack's assignment
        // shows, so the const may be cast away to edit the row.
        return const_cast<LabBuffInfo&>(LabBuffTable::instance->GetLabBuff(id));
    }
    static ChapterRewardInfo& FirstStarReward() { return ChapterRewardTable::instance->chapterRewardList.at(0); }
    static DailyShopInfo& FirstOffer() { return DailyShopTable::instance->dailyShopList.at(0); }
    static StageInfo& FirstStage() { return StageTable::instance->tableList.at(0); }
};

// Each content update loads, and must then play the save as it stands, with nothing paid twice and nothing that the
// save holds hidden; then the shipped tables, after whatever play wrote, must play it as before.
TEST_F(SaveKeys, AContentUpdateUnderASavePlaysWhatItHoldsAndTheShippedTablesPlayItAsBefore) {
    // The steps run in the order of the fields, and holds, plays and after share the live profile.
    // Rules that take no save argument, such as HasDailyRewardWaiting, therefore see the same
    // data.
    struct Slip {
        const char* name;
        std::function<void(GD_UserInfo&)> holds;  ///< Made on the shipped tables.
        std::function<void()> update;
        std::function<void(GD_UserInfo&)> plays;  ///< On the updated tables.
        std::function<void(GD_UserInfo&)> after;  ///< On the shipped tables again.
    };
    const Slip slips[] = {
        {"a day unlocked and not claimed is renamed", [](auto&) {}, [] { Day(1, 1).DailyRewardId = "set1_day01"; },
         [](GD_UserInfo& save) {
             // The save still holds the id from before the update, and the renamed row must be
             // recognised by it.
             EXPECT_TRUE(IsDailyRewardClaimable(save, Day(1, 1)));
             RecordDailyClaim(save, Day(1, 1));
         },
         [](GD_UserInfo& save) {
             EXPECT_TRUE(IsDailyRewardClaimed(save, Day(1, 1)));
             EXPECT_FALSE(IsDailyRewardClaimable(save, Day(1, 1)));
         }},
        {"the next day unlocks on tables that rename it", [](GD_UserInfo& save) { RecordDailyClaim(save, Day(1, 1)); },
         [] { Day(1, 2).DailyRewardId = "set1_day02"; }, [](GD_UserInfo& save) { AdvanceRewardDay(save); },
         [](GD_UserInfo& save) {
             EXPECT_TRUE(IsDailyRewardClaimable(save, Day(1, 2)));
             // Day 1 was claimed before the update, so six claims remain. Each AdvanceRewardDay
             // unlocks the next day, and the one after day 7 moves the save to day 1 of set 2.
             for (int day = 2; day <= 7; ++day) {
                 RecordDailyClaim(save, Day(1, day));
                 AdvanceRewardDay(save);
             }
             EXPECT_EQ(save.CurrentDailyRewardSet, 2) << "the week ends";
             EXPECT_TRUE(IsDailyRewardClaimable(save, Day(2, 1)));
         }},
        {"the save's set is deleted",
         [](GD_UserInfo& save) {
             save.CurrentDailyRewardSet = 4;
             save.AvailableDailyRewardItemList = {"set4_day1"};
         },
         [] {
             std::erase_if(DailyRewardTable::instance->dailyRewardList, [](auto& row) { return row.RewardSet == 4; });
         },
         [](GD_UserInfo& save) {
             EXPECT_TRUE(HasDailyRewardWaiting());
             // With set 4 gone the save plays the rows of set 1 instead. Its week then ends at set
             // 1, day 1, and not at set 2 as it does for a save that was in set 1 all along.
             for (int day = 1; day <= 7; ++day) {
                 ASSERT_TRUE(IsDailyRewardClaimable(save, Day(1, day))) << day;
                 RecordDailyClaim(save, Day(1, day));
                 AdvanceRewardDay(save);
             }
             EXPECT_THAT(std::tie(save.CurrentDailyRewardSet, save.CurrentWeekDay), FieldsAre(1, 1));
         },
         [](GD_UserInfo& save) { EXPECT_TRUE(IsDailyRewardClaimable(save, Day(1, 1))); }},
        {"a claimed achievement is renumbered", [](GD_UserInfo& save) { MarkTaken(save, Goal(10000, 1)); },
         [] { Goal(10000, 1).AchieveId = 10091; },
         [](GD_UserInfo& save) {
             EXPECT_TRUE(ProgressOf(save, Goal(10000, 1)).isTaken);
             EXPECT_EQ(CurrentStep(save, AchieveTable::instance->tableList.at(0)).SubIndex, 2);
         },
         [](GD_UserInfo& save) { EXPECT_TRUE(ProgressOf(save, Goal(10000, 1)).isTaken); }},
        {"a reached achievement is renumbered",
         [](GD_UserInfo& save) {
             save.BestStage_Easy = 40;
             CommonData::CheckClearAchieve(AchieveType::StageClearAccu, 0);
         },
         [] { Goal(10000, 1).AchieveId = 10091; },
         [](GD_UserInfo& save) {
             // A copy, so the list from before the second call is compared with the one after it.
             // The renumbered goal must not be added under its new id.
             const auto reached = save.GetPlatformAchieveList;
             CommonData::CheckClearAchieve(AchieveType::StageClearAccu, 0);
             EXPECT_EQ(save.GetPlatformAchieveList, reached) << "each goal is reported once";
         },
         [](auto&) {}},
        {"an owned research moves to another category",
         [](GD_UserInfo& save) { save.LabBattleBuffs = {{Research("battle_heaven_atk"), 25}}; },
         [] { Research("battle_heaven_atk").BuffCat = BuffCat::Camp; },
         [this](GD_UserInfo&) {
             // The buff still lies in LabBattleBuffs although the table now says Camp, so the
             // search has to look beyond the list of the category it is given.
             const LabUserBuffInfo* owned = data.FindLabBuff(BuffCat::Camp, "battle_heaven_atk");
             ASSERT_TRUE(owned);
             EXPECT_EQ(owned->BuffLv, 25);
         },
         [this](GD_UserInfo&) { EXPECT_EQ(data.GetLabBattleBuffFromBuffId("battle_heaven_atk").BuffLv, 25); }},
        {"a cleared stage is renamed",
         [](GD_UserInfo& save) { RecordClear(save, {FirstStage().StageId, 1, 2, DifficultyType::Easy}); },
         [] { FirstStage().StageId = "Plain_1_1"; },
         [](GD_UserInfo& save) {
             ASSERT_TRUE(FindClearRecord(save, FirstStage()));
             // StageKey turns the renamed row into the key that the save uses. False means the
             // stage was cleared before; the record still goes from 2 stars to 3, as the next step
             // checks.
             EXPECT_FALSE(RecordClear(save, {StageKey(FirstStage()), 1, 3, DifficultyType::Easy}))
                 << "no second first clear";
         },
         [](GD_UserInfo& save) {
             ASSERT_EQ(save.ClearStageInfoList.size(), 1);
             EXPECT_EQ(FindClearRecord(save, FirstStage())->Star, 3);
         }},
        {"a claimed star reward is renamed",
         [](GD_UserInfo& save) { save.GetChapterRewardList = {FirstStarReward().ChapterRewardId}; },
         [] { FirstStarReward().ChapterRewardId = "Easy_1_first"; },
         [](GD_UserInfo& save) {
             EXPECT_TRUE(IsStarRewardClaimed(save, FirstStarReward()));
             // Marks the reward as a claim on the updated tables would, so the shipped tables must
             // understand this key too.
             save.GetChapterRewardList.push_back(StarRewardKey(FirstStarReward()));
         },
         [](GD_UserInfo& save) {
             EXPECT_TRUE(IsStarRewardClaimed(save, FirstStarReward()));
             // The next reward must stay open, so a match that is too wide would fail here.
             EXPECT_FALSE(IsStarRewardClaimed(save, ChapterRewardTable::instance->chapterRewardList.at(1)));
         }},
        {"a bought daily offer is renamed", [](GD_UserInfo& save) { save.BuyDailyShopItemList = {"day1_1"}; },
         [] { FirstOffer().DailyShopId = "d1_a"; },
         [](GD_UserInfo& save) { EXPECT_EQ(TimesBought(save, FirstOffer()), 1); },
         [](GD_UserInfo& save) { EXPECT_EQ(TimesBought(save, FirstOffer()), 1); }},
    };
    const GD_UserInfo fresh = profile;
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.name);
        profile = fresh;
        slip.holds(profile);
        slip.update();
        EXPECT_EQ(WhySaveCannotPlay(profile, data.charList), std::nullopt);
        slip.plays(profile);
        // A failed ASSERT inside a step returns from that lambda alone, so the tables are still
        // put back before the next case.
        shipped.PutBack();
        EXPECT_EQ(WhySaveCannotPlay(profile, data.charList), std::nullopt);
        slip.after(profile);
    }
}

// Where no play can keep what the save holds, the start is refused, naming the field, its value and the table.
TEST_F(SaveKeys, WhatNoPlayCanKeepIsNamedWithItsFieldItsValueAndItsTable) {
    struct Refusal {
        const char* name;
        std::function<void(GD_UserInfo&)> damage;
        std::vector<std::string> told;
    };
    // Each case lists texts that the message must contain, such as the field, the quoted value and
    // the table's file. The wording around them may change.
    const Refusal refusals[] = {
        {"a claimed day of no row",
         [](GD_UserInfo& save) { save.GetDailyRewardItemList = {"set1_day01"}; },
         {"GetDailyRewardItemList", "\"set1_day01\"", "res_data_0105.txt"}},
        {"a clear of no stage",
         [](GD_UserInfo& save) { save.ClearStageInfoList = {{"Plain_1_1", 1, 3, DifficultyType::Easy}}; },
         {"ClearStageInfoList", "\"Plain_1_1\"", "res_data_0012.txt"}},
        {"a star reward of no row",
         [](GD_UserInfo& save) { save.GetChapterRewardList = {"Easy_1_first"}; },
         {"GetChapterRewardList", "\"Easy_1_first\"", "res_data_0107.txt"}},
        {"a bought offer of no row",
         [](GD_UserInfo& save) { save.BuyDailyShopItemList = {"d1_a"}; },
         {"BuyDailyShopItemList", "\"d1_a\"", "res_data_0104.txt"}},
        {"a research of no row",
         [](GD_UserInfo& save) {
             save.LabBattleBuffs = {{Research("battle_heaven_atk"), 25}};
             // The buff starts as a real row and gets an unknown id afterwards, so the id is the
             // one thing wrong with it.
             save.LabBattleBuffs[0].LabBuff.BuffId = "battle_gone";
         },
         {"LabBattleBuffs", "\"battle_gone\" at level 25", "res_data_0099.txt"}},
        {"a stage past the last",
         [](GD_UserInfo& save) { save.CurrStage = CommonTable::instance->MaxStage + 1; },
         {"currStage is invalid", "res_data_0001.txt"}},
    };
    // The untouched profile has to pass first; otherwise a refusal below could come from something
    // other than the damage.
    EXPECT_EQ(WhySaveCannotPlay(profile, data.charList), std::nullopt) << "a new player";
    const GD_UserInfo fresh = profile;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        profile = fresh;
        refusal.damage(profile);
        const auto why = WhySaveCannotPlay(profile, data.charList);
        ASSERT_TRUE(why);
        for (const std::string& part : refusal.told) EXPECT_THAT(*why, HasSubstr(part));
    }
}

}  // namespace
}  // namespace velmora
