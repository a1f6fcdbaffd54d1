/*
 * Checks that scene files turn into nodes and components with their fields, references and
 * handlers bound by name, and that a faulty file is reported with its place. One test loads a
 * scene that draws on a library and an included file, then reads the finished objects. The other
 * puts one bad line at a time into a small scene and expects a single complaint.
 */
#include "engine/scene/scene_library.h"
#include "engine/scene/schema.h"
#include "engine/world_test.h"

namespace velmora {

// The explicit 5 makes Gold's value differ from its position in the list, so a name read as a mere
// position would show.
VELMORA_ENUM(Metal, Iron, Gold = 5);

struct Key : Component {
    Action turn;
    Metal metal = Metal::Iron;
    Vec2 size{0};
    std::string label;
};
VELMORA_COMPONENT(Key, turn, metal, size, label);

class Gate : public Component {
public:
    std::vector<Ref<Key>> keys;
    Ref<Node> Moat() const { return _moat; }

private:
    // Private, yet a scene file can name it because the registration below lists it; the number
    // after the name in the file arrives as the argument.
    void OnTurn(int which) { Note("turn" + std::to_string(which)); }
    void OnClose() { Note("close"); }
    Ref<Node> _moat;
};
VELMORA_COMPONENT(Gate, keys, _moat, OnTurn, OnClose);

namespace {

using SceneFileTest = BareWorldTest;

TEST_F(SceneFileTest, DefinitionsStylesRepeatsAndIncludesBindByName) {
    world.Scenes().AddFile("lib/kit.xml", R"xml(<Scene>
        <Style name="gold" metal="Gold" label="styled"/>
        <Define name="Frame" size="100 40" spare="">
          <Node><Key if="$spare" bind="keys"/><Node name="Inside" at="0 $(size.y / 2 - 5)"><Children/></Node></Node>
        </Define>
        <Define name="Key" width="1"><Key size="$width 9"/></Define>
      </Scene>)xml");
    world.Scenes().AddFile("bits/moat.xml", R"(<Scene><Node name="Moat"/></Scene>)");
    // For "b" the index i is 1 and n is 2, so the width is 4 and the handler gets 1. The doubled
    // dollar yields one, and the key's own label beats the style's. The moat is named before the
    // include that brings it in, so references can point forward.
    world.Scenes().AddFile("castle.xml", R"xml(<Scene>
        <Frame name="Gate" with="Gate" size="100 60" moat="Moat">
          <Repeat each="a b"><Key style="gold" bind="keys" label="$item$$" width="$(n * 2)" turn="OnTurn $i"/></Repeat>
        </Frame>
        <Include file="bits/*"/>
      </Scene>)xml");
    world.LoadScene("castle");
    RunFrames(1);

    const Ref<Gate> gate = Node::Root().GetInChildren<Gate>();
    ASSERT_EQ(gate->keys.size(), 2u);
    const Key& key = *gate->keys[1];
    EXPECT_EQ(std::tuple(key.label, key.metal, key.size), std::tuple("b$", Metal::Gold, Vec2(4, 9)));
    // The children land where the definition places them, inside Inside, and an unnamed key takes
    // its name from the bind attribute.
    EXPECT_EQ(key.GetNode().Path(), "Gate/Inside/keys");
    // The passed size replaces the default: 60 / 2 - 5 = 25.
    EXPECT_EQ(key.GetNode().Position().y, 25);
    EXPECT_EQ(gate->Moat()->Path(), "Moat");
    key.turn();
    EXPECT_TRUE(gate->GetNode().SendMessage("OnClose"));
    EXPECT_FALSE(gate->GetNode().SendMessage("OnAbsent"));
    EXPECT_EQ(TakeDiary(), "turn1 close");
}

TEST_F(SceneFileTest, EachFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Kye/>", "Kye"},
        {R"(<Key colour="1"/>)", "colour"},
        {R"(<Key metal="Tin"/>)", "Tin"},
        {R"(<Key at="1 x"/>)", "not a number"},
        {R"(<Key turn="OnOpen"/>)", "OnOpen"},
        {R"(<Key turn="OnTurn left"/>)", "left"},
        {R"(<Key bind="lock"/>)", "lock"},
        {R"(<Node bind="keys"/>)", "lacks"},
        {R"(<Gate moat="Nowhere"/>)", "Nowhere"},
        {R"(<Key style="none"/>)", "style"},
        {R"(<Key label="$who"/>)", "who"},
        {R"(<Include file="bad.xml"/>)", "each other"},
        {"<Key></Kye>", "mismatch"},
    };
    for (const auto& [line, complaint] : cases) {
        // A new library for each case keeps one case's faults out of the next.
        SceneLibrary library;
        std::vector<std::string> faults;
        try {
            library.AddFile("bad.xml", "<Scene>\n<Gate>\n" + line + "\n</Gate>\n</Scene>");
            faults = library.Check();
        } catch (const Error& error) {
            // A fault may be thrown while the file is added or listed by Check; both end up in the
            // same list.
            faults = {error.what()};
        }
        // For a file that includes itself just the file name is required, not the line.
        const char* place = complaint == "each other" ? "bad.xml:" : "bad.xml:3: ";
        EXPECT_THAT(faults, testing::ElementsAre(AllOf(testing::StartsWith(place), testing::HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace velmora
