/*
 * Exercises the small shared helpers of the core folder: singletons, assertions, shuffling, the
 * read-only dictionary view, derived names and the asset bundle loaders. Cases that need a running
 * platform use a fixture; the others are plain calls. The Foundation fixture routes the log into a
 * vector, so a case can compare exactly which lines were written. The bundle cases start loader
 * routines on the Scheduler, look at what their callbacks received, and then ask the manager
 * whether the bundle stayed open.
 */
#include <map>

#include "core/list_helper.h"
#include "core/my_asset_bundle_manager.h"
#include "core/my_debug.h"
#include "core/my_strings.h"
#include "core/read_only_dictionary.h"
#include "core/singleton.h"
#include "engine/assets/atlas.h"
#include "engine/base/strings.h"
#include "support/platform_test.h"

namespace velmora {
namespace {

using namespace testing;

class Lighthouse : public Singleton<Lighthouse> {};

class Foundation : public test::PlatformTest {
protected:
    Foundation() {
        Log::SetEnabled(true);
        // The sink writes into this fixture through the captured pointer, so it may not outlive
        // the fixture; the destructor takes it out again.
        Log::SetSink([this](Severity, std::string_view line) { logged.emplace_back(line); });
    }
    // An empty sink replaces the lambda before the vector it writes to is destroyed. Without this
    // a later log line would reach a dead object.
    ~Foundation() override { Log::SetSink({}); }

    std::vector<std::string> logged;
};

TEST_F(Foundation, ASingletonIsMadeOnceAndNeverAgainAfterItsDestruction) {
    const Ref<Lighthouse> service = Lighthouse::Instance();
    EXPECT_EQ(service->GetNode().name, "(singleton) Lighthouse");
    EXPECT_TRUE(Lighthouse::Instance() == service);

    // Destroying the node ends the service for the rest of the run: Instance() then gives an empty
    // reference instead of making a second one. Restart() clears that state.
    service->GetNode().Destroy();
    EXPECT_FALSE(Lighthouse::Instance());
    Restart();
    EXPECT_TRUE(Lighthouse::Instance()) << "a new run starts afresh";
}

TEST_F(Foundation, OfTwoPlacedSingletonsTheFirstIsTakenWithOneComplaint) {
    // The component is placed by hand here, so Instance() has to find an existing one rather than
    // make its own.
    const Ref<Lighthouse> first = Node::Create("first")->Add<Lighthouse>();
    Node::Create("second")->Add<Lighthouse>();
    EXPECT_TRUE(Lighthouse::Instance() == first);
    // The second call shows that the complaint is not repeated, since the log must hold exactly
    // one line at the end.
    EXPECT_TRUE(Lighthouse::Instance() == first);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("never be more than 1 singleton")));
}

TEST_F(Foundation, AFailedAssertionLogsAndGoesOn) {
    MyDebug::Assert(true, "fine");
    MyDebug::Assert(false, "x");
    // Without a message the prefix is logged alone, with its trailing space. The passing assertion
    // above adds no line.
    MyDebug::Assert(false);
    EXPECT_THAT(logged, ElementsAre("assert failed! x", "assert failed! "));
}

TEST_F(Foundation, ShufflingGivesEveryOrderEquallyOften) {
    std::map<std::string, int> counts;
    // Three letters have 6 orders, so 6000 shuffles should give about 1000 of each. The standard
    // deviation is about 29, which puts the bounds of 900 and 1100 some three and a half
    // deviations away. A shuffle that favours certain orders would leave them.
    for (int i = 0; i < 6000; ++i) {
        std::string letters = "abc";
        ListHelper::Shuffle(letters);
        ++counts[letters];
    }
    EXPECT_THAT(counts, AllOf(SizeIs(6), Each(Pair(_, AllOf(Gt(900), Lt(1100))))));
}

TEST(ReadOnlyDictionary, ShowsChangesAndMakesNone) {
    std::map<int, int> map;
    ReadOnlyDictionary view(map);
    // The entry is added after the view was made, and the view must still show it below: it refers
    // to the map and holds no copy.
    map[1] = 2;
    EXPECT_THAT([&] { view.Remove(1); }, ThrowsMessage<Error>(StrEq("This dictionary is read-only")));
    EXPECT_TRUE(view.Contains({1, 2}));
    std::pair<int, int> array[1];
    // One entry copied from index 1 on does not fit an array of length 1, so the copy has to throw
    // rather than write past the end.
    EXPECT_THROW(view.CopyTo(array, 1), Error);
}

TEST(MyStrings, NamesDeriveFromIds) {
    // Both occurrences of "Ev_" go, not just the leading one, while "E_" stays.
    EXPECT_EQ(MyStrings::GetAnimCharId("Ev_E_Ev_skunk"), "E_skunk");
    EXPECT_EQ(MyStrings::GetSkillBulletName("skunk"), "skunk_bullet_skill");
    EXPECT_EQ(MyStrings::GetHitEffName(HitEffType{9}), "hit_wind_ef");
    // Values on either side of the known range, and some within it, fall back to the short effect
    // instead of failing.
    for (int other : {-1, 0, 1, 10}) EXPECT_EQ(MyStrings::GetHitEffName(HitEffType{other}), "hit_short_ef");
}

using Bundles = MyAssetBundleManager;
using AssetBundles = test::PlatformTest;

TEST_F(AssetBundles, ALoaderCallsBackAtOnceAndKeepsTheBundleOpen) {
    const std::string url = Bundles::GetLocalBundleUrl("res_data_0108");
    std::optional<std::string> text;
    // The bundle is asked for in mixed case but looked up below under its lower-case URL, so the
    // loader must lower the name itself. The callback has run by the time Run() returns, while the
    // routine goes on running.
    const RoutineHandle load = Scheduler::Run(
        Bundles::_LoadAssetBundleDB("RES_data_0108", "res_data_0108", 1, [&](auto loaded) { text = loaded; }));
    EXPECT_TRUE(text);
    EXPECT_TRUE(load.IsRunning());
    const auto opened = Bundles::GetAssetBundle(url, 1);

    // The optional tells two outcomes apart: still unset if the callback never ran, set to an
    // empty Template if it ran and found nothing.
    std::optional<Template> absent;
    Scheduler::Run(Bundles::_LoadAssetBundleCharSkeleton("res_data_0108", "nobody", 1, AssetType::Char,
                                                         [&](Template loaded) { absent = loaded; }));
    EXPECT_TRUE(absent && !*absent);
    // The second load reuses the open bundle, as the same pointer shows, but the type recorded for
    // it becomes the one of the latest request.
    EXPECT_EQ(Bundles::GetAssetBundle(url, 1), opened);
    EXPECT_EQ(Bundles::GetAssetBundleType(url, 1), AssetType::Char);

    Scheduler::Run(Bundles::StartUnloadAllAssetBundle());
    EXPECT_EQ(Bundles::GetAssetBundle(url, 1), nullptr);
}

TEST_F(AssetBundles, AMissingBundleIsAnErrorExceptForABackground) {
    // The callback must not run at all for a missing bundle, so calling it is itself a failure.
    // The message shows the bundle name lowered and the asset name as given.
    Scheduler::Run(Bundles::_LoadAssetBundleDB("Nowhere", "Thing", 1, [](auto) { ADD_FAILURE(); }));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Failed to load AssetBundle! assetBundleName: nowhere, assetName: Thing, url: "
                            "AssetBundles/Linux/nowhere"));

    // Bundle and template: a missing bundle, one without the template, the template in another bundle, the bundle
    // without its template, and the shipped set named as the battle names it.
    const std::pair<const char*, const char*> requests[] = {{"nowhere", "nowhere"},
                                                            {"res_data_0108", "res_data_0108"},
                                                            {"res_data_0108", "battlebgtotal1sc"},
                                                            {"BattleBgTotal1SC", "bg1_bg"},
                                                            {"BattleBgTotal1SC", "battlebgtotal1sc"}};
    std::vector<bool> answers, kept;
    for (const auto& [bundle, asset] : requests) {
        // An answer counts as true only if an atlas arrived and it holds the "bg1_bg" sprite; a
        // null atlas gives false. The callback has to run for the failing requests too, or the
        // list would be shorter than five.
        Scheduler::Run(Bundles::_LoadAssetBundleBattleBg(bundle, asset, 1, [&](std::shared_ptr<const Atlas> sprites) {
            answers.push_back(sprites && sprites->Find("bg1_bg"));
        }));
        // Read before the unloading, which would close the bundle in any case. The unloading then
        // lets the next request start with nothing open, so that a bundle kept by one cannot
        // answer for another.
        kept.push_back(Bundles::GetAssetBundle(Bundles::GetLocalBundleUrl(ToLower(bundle)), 1) != nullptr);
        Scheduler::Run(Bundles::StartUnloadAllAssetBundle());
    }
    EXPECT_THAT(answers, ElementsAre(false, false, false, false, true));
    EXPECT_THAT(kept, ElementsAre(false, false, false, false, true));
}

}  // namespace
}  // namespace velmora
