/*
 * Drives a small scene with play scripts and checks what the scripts do to it. Taps reach
 * TapLedger, which gathers them in memory and writes them to the preferences when the game quits,
 * so the saved string tells which taps arrived, in what order, and whether the game ended by a
 * quit. SavedTaps reads that string through EditSave once the game has ended.
 */
#include "engine/scene/schema.h"
#include "support/game_test.h"

namespace velmora {

/// Keeps the taps it has had, and saves them when the game quits.
class TapLedger : public Component {
    void OnTap(std::string what) { _taps += what; }
    void OnBreak() { throw Error("the button broke"); }
    void OnLeave() { World::Get().RequestQuit(); }
    void OnQuit() override {
        platform::PreferenceStore& preferences = platform::Current().preferences;
        // Appends to what is already saved, so the taps of several sessions run together unless
        // the key is deleted between them.
        preferences.SetString("taps", preferences.GetString("taps") + _taps);
        preferences.Save();
    }

    std::string _taps;
};

// The scene names these methods as text, as in tap="OnTap $n", so a handler must be listed here to
// be found.
VELMORA_COMPONENT(TapLedger, OnTap, OnBreak, OnLeave);

namespace {

class Playtest : public test::GameTest {
protected:
    // The rows are numbered by $n from 1 and placed by $i from 0, so Row[1] is at the centre and
    // Row[2] is 100 above it. Extra nodes come last in the panel and so lie over the buttons
    // before them.
    void StartWith(const std::string& extraNodes = "") {
        options.session.sceneFile = folder.Write("ledger.xml", R"xml(<Scene>
            <Camera ui="true"/>
            <Panel name="Screen" with="TapLedger">
              <Node name="List">
                <Repeat count="3"><Button name="Row(Clone)" size="200 90" at="0 $(i * 100)" literal="No. $n" tap="OnTap $n"/></Repeat>
              </Node>
              <Button name="Leave" size="200 90" at="0 -200" tap="OnLeave"/>
              <Button name="Hidden" size="200 90" active="false"/>)xml" +
                                                                   extraNodes + "</Panel></Scene>");
        Start();
    }

    std::string SavedTaps() {
        std::string taps;
        // The fallback "none" tells a key that was never saved from one saved with no taps.
        EditSave([&taps](platform::PreferenceStore& preferences) { taps = preferences.GetString("taps", "none"); });
        return taps;
    }
};

TEST_F(Playtest, QuitSavesAndKillDoesNot) {
    StartWith();
    Play("tap Screen/Row[3]\n tap Row\n expect Row[2] No. 2\n kill");
    EXPECT_EQ(SavedTaps(), "none");
    StartWith();
    // Row[3] gives "3" and the point 640 360, the middle of the screen, gives "1". The drag stays
    // within Row[1] but must add no tap.
    Play("tap Screen/Row[3]\n tap 640 360\n drag 640 360 640 380\n tap Leave\n wait 1");
    EXPECT_FALSE(game->IsRunning());
    EXPECT_EQ(SavedTaps(), "31");
}

TEST_F(Playtest, DumpGivesPathsAndRectanglesThatTapAccepts) {
    StartWith();
    EXPECT_THAT(game->Dump(),
                testing::HasSubstr(R"x("path":"Screen/List/Row(Clone)[2]","text":"No. 2","rect":[573,263,133,60])x"));
    // The point is two pixels inside the corner 573,263 that the dump gave, so both taps land on
    // the second row and save "22".
    Play("tap Screen/List/Row(Clone)[2]\n tap 575 265\n quit");
    EXPECT_EQ(SavedTaps(), "22");
}

TEST_F(Playtest, FailingLineIsNamedWithItsReason) {
    StartWith(
        R"(<TouchArea name="Blocker" size="400 100" at="0 -200"/><Button name="Faulty" size="90 90" at="500 0" tap="OnBreak"/>)");
    const std::pair<std::string, std::string> cases[] = {
        {"tap Nothing", "there is no node Nothing"},
        {"tap Hidden", "Hidden is not on screen"},
        {"tap Leave", "Leave is covered by Screen/Blocker"},
        {"tap 5000 1", "5000 1 is off the screen"},
        {"tap Faulty", "the game reported an error: the button broke"},
        {"wait-for Hidden 0.5", "Hidden is not on screen after 0.5 s"},
        {"expect Row[1] No. 2", "Row[1] reads \"No. 1\""},
        {"wait soon", "\"soon\" is not a number"},
        {"drag 1 2 3", "an argument is missing"},
        {"back 2", "there are too many arguments"},
        {"jump", "there is no such command"},
    };
    // The cases share one game, so it must still take scripts after each failure, even after a
    // handler has thrown. The comment line counts too, which makes the failing line number 2.
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT([&] { Play("# a comment\n" + line); },
                    testing::ThrowsMessage<Error>("script:2: " + line + ": " + reason));
    }
}

TEST_F(Playtest, MonkeyRepeatsItselfForASeedAndOutlastsAQuit) {
    const auto tapsFor = [this](uint64_t seed) {
        options.session.platform.simulation->seed = seed;
        // Without this the taps of the run before would stay in front of the new ones, and equal
        // seeds would not compare equal.
        EditSave([](platform::PreferenceStore& preferences) { preferences.DeleteKey("taps"); });
        StartWith();
        Play("monkey 60");
        EXPECT_TRUE(game->IsRunning());
        // The ledger saves only in OnQuit, so the game has to quit before the taps are read.
        game->Quit();
        return SavedTaps();
    };
    const std::string first = tapsFor(7);
    EXPECT_GT(first.size(), 15U);
    EXPECT_EQ(tapsFor(7), first);
    EXPECT_NE(tapsFor(8), first);
}

}  // namespace
}  // namespace velmora
