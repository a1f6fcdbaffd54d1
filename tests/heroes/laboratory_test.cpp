/*
 * Buys research in the laboratory and on the roster's legend tab, and checks the cards against the
 * player's saved lists. An owned research is a copy of its table row with a level, so the tests
 * can let the saved row and the table differ. They write to the lists first and then open a tab,
 * which shows what it finds there.
 */
#include "heroes/heroes_test.h"
#include "heroes/research_card.h"
#include "tables/lab_buff_table.h"

namespace velmora::test {
namespace {

class Laboratory : public HeroesTest {
protected:
    // Files the research under the category that its row has at this moment, and returns the new
    // entry for further changes.
    static LabUserBuffInfo& Own(std::string_view buffId, int level) {
        const LabBuffInfo& row = LabBuffTable::instance->GetLabBuff(buffId);
        return GameData::instance->LabBuffs(row.BuffCat).emplace_back(row, level);
    }
    static int Level(std::string_view buffId) {
        return GameData::instance->GetLabBuff(LabBuffTable::instance->GetLabBuff(buffId).BuffCat, buffId).BuffLv;
    }
};

// Only the saved row gets these prices. At level 3 it costs 100 + 3 * 50.5 = 251.5, cut to 251, so
// 250 gold is one short and brings up the shop offer.
TEST_F(Laboratory, ThePriceComesFromTheSavedRowAndMustBeAffordable) {
    LabBuffInfo& saved = Own("battle_heaven_atk", 3).LabBuff;
    saved.InitUse = 100;
    saved.IncUse = 50.5f;
    SetMoney(250, 0);
    Tap({"Lobby/Laboratory", "battle_heaven_atk/Buy"});
    EXPECT_EQ(OpenPopups(), 2u);
    EXPECT_EQ(Level("battle_heaven_atk"), 3);

    SetMoney(251, 0);
    Play("back\n wait 0.3\n expect battle_heaven_atk Lv.3");
    Tap({"battle_heaven_atk/Buy"});
    // The next price is 100 + 4 * 50.5 = 302, and four levels of 2 percent make 8. After a
    // purchase the level is written with a space, on opening without.
    Play("expect battle_heaven_atk Lv. 4\n expect battle_heaven_atk 302\n expect battle_heaven_atk 8%");
    EXPECT_EQ(Profile().Gold, 0);
}

TEST_F(Laboratory, TheLastLevelEndsTheSaleAndUnopenedSpellsAreLocked) {
    // One level below the last, so that a single purchase ends the sale.
    Own("battle_heaven_hp", LabBuffTable::instance->GetLabBuff("battle_heaven_hp").MaxUpgrade - 1);
    SetMoney(1'000'000, 0);
    Tap({"Lobby/Laboratory", "battle_heaven_hp/Buy"});
    EXPECT_TRUE(IsShown("battle_heaven_hp/Max"));
    EXPECT_FALSE(IsShown("battle_heaven_hp/Buy"));
    EXPECT_TRUE(IsShown("spell_meteo_enhance/Buy"));
    EXPECT_FALSE(IsShown("spell_heal_enhance/Buy"));
    // This spell has no card at all, while the locked one above has a card with its button hidden.
    EXPECT_FALSE(Node::Root().Find("spell_freeze_enhance"));
}

TEST_F(Laboratory, LegendResearchNeedsItsHeroAndKeepsNothingOfAnEarlierCard) {
    SetMoney(10'000, 0);
    Tap({"Lobby/Heroes", "LegendTab", "legend_firefox/Buy"});
    Play("expect UI Find this hero to open its research.");
    EXPECT_EQ(Level("legend_firefox"), 0);

    Tap({"HeroesTab"});
    // Fills every legend card to its last level, and the visit to the tab then draws them so. Once
    // the list is emptied, a card that kept its old state would still show Max.
    for (const LabBuffInfo& row : LabBuffTable::instance->GetLegendLabBuffInfoList()) {
        GrantHero(row.LegendCharId, 1);
        Own(row.BuffId, row.MaxUpgrade);
    }
    Tap({"LegendTab", "HeroesTab"});
    Profile().LabLegendBuffs.clear();
    Tap({"LegendTab", "legend_firefox/Buy"});
    EXPECT_FALSE(IsShown("Legends/legend_poko/Max"));
    Play("expect legend_firefox Lv. 1");
    EXPECT_EQ(Level("legend_firefox"), 1);
    EXPECT_EQ(Profile().Gold, 8000);
}

TEST_F(Laboratory, AFreeResearchIsPaidByVideoUntilThePlayerPays) {
    Own("battle_heaven_atk", 1);
    SetMoney(380, 0);
    // High enough for CheckFree to make its offer, which is called here directly on the card.
    Profile().LabUpgradeFreeCount = 1000;
    Tap({"Lobby/Laboratory"});
    Node::Root().Find("battle_heaven_atk")->Get<ResearchCard>()->CheckFree();

    Tap({"battle_heaven_atk/Buy"});
    // Going back does not close this popup, so its buttons can still be tapped. The wait lets the
    // video run to its end.
    Play("back\n expect PopupFreeResearch/Pay 380\n tap PopupFreeResearch/Video\n wait 6");
    EXPECT_EQ(Level("battle_heaven_atk"), 2);
    EXPECT_EQ(Profile().Gold, 380);

    Tap({"battle_heaven_atk/Buy", "PopupFreeResearch/Pay"});
    // The 380 gold do not buy the next level, yet choosing to pay has already ended the free
    // offer.
    EXPECT_EQ(Level("battle_heaven_atk"), 2);
    EXPECT_EQ(Profile().FreeLabBuffId, "None");
}

// Tables may move an owned research to another tab, or stop selling it: its levels stay in sight and grow where they
// are kept, and an offer of a research that the tables dropped gives way to a new one.
TEST_F(Laboratory, ResearchThatTheTablesMovedOrStoppedSellingKeepsItsLevelsInSight) {
    // Both have to be owned before the rows change, since Own files them by the category of the
    // row.
    Own("battle_heaven_atk", 25);
    Own("battle_heaven_hp", 7);
    const auto row = [](std::string_view id) -> LabBuffInfo& {
        return const_cast<LabBuffInfo&>(LabBuffTable::instance->GetLabBuff(id));
    };
    row("battle_heaven_atk").BuffCat = BuffCat::Camp;
    row("battle_heaven_hp").MaxUpgrade = 0;
    SetMoney(1'000'000, 0);
    Tap({"Lobby/Laboratory"});
    Play("expect battle_heaven_hp Lv.7");
    EXPECT_TRUE(IsShown("battle_heaven_hp/Max"));

    Tap({"CampTab"});
    Play("expect battle_heaven_atk Lv.25");
    Tap({"battle_heaven_atk/Buy"});
    // The purchase was made on the camp tab, but the level grows in the battle list, where the
    // research was first stored.
    EXPECT_EQ(Profile().LabBattleBuffs.at(0).BuffLv, 26);
    EXPECT_THAT(Profile().LabCampBuffs, testing::IsEmpty());

    Profile().FreeLabBuffId = "battle_gone";
    Profile().LabUpgradeFreeCount = 1000;
    Node::Root().Find("battle_heaven_atk")->Get<ResearchCard>()->CheckFree();
    EXPECT_EQ(Profile().FreeLabBuffId, "battle_heaven_atk");
}

}  // namespace
}  // namespace velmora::test
