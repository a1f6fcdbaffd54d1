// Bakes small sources and reads the result back through the engine, as the game does.
#include "bake/bake.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/bundle.h"
#include "engine/assets/data_folder.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_library.h"
#include "engine/skeleton/skeleton.h"
#include "engine/world_test.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The plan that the figures of these tests share: its placeholders are filled in for each figure.
// Event and key times are percentages of the animation's length, which is one second unless len
// says otherwise, and the # in an event's name becomes the number of the blow.
constexpr const char* kPlan =
    R"(<plan bones="body:root arm:body tail:body" slots="HitPos 0 .5" portraits="{id}_1 {id}_2">
<template><Skeleton name="{id}" rig="{bundle}/{id}"/></template>
<anim name="idle">tail r ~5</anim>
<anim name="atk" variant="swing" events="50:atk#" repeat="25 75">arm r 50:90 100:0; body x 50:30</anim>
<anim name="atk" variant="shoot" len="2" events="25:atk#"/>
<anim name="skillcast" optional=""/>
</plan>)";

// A red body standing on the line y = 0 and a green arm that turns about its left end. The text is
// two lines long, which fixes the line number expected of a bad source below.
constexpr const char* kParts = R"(<rect id="body" x="-30" y="-120" width="60" height="120" fill="#f00"/>
<g id="arm" pivot="0 -90"><rect y="-95" width="60" height="10" fill="#0f0"/></g>)";

class BakeTest : public BareWorldTest {
protected:
    BakeTest() {
        // mkdtemp writes the unique name over the X's, so it needs a string of its own to change.
        std::string pattern = (fs::temp_directory_path() / "velmora-bake-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        SetDataFolder(folder + "/data");
        Write("characters/plans/biped.xml", kPlan);
    }
    ~BakeTest() override { fs::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) {
        const fs::path path = folder + "/content/" + name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a bake reads it.
        std::ofstream(path) << text;
    }

    // The extra text starts on the third line of the source, after the two lines of kParts.
    void WriteFigure(const std::string& id, std::string_view attributes, std::string_view extra = "") {
        Write("characters/" + id + ".svg",
              fmt::format("<svg plan=\"biped\" {}>{}\n{}</svg>", attributes, kParts, extra));
    }

    std::vector<std::string> Bake() {
        bake::Problems problems;
        // The number of jobs is kept aside, so that a test can match the returned problems
        // directly and look at the count afterwards.
        jobsRun = bake::Bake({.content = folder + "/content", .output = DataFolder()}, problems);
        return problems.Lines();
    }

    // Gives null when the bundle is absent or cut short, which several tests rely on.
    static std::shared_ptr<Bundle> Open(const std::string& name) { return Bundle::Open(Bundle::PathOf(name)); }

    /// At a point of the frame, counted from its top left corner in pixels.
    static std::string Pixel(const SpriteFrame& frame, int x, int y) {
        const TexturePage& page = *frame.page;
        // The frame's uv are fractions of its page; times the page size they give the corner in
        // pixels, and each pixel takes four bytes. An x of -1 reads the pixel just left of the
        // frame.
        const auto at =
            4 * ((std::lround(frame.uv[1] * page.height) + y) * page.width + std::lround(frame.uv[0] * page.width) + x);
        std::string hex;
        for (const unsigned char byte : page.Decode().substr(at, 4)) hex += fmt::format("{:02x}", byte);
        return hex;
    }

    std::string folder;
    int jobsRun = 0;
};

TEST_F(BakeTest, SpritesKeepTheirSizeColoursAndEdges) {
    // At scale 2 the tile is 40 by 80 pixels. The shade fills the right 5 units, so pixel 35, at
    // 17.5 units, is blue. The green marking ends at y = 12 and the box begins at 10, so only the
    // top 4 rows of pixels are green.
    Write("art/ui/a.svg", R"(<svg><g id="tile" data-box="10 10 20 40" slice="1 2 3 4" scale="2">
        <rect x="10" y="10" width="20" height="40" fill="#f00" shade="#00f -5 0"><rect width="99" height="12" fill="#0f0"/></rect>
        </g><g id="veil" box="0 0 8 8"><rect width="8" height="8" fill="#fff" opacity=".2"/></g></svg>)");
    ASSERT_THAT(Bake(), IsEmpty());

    const SpriteFrame& tile = *FindSprite("tile");
    EXPECT_EQ(tile.size, Vec2(20, 40));
    EXPECT_EQ(tile.origin, Vec2(10, 20));
    EXPECT_EQ(tile.slice, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(Pixel(tile, 10, 40), "ff0000ff");
    EXPECT_EQ(Pixel(tile, 35, 40), "0000ffff") << "the shade";
    EXPECT_EQ(Pixel(tile, 10, 1), "00ff00ff") << "the marking";
    EXPECT_EQ(Pixel(tile, -1, 40), "ff0000ff") << "the repeated edge";
    // White at an opacity of .2 is 0.2 * 255 = 51, or 33 in hex, in the colours as well as in
    // alpha.
    EXPECT_EQ(Pixel(*FindSprite("veil"), 4, 4), "33333333") << "premultiplied";
    EXPECT_TRUE(tile.isCoreOpaque);
    EXPECT_FALSE(tile.coreColor);
    EXPECT_FALSE(FindSprite("veil")->isCoreOpaque);
    EXPECT_EQ(FindSprite("veil")->coreColor, glm::vec4(1, 1, 1, 0.2f));
    EXPECT_EQ(FindSprite("absent"), nullptr);
}

TEST_F(BakeTest, FigureBecomesATemplateThatPlaysAndHasSlots) {
    WriteFigure("E_Fox", R"(AtkPos="60 -90 arm")", R"(<figure id="bullet" plan="biped"><circle r="9"/></figure>)");
    ASSERT_THAT(Bake(), IsEmpty());
    // A figure nested in another's source gets a template of its own in the same bundle, named
    // after both.
    EXPECT_TRUE(Open("e_fox")->FindTemplate("E_Fox_bullet"));
    EXPECT_FALSE(Open("e_fox")->FindTemplate("absent"));
    EXPECT_NE(FindSprite("E_Fox_2"), nullptr);

    const auto skeleton = Open("e_fox")->FindTemplate("E_Fox").Instantiate()->Get<Skeleton>();
    EXPECT_FALSE(skeleton->HasAnimation("skillcast"));
    // HitPos is half way up the body: 60 of its 120 drawing units, at 30 to a world unit, make 2.
    EXPECT_NEAR(skeleton->SlotPosition(*skeleton->FindSlot("HitPos")).y, 2, 0.05);
    skeleton->SetAnimation(0, "atk", false);
    // Thirty frames are half a second, the 50 % key of "atk". The arm's pivot is then at (1, 3),
    // and AtkPos hangs 60 drawing units, or 2 world units, below it, at (1, 1).
    RunFrames(30);
    // The body has stepped one unit forward, and the arm has swung clockwise to point down.
    EXPECT_LT(Distance(skeleton->SlotPosition(*skeleton->FindSlot("AtkPos")), Vec2(1, 1)), 0.01f);
}

TEST_F(BakeTest, VariantsHitsAndOverridesDecideTheEvents) {
    // With hits="3" the swing plays its stretch from 25 to 75 % three times: 0.25 + 3 * 0.5 + 0.25
    // = 2 seconds, with a blow in the middle of each round. The shoot variant has no stretch to
    // repeat, so its second blow follows 0.1 s after the first and the length stays 2.
    const struct {
        const char *attributes, *extra, *animation, *events;
    } cases[] = {
        {"", "", "idle", ""},
        {"", "", "atk", "0.50 atk1, 1.00 atkCompleted, "},
        {R"(hits="3")", "", "atk", "0.50 atk1, 1.00 atk2, 1.50 atk3, 2.00 atkCompleted, "},
        {R"(use="shoot" hits="2")", "", "atk", "0.50 atk1, 0.60 atk2, 2.00 atkCompleted, "},
        {R"(use="skillcast")", "", "skillcast", "1.00 skillcastCompleted, "},
        {"", R"(<anim name="atk" len="4"/>)", "atk", "2.00 atk1, 4.00 atkCompleted, "},
        {"", R"(<anim name="play_S:.5 play_L" loop=""/>)", "play_L", "1.00 playCompleted, "},
    };
    for (const auto& test : cases) {
        WriteFigure("fox", test.attributes, test.extra);
        ASSERT_THAT(Bake(), IsEmpty());
        const auto rig = Open("fox")->FindRig("fox");
        std::string events;
        for (const auto& event : rig->FindAnimation(test.animation)->events)
            events += fmt::format("{:.2f} {}, ", event.time, event.name);
        EXPECT_EQ(events, test.events) << test.attributes << test.extra;
    }
}

TEST_F(BakeTest, SkinsAndLikenessesReplaceParts) {
    // Skins count from 1 in the source and from 0 in the rig, so this blue arm takes the place of
    // the green one at index 1.
    WriteFigure("fox", "", R"(<rect id="arm" skin="2" width="9" height="9" fill="#00f"/>)");
    // The wolf has no parts of its own: it takes the fox's, turns red into grey and leaves out the
    // arm, so one part remains.
    Write("characters/wolf.svg", R"(<svg like="fox" recolor="#f00 #888" drop="arm"/>)");
    ASSERT_THAT(Bake(), IsEmpty());

    const auto colors = [&](const std::string& id, int skin) {
        const auto rig = Open(id)->FindRig(id);
        std::vector<std::string> shown;
        for (const Rig::Part& part : rig->parts) {
            // Each bit of skins stands for one skin, the lowest for index 0.
            if (part.skins >> skin & 1) shown.push_back(Pixel(*part.frame, 5, 5));
        }
        return shown;
    };
    EXPECT_THAT(colors("fox", 0), ElementsAre("ff0000ff", "00ff00ff"));
    EXPECT_THAT(colors("fox", 1), ElementsAre("ff0000ff", "0000ffff"));
    EXPECT_THAT(colors("wolf", 0), ElementsAre("888888ff"));
}

TEST_F(BakeTest, BadSourceNamesItsLineAndSparesTheOthers) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g></h>", "mismatch"},
        {R"(<use href="#absent"/>)", "nothing is called #absent"},
        {R"(<g id="hat" pivot="1"/>)", "pivot takes 2"},
        {R"(<g id="hat" bone="absent"/>)", "no bone \"absent\""},
        {R"(<g id="a" bone="b"/><g id="b" bone="a"/>)", "hangs on itself"},
        {R"(<rect width="90000" height="9"/>)", "cannot be baked"},
        {R"(<anim name="idle">absent r 5</anim>)", "no bone \"absent\""},
        {R"(<anim name="idle">arm r 50:1 20:2</anim>)", "out of order"},
        {R"(<anim name="idle">arm r fast</anim>)", "not a number"},
        {R"(<anim name="idle" len="0"/>)", "len must be"},
    };
    WriteFigure("good", "");
    for (const auto& [source, message] : cases) {
        WriteFigure("bad", "", source);
        // Exactly one problem is expected for each bad source, so a mistake must not set off
        // further messages, and the good figure must stay readable.
        EXPECT_THAT(Bake(), ElementsAre(testing::AllOf(HasSubstr("characters/bad.svg:3: "), HasSubstr(message))));
        EXPECT_TRUE(Open("good"));
    }
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    const auto jobsNeeded = [&] {
        EXPECT_THAT(Bake(), IsEmpty());
        return jobsRun;
    };
    const auto writeCommon = [&](int radius) {
        Write("characters/common.svg", fmt::format(R"(<svg><circle id="gem" r="{}"/></svg>)", radius));
    };
    writeCommon(5);
    WriteFigure("fox", "", R"(<use href="#gem"/>)");
    WriteFigure("owl", "");
    // Each figure, and the list of the templates that the bundles hold.
    EXPECT_EQ(jobsNeeded(), 3);
    // Nothing has changed since the last bake, so no job runs, not even the one for the list.
    EXPECT_EQ(jobsNeeded(), 0);
    writeCommon(6);
    // Only the fox uses the gem, so the owl is left alone; the list does not change with the fox's
    // looks and is not written again.
    EXPECT_EQ(jobsNeeded(), 1);
    fs::remove(Bundle::PathOf("owl"));
    // A bundle that is missing is baked again although its source is the same.
    EXPECT_EQ(jobsNeeded(), 1);
    EXPECT_THAT(ReadWholeFile(DataPath(Bundle::kTemplateIndex)), HasSubstr("owl/owl idle~ atk:1\n"));
    fs::remove(folder + "/content/characters/owl.svg");
    // The one job left is the list, which has to lose the owl; its bundle is removed as well.
    EXPECT_EQ(jobsNeeded(), 1);
    EXPECT_FALSE(Open("owl"));
    EXPECT_THAT(ReadWholeFile(DataPath(Bundle::kTemplateIndex)), testing::Not(HasSubstr("owl")));
}

// The tables are judged by what play waits for of a figure: the blows of each animation, and whether it ends.
TEST_F(BakeTest, ListsEachTemplateWithTheBlowsOfItsAnimations) {
    // In the list a ~ marks an animation that does not end and a number counts its blows. The hits
    // apply to "atk", while "skill" keeps its single blow and its "shake" is not counted. With
    // hits="0" the mole's "atk" has no number.
    WriteFigure("fox", R"(use="shoot skillcast" hits="3")",
                R"(<anim name="skill" events="20:skill# 60:shake"/><anim name="dance" loop=""/>)");
    WriteFigure("mole", R"(use="swing" hits="0")");
    EXPECT_THAT(Bake(), IsEmpty());
    EXPECT_EQ(ReadWholeFile(DataPath(Bundle::kTemplateIndex)),
              "fox/fox idle~ atk:3 skillcast skill:1 dance~\n"
              "mole/mole idle~ atk\n");

    // The list is replaced whole, so that a data folder that links to this one's files keeps its own.
    const std::string linked = folder + "/linked.txt";
    // Both names share one file at first, so writing it in place would show "atk:2" through the
    // link too.
    fs::create_hard_link(DataPath(Bundle::kTemplateIndex), linked);
    WriteFigure("mole", R"(use="swing" hits="2")");
    EXPECT_THAT(Bake(), IsEmpty());
    EXPECT_THAT(ReadWholeFile(DataPath(Bundle::kTemplateIndex)), HasSubstr("mole/mole idle~ atk:2\n"));
    EXPECT_THAT(ReadWholeFile(linked), HasSubstr("mole/mole idle~ atk\n"));
}

TEST_F(BakeTest, DamagedBundleIsAnErrorAndNoCrash) {
    WriteFigure("fox", "");
    ASSERT_THAT(Bake(), IsEmpty());
    std::string bytes = ReadWholeFile(Bundle::PathOf("fox"));
    // The offset leads past the ten letters of the name, and the XOR is sure to change the byte,
    // whatever it was.
    bytes[bytes.find("page0.rgba") + 60] ^= 0x55;
    std::ofstream(Bundle::PathOf("fox"), std::ios::binary) << bytes;
    EXPECT_THROW(Open("fox")->FindRig("fox")->parts[0].frame->page->Decode(), std::runtime_error);

    fs::resize_file(Bundle::PathOf("fox"), bytes.size() / 2);
    EXPECT_FALSE(Open("fox"));
}

TEST_F(BakeTest, ParticlesOfABakedSpriteBurstFlowAndDieOut) {
    Write("art/ui/a.svg", R"(<svg><circle id="spark" box="-4 -4 8 8" r="4"/></svg>)");
    ASSERT_THAT(Bake(), IsEmpty());
    const auto node =
        world.Scenes()
            .ParseTemplate("test", R"(<Particles sprite="spark" burst="5" rate="20" duration=".5" life="1"/>)")
            .Instantiate();
    const auto particles = node->Get<Particles>();
    RunFrames(45);
    // After 0.75 s the burst of 5 and 20 * 0.5 = 10 flowing particles are all alive, as each lives
    // one second.
    EXPECT_NEAR(particles->Count(), 15, 1);
    RunFrames(50);
    // The flow stops at 0.5 s, so the last particle is gone by 1.5 s, and 95 frames are about 1.58
    // s.
    EXPECT_FALSE(particles->IsAlive());

    node->SetActive(false);
    node->SetActive(true);
    RunFrames(1);
    // Switching the node off and on starts the burst afresh. One frame of flow is a third of a
    // particle, so none is added to the 5.
    EXPECT_EQ(particles->Count(), 5);
}

}  // namespace
}  // namespace velmora
