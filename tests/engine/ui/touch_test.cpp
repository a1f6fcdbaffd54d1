/*
 * Sends touches, wheel turns, text and keys through Input and reads from the diary what the
 * widgets heard. Markup names the handlers of UiWitness, and the words they note show the order of
 * events. Points are in UI space, whose origin is the middle of the screen with y upwards, so
 * screen points are larger by 960 and 540. Each Finger call runs one frame.
 */
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_test.h"

namespace velmora {

/// The handlers of every UiTest scene.
struct UiWitness : Component {
    void Say(const std::string& word) { Note(word); }
    void OnPress(bool pressed) { Note(pressed ? "down" : "up"); }
    void OnDrag(Vec2 delta) { Note("drag" + std::to_string(ToInt(delta.x))); }
    void Remove(Ref<Node> node) { node->Destroy(); }
};
// Markup calls these methods by name, with the rest of the attribute as the argument: "Say row3"
// notes row3, and "Remove Doomed" is given the node of that name. The widget tests load UiWitness
// through UiTest as well, so they need this registration in their program.
VELMORA_COMPONENT(UiWitness, Say, OnPress, OnDrag, Remove);

namespace {

using TouchTest = UiTest;

// Twenty rows of 100 in a view of 400 leave 1600 to scroll. Row0 has its middle at 150, so its top
// meets the top of the view at 200.
constexpr const char* kList = R"(
    <ScrollView size="400 400"><Grid at="0 150" cell="400 100" columns="1">
      <Repeat count="20"><Button name="Row$i" size="400 100" tap="Say row$i"/></Repeat>
    </Grid></ScrollView>)";

TEST_F(TouchTest, TheTopmostShownWidgetTakesTheTouch) {
    // An empty word means that the upper widget kept the touch and had nothing to say: one without
    // a tap handler, or one that is not interactable, still blocks the button below.
    const std::pair<std::string, const char*> cases[] = {
        {R"(<TouchArea size="99" tap="Say over"/>)", "over"},
        {R"(<TouchArea stretch="Both"/>)", ""},
        {R"(<Button size="99" interactable="false" tap="Say over"/>)", ""},
        {R"(<Label size="99" literal="x"/>)", "under"},
        {R"(<Panel depth="-1"><TouchArea size="99" tap="Say over"/></Panel>)", "under"},
        {R"(<Panel depth="5"><Panel><TouchArea size="99" tap="Say over"/></Panel></Panel><TouchArea size="99"/>)",
         "over"},
        {R"(<Panel alpha="0"><TouchArea size="99" tap="Say over"/></Panel>)", "under"},
        {R"(<Panel clip="true" size="20" at="30 0"><TouchArea size="999" tap="Say over"/></Panel>)", "under"},
        {R"(<Panel at="8000 0"><TouchArea size="99999" tap="Say over"/></Panel>)", "under"},
        {R"(<TouchArea size="99" scale="0" tap="Say over"/>)", "under"},
        {R"(<Node scale=".1" at="500 0"><TouchArea stretch="Both" tap="Say over"/></Node>)", "over"},
    };
    for (const auto& [xml, heard] : cases) {
        const Ref<Node> scene =
            world.Scenes()
                .ParseTemplate(
                    "case", R"(<Node with="UiWitness"><Camera ui="true"/><Button size="99" tap="Say under"/>)" + xml +
                                "</Node>")
                .Instantiate();
        Tap({0, 0});
        EXPECT_EQ(TakeDiary(), heard) << xml;
        scene->Destroy();
    }
}

TEST_F(TouchTest, ADragStaysWithThePressedWidgetAndIsNoTap) {
    Load(R"(<TouchArea size="100" tap="Say tap" press="OnPress" drag="OnDrag"/>
            <TouchArea size="100" at="200 0" tap="Say other" press="OnPress"/>)");
    // Two moves of 100 end over the second area, which hears nothing. The later slip of 5 is small
    // enough to remain a tap.
    Swipe({0, 0}, {200, 0}, 2);
    EXPECT_EQ(TakeDiary(), "down drag100 drag100 up");
    Swipe({0, 0}, {5, 0}, 1);
    EXPECT_EQ(TakeDiary(), "down drag5 up tap");
}

TEST_F(TouchTest, NoTapArrivesOnceTheWidgetIsGoneOrCovered) {
    Load(R"(<Button name="Doomed" size="100" press="Remove Doomed" tap="Say doomed"/>
            <Button size="100" at="200 0" tap="Say covered"/>
            <TouchArea name="Popup" stretch="Both" active="false"/>)");
    Tap({0, 0});
    Finger(TouchPhase::Began, {200, 0});
    Named("Popup").SetActive(true);
    Finger(TouchPhase::Ended, {200, 0});
    EXPECT_EQ(TakeDiary(), "");
}

TEST_F(TouchTest, TwoFingersPressTwoWidgetsButNeverOneTwice) {
    Load(R"(<Button size="100" tap="Say a"/><Button size="100" at="200 0" tap="Say b"/>)");
    // The third finger lands on the button that finger 0 still holds, and so adds no second a.
    const Vec2 points[] = {{0, 0}, {200, 0}, {10, 0}};
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (int id = 0; id < 3; ++id) Finger(phase, points[id], id);
    }
    EXPECT_EQ(TakeDiary(), "a b");
}

TEST_F(TouchTest, AFlungListCoastsInUnscaledTimeAndATouchOnlyStopsIt) {
    Load(kList);
    Time::SetScale(0);
    ScrollView& list = The<ScrollView>();
    Swipe({0, -150}, {0, 150});
    Run(10);
    // The finger itself covered 300, so more than 150 came from coasting, with the time scale at
    // 0.
    EXPECT_GT(list.Offset(), 450);
    Tap({0, 0});
    const float stoppedAt = list.Offset();
    Run(30);
    EXPECT_EQ(list.Offset(), stoppedAt);
    EXPECT_EQ(TakeDiary(), "");

    list.CenterOn(Named("Row10"));
    Tap({0, 0});
    Tap({0, 250});
    EXPECT_EQ(TakeDiary(), "row10");
}

TEST_F(TouchTest, AListComesToRestWithinItsEnds) {
    Load(kList);
    ScrollView& list = The<ScrollView>();
    Swipe({0, 150}, {0, -150});
    EXPECT_LT(list.Offset(), 0);
    Run(90);
    EXPECT_EQ(list.Offset(), 0);

    Input::Post(WheelEvent{Screen::Size() / 2.0f, -99});
    Run(90);
    EXPECT_NEAR(list.Offset(), 1600, 0.1);

    // Five rows of 100 remain, which leaves 100 to scroll, so the list has to come back from 1600.
    for (int row = 5; row < 20; ++row) Named("Row" + std::to_string(row)).Destroy();
    Run(90);
    EXPECT_NEAR(list.Offset(), 100, 0.1);
}

TEST_F(TouchTest, AFieldEditsWholeLettersAndDropsWhatCannotBeTyped) {
    Load(R"(<TextInput size="600 90" limit="5" submit="Say sent"/>)");
    TextInput& field = The<TextInput>();
    const auto type = [&](InputEvent event) {
        Input::Post(std::move(event));
        Run(1);
        return field.Value();
    };
    EXPECT_EQ(type(TextEvent{"unheard"}), "");
    Tap({0, 0});
    EXPECT_EQ(type(TextEvent{"ㅎ", true}), "");
    EXPECT_EQ(type(TextEvent{"한\n\xff글é"}), "한글é");
    type(KeyEvent{Key::Left});
    EXPECT_EQ(type(KeyEvent{Key::Backspace}), "한é");
    // Two letters are there and the limit is 5, so three digits fit, at the caret before é.
    EXPECT_EQ(type(TextEvent{"123456"}), "한123é");
    type(KeyEvent{Key::Enter});
    EXPECT_EQ(TakeDiary(), "sent");
    EXPECT_FALSE(TextInput::Focused());
}

TEST_F(TouchTest, AWorldCameraHitsWhatItSeesBySortingOrder) {
    Load(R"(<Node layer="Default"><Camera size="27" at="100 30" layers="Default"/>
              <TouchArea name="Front" at="110 30" size="4" order="2"/><TouchArea name="Back" at="110 30" size="8"/></Node>)");
    const Camera& camera = *Camera::Main();
    // The camera's size is half its height: 1080 pixels over 54 units make 20 to the unit, and 10
    // units right of the middle give 960 + 200. Likewise 1220 below is 3 units right of the areas'
    // middle, outside Front's half width of 2 but within Back's 4.
    EXPECT_EQ(camera.WorldToScreen({110, 30}), Vec2(1160, 540));
    EXPECT_EQ(camera.HitTest({1160, 540})->name, "Front");
    EXPECT_EQ(camera.HitTest({1220, 540})->name, "Back");
    EXPECT_FALSE(inspect::NodeAt({1160, 540}));
}

TEST_F(TouchTest, InspectionSeesWhatThePlayerSees) {
    Load(std::string(kList) + R"(<TouchArea size="400 100" at="0 150"/>)");
    EXPECT_TRUE(inspect::IsOnScreen(Named("Row0")));
    EXPECT_FALSE(inspect::TapPoint(Named("Row0")));
    EXPECT_EQ(inspect::TapPoint(Named("Row1")), Vec2(960, 590));
    EXPECT_FALSE(inspect::IsOnScreen(Named("Row4")));
    const std::vector<inspect::Item> items = inspect::VisibleItems();
    // Rows 0 to 3 lie in the view, while Row4 only begins at its lower edge, at -200. The extra
    // touch area lies exactly over Row0, which is on screen but has no point to tap.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0].isCovered);
    EXPECT_FALSE(items[1].isCovered);
}

}  // namespace
}  // namespace velmora
