/*
 * Checks the formatting, naming and screen helpers against fixed results. Most cases are tables of
 * a computed text and the text wanted, run through ExpectTexts(). The cases on ToolboxTest need a
 * running platform because they read device settings or wait for a frame; the rest are plain
 * calls.
 */
#include "core/names/my_sprites_unused.h"
#include "core/utils/my_utils_unused.h"
#include "core/utils/num_utils.h"
#include "engine/render/screen.h"
#include "player/pp_manager.h"
#include "support/platform_test.h"
#include "tables/rows/reward.h"

namespace velmora {
namespace {

using namespace MyUtils;
using namespace NumUtils;
using ToolboxTest = test::PlatformTest;

// The computed texts are held as strings of their own, the wanted ones as views of literals, which
// live long enough for the loop.
void ExpectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
    for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
}

TEST(Formatting, NumbersRoundHalvesAwayFromZeroAndShowFewerDecimalsAsTheyGrow) {
    // Percentages lose decimals as they grow: 5.5 keeps two, 12.25 keeps one and becomes 12.3,
    // 150.5 keeps none and becomes 151. A whole 5 shows none at all. The form with a point drops
    // the leading zero, so 0.5 is ".5".
    ExpectTexts({{NumToString(2.5), "3"},
                 {NumToString(1234567.4), "1234567"},
                 {NumToPercentString(0), "0"},
                 {NumToPercentString(5), "5"},
                 {NumToPercentString(5.5), "5.50"},
                 {NumToPercentString(12.25), "12.3"},
                 {NumToPercentString(150.5), "151"},
                 {NumToWithPercentString(-20.5), "-20.50%"},
                 {NumToStringWithPoint(0.5), ".5"},
                 {NumToStringWithPoint(1500.6), "1501"}});
}

TEST(Formatting, RemainingTimesShowTheirLargestUnits) {
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which the two largest units are
    // shown. 59.9996 is rounded before it is split and so becomes a full minute, never "00:60".
    // Negative time counts as zero. In the last row every character becomes a two-digit number: a
    // is 10, 1 is 01, Z is 61, and the unknown mark is -01.
    ExpectTexts({{GetRemainAdTimeString(90061), "1d01h"},
                 {GetRemainAdTimeString(3700), "1h01m"},
                 {GetRemainAdTimeString(59.4), "00:59"},
                 {GetRemainAdTimeString(59.9996), "01:00"},
                 {GetRemainDDHHMMSSTimeString(-5), "00:00:00"},
                 {GetRemainDDHHMMSSTimeString(86400), "1d 00:00:00"},
                 {GetRemainDDHHTimeString(59), "0m"},
                 {GetQuestCompleteTimeStr(3661), "01:01:01"},
                 {GetMinSecTimeFormSeconds(3661), "01:01"},
                 {GetNumericStringWithAlphaNumeric("a1Z!"), "100161-01"}});
}

TEST(Digest, CountsACharacterOutsideAsciiAsOneQuestionMark) {
    EXPECT_EQ(GetMd5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The two characters take two and three bytes in UTF-8, yet each counts as one question mark,
    // so the digest goes by characters and not by bytes.
    EXPECT_EQ(GetMd5Sum("caf\u00e9\ud55c"), GetMd5Sum("caf??"));
}

TEST(SpriteCatalogue, ReadsColoursAndBuildsNames) {
    using namespace MySprites;
    // The first eight digits are read in pairs, in either case: ff is 255, CA 202, 3b 59 and 4d
    // 77. What follows them is ignored.
    EXPECT_EQ(HexToColor("ffCA3b4dxx"), Color::FromBytes(255, 202, 59, 77));
    // Refused are too few digits, letters that are not hex, and a sign, which a general number
    // parser would accept.
    for (const char* bad : {"ffffff", "ffffffzz", "-fffffff"}) EXPECT_THROW(HexToColor(bad), Error);
    ExpectTexts({{GetCharFullViewStarImageName(0), ""},
                 {GetCharFullViewStarImageName(4), "img_star_silver"},
                 {GetPieceIconImage(7), "ico_piece06_1"},
                 {GetRewardTypeImageName(RewardType::Buff, true), "None"},
                 {GetRewardTypeImageName(RewardType::Gold, false), "ico_gold_02_d"},
                 {GetMissionRewardTypeImageName(RewardType::Material3, true), "ico_material_03_n"}});
}

TEST_F(ToolboxTest, AFlagDependsOnTheViewerAndIsNeverASpriteOfThePeersChoosing) {
    // Each row holds the viewer's country, the opponent's and the flag shown. The same opponent
    // may look different to two viewers: HK appears as CN to a viewer in CN and as HK to one in
    // US. Codes without a flag, such as ZZ or btn_close, give WORLD.
    const std::array<std::string, 3> cases[] = {
        {"CN", "HK", "CN"},       {"US", "HK", "HK"},    {"US", "IL", "WORLD"},       {"IL", "IL", "IL"},
        {"US", "EMPTY", "WORLD"}, {"US", "ZZ", "WORLD"}, {"US", "btn_close", "WORLD"}};
    for (const auto& [viewer, opponent, flag] : cases) {
        // The viewer's country comes from the device settings, so it is set anew for each row
        // before the name is asked for.
        Services().settings.Set("device.country", viewer);
        EXPECT_EQ(GetOpponentCountryFlagSpriteName(opponent), flag) << viewer << " sees " << opponent;
    }
}

TEST_F(ToolboxTest, TheSupportMailNamesTheDeviceAndEscapesSpacesAsPercent20) {
    // A space becomes %20 and not a plus sign, and a real plus is escaped, so the two stay
    // distinct in a mail link.
    EXPECT_EQ(MyEscapeURL("a b+c"), "a%20b%2Bc");
    EXPECT_THAT(GetInquiryEmailBodyForEN(),
                testing::ContainsRegex("User%20id%3A%20[0-9A-F]{12}%0AVersion.*%0ALanguage%3A%20EN%0A%0A_+"));
}

TEST_F(ToolboxTest, AnActionWithNoDelayStillWaitsForTheNextFrame) {
    bool hasRun = false;
    // Even a negative delay must not run the action inside the call; it runs in the step that
    // follows.
    WaitOneFrame([&] { hasRun = true; }, -1);
    EXPECT_FALSE(hasRun);
    Step();
    EXPECT_TRUE(hasRun);
}

TEST(ScreenShape, TheNotchedRatioIsExclusiveAndTheFoldableOneInclusive) {
    // The ratio here is exactly 1.9, which does not yet count as notched. At 2.1 both landscape
    // checks hold, while the portrait one does not.
    Screen::SetSize({1900, 1000});
    EXPECT_FALSE(IsLikeIPhoneXLandscapeRatio());
    Screen::SetSize({2100, 1000});
    EXPECT_TRUE(IsLikeIPhoneXLandscapeRatio() && IsLikeSamsungFoldableRatio() && !IsLikeIPhoneXRatio());
    // The screen size is shared by the whole process and this case has no fixture to restore it,
    // so it is set back by hand.
    Screen::SetSize({1280, 720});
}

}  // namespace
}  // namespace velmora
