/*
 * Opens the shop windows in the running game and compares what they show with the tables and the
 * profile. Several tests rewrite a table row first, because rows are filled from the table when a
 * window opens, and then tap through the window by script. Queries such as ChestShopItem[1] count
 * from 1, while the lists in code count from 0.
 */
#include "app/session.h"
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"
#include "player/my_device_time.h"
#include "playtest/node_query.h"
#include "shop/chest_shop_manager.h"
#include "shop/money_shops.h"
#include "shop/shop_goods.h"
#include "shop/shop_window.h"
#include "shop_test.h"
#include "tables/chest_shop_table.h"
#include "tables/daily_shop_table.h"
#include "tables/package_shop_table.h"

namespace velmora {
namespace {

using namespace testing;
using ShopWindows = test::ShopTest;

TEST_F(ShopWindows, OpeningAnOpenWindowReplacesItsRows) {
    StartInLobby();
    // Reads both lists each time, so a row left behind under the other tab shows as well.
    const auto rowCounts = [] {
        return std::pair(CashShopManager::instance->list->RowNodes().size(),
                         GoldShopManager::instance->list->RowNodes().size());
    };
    // The cash shop is opened twice running: rows that were added instead of replaced would make
    // 12.
    const std::pair<ShopTabType, std::pair<size_t, size_t>> cases[] = {
        {ShopTabType::CashShop, {6, 0}},
        {ShopTabType::CashShop, {6, 0}},
        {ShopTabType::GoldShop, {0, 6}},
        {ShopTabType::ChestShop, {0, 0}},
    };
    for (const auto& [tab, counts] : cases) {
        PopupManager::instance->ShowShopManager_Money(tab);
        EXPECT_EQ(rowCounts(), counts);
    }
    // One step back reaches the root, so the four openings were one window and not a stack.
    game->Back();
    EXPECT_TRUE(PopupManager::instance->IsRootPopup());
}

// The daily shop's hint lies beside the tabs, in front of whichever refresh button shows, in every language.
TEST_F(ShopWindows, DailyShopHintLeavesTheTabsAndTheRefreshButtonsClear) {
    StartInLobby();
    Play("tap Lobby/Shop\n wait 0.5");
    Label& hint = *Node::Root().Find("PackageShop/Hint")->Get<Label>();
    const auto rectOf = [](std::string_view path) { return inspect::ScreenRect(*Node::Root().Find(path)).value(); };
    // The ordinary refresh button is measured first. Then the clock is moved on until the free one
    // shows, which the script confirms before anything is measured.
    for (const bool isFree : {false, true}) {
        if (isFree) Play("clock 14400\n wait 3\n expect FreeRefresh " + Tr("UIShop/SHOP_DAILY_BTN_FreeRefresh"));
        const Rect tab = rectOf("PackageTab"), refresh = rectOf("PackageShop/Refresh");
        for (const auto& [code, text] : InEveryLanguage("UIShop.SHOP_PACKAGE_LBL_DailyShopDesc")) {
            // Language and text are set on the label itself, so every translation is measured in
            // place without reopening the window.
            hint.SetLanguage(code);
            hint.SetText(text);
            const Rect shown = rectOf("PackageShop/Hint");
            EXPECT_GT(shown.min.x, tab.max.x) << code;
            EXPECT_LT(shown.max.x, refresh.min.x) << code << (isFree ? " beside the free refresh" : "");
            // A long text may be shrunk to fit, but not below 0.7, or it would pass the two checks
            // above by becoming tiny.
            EXPECT_GE(hint.Shrink(), 0.7f) << code;
        }
    }
}

TEST_F(ShopWindows, PooledRowOfAHeroShowsGoldOrGemsAlone) {
    StartInLobby();
    // The first visit fills the row with a hero. After the list is replaced, the same row must
    // show gold, and nothing of the hero may remain.
    Play("tap Lobby/Shop\n wait 0.5\n expect DailyShopItem[1]/Name Fuse\n back");
    // A free offer of 500 gold that can be taken twice.
    DailyShopTable::instance->dailyShopList = {{{.LimitedCount = 2}, "coins", RewardType::Gold, "500", 0, 1}};
    const int gold = Profile().Gold;

    Play("tap Lobby/Shop\n wait 0.5\n expect DailyShopItem/Name Gold\n expect DailyShopItem/Copies x500");
    EXPECT_FALSE(game->IsOnScreen("DailyShopItem/CharMiniItem"));
    // After the first take one is left, so the red dot stays; the second uses up the limit; the
    // third tap must do nothing. Hence 2 * 500 = 1000 gold.
    for (const bool isStillFree : {true, false, false}) {
        game->Tap("DailyShopItem/Buy");
        EXPECT_EQ(game->IsOnScreen("DailyTab/RedDot"), isStillFree);
    }
    EXPECT_EQ(Profile().Gold, gold + 1000);
}

TEST_F(ShopWindows, GemsBoughtOverAShopLightItsButtons) {
    StartInLobby();
    // The chest is too dear for the gems at hand, so agreeing to the message opens the gem shop on
    // top of the chest window.
    Play("tap Lobby/Chests\n wait 0.5\n tap ChestShopItem[1]/Buy\n wait 0.5\n tap MsgBox/Yes\n wait 0.5");
    // The same image is held throughout, so the second check proves that the open window updated
    // itself and was not built anew.
    const Ref<Image> button = Node::Root().Find("ChestShop/Buy")->Get<Image>();
    EXPECT_EQ(button->SpriteName(), "btn_04_d");
    Play("tap CashShopItem[1]/Buy\n wait 0.5\n tap SimulatedStore/Buy\n wait 0.5\n back\n back");
    EXPECT_EQ(button->SpriteName(), "btn_05_n");
}

// The card and the contents show every ticket that an opening draws, in any slot, and the price in what it takes.
TEST_F(ShopWindows, AChestShowsEachTicketItDrawsAndThePriceInItsCurrency) {
    StartInLobby();
    // A reference into the table, changed before the window opens, so that both the card and the
    // contents are built from it.
    ChestShopInfo& chest = ChestShopTable::instance->chestShopList.at(0);
    chest.PurchaseType = PurchaseType::Gold;
    chest.Use = 30;
    // The empty slot lies in the middle and one ticket occurs twice, so a window that stops at the
    // first gap or goes by the kind of ticket would show the wrong ones.
    chest.RewardList = {{RewardType::CharGradeFixTicket1, 4},
                        {RewardType::None, 0},
                        {RewardType::CharGradeFixTicket2, 3},
                        {RewardType::CharGradeFixTicket3, 1},
                        {RewardType::CharGradeFixTicket1, 5}};
    // With no held chests the opening has to take its price, here in gold.
    Profile().HaveChestCnt = {};
    Profile().Gold = 1000;
    const int gems = GameData::instance->GetTotalCash();
    // One entry per slot, in slot order, telling whether that ticket is switched on; .at(0) throws
    // when the query finds no row.
    const auto shownTickets = [](const std::string& row) {
        std::vector<bool> shown;
        for (const Ref<Node>& ticket : playtest::FindNodes(row + "/Tickets").at(0)->Children()) {
            shown.push_back(ticket->ActiveSelf());
        }
        return shown;
    };
    const auto spriteOf = [](const std::string& query) {
        return playtest::FindNodes(query).at(0)->Get<Image>()->SpriteName();
    };

    Play("tap Lobby/Chests\n wait 0.5");
    EXPECT_EQ(shownTickets("ChestShopItem[1]"), std::vector<bool>({true, false, true, true, true}));
    EXPECT_EQ(spriteOf("ChestShopItem[1]/Buy"), "btn_05_n");
    EXPECT_EQ(spriteOf("ChestShopItem[1]/Buy/Currency"), "ico_gold_n");
    Play("tap ChestShopItem[1]/Info\n wait 0.5");
    EXPECT_EQ(shownTickets("ChestBoxDescItem[1]"), std::vector<bool>({true, false, true, true, true}));
    Play("expect ChestBoxDescItem[1]/Gold " + std::to_string(ScaledGold(chest.MinRewardGold)) + "~" +
         std::to_string(ScaledGold(chest.MaxRewardGold)) + "\n back");

    game->Tap("ChestShopItem[1]/Buy");
    // All copies of the four filled slots: 4 + 3 + 1 + 5.
    EXPECT_EQ(ChestShopManager::instance->TotalGetCharCnt, 13);
    EXPECT_EQ(GameData::instance->GetTotalCash(), gems);
    // The price of 30 leaves at once and the chest's own gold comes in, so only a range can be
    // expected.
    EXPECT_THAT(Profile().Gold, AllOf(Ge(1000 - 30 + ScaledGold(chest.MinRewardGold)),
                                      Le(1000 - 30 + ScaledGold(chest.MaxRewardGold))));
}

// Two slots of gems or of gold share their tile, which tells what the grant adds of both.
TEST_F(ShopWindows, APackageTellsTheSumOfItsGemsAndOfItsGold) {
    StartInLobby();
    PackageShopInfo& package = PackageShopTable::instance->packageShopList.at(0);
    package.RewardList = {{RewardType::Cash, 100},
                          {RewardType::Gold, 10},
                          {RewardType::Cash, 50},
                          {RewardType::NormalCharChest, 1},
                          {RewardType::Gold, 5}};
    // Gems are 100 + 50 = 150. Gold is added up before scaling, 10 + 5 = 15. With the chest, five
    // slots make three tiles, so a fourth must not show.
    Play(
        "tap Lobby/Shop\n wait 0.5\n tap PackageTab\n wait 0.5\n expect PackageShopItem_P[1]/Content1 150\n expect "
        "PackageShopItem_P[1]/Content2 " +
        std::to_string(ScaledGold(15)) + "\n expect PackageShopItem_P[1]/Content3 x1");
    EXPECT_FALSE(game->IsOnScreen("PackageShopItem_P[1]/Content4"));
}

TEST_F(ShopWindows, LinkOpensOneCouponPopupAtATime) {
    StartInLobby();
    const auto follow = [this](const std::string& query) {
        game->Running().Platform().ReceiveAppLink("velmora://coupon?" + query);
        game->Wait(0.5);
    };
    // Neither an empty code nor a link without one opens a popup.
    follow("q=");
    follow("other=1");
    EXPECT_TRUE(PopupManager::instance->IsRootPopup());
    follow("q=FIRST");
    // Arrives while the popup is open and is discarded, not queued: after the popup is closed, the
    // next one shows THIRD.
    follow("q=DROPPED");
    Play("expect Coupon/Code FIRST\n back");
    follow("q=THIRD");
    Play("expect Coupon/Code THIRD");
}

TEST_F(ShopWindows, OldWindowsVideoOfferPaysOnceInTwoMinutes) {
    StartInLobby();
    // 115 of the 120 seconds have passed, so the first tap comes about five seconds too early and
    // must not start a video.
    Profile().AdShopTime = MyDeviceTime::DateTimeNow().AddSeconds(-115).ToString();
    Profile().FreeCash = 0;
    PopupManager::instance->ShowShopManager(ShopTabType::PackageShop);
    Play("wait 0.5\n tap AdShopItem/Watch\n wait 0.5");
    EXPECT_FALSE(game->IsOnScreen("SimulatedVideo/Skip"));

    // The second of these taps falls into the new wait, so two taps pay 10 gems once.
    Play("wait 5\n expect AdShopItem/Watch Free\n tap AdShopItem/Watch\n wait 3.5\n tap AdShopItem/Watch\n wait 3.5");
    EXPECT_EQ(Profile().FreeCash, 10);

    Services().settings.Set("network.reachable", "false");
    // The clock makes the offer due again, but there is no network: the tap starts the countdown
    // at 02 : 00 and brings a message instead of a video.
    Play("clock 120\n wait 1\n tap AdShopItem/Watch\n expect AdShopItem/Watch 02 : 00\n wait 0.5\n tap MsgBox/Ok");
    Play("tap OldShop/GoldTab\n wait-for OldShop/GoldShopItem 1\n back");
    EXPECT_TRUE(PopupManager::instance->IsRootPopup());
}

}  // namespace
}  // namespace velmora
