/*
 * Drives the roster: its sorting, paging, drags and team changes, together with the sounds and the
 * layout of its buttons. Tests arrange the saved team, open the roster from the lobby and tap or
 * drag, then compare the team's slots, the listed heroes or the hero on display. Opening the
 * roster fills a short team up with Blank slots, which the checks on the first five slots rely on.
 */
#include <map>

#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/char_sort_btn.h"
#include "heroes/heroes_test.h"
#include "tables/char_table.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;

class Roster : public HeroesTest {
protected:
    static CharSettingManager& Screen() { return *CharSettingManager::instance; }
    // Needs at least five slots, so a test that saves a shorter team opens the roster before
    // calling this.
    static std::vector<std::string> FirstSlots() { return {Profile().Team1.begin(), Profile().Team1.begin() + 5}; }
    static const GD_Char& Shown() { return CharInfoManager::instance->gd_Char; }

    /// The interface sounds that a tap sets off, once the earlier ones have ended.
    std::vector<std::string> HeardOnTapping(const std::string& node) {
        game->Wait(1.5);
        // The game's own tap, without the pause of the fixture's Tap, because a short clip could
        // be over by then.
        game->Tap(node);
        std::vector<std::string> clips;
        for (const auto& source : SoundManager::instance->GetNode().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying() && source->ClipName().starts_with("sfx_")) clips.push_back(source->ClipName());
        }
        return clips;
    }
};

TEST_F(Roster, ListsEveryHeroOutsideTheTeamAndPadsAShortTeam) {
    Profile().Team1.resize(3);
    Change("witch", [](GD_Char& hero) { hero = Evolved(hero); });
    Tap({"Lobby/Heroes"});
    EXPECT_EQ(Profile().Team1.size(), 8u);
    // Of 47 heroes three are in the team, which leaves 44. The witch lost her slot and leads the
    // list as the only owned hero in it.
    EXPECT_EQ(Screen().GDCharList.size(), 44u);
    EXPECT_EQ(Screen().GDCharList[0].CharId, "Ev_witch");
    EXPECT_EQ(RowOf(Screen().GDCharList[1]).Grade, 6);
    Play("expect Collected 4/47");

    Tap({"Sort/Grade"});
    // The second tap on the same order turns it round, so grade 1 now follows the owned hero
    // instead of grade 6.
    EXPECT_EQ(RowOf(Screen().GDCharList[1]).Grade, 1);
    Tap({"Sort/Mana"});
    EXPECT_FALSE(Screen().IsSortDescend);
    Tap({"Sort/Grade"});
    // Coming back to Grade from another order starts with the highest again.
    EXPECT_TRUE(Screen().IsSortDescend);
}

TEST_F(Roster, TheChosenSortButtonReadsInThePointColoursAndTheOthersInWhite) {
    const auto look = [](std::string_view button) {
        const Ref<Label> label = Node::Root().Find("Sort/" + std::string(button))->GetInChildren<Label>();
        EXPECT_EQ(label->FontSize(), 36) << button;
        EXPECT_EQ(label->outlineWidth, 0) << button;
        return label->color;
    };
    const Color kPoint = Color::FromRgba(0xFFE612FF), kWhite = Color::FromRgba(0xFFFFFFFF);
    Tap({"Lobby/Heroes"});
    // Grade is the order that the roster opens with.
    EXPECT_EQ(look("Grade"), kPoint);
    EXPECT_EQ(look("Mana"), kWhite);
    Tap({"Sort/Mana"});
    EXPECT_EQ(look("Grade"), kWhite);
    EXPECT_EQ(look("Mana"), kPoint);
}

// Whichever button is chosen, its arrow is drawn larger. In every language the names of the row share one shrink, and
// each stays clear of the arrow, and of the rim and its shine on the other side.
TEST_F(Roster, SortNamesShareOneShrinkAndStandClearOfTheArrowsInEveryLanguage) {
    constexpr float kGap = 4, kSmallestShrink = 0.7f, kRimAndShine = 33;
    const std::pair<std::string, std::string> buttons[] = {
        {"Grade", "UIUnit.UNIT_SORT_Grade"},
        {"Level", "UIUnit.UNIT_SORT_Level"},
        {"Enhance", "UIUnit.UNIT_SORT_Enhance"},
        {"Atk", "Stat.Atk"},
        {"Hp", "Stat.Hp"},
        {"Mana", "UIUnit.UNIT_SORT_Mana"},
    };
    const auto sortButton = [](const std::string& order) {
        return Node::Root().Find("Sort/Grid/" + order)->Get<CharSortBtn>();
    };
    // Language code to the six texts, in the order of the buttons. The labels are collected in the
    // same order, so one index fits both.
    std::map<std::string, std::vector<std::string>> rowIn;
    std::vector<Ref<Label>> names;
    for (const auto& [order, key] : buttons) {
        for (const auto& [code, text] : InEveryLanguage(key)) rowIn[code].push_back(text);
    }

    Tap({"Lobby/Heroes"});
    for (const auto& [order, key] : buttons) names.push_back(sortButton(order)->nameLabel);
    for (const auto& [order, key] : buttons) {
        SCOPED_TRACE(order);
        Tap({"Sort/" + order});
        for (const auto& [other, _] : buttons) {
            EXPECT_EQ(sortButton(other)->arrowSprite->Size(), other == order ? Vec2(58, 52) : Vec2(40, 34)) << other;
        }
        const CharSortBtn& button = *sortButton(order);
        const Node& arrow = button.arrowSprite->GetNode();
        // The left edge in the button's own coordinates: the arrow's position plus its scaled
        // rectangle, since the arrow's pivot need not be at its edge.
        const float arrowLeft = arrow.LocalPosition().x + button.arrowSprite->LocalRect().min.x * arrow.LocalScale().x;
        const float buttonLeft = button.GetNode().Get<Widget>()->LocalRect().min.x;
        Label& name = *button.nameLabel;
        for (const auto& [code, texts] : rowIn) {
            // The whole row changes language before the shrink is worked out, because the longest
            // name decides it for the others.
            for (size_t index = 0; index < names.size(); ++index) {
                names[index]->SetLanguage(code);
                names[index]->SetText(texts[index]);
            }
            ShrinkAlike(names);
            // Read only after ShrinkAlike, which may change how large the name is drawn.
            const float x = name.GetNode().LocalPosition().x, scale = name.GetNode().LocalScale().x;
            const float nameLeft = x + name.PrintedRect().min.x * scale,
                        nameRight = x + name.PrintedRect().max.x * scale;
            EXPECT_GE(nameLeft, buttonLeft + kRimAndShine) << code << " \"" << name.Text() << "\"";
            EXPECT_LT(nameRight, arrowLeft - kGap) << code << " \"" << name.Text() << "\"";
            EXPECT_GE(name.Shrink(), kSmallestShrink) << code << " \"" << name.Text() << "\"";
            for (const Ref<Label>& other : names)
                EXPECT_EQ(other->Shrink(), name.Shrink()) << code << " " << other->Text();
        }
    }
}

// The lobby loads the portraits of these ahead, in whatever order the roster was last left.
TEST_F(Roster, ItsFirstViewIsKnownBeforeItOpens) {
    const auto ids = [](const std::vector<GD_Char>& heroes) {
        std::vector<std::string> list;
        for (const GD_Char& hero : heroes) list.push_back(hero.CharId);
        return list;
    };
    // The order tapped at the end of one pass is the one that the next pass has to foresee. So the
    // first pass checks the opening order and the second checks Mana.
    for (const std::string_view sort : {"Sort/Mana", "Sort/Level"}) {
        const std::vector<std::string> foreseen = ids(Screen().HeroesInFirstView());
        Tap({"Lobby/Heroes"});
        std::vector<std::string> shown = ids(Screen().GDCharList);
        shown.resize(16);
        // The view begins with the four team members, followed by the first 16 of the list, 20
        // heroes in all.
        shown.insert(shown.begin(), {"squire", "ranger", "bruin", "witch"});
        EXPECT_EQ(foreseen, shown) << sort;
        Tap({sort, "Roster/Close"});
    }
}

TEST_F(Roster, AGrantAddsCopiesOrTheHero) {
    Change("squire", [](GD_Char& hero) { hero = Evolved(hero); });
    // The evolved squire has another CharId but the same objectId, so the grant still finds him
    // and adds copies.
    EXPECT_FALSE(GrantHero("squire", 3).isNew);
    EXPECT_EQ(Hero("squire").Count, 3);
    EXPECT_TRUE(GrantHero("jelly", 3).isNew);
    // One of the three copies becomes the hero itself, and two are left.
    EXPECT_EQ(Hero("jelly").Count, 2);
}

TEST_F(Roster, TeamPowerLeavesOutAHeroWithoutAttackSpeed) {
    Profile().Team1 = {"squire", "Blank", "ranger"};
    // The second row has to be the ranger's. With no attack speed he has no power, and neither he
    // nor the Blank slot may change the result.
    CharTable::instance->tableList[1].AtkSpeed = 0;
    EXPECT_EQ(CharSettingManager::GetTeamPower(), HeroPower(Hero("squire")));
}

TEST_F(Roster, ACardSnapsToASlotOnlyFromNearby) {
    Tap({"Lobby/Heroes"});
    // The slots are 184 apart, so 489 is the middle of the second one. A drop 125 below the row is
    // too far, and the card goes back to its place.
    Play("drag 305 320 489 445\n wait 0.5");
    EXPECT_THAT(FirstSlots(), ElementsAre("squire", "ranger", "bruin", "witch", "Blank"));
    EXPECT_EQ(Vec2(Screen().FindIndeckCharObj("squire")->LocalPosition()), Screen().GetInDeckCharBgPos(0));
    // A drop 110 below is near enough and swaps the two heroes. The second drag ends 110 to the
    // right of the fifth slot, at 1041, and trades the bruin for its Blank.
    Play("drag 305 320 489 430\n wait 0.5\n drag 673 320 1151 320\n wait 0.5");
    EXPECT_THAT(FirstSlots(), ElementsAre("ranger", "squire", "Blank", "witch", "bruin"));
    // Only the roster is open: a drag does not count as a tap on the card.
    EXPECT_EQ(OpenPopups(), 1u);
}

TEST_F(Roster, UseModeEndsWithoutAChangeWhenTheRosterIsSortedOrTapped) {
    GrantHero("jelly", 1);
    Tap({"Lobby/Heroes", "Collection/jelly", "Use"});
    ASSERT_TRUE(Screen().IsUseRelease);
    // The list is rebuilt this way when the order changes.
    Screen().DestroyChars();
    Screen().ShowChars();
    EXPECT_FALSE(Screen().IsUseRelease);
    Screen().IsUseRelease = true;
    // The first tap ends the mode that was set by hand with no hero chosen. Then jelly is chosen,
    // and a second tap on its card ends the mode, so the last tap on the empty fifth slot puts
    // nobody there.
    Tap({"Slot5", "Collection/jelly", "Use", "Collection/jelly", "Slot5"});
    EXPECT_THAT(FirstSlots(), ElementsAre("squire", "ranger", "bruin", "witch", "Blank"));
}

TEST_F(Roster, TheLastMemberCannotLeave) {
    Profile().Team1 = {"Blank", "ranger", "bruin"};
    // The ranger may leave, as the bruin is still there. The bruin is then the last one and stays.
    Tap({"Lobby/Heroes", "Cards/ranger", "Use", "Cards/bruin", "Use"});
    Play("expect Box/Text Your team needs at least one hero.");
    EXPECT_THAT(FirstSlots(), ElementsAre("Blank", "Blank", "bruin", "Blank", "Blank"));
}

TEST_F(Roster, PagingSkipsEmptySlotsAndUpgradesTheHeroShown) {
    Profile().Team1 = {"squire", "Blank", "bruin"};
    SetMoney(1000, 0);
    // Previous stays on the squire, who is first. Next skips the Blank slot to the bruin, and the
    // second Next has nowhere to go, so the level goes to the bruin.
    Tap({"Lobby/Heroes", "Cards/squire", "HeroScreen/Previous", "HeroScreen/Next", "HeroScreen/Next", "LevelUp"});
    EXPECT_EQ(Shown().objectId, "bruin");
    EXPECT_EQ(Hero("bruin").Level, 2);
    EXPECT_EQ(Hero("squire").Level, 1);

    // Turning the page while the skills are open brings up the upgrades of the hero reached.
    Tap({"SkillTab", "HeroScreen/Previous"});
    EXPECT_TRUE(IsShown("HeroScreen/Upgrades"));
    EXPECT_EQ(Node::Root().Find("UpgradeTab")->GetInChildren<Image>()->SpriteName(), "btn_tab_01");
}

TEST_F(Roster, APageTurnClicksForItselfAndForTheTabAndTheEndOfTheTeamRefuses) {
    Profile().Team1 = {"squire", "Blank", "bruin"};
    Tap({"Lobby/Heroes", "Cards/squire"});
    // Nobody stands before the squire, and this end of the team answers with the cancel sound.
    EXPECT_THAT(HeardOnTapping("HeroScreen/Previous"), ElementsAre("sfx_cancel_btn"));
    EXPECT_THAT(HeardOnTapping("HeroScreen/Next"), ElementsAre("sfx_normal_btn", "sfx_normal_btn"));
    // Only empty slots follow: the button is marked, and says nothing.
    EXPECT_THAT(HeardOnTapping("HeroScreen/Next"), ElementsAre());
    EXPECT_EQ(Shown().objectId, "bruin");
}

TEST_F(Roster, AnOwnedHeroHasItsButtonsAfterPagingOntoAnUnownedOne) {
    GrantHero("jelly", 1);
    Tap({"Lobby/Heroes", "Collection/jelly", "HeroScreen/Next"});
    // An unowned hero has no record of its own, which the id None shows, and so nothing to level
    // up.
    EXPECT_EQ(Shown().objectId, "None");
    EXPECT_FALSE(IsShown("Actions/LevelUp"));
    // The screen is used again for the next hero, so buttons hidden for the unowned one have to be
    // brought back.
    Tap({"HeroScreen/Close", "Cards/squire"});
    EXPECT_TRUE(IsShown("Actions/LevelUp"));
}

}  // namespace
}  // namespace velmora::test
