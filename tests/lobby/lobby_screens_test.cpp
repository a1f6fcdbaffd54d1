/*
 * Plays the running game from the lobby with short scripts of taps and waits, then compares what
 * the screen shows with the profile in memory and the copy that PPManager has saved. The profile,
 * the tables and the managers are shared instances, so a test changes them first and opens the
 * window afterwards. Layout tests resize the screen and measure the rectangles of nodes, while the
 * cloud tests write a document, upload it and restore it through the settings window.
 */
#include <set>

#include "battle/flow/battle_manager.h"
#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "engine/assets/bundle.h"
#include "engine/render/screen.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "lobby/daily_reward_manager.h"
#include "lobby/lobby_char_manager.h"
#include "lobby/lobby_figure.h"
#include "lobby/lobby_unused.h"
#include "lobby/menu_manager.h"
#include "lobby/mission_manager_p.h"
#include "lobby/popup_star_info.h"
#include "lobby/reward_icon.h"
#include "lobby/stage_info_manager.h"
#include "lobby/stage_select_items.h"
#include "online/my_cloud_save_manager.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "player/pp_manager.h"
#include "player/user_game_data.h"
#include "playtest/node_query.h"
#include "support/game_test.h"
#include "tables/common_table.h"
#include "tables/daily_mission_table_p.h"
#include "tables/gift_table.h"
#include "tables/lab_buff_table.h"

namespace velmora {

namespace {

class LobbyScreensTest : public test::GameTest {
protected:
    // The lobby must be up before a test's body runs, because the tests reach straight for the
    // managers' instances and nodes.
    LobbyScreensTest() {
        Start();
        Play("wait-for Lobby\n wait 2");
    }

    static GD_UserInfo& Profile() { return GameData::instance->userInfo; }
    static Ref<Node> InLobby(std::string_view path) { return MenuManager::instance->GetNode().Find(path); }

    /// Leaves the settings open, with the document in the cloud.
    void PutInCloud(const std::string& document) {
        // Signing in comes before the upload. The upload reports through a callback, and the wait
        // after it gives the answer time to arrive before the test goes on.
        Play("tap Lobby/Settings\n wait 0.5\n tap SignIn\n wait 0.5");
        MyCloudSaveManager::instance->SaveToCloud(document, [](bool isWritten) { EXPECT_TRUE(isWritten); });
        game->Wait(0.5);
    }
    // The button must already be on screen, so the settings have to be open. The last wait leaves
    // time for the message that tells the outcome.
    void Confirm(const std::string& button) { Play("tap " + button + "\n wait 0.5\n tap MsgBox/Yes\n wait 1"); }
};

TEST_F(LobbyScreensTest, ABlankSlotLeavesItsSpotEmptyAndABusyHeroIgnoresTaps) {
    // Spots count from 0 like the team's slots, so blanking slot 1 empties Spot1. The figures
    // already standing there change only with the respawn.
    Profile().Team1[1] = "Blank";
    LobbyCharManager::instance->ReSpawnLobbyChars();
    game->Wait(0.5);
    EXPECT_FALSE(game->IsOnScreen("Spot1"));
    Play("tap Spot2\n wait 2");
    EXPECT_TRUE(game->IsOnScreen("LobbyCharTalk/talkLabel"));
    // The line is still up 2 seconds after the first tap. Had the second tap started it again, it
    // would be only 1.2 seconds old here and still showing; it is gone because it ran on from the
    // first tap.
    Play("tap Spot2\n wait 1.2");
    EXPECT_FALSE(game->IsOnScreen("LobbyCharTalk/talkLabel"));
}

TEST_F(LobbyScreensTest, AHeroThatMovedLeftAnswersOnTheSpotItStandsOn) {
    // A team member without a record stands nowhere, and the heroes after it move one spot left.
    std::erase_if(GameData::instance->charList,
                  [](const GD_Char& hero) { return hero.objectId == Profile().Team1[1]; });
    LobbyCharManager::instance->ReSpawnLobbyChars();
    game->Wait(0.5);
    // Collects the heroes in the middle of an action, so a tap can be traced to the figure that
    // answered it rather than to the spot alone.
    const auto acting = [] {
        std::vector<std::string> charIds;
        for (const auto& figure : LobbyCharManager::instance->GetNode().GetAllInChildren<LobbyCharBase>())
            if (figure->IsAct()) charIds.push_back(figure->CharId());
        return charIds;
    };
    // The team's slots hold object ids while a figure reports its CharId, so the slot's hero is
    // looked up to make the two comparable.
    const auto heroOfSlot = [](int slot) {
        return GameData::instance->GetGDCharFromObjectId(Profile().Team1[slot]).CharId;
    };
    // The hero of slot 1 has no record, so slot 2 stands on Spot1, slot 3 on Spot2, and Spot3 is
    // left empty.
    EXPECT_FALSE(game->IsOnScreen("Spot3"));
    Play("tap Spot1\n wait 0.5");
    EXPECT_THAT(acting(), testing::ElementsAre(heroOfSlot(2)));
    // The first hero is still acting half a second after its tap, so both are listed now. Their
    // order in the tree does not matter here.
    Play("tap Spot2\n wait 0.5");
    EXPECT_THAT(acting(), testing::UnorderedElementsAre(heroOfSlot(2), heroOfSlot(3)));
}

TEST_F(LobbyScreensTest, ABackgroundGrowsWithTheScreensHeight) {
    // The height counts in proportion to the width: 1024x768 has fewer rows than 1280x800 but is
    // the taller shape, so it expects 1.8 against 1.4. At 1280x720 the picture keeps its size.
    for (const auto& [size, scale] : {std::pair{glm::ivec2(1024, 768), 1.8f}, {{1280, 800}, 1.4f}, {{1280, 720}, 1}}) {
        Screen::SetSize(size);
        const Ref<Node> backdrop = InLobby("Courtyard");
        // Each size starts from a scale of 1, so the result of the size before it is not carried
        // into this one.
        backdrop->SetLocalScale(1);
        backdrop->Add<LobbyBgScale>()->bgImage = backdrop->Get<Image>();
        game->Step(2);
        EXPECT_EQ(backdrop->LocalScale().x, scale) << size.y;
    }
}

TEST_F(LobbyScreensTest, LockedStagesAndDifficultiesAreRefusedAndAStarRewardIsClaimedOnce) {
    Profile().ClearStageInfoList = {{"Easy_1_1", 1, 20, DifficultyType::Easy}};
    Profile().BestStage_Easy = 2;
    const int gold = Profile().Gold;
    // With a best stage of 2, the tap on a stage beyond it and the tap on Hard must change
    // nothing. The one clear record earns the first star reward but not the second, so of the two
    // claims only Reward1 may pay.
    Play(R"(tap Lobby/Battle
            wait 0.5
            tap ChapterItem[2]/Stage
            tap ChapterItem[3]/Stage
            tap Difficulties/Hard
            tap Reward2/Claim
            tap Reward1/Claim)");
    EXPECT_FALSE(game->IsOnScreen("Reward1/Claim"));
    const Ref<Node> claimed = StageInfoManager::instance->GetNode().Find("StarRewards/Reward1/Reward");
    // A claimed reward stays in its place but is drawn faded.
    EXPECT_FLOAT_EQ(claimed->Children().at(0)->Get<Widget>()->Alpha(), 0.6f);
    EXPECT_EQ(StageInfoManager::instance->CurrDifficultyType(), DifficultyType::Easy);
    game->Back();
    // The checks read the saved copy, not the profile in memory, so they also prove that the
    // choice of stage and the claim were written.
    const GD_UserInfo saved = *PPManager::GetUserInfo();
    EXPECT_EQ(saved.CurrStage, 2);
    EXPECT_GT(saved.Gold, gold);
    EXPECT_THAT(saved.GetChapterRewardList, testing::ElementsAre("Easy_1_slot1"));
}

// The lobby loads these ahead, so that the window's first frame finds them ready.
TEST_F(LobbyScreensTest, TheStageSelectShowsEveryPictureThatItWasExpectedToShowFirst) {
    std::shared_ptr<const Bundle> landscape;
    // The forecast is made before the window opens, which is when the lobby needs it. The bundle
    // comes back through the argument along with the sprites.
    const std::vector<const SpriteFrame*> foreseen = StageInfoManager::instance->SpritesInFirstView(landscape);
    Play("tap Lobby/Battle\n wait 0.5");
    std::set<const SpriteFrame*> shown;
    for (const Ref<Image>& image : StageInfoManager::instance->GetNode().GetAllInChildren<Image>()) {
        // Images on inactive nodes are left out, since a forecast picture must really be showing.
        // The comparison goes one way: a shown picture that was not forecast does not fail.
        if (image->GetNode().ActiveInHierarchy()) shown.insert(image->Frame());
    }
    // An empty forecast would let the loop below pass without checking anything.
    ASSERT_GE(foreseen.size(), 2u);
    EXPECT_TRUE(landscape);
    for (const SpriteFrame* sprite : foreseen) EXPECT_TRUE(sprite && shown.contains(sprite));
}

TEST_F(LobbyScreensTest, TabCaptionsAreLargeAndEachDifficultyKeepsItsOwnColourChosenOrNot) {
    // Best stages this high unlock the difficulties, so the tap on Hell is accepted and the
    // colours can be compared under a different choice.
    Profile().BestStage_Easy = Profile().BestStage_Hard = 999;
    Play("tap Lobby/Battle\n wait 0.5");
    const auto colourOf = [](const char* tab) {
        return StageInfoManager::instance->GetNode().Find(std::string("Difficulties/") + tab)->Get<Image>()->color;
    };
    // Taken before Hell is chosen and compared again afterwards, to show that the choice does not
    // recolour the tab.
    const Color easy = colourOf("Easy");
    Play("tap Difficulties/Hell");
    EXPECT_EQ(colourOf("Easy"), easy);
    EXPECT_NE(colourOf("Hard"), easy);
    EXPECT_NE(colourOf("Hell"), easy);
    EXPECT_NE(colourOf("Hell"), colourOf("Hard"));
    for (const char* tab : {"Easy", "Hell"}) {
        const Ref<Node> caption = StageInfoManager::instance->GetNode().Find(std::string(tab) + "/Caption");
        EXPECT_EQ(caption->Get<Label>()->FontSize(), 64) << tab;
    }
    Play("back\n tap Lobby/Shop\n wait 0.5");
    for (const char* tab : {"PackageShop/DailyTab/Caption", "PackageShop/PackageTab/Caption"}) {
        EXPECT_EQ(playtest::FindNodes(tab).at(0)->Get<Label>()->FontSize(), 54) << tab;
    }
}

TEST_F(LobbyScreensTest, TheHandThatPointsAtReadyCoversNoStageAtAnyWindowShape) {
    ASSERT_FALSE(Profile().IsTutorial);
    Play("tap Lobby/Battle\n wait 0.5");
    Node& window = StageInfoManager::instance->GetNode();
    const Ref<Node> hand = window.Find("StartArrow/Hand");
    const Ref<Node> ready = window.Find("Ready");
    const std::vector<Ref<ChapterItem>> stages = window.GetAllInChildren<ChapterItem>();
    ASSERT_EQ(stages.size(), 20u);
    std::set<std::string> covered;
    // At a height of 1080 these widths run from 4:3 to 7:3. The window stays open throughout, so
    // its layout has to follow each change of size.
    for (const int width : {1440, 1560, 1728, 1920, 2160, 2340, 2520}) {
        Screen::SetSize({width, 1080});
        bool pointsAtReady = false;
        // A second holds the hand's whole swing.
        for (int step = 0; step < 30; ++step) {
            game->Step(2);
            const std::optional<Rect> pointing = inspect::ScreenRect(*hand);
            ASSERT_TRUE(pointing) << width;
            // One overlap during the swing is enough. Without this check, a hand that had drifted
            // away from both the button and the stages would pass.
            pointsAtReady = pointsAtReady || inspect::ScreenRect(*ready)->Overlaps(*pointing);
            for (const Ref<ChapterItem>& stage : stages) {
                if (inspect::ScreenRect(stage->GetNode())->Overlaps(*pointing)) {
                    // Gathers every width and stage number instead of stopping at the first, so a
                    // failure lists all the places where the hand is in the way. The set keeps a
                    // stage that is covered for many frames to one entry.
                    covered.insert(Format("{0}: {1}", width, stage->GetNode().Find("Number")->Get<Label>()->Text()));
                }
            }
        }
        EXPECT_TRUE(pointsAtReady) << width;
    }
    EXPECT_THAT(covered, testing::IsEmpty());
}

TEST_F(LobbyScreensTest, AHandHidesWhileAWindowCoversWhatItPointsAt) {
    ASSERT_FALSE(Profile().IsTutorial);
    Screen::SetSize({2520, 1080});
    // The hands are fetched once, before their windows have been opened, and are listed from the
    // lobby inwards. The lists of flags below follow the same order.
    const Ref<Node> hands[] = {InLobby("Battle")->Parent()->Find("StartArrow/Hand"),
                               Node::Root().Find("StageSelect/StartArrow/Hand"),
                               Node::Root().Find("Preparation/StartArrow/Hand")};
    const auto shown = [&] {
        std::vector<bool> each;
        for (const Ref<Node>& hand : hands) each.push_back(inspect::IsOnScreen(*hand));
        return each;
    };
    game->Step(2);
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));
    Play("tap Lobby/Battle\n wait 0.5");
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, false));
    Play("tap Ready\n wait 0.5");
    EXPECT_THAT(shown(), testing::ElementsAre(false, false, true));
    // Going back must bring each hand up again in reverse order, so a hand that hides once and
    // stays hidden fails here.
    Play("back\n wait 0.5");
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, false));
    Play("back\n wait 0.5");
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));
}

// The row has room for one reward, and shows the first that the claim pays, in whichever slot.
TEST_F(LobbyScreensTest, AMissionsChestIsShownAndGrantedFromWhicheverSlot) {
    // The table row is changed before the window opens. Its first slot is emptied and the chest
    // put in the second, so code that reads only the first slot would show and grant nothing.
    DailyMissionInfo_P& mission = DailyMissionTable_P::instance->deilyMissionList.at(1);
    mission.RewardList[0] = {};
    mission.RewardList[1] = {RewardType::RareCharChest, 2};
    Profile().CurrentDailyMissionValue.StageClear = mission.MissionClearValue;
    Play("tap Lobby/Missions\n wait 0.5\n expect DailyMissionItem_P[1]/Amount x2");
    EXPECT_EQ(MissionManager_P::instance->GetNode().Find("Reward/Picture")->Get<Image>()->SpriteName(),
              "img_treasure_minibox_02");
    // The second tap must not pay again: the count stays at 2 instead of 4. A StageClear of -1
    // marks the mission as taken.
    Play("tap DailyMissionItem_P[1]/Claim\n tap DailyMissionItem_P[1]/Claim");
    EXPECT_EQ(Profile().HaveChestCnt.RareCharChestCnt, 2);
    EXPECT_EQ(Profile().CurrentDailyMissionValue.StageClear, -1);
}

TEST_F(LobbyScreensTest, TheGiftAnnouncesOnlyWhatItGranted) {
    // Only lines that are showing count, so labels that are inactive or empty are skipped.
    const auto tickerLines = [] {
        std::vector<std::string> lines;
        for (const auto& label : SimpleNotice::instance->GetNode().GetAllInChildren<Label>())
            if (label->GetNode().ActiveInHierarchy() && !label->Text().empty()) lines.push_back(label->Text());
        return lines;
    };
    // Only the gold row pays, taking 1000 to 1300, and only it is announced. The hero and soul
    // rows leave gold, heroes and ticker as they were, yet they still start the cooldown.
    const struct {
        GiftInfo row;
        std::vector<std::string> lines;
        int gold;
    } cases[] = {
        {{"gold", RewardType::Gold, 300}, {"[FFCA3BFF]Gold 300[-]"}, 1300},
        {{"hero", RewardType::CharId, 5}, {}, 1000},
        {{"soul", RewardType::Soul, 7}, {}, 1000},
    };
    for (const auto& [row, lines, gold] : cases) {
        GiftTable::instance->giftList = {row};
        Profile().Gold = 1000;
        // A gift taken a day ago has cooled down, so each case can be claimed although the one
        // before it restarted the timer.
        Profile().GiftTime = MyDeviceTime::DateTimeNow().AddDays(-1).ToString();
        const size_t heroes = GameData::instance->charList.size();
        Play("wait 1.1\n tap Lobby/Gift\n wait 0.3");
        EXPECT_EQ(tickerLines(), lines) << row.GiftId;
        EXPECT_EQ(Profile().Gold, gold) << row.GiftId;
        EXPECT_EQ(GameData::instance->charList.size(), heroes) << row.GiftId;
        EXPECT_TRUE(game->IsOnScreen("Gift/Timer")) << "the gift cools down after any row";
        // Gives the ticker time to empty. A gold line still showing would fail the next case,
        // which expects none.
        Play("wait 2");
    }
}

// The days fill the board, so what a day pays may not lie over the others while it rises and fades.
// The rules tell the times by which the stars are won; the last star is any win before the battle's time runs out.
TEST_F(LobbyScreensTest, TheStarRulesTellTheTimesThatEarnTheStars) {
    CommonTable& table = *CommonTable::instance;
    table.StarTime = {60, 90, 240};
    table.StageBattleTime = 480;
    table.PvPStarTime = {120, 400};
    table.PvPBattleTime = 300;
    // For a stage, 60 and 90 seconds give 01:00 and 01:30, and the last line shows the battle's
    // 480 seconds, 08:00, instead of the 240 in StarTime. For PvP, the 400 seconds exceed the
    // battle's 300, so the second line is cut to 05:00.
    const std::pair<StarTimeRewardType, std::vector<std::string>> cases[] = {
        {StarTimeRewardType::Stage, {"01:00", "01:30", "08:00"}},
        {StarTimeRewardType::Pvp, {"02:00", "05:00", "05:00"}},
    };
    for (const auto& [type, times] : cases) {
        PopupManager::instance->ShowpopupStarInfoObj(type);
        std::vector<std::string> shown;
        for (const Ref<Node>& line : playtest::FindNodes("StarRules/starInfoLabels")) {
            shown.push_back(line->Get<Label>()->Text());
        }
        EXPECT_THAT(shown,
                    testing::ElementsAre(Tr("UICommon/MS_3STAR_INFO", times[0]), Tr("UICommon/MS_2STAR_INFO", times[1]),
                                         Tr("UICommon/MS_1STAR_INFO", times[2])));
        // Closes the popup so that the next case finds only its own lines.
        game->Back();
    }
}

// A claim pays each reward of a day, so the day has room to show as many as its table may give it.
TEST_F(LobbyScreensTest, EachDayHasRoomForTheRewardsThatItsTableMayGive) {
    Play("tap Lobby/Daily\n wait 0.5");
    const std::vector<Ref<DailyRewardItem>> days =
        DailyRewardManager::instance->GetNode().GetAllInChildren<DailyRewardItem>();
    // Both lists are read by the same index below, so they must be equally long.
    ASSERT_EQ(days.size(), std::size(kRewardsShownOnDay));
    for (std::size_t day = 0; day < days.size(); ++day) {
        EXPECT_EQ(std::ssize(days[day]->GetNode().GetAllInChildren<RewardIcon>()), kRewardsShownOnDay[day]) << day + 1;
    }
}

TEST_F(LobbyScreensTest, WhatADayPaysRisesOverNoOtherDayAtAnyWindowShape) {
    // A line without a screen rectangle is not visible and cannot cover anything, so it is dropped
    // along with the empty ones.
    const auto liveLines = [] {
        std::vector<Rect> lines;
        for (const auto& label : SimpleNotice::instance->GetNode().GetAllInChildren<Label>()) {
            const std::optional<Rect> rect = inspect::ScreenRect(label->GetNode());
            if (rect && !label->Text().empty()) lines.push_back(*rect);
        }
        return lines;
    };
    std::set<std::string> covered;
    for (const int width : {1440, 1920, 2520}) {
        Screen::SetSize({width, 1080});
        game->Step(2);
        // Makes all seven days claimable again for each width. This happens before the window
        // opens, so the board is built from the reset lists.
        Profile().AvailableDailyRewardItemList = {"set1_day1", "set1_day2", "set1_day3", "set1_day4",
                                                  "set1_day5", "set1_day6", "set1_day7"};
        Profile().GetDailyRewardItemList.clear();
        Play("tap Lobby/Daily\n wait 0.5");
        const std::vector<Ref<DailyRewardItem>> days =
            DailyRewardManager::instance->GetNode().GetAllInChildren<DailyRewardItem>();
        ASSERT_EQ(days.size(), 7u);
        for (size_t claimed = 0; claimed < days.size(); ++claimed) {
            Play(Format("tap Day{0}/Claim", claimed + 1));
            // The line moves and fades, so its place is sampled every third frame over 90 frames
            // rather than once.
            for (int step = 0; step < 30; ++step) {
                game->Step(3);
                for (const Rect& line : liveLines()) {
                    for (size_t other = 0; other < days.size(); ++other) {
                        if (other == claimed) continue;
                        const Rect day = *inspect::ScreenRect(*days[other]->GetNode().Children().at(0));  // its card
                        if (day.Overlaps(line))
                            covered.insert(Format("{0}: day {1} over day {2}", width, claimed + 1, other + 1));
                    }
                }
            }
            // A day may pay a hero, whose popup would block the next claim. Other days show no
            // popup, so the tap is allowed to find nothing.
            game->TryTap("PopupNewChar/Ok");
            game->Wait(0.5);
        }
        Play("back\n wait 0.5");
    }
    EXPECT_THAT(covered, testing::IsEmpty());
}

TEST_F(LobbyScreensTest, TheVideoAndShareRewardsAreGrantedOnceWhicheverButtonIsUsed) {
    // Share is tapped twice, and the trailer is opened once from the lobby and once from the
    // settings. The total must still hold each reward once.
    Play("tap Lobby/Share\n tap Lobby/Share\n tap Lobby/Trailer\n tap Lobby/Settings\n wait 0.5\n tap Links/Trailer");
    EXPECT_EQ(Profile().FreeCash, CommonTable::instance->YoutubeRewardCash + CommonTable::instance->ShareRewardCash);
}

TEST_F(LobbyScreensTest, ARestoreRefreshesKnownResearchAndRefusesACopyWithResearchThatTheTablesLack) {
    LabBuffInfo stale = LabBuffTable::instance->GetCampLabBuffInfoList().front();
    // The copy carries a wrong maximum of 7777, while the table's own value is kept for comparing
    // after the restore.
    const int maxUpgrade = std::exchange(stale.MaxUpgrade, 7777);
    LabBuffInfo unknown = stale;
    unknown.BuffId = "camp_moat";
    // WriteUserGameData writes the live profile, so both documents are made by changing that
    // profile for a moment. It is put back afterwards, so that the restore has something to
    // replace.
    const GD_UserInfo device = Profile();
    Profile().UserVersion = "0.9";
    Profile().Gold = 4242;
    Profile().LabCampBuffs = {{unknown, 2}, {stale, 3}};
    const std::string unplayable = WriteUserGameData();
    Profile().LabCampBuffs = {{stale, 3}};
    const std::string document = WriteUserGameData();
    Profile() = device;

    PutInCloud(unplayable);
    Confirm("CloudLoad");
    game->Expect("MsgBox",
                 "This backup holds what this version of the game cannot play. Nothing was changed.\nThe save's "
                 "LabCampBuffs holds \"camp_moat\" at level 2, which is the BuffId of no research in "
                 "res_data_0099.txt (column \"BuffId\"); play cannot keep what it holds.");
    EXPECT_EQ(PPManager::GetUserInfo()->Gold, device.Gold);
    Play("tap MsgBox/Ok");

    // The settings are still open and signed in from the first upload, so only the document is
    // replaced.
    MyCloudSaveManager::instance->SaveToCloud(document, [](bool isWritten) { EXPECT_TRUE(isWritten); });
    game->Wait(0.5);
    Confirm("CloudLoad");
    game->Expect("MsgBox", "Your progress is restored.");
    const GD_UserInfo saved = *PPManager::GetUserInfo();
    EXPECT_EQ(saved.Gold, 4242);
    // The row's details come from the table again, while the level, which is the player's own
    // progress, comes from the backup.
    EXPECT_EQ(saved.LabCampBuffs.at(0).LabBuff.MaxUpgrade, maxUpgrade);
    EXPECT_EQ(saved.LabCampBuffs.at(0).BuffLv, 3);
}

TEST_F(LobbyScreensTest, ABadDocumentAndAFailedBackupChangeNothing) {
    const std::string before = WriteUserGameData();
    // The document breaks off in the middle of a value, so it cannot be parsed. The whole profile
    // is compared at the end, not just the gold.
    PutInCloud(R"({"userInfo": {"Gold": )");
    Confirm("CloudLoad");
    Play("expect MsgBox No backup could be read. Nothing was changed.\n tap MsgBox/Ok");
    Services().settings.Set("failures.cloud_save", "true");
    Confirm("CloudSave");
    game->Expect("MsgBox", "The backup failed. Please try again.");
    EXPECT_EQ(WriteUserGameData(), before);
}

TEST_F(LobbyScreensTest, AFailedProfileUploadIsTriedAgainAtTheNextPvPEntry) {
    const auto enter = [this](bool isFailing) {
        Services().settings.Set("failures.http", isFailing ? "true" : "false");
        Play("tap Lobby/PvP\n wait 2\n back\n wait 0.5");
        return PPManager::FindUserTeamPower();
    };
    // No power is stored until an upload succeeds. The stored 1 then stands for an old upload: a
    // failed entry leaves it alone, and a successful one replaces it with the team's real power.
    EXPECT_EQ(enter(true), std::nullopt);
    PPManager::SetUserTeamPower(1);
    EXPECT_EQ(enter(true), 1);
    EXPECT_GT(enter(false), 1);
}

TEST_F(LobbyScreensTest, TheTestPanelStartsOnlyAStageThatExists) {
    EXPECT_FALSE(game->IsOnScreen("TestPanel"));
    // The stage that exists comes last, because starting it leaves the menu. The message is sent
    // to the menu directly, since the panel is not on screen.
    for (const std::string stage : {"0", "601", "x", "600"}) {
        InLobby("stageInput")->Get<TextInput>()->SetValue(stage);
        MenuManager::instance->GetNode().SendMessage("BattleStart");
        EXPECT_EQ(MenuManager::instance->IsMenu, stage != "600") << stage;
    }
}

}  // namespace

}  // namespace velmora
