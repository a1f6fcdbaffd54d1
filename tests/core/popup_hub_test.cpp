/*
 * Drives the popup manager and the ticker in a running game, partly through direct calls and
 * partly through short scripts given to Play(). The fixture starts the game and waits for the
 * lobby, so a case begins with no popup open. Popups report their answer through a callback, and
 * Record() gathers these answers in one string whose order can be compared. Most cases end by
 * checking that the stack is back at its root, which shows that no entry was left behind.
 */
#include "core/notice/simple_notice.h"
#include "core/popups/popup_credit.h"
#include "core/popups/popup_manager.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "player/game_data.h"
#include "support/game_test.h"
#include "tables/rows/reward.h"

namespace velmora {
namespace {

class PopupHubTest : public test::GameTest {
protected:
    PopupHubTest() {
        Start();
        Play("wait-for Lobby\n wait 2");
    }

    static PopupManager& Hub() { return *PopupManager::instance; }

    // The name is captured by value because the callback runs after this call has returned. A true
    // answer is written as "name+ ", a false one as "name- ".
    CloseCallback Record(std::string name) {
        return [this, name](bool answer) { answers += name + (answer ? "+ " : "- "); };
    }
    void Ask(const std::string& text, PopupMsgBoxType type, CloseCallback callback) {
        PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, text, {}, type, std::move(callback));
    }

    std::string answers;
};

TEST_F(PopupHubTest, APopupHasOneEntryAndRemovesItsOwn) {
    Hub().ShowPopupCredit(Record("first"));
    // Showing an open popup again adds no second entry, and its callback replaces the first:
    // "first" is missing from the answers at the end.
    Hub().ShowPopupCredit(Record("credits"));
    Hub().ShowPopupHelp(Record("help"));
    // The dump starts with the popup on top, so the help, opened last, comes before the credits.
    EXPECT_EQ(Hub().DumpPopupStack(), "DumpPopupStack: , PopupHelp, PopupCredit");
    // The credits close while the help lies above them. The entry to go is the popup's own and not
    // the topmost one.
    PopupCredit::instance->OnCloseButtonClick();
    EXPECT_EQ(Hub().DumpPopupStack(), "DumpPopupStack: , PopupHelp");
    Play("back");
    EXPECT_EQ(answers, "credits+ help+ ");
    EXPECT_TRUE(Hub().IsRootPopup());
}

TEST_F(PopupHubTest, TheLatestPopupTakesTheTouchesAndAnAnswerMayReopenIt) {
    Hub().ShowPopupHelp();
    // The callback opens the same popup again while it is being closed, so the closing must not
    // take the new entry with it. The reopened popup has no callback, which ends the chain, and
    // this is why the script taps its close button twice.
    Hub().ShowPopupCredit([](bool) { Hub().ShowPopupCredit(); });
    Play("wait 0.5\n tap PopupCredit/Close\n wait 0.3\n tap PopupCredit/Close\n tap PopupHelp/Close");
    EXPECT_TRUE(Hub().IsRootPopup());
}

// What opens by itself (a question, a new hero, a notice) may come up under a finger busy with what lay there; what the
// player opens is meant for the finger that opened it.
TEST_F(PopupHubTest, AWindowThatOpensByItselfTakesTouchesHalfASecondLaterAndOneThatThePlayerOpensAtOnce) {
    Hub().ShowPopupCredit();
    // At 0.4 seconds the tap is still refused with an error; the further 0.15 make it 0.55, past
    // the half second. The settings and language windows after it are tapped without a wait,
    // because a tap opened them.
    Play("wait 0.4");
    EXPECT_THROW(game->Tap("PopupCredit/Close"), Error);
    Play("wait 0.15\n tap PopupCredit/Close\n tap Lobby/Settings\n tap SettingsWindow/Language\n back\n back");
    EXPECT_TRUE(Hub().IsRootPopup());
}

TEST_F(PopupHubTest, ACoveredPopupShowsItsCloseButtonOnlyOnceItIsOnTopAgain) {
    Hub().ShowPopupHelp();
    Hub().ShowPopupCredit();
    Play("wait 0.3");
    EXPECT_FALSE(game->IsOnScreen("PopupHelp/Close"));
    EXPECT_TRUE(game->IsOnScreen("PopupCredit/Close"));
    // A message has no close button, so the window under it keeps its own.
    Ask("Notice", PopupMsgBoxType::oneButton, Record("notice"));
    Play("wait 0.5");
    EXPECT_TRUE(game->IsOnScreen("PopupCredit/Close"));
    Play("tap MsgBox/Ok\n tap PopupCredit/Close\n wait 0.3\n tap PopupHelp/Close");
    EXPECT_TRUE(Hub().IsRootPopup());
}

TEST_F(PopupHubTest, ACoveredTitleHidesWhereItWouldStickOutOfTheWindowOnTopAtAnyShape) {
    const std::string arena = "PvPChannels/Frame/Ribbon", boards = "GameServices/Frame/Ribbon";
    // The shapes are 4:3, 16:9 and 21:9. Whether one title sticks out beyond the other window
    // depends on the width, so each shape goes through the whole sequence.
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2520, 1080)}) {
        SCOPED_TRACE(size.x);
        Screen::SetSize(size);
        Hub().ShowPopupPvPChannel();
        Play("wait 0.5\n tap PvPChannels/Ranking\n wait 0.5");
        // The lower window's title is hidden while the ranking window lies over it and must return
        // when that one closes.
        EXPECT_FALSE(game->IsOnScreen(arena));
        EXPECT_TRUE(game->IsOnScreen(boards));
        Play("tap GameServices/Close\n wait 0.5");
        EXPECT_TRUE(game->IsOnScreen(arena));
        // A message's title lies well below it.
        Ask("Notice", PopupMsgBoxType::oneButton, Record("notice"));
        Play("wait 0.5");
        EXPECT_TRUE(game->IsOnScreen(arena));
        // Both windows are closed before the next round, so that the next screen size starts from
        // the root again.
        Play("tap MsgBox/Ok\n wait 0.3\n tap PvPChannels/Close\n wait 0.3");
    }
    EXPECT_TRUE(Hub().IsRootPopup());
}

TEST_F(PopupHubTest, ADisplacedMessageIsAnsweredAsTheBackKeyWould) {
    Ask("Question", PopupMsgBoxType::twoButton, Record("question"));
    // A second message takes the place of the first, which leaves one entry on the stack. The
    // displaced question has two buttons and is answered with false. The back key later answers
    // the one-button notice with true.
    Ask("Notice", PopupMsgBoxType::oneButton, [&](bool answer) {
        // The answer is recorded before the next message is asked for, and that message must
        // survive the closing of the one whose callback opens it.
        Record("notice")(answer);
        Ask("Last", PopupMsgBoxType::twoButton, Record("last"));
    });
    EXPECT_EQ(Hub().GetPopupStack().size(), 1u);
    Play("back\n wait 0.3\n expect MsgBox/Text Last\n tap MsgBox/Yes");
    EXPECT_EQ(answers, "question- notice+ last+ ");
    EXPECT_TRUE(Hub().IsRootPopup());
}

TEST_F(PopupHubTest, TheBackKeyWaitsForTheBlockerAndThenAsksBeforeQuitting) {
    Hub().ShowPopupCredit();
    Hub().ShowLoading();
    // While the loading blocker is up the back key does nothing, so the credits stay open.
    Play("back");
    EXPECT_FALSE(Hub().IsRootPopup());
    Hub().HideLoading();
    // The first back closes the credits, the second finds the root and brings up the quit box, and
    // the third dismisses that box without quitting.
    Play("back\n back\n wait-for QuitBox/Quit 1\n back");
    EXPECT_TRUE(Hub().IsRootPopup());
    EXPECT_FALSE(World::Get().IsQuitRequested());
}

TEST_F(PopupHubTest, TheHelpStopsAtItsEndsAndAlwaysStartsAtTheFront) {
    Hub().ShowPopupHelp();
    // Previous is tapped on the first tip, where there is nothing before it, and must leave the
    // page where it is.
    Play(
        "wait 0.5\n tap BattleHelp/Next\n tap BattleHelp/Next\n wait-for FieldPage 0\n tap TipsTab\n tap "
        "Tips/Previous");
    // There are 23 tips, so 25 taps go past the end and the page must stay at 23 instead of
    // wrapping round. Changing tabs and coming back then shows page 1 again.
    for (int tip = 0; tip < 25; ++tip) Play("tap Tips/Next");
    Play("expect Tips/Page 23 / 23\n tap BattleTab\n wait-for BoardPage 0\n tap TipsTab\n expect Tips/Page 1 / 23");
}

TEST_F(PopupHubTest, TickerLinesAreWordedAndColouredByTheirKind) {
    // The line is wrapped in a colour tag of eight hex digits and closed by "[-]". Gold is
    // followed by its plain amount, a capsule by "x" and its count.
    EXPECT_EQ(ComposeNotice(NoticeTickerType::GoldGet, "50", ""), "[FFCA3BFF]Gold 50[-]");
    EXPECT_EQ(ComposeNotice(NoticeTickerType::RareCapsule, "2", ""), "[3385FFFF]Rare Capsule x2[-]");
    // The line is delayed by half a second, so the script looks for it after 0.7.
    SimpleNotice::instance->DelayedAddSimpleNoticeWithRewardType(RewardType::Soul, "1", "", true, 0.5f);
    Play("wait 0.7\n expect Ticker Reward collected!");
}

// A popup may give the ticker's lines another place, which counts while it is on top, or keep them back until it has
// closed; those come out in their order, as far apart as the delayed lines of a reward.
TEST_F(PopupHubTest, TickerLinesRiseWhereThePopupOnTopSaysOrWaitForOneThatFillsTheScreen) {
    const auto shownLines = [] {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : SimpleNotice::instance->GetNode().GetAllInChildren<Label>()) {
            // Labels without text are passed over, since they show no line. PlainText() gives the
            // words without their colour tags.
            if (!label->Text().empty()) texts.push_back(label->PlainText());
        }
        return texts;
    };
    const auto linesRiseFrom = [] { return Vec2(Node::Root().Find("Ticker/Lines")->Position()); };
    const Vec2 home = linesRiseFrom();

    Hub().ShowCharSettingManager();
    Play("wait 0.5");
    // The place is read after a line has been added while the roster is on top.
    SimpleNotice::instance->AddNotice("placed");
    EXPECT_EQ(linesRiseFrom(), Vec2(Node::Root().Find("Roster/TickerPlace")->Position()));
    EXPECT_NE(linesRiseFrom(), home);

    // The new-hero popup goes on top of the roster and holds lines back: two seconds later neither
    // of the two is shown.
    Hub().ShowPopupNewChar(GameData::instance->charList.front());
    SimpleNotice::instance->AddNotice("first");
    SimpleNotice::instance->AddNotice("second");
    Play("wait 2");
    EXPECT_THAT(shownLines(), testing::IsEmpty());
    // After the popup closes the held lines come out one after the other: at 0.1 seconds only the
    // first, at 0.4 both. The last check ignores the order because the labels are listed by their
    // place in the tree, not by age.
    Play("tap PopupNewChar/Ok\n wait 0.1");
    EXPECT_THAT(shownLines(), testing::ElementsAre("first"));
    Play("wait 0.3");
    EXPECT_THAT(shownLines(), testing::UnorderedElementsAre("first", "second"));

    // The two seconds let the roster go before the next line is added, which must rise from the
    // usual place again.
    Play("tap Roster/Close\n wait 2");
    SimpleNotice::instance->AddNotice("home");
    EXPECT_EQ(linesRiseFrom(), home);
}

}  // namespace
}  // namespace velmora
