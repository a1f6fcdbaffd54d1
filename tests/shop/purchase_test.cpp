/*
 * Buys gems through the simulated store and breaks the purchase off at its critical points: by
 * killing the game, by failing the save, by removing the product's row or by going offline. A
 * purchase is first noted in store.json, then granted to the profile, and then confirmed, which
 * removes the note. The tests compare that file with the profile's gems across restarts, to show
 * that each payment is granted once and none is lost.
 */
#include "core/popups/popup_manager.h"
#include "engine/ui/widget.h"
#include "shop/my_iap_manager.h"
#include "shop_test.h"
#include "tables/cash_shop_table.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Purchases : public test::ShopTest {
protected:
    static constexpr char kProduct[] = "velmora.gems2";
    static constexpr int kGems = 550;

    void AskForGems() { Play("tap Lobby/Treasury\n wait 0.5\n tap CashShopItem[2]/Buy\n wait 0.5"); }
    // The product id stands in store.json from the store's acceptance until the confirmation. A
    // missing file reads as empty text and so counts as not pending.
    static bool IsPending() { return FileText("store.json").find(kProduct) != std::string::npos; }
    void KillAndStart() {
        game->Kill();
        StartInLobby();
    }
};

TEST_F(Purchases, KillAtAnyFrameAfterTheStoreAcceptedGrantsExactlyOnce) {
    StartInLobby();
    int bought = 0;
    int killsBeforeTheGrant = 0;
    for (int frames = 0; frames < 5; ++frames) {
        SCOPED_TRACE(frames);
        // The last round's restart may have left a message up, which would lie over the lobby that
        // AskForGems taps.
        if (game->IsOnScreen("MsgBox/Ok")) game->Back();
        AskForGems();
        // Pressed directly, because a tap would itself take frames.
        Node::Root().Find("SimulatedStore/Buy")->Get<Widget>()->onTap();
        game->WaitUntil(IsPending, "the store never accepted");
        // Each round lets the game run one frame longer, from 0 to 4, before the kill.
        game->Step(frames);
        // `bought` does not yet include this purchase, so equality means that the gems had not
        // arrived. In the third round that is 2 * 550 = 1100.
        killsBeforeTheGrant += Profile().Cash == bought * kGems;
        ++bought;

        KillAndStart();
        EXPECT_EQ(Profile().Cash, bought * kGems);
        EXPECT_FALSE(IsPending());
    }
    // Some kills must fall before the grant and some after it; otherwise the loop would have tried
    // only one side of it.
    EXPECT_THAT(killsBeforeTheGrant, testing::AllOf(testing::Gt(0), testing::Lt(bought)));
    // One more restart, with nothing pending, must add nothing.
    KillAndStart();
    EXPECT_EQ(Profile().Cash, bought * kGems);
}

TEST_F(Purchases, KillBetweenTheSaveAndTheConfirmationOnlyConfirms) {
    StartInLobby();
    AskForGems();
    Node::Root().Find("SimulatedStore/Buy")->Get<Widget>()->onTap();
    game->WaitUntil(IsPending, "the store never accepted");
    // Keeps the store's file as it was before the confirmation. Putting it back after the kill
    // gives a profile that has the gems beside a store that still reports the purchase.
    const std::string unconfirmed = FileText("store.json");
    game->WaitFor("MsgBox/Ok");
    game->Kill();
    folder.Write("store.json", unconfirmed);

    StartInLobby();
    EXPECT_EQ(Profile().Cash, kGems);
    EXPECT_FALSE(IsPending());
    // No message, because this start only confirmed and granted nothing new.
    EXPECT_FALSE(game->IsOnScreen("MsgBox/Ok"));
}

TEST_F(Purchases, FailedSaveLeavesThePurchasePendingAndItIsStillGrantedOnce) {
    StartInLobby();
    for (const bool isSavedLater : {false, true}) {
        SCOPED_TRACE(isSavedLater);
        const int before = Profile().Cash;
        AskForGems();
        // From here the profile cannot be saved, so the purchase must stay unconfirmed even though
        // the buy went through.
        Services().settings.Set("failures.preferences", "true");
        Play("tap SimulatedStore/Buy\n wait 0.5");
        EXPECT_TRUE(IsPending());
        // In the first round the game dies with saving still broken. In the second, saving works
        // again before the kill, so the gems may already be stored. Both must end 550 higher, not
        // 0 or 1100.
        if (isSavedLater) {
            Services().settings.Set("failures.preferences", "false");
            Play("back\n back");
        }

        KillAndStart();
        EXPECT_EQ(Profile().Cash, before + kGems);
        EXPECT_FALSE(IsPending());
        if (game->IsOnScreen("MsgBox/Ok")) game->Back();
    }
}

TEST_F(Purchases, ProductWithoutARowGrantsNothingAndLeavesTheShopUsable) {
    StartInLobby();
    AskForGems();
    // Index 1 is the row behind CashShopItem[2], as the queries count from 1. It changes after the
    // request and before the buy, so the paid product no longer matches a row.
    CashShopTable::instance->cashShopList[1].GoogleStoreId = "withdrawn";
    Play("tap SimulatedStore/Buy\n wait 1\n expect MsgBox/Text The purchase was not completed.\n tap MsgBox/Ok");
    EXPECT_EQ(Profile().Cash, 0);
    // What was not granted is not confirmed either, so the payment is kept.
    EXPECT_TRUE(IsPending());
    EXPECT_FALSE(PopupManager::instance->IsLoading());

    // An id that the spending report does not know is no obstacle.
    Play("tap CashShopItem[1]/Buy\n wait 0.5");
    CashShopTable::instance->cashShopList[0].CashShopId = "Unheard";
    Play("tap SimulatedStore/Buy\n wait 0.5");
    EXPECT_EQ(Profile().Cash, 100);
}

TEST_F(Purchases, RefusedRequestsAreAnsweredAtOnceAndDisturbNothing) {
    StartInLobby();
    MyIAPManager& store = *MyIAPManager::instance;
    std::vector<std::string> answers;
    const auto note = [&answers](std::string who) {
        return [&answers, who](bool isBought) { answers.push_back(who + (isBought ? " yes" : " no")); };
    };
    store.PurchaseProduct("unlisted", note("unlisted"));
    EXPECT_FALSE(store.IsPurchaseInProgress());
    store.PurchaseProduct(kProduct, note("first"));
    store.PurchaseProduct("velmora.gems1", note("second"));
    Play("wait 0.5\n tap SimulatedStore/Buy\n wait 0.5");
    // The answers come in the order of decision: the second request is refused while the first
    // still waits for its buy button, so its "no" precedes the first one's "yes".
    EXPECT_THAT(answers, ElementsAre("unlisted no", "second no", "first yes"));
    EXPECT_EQ(store.GetLocalizedPriceString("unlisted"), "BUY");
}

TEST_F(Purchases, StoreThatWasOfflineStartsWhenAShopOpens) {
    options.session.platform.settings.push_back("network.reachable=false");
    StartInLobby();
    Play("tap Lobby/Treasury\n wait 0.5\n expect CashShopItem[2]/Price BUY\n tap CashShopItem[2]/Buy\n wait 0.5");
    EXPECT_TRUE(game->IsOnScreen("MsgBox/Ok"));
    EXPECT_FALSE(PopupManager::instance->IsLoading());

    // A second set-up while offline must not list the products twice; the size check at the end
    // would show it.
    MyIAPManager::instance->InitProducts(ShopProducts());
    Services().settings.Set("network.reachable", "true");
    // Opening the shop again is what starts the store: the price turns from the fallback BUY into
    // $4.99 with no restart.
    Play("back\n back\n tap Lobby/Treasury\n wait 0.5\n expect CashShopItem[2]/Price $4.99");
    EXPECT_EQ(MyIAPManager::instance->GetProductList().size(), ShopProducts().size());
}

}  // namespace
}  // namespace velmora
