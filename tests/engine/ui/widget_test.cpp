/*
 * Loads small scenes of widgets through UiTest and reads back where they lie, how they are
 * measured and what a player can see of them. A label's measures are read with no frame in
 * between, while anchors, tweens and floating lines are given frames by Run. Inactive widgets can
 * be looked up and measured too.
 */
#include "engine/ui/floating_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/widget_tween.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using WidgetTest = UiTest;

TEST_F(WidgetTest, AnchorsFollowTheWindowAndTheDesignAlwaysFits) {
    Load(R"(<Anchor name="Corner" side="TopRight" at="-10 -20"/>)");
    // UI space keeps at least 1920 by 1080 and grows along the side that the window has more of:
    // 1024 by 768 makes it 1920 by 1440, so the corner is at 960 - 10 and 720 - 20.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{1280, 720}, {950, 520}}, {{1024, 768}, {950, 700}}, {{2400, 1080}, {1190, 520}}};
    for (const auto& [window, corner] : cases) {
        Screen::SetSize(window);
        Run(1);
        EXPECT_EQ(Vec2(Named("Corner").LocalPosition()), corner) << window.x;
    }
}

TEST_F(WidgetTest, AGridSkipsInactiveChildrenAndKeepsLaterMoves) {
    Load(R"(<Grid cell="100 50" columns="2" pivot="Center" active="false">
              <Node name="A"/><Node active="false"/><Node name="B"/><Node name="C"/></Grid>)");
    The<Grid>().SetActive(true);
    The<Grid>().Reposition();
    // This move comes after the layout and must outlast two frames: the cell puts B at 50, and a
    // further layout would take the 7 back.
    Named("B").Translate({7, 0, 0});
    Run(2);
    EXPECT_EQ(Named("A").LocalPosition(), Vec3(-50, 25, 0));
    EXPECT_EQ(Named("B").LocalPosition(), Vec3(57, 25, 0));
    EXPECT_EQ(Named("C").LocalPosition(), Vec3(-50, -25, 0));
}

TEST_F(WidgetTest, ALabelIsMeasuredAtOnceAndShrinksIntoItsBox) {
    Load(R"(<Label literal="Gold" pivot="Left" active="false"/>)");
    Label& label = The<Label>();
    const float width = label.Width();
    // The codes take no room, so eight letters are twice as wide as four, and a box of the old
    // width halves them.
    label.SetText("[FF0000FF]Gold[-]Gold");
    EXPECT_NEAR(label.Width(), 2 * width, 1);
    label.SetSize({width, 40});
    EXPECT_NEAR(label.Shrink(), 0.5, 0.01);
    EXPECT_NEAR(label.PrintedRect().max.x, width, 0.1);
}

TEST_F(WidgetTest, LabelsOfOneRowTakeTheSmallestShrinkThatAnyOfThemNeeds) {
    Load(R"(<Label name="Short" literal="Gold" size="200 40"/><Label name="Long" literal="Gold" size="200 40"/>)");
    const Ref<Label> row[] = {Named("Short").Get<Label>(), Named("Long").Get<Label>()};
    const float fits = row[0]->PrintedSize().x;
    row[0]->SetSize({fits * 2, 40});
    // Both texts are alike, so only this box, half as wide as the text, calls for a shrink.
    row[1]->SetSize({fits / 2, 40});
    ShrinkAlike(row);
    EXPECT_NEAR(row[1]->Shrink(), 0.5, 0.01);
    EXPECT_EQ(row[0]->Shrink(), row[1]->Shrink());

    // Given room again, the row grows back together.
    row[1]->SetSize({fits * 2, 40});
    ShrinkAlike(row);
    EXPECT_EQ(row[0]->Shrink(), 1);
    EXPECT_EQ(row[1]->Shrink(), 1);
}

TEST_F(WidgetTest, UnknownSpritesAndTextsAreErrors) {
    for (const char* xml :
         {R"(<Image sprite="nonesuch"/>)", R"(<Label text="No/nonesuch"/>)", R"(<Button text="nonesuch"/>)"}) {
        EXPECT_THROW(world.Scenes().ParseTemplate("case", xml).Instantiate(), Error) << xml;
    }
    // A bad name in markup throws while the scene is built, but one set later is only reported.
    Load("<Image/>");
    The<Image>().SetSprite("nonesuch");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nonesuch")));
}

TEST_F(WidgetTest, ATweenWaitsRunsInUnscaledTimeAndEndsOnItsTarget) {
    Load(R"(<Node name="Fading"><Add type="TweenAlpha" from="1" to=".3" delay=".5" duration=".5" playing="false"
                                     finished="Say done"/></Node>)");
    Time::SetScale(0);
    WidgetTween::RestartAll(Named("Fading"));
    // At 60 frames a second the delay of 0.5 lasts 30 frames, so after 29 nothing has moved yet.
    Run(29);
    EXPECT_EQ(The<Widget>().Alpha(), 1);
    Run(40);
    EXPECT_EQ(The<Widget>().Alpha(), 0.3f);
    EXPECT_EQ(TakeDiary(), "done");

    The<TweenAlpha>().PlayReverse();
    // Forty frames cover the duration of 30 but not the delay as well, so the way back does not
    // wait first.
    Run(40);
    EXPECT_EQ(The<Widget>().Alpha(), 1);
}

TEST_F(WidgetTest, ALabelIsClippedByAPanelOrTheScreenButNotByScrolling) {
    Load(R"(<Label literal="whole"/><Label literal="screen" at="950 0"/>
            <Panel clip="true" size="40 100"><Label literal="panel"/></Panel>
            <ScrollView size="400 200"><Label literal="scrolled" at="0 -100"/><Label literal="side" at="200 0"/></ScrollView>)");
    std::vector<std::string> clipped;
    for (const inspect::Item& item : inspect::VisibleItems()) {
        // The label "scrolled" sits on the lower edge, where scrolling can bring it into view, and
        // does not count. "side" is cut across the scroll direction and does.
        if (item.isClipped) clipped.push_back(item.text);
    }
    EXPECT_THAT(clipped, testing::UnorderedElementsAre("screen", "panel", "side"));
}

TEST_F(WidgetTest, FloatingLinesStackUpAndAreReused) {
    Load(R"(<FloatingText fontSize="50"/>)");
    FloatingText& list = The<FloatingText>();
    for (const char* text : {"one", "two", "three", "four"}) {
        list.AddLine(text, {}, 1);
        Run(15);
    }
    std::vector<std::string> shown;
    for (const inspect::Item& item : inspect::VisibleItems()) shown.push_back(item.text);
    EXPECT_THAT(shown, ElementsAre("two", "three", "four"));

    Run(200);
    EXPECT_FALSE(list.IsShowing());
    list.AddLine("five", {}, 1);
    // The first four lines left four nodes behind, and "five" takes over one of them.
    EXPECT_EQ(list.GetNode().ChildCount(), 4);
}

}  // namespace
}  // namespace velmora
