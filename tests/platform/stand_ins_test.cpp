#include <unistd.h>

#include "support/platform_test.h"

namespace velmora::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StandIns : public test::PlatformTest {
protected:
    void SignIn() {
        Services().account.SignIn({});
        Step();
    }

    // The repeated gems_2 must yield one product, as the price check shows. Tests call this again
    // after a Restart, which is when unconfirmed purchases are reported anew.
    void OpenStore() {
        Services().store.Initialize(
            {"gems_2", "rare_package", "gems_2"},
            {.purchased = [this](const Purchase& purchase) { reported.push_back(purchase.transactionId); },
             .purchaseFailed = [this](const std::string&, PurchaseFailure reason) { failures.push_back(reason); }});
        Step();
    }

    // Four steps leave room for an unwanted second answer to show up as well as the first.
    void Buy(const std::string& id, Store::Presenter presenter) {
        Services().store.SetPresenter(std::move(presenter));
        Services().store.BeginPurchase(id);
        Step(4);
    }

    // Only the first decision may count, so a double tap must not buy twice.
    static void TapBuyTwice(const Product&, const std::function<void(bool)>& decide) {
        decide(true);
        decide(true);
    }

    std::vector<std::string> reported;
    std::vector<PurchaseFailure> failures;
};

TEST_F(StandIns, PurchaseIsReportedAtEveryStartUntilConfirmed) {
    OpenStore();
    EXPECT_THAT(Services().store.Products(), ElementsAre(testing::Field(&Product::priceText, "$4.99"),
                                                         testing::Field(&Product::priceText, "$9.99")));
    Buy("gems_2", TapBuyTwice);
    ASSERT_EQ(reported.size(), 1U);
    const std::string first = reported[0];

    Restart();
    OpenStore();
    // The list belongs to the fixture and outlives the restart: one report from the purchase and
    // one from the second start.
    EXPECT_THAT(reported, ElementsAre(first, first));
    Services().store.ConfirmPurchase(first);

    Restart();
    OpenStore();
    Buy("gems_2", TapBuyTwice);
    // The third start adds no report of the confirmed purchase, and the new one needs an id of its
    // own although the store has been started afresh.
    EXPECT_THAT(reported, ElementsAre(first, first, testing::Ne(first)));
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(StandIns, EveryFailedPurchaseIsAnsweredOnceAndLeavesNothingPending) {
    OpenStore();
    Buy("unknown", TapBuyTwice);
    Buy("gems_2", {});
    Buy("gems_2", [](const Product&, const auto& decide) { decide(false); });
    // A presenter that returns without ever deciding counts as a cancel, which gives the second
    // UserCancelled below.
    Buy("gems_2", [](const Product&, const auto&) {});
    Services().settings.Set("failures.purchase", "true");
    Buy("gems_2", TapBuyTwice);

    using enum PurchaseFailure;
    EXPECT_THAT(failures,
                ElementsAre(ProductUnavailable, PurchasingUnavailable, UserCancelled, UserCancelled, PaymentDeclined));
    // A failed purchase wrongly kept as pending would be reported by this start.
    Restart();
    OpenStore();
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(StandIns, VideoRewardsOnlyWhenLoadedAndWatched) {
    const auto show = [this](bool watched) {
        std::string events;
        Ads& ads = Services().ads;
        ads.SetPresenter([watched](AdKind, const auto& finish) { finish(watched); });
        ads.Load(AdKind::RewardedVideo, "unit", {});
        Step();
        ads.Show(AdKind::RewardedVideo,
                 {.rewarded = [&] { events += "rewarded "; }, .closed = [&] { events += "closed"; }});
        // Showing uses up the loaded video at once, before any step, so each round has to load
        // again.
        EXPECT_FALSE(ads.IsLoaded(AdKind::RewardedVideo));
        // The callbacks write to a local of this lambda, so they have to run before it returns.
        Step(5);
        return events;
    };
    EXPECT_EQ(show(true), "rewarded closed");
    EXPECT_EQ(show(false), "closed");
    Services().settings.Set("failures.ads", "true");
    EXPECT_EQ(show(true), "closed");
}

TEST_F(StandIns, CloudSaveNeedsTheAccountAndOutlivesThePreferences) {
    std::vector<bool> written;
    std::vector<std::optional<std::string>> read;
    const auto write = [&](const char* bytes) {
        Services().cloudSave.Write("../Game", bytes, [&](bool success) { written.push_back(success); });
    };
    const auto load = [&] { Services().cloudSave.Read("../Game", [&](const auto& bytes) { read.push_back(bytes); }); };

    // Signed out, the write fails and the read gives nullopt. Signed in with nothing saved yet,
    // the read gives an empty string instead, so the two cases can be told apart.
    write("signed out");
    load();
    SignIn();
    load();
    write("kept");
    Services().settings.Set("failures.cloud_save", "true");
    write("failed");
    // Only the signed-out write has been answered so far, during the step inside SignIn. The later
    // two wait for the next step.
    EXPECT_EQ(written.size(), 1U) << "answered inside the call";
    Step();

    Stop();
    // Deleting the preferences also forgets the sign-in, yet "kept" must come back. It also shows
    // that the failed write did not replace it.
    unlink(folder.Path("prefs.db").c_str());
    Restart();
    EXPECT_FALSE(Services().account.IsSignedIn());
    SignIn();
    load();
    Step();
    EXPECT_THAT(written, ElementsAre(false, true, false));
    EXPECT_THAT(read, ElementsAre(std::nullopt, "", "kept"));
}

TEST_F(StandIns, LeaderboardKeepsTheBestScoreAndRecoversFromADamagedFile) {
    // The JSON breaks off, so it cannot be parsed. It must be moved aside and the new scores still
    // be taken.
    folder.Write("account/leaderboards.json", "{\"pvp\": 9");
    SignIn();
    // The best score is neither the first nor the last, so keeping either of those would fail.
    for (const int score : {5, 8, 3}) Services().leaderboards.ReportScore("pvp", score, {});
    int64_t best = 0;
    Services().leaderboards.LoadTopScores("pvp", 25, [&](const auto& board) { best = board->entries.at(0).score; });
    Step();
    EXPECT_EQ(best, 8);
    EXPECT_TRUE(Services().files.Exists("account/leaderboards.json.damaged"));
}

TEST_F(StandIns, AGuestSeesOneBoardWithTheHoldersScoreButNotAllBoards) {
    SignIn();
    // The score is reported while signed in, so after signing out it belongs to the account holder
    // and not to the guest looking at it.
    Services().leaderboards.ReportScore("pvp", 40, {});
    Services().account.SignOut();
    std::vector<Leaderboard> shown;
    Services().leaderboards.SetPresenter([&](const auto& boards) { shown = boards; });
    Services().leaderboards.ShowAll();
    Step();
    EXPECT_THAT(shown, IsEmpty());
    Services().leaderboards.Show("pvp");
    Step();
    ASSERT_EQ(shown.size(), 1U);
    ASSERT_EQ(shown[0].entries.size(), 1U);
    EXPECT_EQ(shown[0].entries[0].score, 40);
    // The entry carries the holder's name although the guest's own PlayerName is empty.
    EXPECT_FALSE(shown[0].entries[0].playerName.empty());
    EXPECT_EQ(Services().account.PlayerName(), "");
}

TEST_F(StandIns, AnswerThatThrowsDoesNotCostTheNextOne) {
    bool answered = false;
    // Both answers fall due in the same step, and the exception from the first must be recorded as
    // an error without ending the round.
    Services().analytics.CheckDependencies([](bool) { throw Error("broken"); });
    Services().analytics.CheckDependencies([&](bool available) { answered = available; });
    Step();
    EXPECT_TRUE(answered);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

}  // namespace
}  // namespace velmora::platform
