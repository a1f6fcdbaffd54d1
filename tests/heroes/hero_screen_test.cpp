/*
 * Plays the hero screen in the running game, from the roster, the stage preparation, a battle or a
 * chest, and compares what it shows with the saved data and the power rules. Tests first set up
 * the player's record, then reach the screen by taps or by a direct call to PopupManager, and read
 * the result from nodes, records or battle units. The managers are shared instances, so their
 * fields can be set before a screen opens.
 */
#include "app/game_master.h"
#include "battle/flow/battle_manager.h"
#include "battle/units/char_base.h"
#include "engine/base/json.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"
#include "heroes/char_detail.h"
#include "heroes/get_chest_chars.h"
#include "heroes/heroes_test.h"
#include "heroes/popup_new_char.h"
#include "heroes/stage_deck_char_item.h"
#include "lobby/stage_rules.h"
#include "online/pvp_user_info.h"
#include "shop/chest_shop_item.h"
#include "shop/chest_shop_manager.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/stage_table.h"

namespace velmora::test {
namespace {

class HeroScreen : public HeroesTest {
protected:
    // Opens the screen without a tap, for heroes that the player has no card for, and gives it
    // half a second to appear.
    void Open(PopupCharInfoType mode, const GD_Char& hero) {
        PopupManager::instance->ShowCharInfoManager(mode, hero);
        game->Wait(0.5);
    }
    // A record made from the table row alone, for characters that the player does not own.
    static GD_Char Placeholder(std::string_view id) { return MakeHero(CharTable::instance->GetCharInfo(id), 0, true); }
};

TEST_F(HeroScreen, ARefusedUpgradeSaysWhyAndChangesNothing) {
    struct Refusal {
        const char *tab, *button;
        int level, gems;
        const char* message;  ///< Null for the offer to visit the shop.
    };
    // The order of the checks shows here: level 99 is refused for the stage even with no gold, and
    // Evolve asks for gems before it asks for enhancement.
    const Refusal refusals[] = {
        {"DetailTab", "LevelUp", 99, 0, "Clear more stages to raise the level cap."},
        {"DetailTab", "LevelUp", 1, 0, nullptr},
        {"DetailTab", "Buttons/Enhance", 1, 0, "Not enough copies of this hero."},
        {"UpgradeTab", "Evolve/Buy", 1, 0, nullptr},
        {"UpgradeTab", "Evolve/Buy", 1, 999, "Enhance this hero further first."},
        {"UpgradeTab", "Transcend1/Buy", 1, 0, nullptr},
        {"UpgradeTab", "Transcend1/Buy", 1, 999, "Enhance this hero further first."},
        {"UpgradeTab", "Transcend2/Buy", 1, 999, "Complete the earlier step first."},
    };
    Tap({"Lobby/Heroes", "Cards/squire"});
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.button);
        Change("squire", [&](GD_Char& hero) { hero.Level = refusal.level; });
        SetMoney(0, refusal.gems);
        // Taken after the level and the money are set, so that a difference can only come from the
        // tap.
        const std::string before = ToJson(Hero("squire")) + ToJson(Profile());
        Tap({refusal.tab, refusal.button});
        // The roster and the hero screen make two. A plain message adds none, while the shop offer
        // is a third.
        EXPECT_EQ(OpenPopups(), refusal.message ? 2u : 3u);
        // Two neighbouring cases can expect the same text, so a message gets time to go before the
        // next tap. The shop offer is closed instead, which brings the count back to two.
        Play(refusal.message ? Format("expect UI {0}\n wait 5", refusal.message) : "back\n wait 0.3");
        EXPECT_EQ(ToJson(Hero("squire")) + ToJson(Profile()), before);
    }
}

TEST_F(HeroScreen, UpgradesAndResearchReachTheNextBattle) {
    Change("squire", [](GD_Char& hero) { hero.Enhance = 11, hero.Count = 7; });
    SetMoney(1000, 100);
    // Starts and ends in the lobby, so that it can be called again after each round of upgrades.
    const auto attackInBattle = [this] {
        Tap({"Lobby/Battle", "Ready", "Preparation/Start"});
        Play("wait 8\n tap Card1\n wait 1");
        const Ref<CharBase> squire = BattleManager::instance->GetFirstPosUnit();
        // One attack may strike several times, so the strikes are counted in.
        const double attack = squire->currCharStat().Atk * squire->charInfo().AtkCount;
        // Popups may be waiting in the lobby after a battle. The loop closes them, as the next
        // taps begin at the lobby's own buttons.
        Play("tap PauseButton\n wait 0.5\n tap Leave\n wait-for Lobby\n wait 2");
        while (OpenPopups() > 0) Play("back\n wait 0.4");
        return attack;
    };
    const double before = attackInBattle();
    // A base of 110 and 10 for each of the 11 enhancements make 220.
    EXPECT_DOUBLE_EQ(before, 110 + 11 * 10);

    // The order matters: a hero has to be evolved before it can transcend.
    Tap({"Lobby/Heroes", "Cards/squire", "LevelUp", "Buttons/Enhance", "UpgradeTab", "Evolve/Buy", "Transcend1/Buy"});
    Tap({"HeroScreen/Close", "Roster/Close"});
    const double upgraded = attackInBattle();
    // Now 165 for the new form, 4 for the level and 12 * 10 for enhancement, 289 in all. It is a
    // lower bound, which leaves room for what transcending adds.
    EXPECT_GE(upgraded, 165 + 4 + 12 * 10);

    Tap({"Lobby/Laboratory", "battle_heaven_atk/Buy", "Laboratory/Close"});
    // The research adds 2 percent of those 289, which is 5.78, and not of anything that came on
    // top of them.
    EXPECT_NEAR(attackInBattle() - upgraded, (165 + 4 + 12 * 10) * 0.02, 0.01);
}

TEST_F(HeroScreen, UpgradesFromTheStagePreparationShowOnItsCards) {
    SetMoney(1000, 0);
    // The card opened is the squire's, and paging leads to the ranger. The level has to go to the
    // hero shown, and its card in the preparation has to follow.
    Tap({"Lobby/Battle", "Ready", "Preparation/StageDeckCharItem", "HeroScreen/Next", "LevelUp"});
    EXPECT_FALSE(IsShown("Actions/Use"));
    EXPECT_EQ(Hero("ranger").Level, 2);
    Tap({"HeroScreen/Close"});
    Play(Format("expect Preparation {0}\n expect Preparation {1}", HeroPower(Hero("ranger")),
                CharSettingManager::GetTeamPower()));
}

// A computed attack speed that differs from the row's tells the preparation's two ways of writing a card's power apart.
TEST_F(HeroScreen, APreparedCardDividesByItsRowsAttackSpeedOnlyAfterANewForm) {
    // Without this the two ways of writing the power could give the same text, and the comparisons
    // below would tell nothing.
    CommonTable::instance->MaxCharAtkSpeed = 50;
    Change("squire", [](GD_Char& hero) { hero.Enhance = 11, hero.Count = 7; });
    SetMoney(1000, 100);
    // Looks the cards up at every call, so that a card replaced by an upgrade is not read through
    // an old reference.
    const auto cards = [] { return Node::Root().Find("Preparation")->GetAllInChildren<StageDeckCharItem>(); };
    const auto shown = [](const Ref<StageDeckCharItem>& card) { return card->levelLabel->Text(); };
    const auto byRowSpeed = [](const Ref<StageDeckCharItem>& card) {
        return ToText(PowerOf(DetailStats(card->gd_Char()), card->charInfo().AtkSpeed));
    };

    Tap({"Lobby/Battle", "Ready", "Preparation/StageDeckCharItem", "LevelUp"});
    ASSERT_EQ(cards()[0]->gd_Char().objectId, "squire");
    EXPECT_EQ(shown(cards()[0]), ToText(HeroPower(Hero("squire"))));
    EXPECT_NE(shown(cards()[0]), byRowSpeed(cards()[0]));

    Tap({"UpgradeTab", "Evolve/Buy", "HeroScreen/Close"});
    ASSERT_TRUE(Hero("squire").IsEvolve);
    // Evolving one hero rewrites the whole row of cards, not just the squire's.
    for (const Ref<StageDeckCharItem>& card : cards()) {
        SCOPED_TRACE(card->gd_Char().objectId);
        EXPECT_EQ(shown(card), byRowSpeed(card));
    }
}

TEST_F(HeroScreen, ShowsEveryHeroAndEnemyOnEveryTab) {
    CharInfoManager& screen = *CharInfoManager::instance;
    for (const CharInfo& row : CharTable::instance->tableList) {
        if (row.IsCamp || row.CharId == "scarecrow") continue;
        SCOPED_TRACE(row.CharId);
        GD_Char record = Placeholder(row.CharId);
        record.IsEvolve = row.IsEvolve;
        // A row counts as a hero if it is an evolved form or has one, as the witch has in
        // Ev_witch. The rest open as enemies, without the upgrade tab.
        const bool isHero = row.IsEvolve || CharTable::instance->IsExistChar("Ev_" + row.CharId);
        PopupManager::instance->ShowCharInfoManager(
            isHero ? PopupCharInfoType::DummyChar : PopupCharInfoType::EnemyChar, record);
        EXPECT_EQ(IsShown("UpgradeTab"), isHero);
        if (isHero) screen.ShowCharUpgrade();
        screen.ShowCharLevelSkill();
        // Lets a frame run with the last tab open before the screen closes for the next row.
        game->Step();
        screen.OnCloseButtonClick();
    }
}

TEST_F(HeroScreen, ABossHasItsStagesAdditionsAndAnEighthOfItsPower) {
    // An addition of 50 percent makes the boss's health 1.5 times that of its row.
    StageTable::instance->tableList[0].Boss_HpAddBuff = 50;
    const GD_Char boss = Placeholder("E_bossgoblin");
    Open(PopupCharInfoType::BossEnemyChar, boss);
    const CharStat& stat = CharDetail::instance->CharStat_r();
    EXPECT_DOUBLE_EQ(stat.Hp, RowOf(boss).Hp * 1.5);
    Play(Format("expect Facts/Power {0}", PowerOf(stat) / 8));
    EXPECT_FALSE(IsShown("HeroScreen/Next"));
}

TEST_F(HeroScreen, AnOpponentsHeroGainsNothingFromThePlayersResearch) {
    const GD_Char hero = Hero("squire");
    const int plainPower = HeroPower(hero);
    Profile().CampUpgradeCount = 1000;
    // Proves that the research does raise the player's own hero. Otherwise the equal powers below
    // would show nothing.
    ASSERT_GT(HeroPower(hero), plainPower);
    BattleManager::instance->otherPvPUserInfo =
        std::make_shared<PvPUserInfo>(PvPUserInfo{{.platformUserId = "rival", .charList = {hero}}});
    // The buffs are gathered again now that both the research and the opponent are in place.
    GameMaster::instance->UpdateAllyBuffInfoList();

    Open(PopupCharInfoType::PvPEnemyChar, hero);
    game->Expect("HeroScreen", ToText(plainPower));
    Tap({"UpgradeTab"});
    game->Expect("HeroScreen/Evolve", ToText(plainPower));
}

TEST_F(HeroScreen, SeveralNewHeroesAreWelcomedBeforeTheOneAnswer) {
    int answers = 0;
    PopupNewChar::instance->NewGetCharList = {Hero("squire"), Hero("ranger")};
    PopupManager::instance->ShowPopupNewChar(Hero("squire"), [&answers](bool) { ++answers; });
    // Going back from the first hero leads to the second one and not out of the popup.
    Play("wait 0.5\n back\n expect PopupNewChar [Fennel]");
    Tap({"PopupNewChar/Details", "NewHero/Ok"});
    // Closing the details returns to the welcome, which is still open, so the caller has heard
    // nothing yet.
    EXPECT_EQ(answers, 0);
    Tap({"PopupNewChar/Ok"});
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(OpenPopups(), 0u);
}

TEST_F(HeroScreen, AHeroDrawnTwiceFromOneChestIsNewOnce) {
    const GD_Char first = GrantHero("jelly", 3).hero;
    GD_Char second = first;
    second.Count = 5;
    ChestShopManager::instance->NewCharList = {first, second};
    GetChestChars& reveal = *GetChestChars::instance;
    // Names the hero once although the chest holds it twice, so one Ok is enough to get past the
    // welcome.
    reveal.FirstGetCharObjectIdList = {"jelly"};
    ChestShopItem chest;
    chest.ChestShopInfo.ChestShopId = "RareCharChest";
    // Empty until the callback runs, which tells no answer apart from a refusal.
    std::optional<bool> answer;
    PopupManager::instance->ShowGetChestChars(chest, [&answer](bool again) { answer = again; });
    reveal.SetGetChestGold(120);
    game->Wait(0.5);

    Tap({"PopupNewChar/Ok", "ChestReveal/Continue"});
    EXPECT_EQ(OpenPopups(), 1u);
    // The two draws keep their own slots and counts and are not added together.
    Play("expect Drawn/Slot1 x3\n expect Drawn/Slot2 x5");
    Tap({"ChestReveal/Continue", "ChestReveal/Again"});
    EXPECT_FALSE(answer) << "the player cannot pay";
    reveal.IsEnoughMoney = true;
    Tap({"ChestReveal/Again"});
    EXPECT_EQ(answer, true);
}

}  // namespace
}  // namespace velmora::test
