// Videos, analytics and links, on the platform's stand-ins and without screens.
#include "engine/base/strings.h"
#include "online/my_tarvonel_utils.h"
#include "player/pp_manager.h"
#include "shop/my_ads_manager.h"
#include "shop/my_analytics.h"
#include "support/platform_test.h"
#include "tables/rows/pvp_info.h"
#include "tables/rows/stage_info.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Drives the service classes directly and reads what they leave behind: the answers of their
// callbacks, and one line per event or link in the files of the data folder.
class ShopServices : public test::PlatformTest {
protected:
    // A missing file gives no lines. Trimming first keeps the final newline from adding an empty
    // last line.
    static std::vector<std::string> Lines(std::string_view file) {
        const auto text = Services().files.Read(file);
        return text ? Split(Trim(*text), '\n') : std::vector<std::string>();
    }

    // Installs a presenter that ends the video at once, watched or not, and returns the answers in
    // the order they came within the wait.
    std::vector<AdWatchResult> ShowVideo(bool isWatched) {
        std::vector<AdWatchResult> results;
        Services().ads.SetPresenter([isWatched](auto, auto finish) { finish(isWatched); });
        MyAdsManager::Instance()->ShowRewardedVideo([&results](AdWatchResult result) { results.push_back(result); });
        Wait(0.2);
        return results;
    }
};

TEST_F(ShopServices, VideosAnswerTheirWatcherAndAreReloaded) {
    using enum AdWatchResult;
    // Loading fails from the very first Init, so there is no video and the watcher is told Fail.
    Services().settings.Set("failures.ads", "true");
    MyAdsManager::Instance()->Init();
    Wait(1);
    EXPECT_THAT(ShowVideo(true), ElementsAre(Fail));

    Services().settings.Set("failures.ads", "false");
    // Init is not called again: the manager must try to load once more by itself within this wait.
    Wait(3);
    EXPECT_TRUE(MyAdsManager::Instance()->IsInterstitialLoaded());
    // A video watched to its end answers twice, first the success and then the closing; one broken
    // off answers only Closed.
    EXPECT_THAT(ShowVideo(true), ElementsAre(Success, Closed));
    EXPECT_THAT(ShowVideo(false), ElementsAre(Closed));

    std::vector<AdWatchResult> interstitial;
    MyAdsManager::Instance()->ShowInterstitialAds([&](AdWatchResult result) { interstitial.push_back(result); });
    Wait(0.2);
    EXPECT_THAT(interstitial, ElementsAre(Success));

    EXPECT_TRUE(MyAdsManager::Instance()->IsRewardVideoAdLoaded());
    // The video is loaded, as just checked, yet being offline is enough to refuse it.
    Services().settings.Set("network.reachable", "false");
    EXPECT_THAT(ShowVideo(true), ElementsAre(Fail));
}

TEST_F(ShopServices, AnalyticsSendOnlyResultsAndOnlyWhileReadyAndOnline) {
    MyAnalytics& analytics = *MyAnalytics::Instance();
    StageInfo stage;
    stage.DifficultyType = DifficultyType::Hard;
    stage.Chapter = 3;
    stage.ChapterStageNum = 12;

    analytics.Init();
    // Dropped, because it comes straight after Init, before analytics is ready. It differs from
    // the later call in its result, so the expected "fail" shows which of the two was sent.
    analytics.StageClear(stage, true);
    Step(2);
    analytics.StageClear(stage, false);
    // Of the calls from here on, only the Master match is sent: a match without a channel, the
    // spending and the offline launch leave no line.
    analytics.PvPClear(PvPChannelId::None, true);
    analytics.PvPClear(PvPChannelId::Master, true);
    analytics.SpendVirtualCurrency("Gold1", ItemType::Cash, 20);
    Step(5);
    Services().settings.Set("network.reachable", "false");
    analytics.LaunchWithLocalNotification("local_noti_day_1");
    Step(5);

    // The stage's name is put together from the difficulty, chapter and stage number: Hard, 3 and
    // 12 give "Hard 3-12".
    EXPECT_THAT(Lines("analytics.jsonl"), ElementsAre(HasSubstr(R"("stage_num":"Hard 3-12","clear_result":"fail")"),
                                                      HasSubstr(R"("pvp_channel":"Master","win_result":"win")")));
}

TEST_F(ShopServices, LinksLeadToTheGamesOwnPageAndRefundsOnlyInKorean) {
    MyTarvonelUtils::OpenReviewPage();
    // Opens nothing, since the language is not Korean yet; the same call after the switch to KO
    // gives the only refund link.
    MyTarvonelUtils::OpenShopRefundPolicyPage();
    PPManager::SetOptionLanguage("KO");
    MyTarvonelUtils::OpenShopRefundPolicyPage();
    PPManager::SetOptionLanguage("EN");
    MyTarvonelUtils::OpenShareSheet();
    Step(2);
    const auto ownPage = HasSubstr("/store/apps/details?id=example.tarvonel.velmora");
    // Three lines for four calls, and the share sheet leads to the same page as the review.
    EXPECT_THAT(Lines("links.jsonl"), ElementsAre(ownPage, HasSubstr("/refund/"), ownPage));
}

}  // namespace
}  // namespace velmora
