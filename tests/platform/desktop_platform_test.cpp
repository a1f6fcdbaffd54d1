/*
 * Starts the desktop platform under varied options, settings files and folders, then asks its
 * services what came of it. The fixture keeps its options and folder across a Restart, so what a
 * test changes first shapes the next start. A start that must fail is expected to throw out of
 * Restart with a telling message.
 */
#include <cstdlib>

#include "support/platform_test.h"

namespace velmora::platform {
namespace {

using testing::HasSubstr;

class Desktop : public test::PlatformTest {
protected:
    void ExpectRefusal(const std::string& message) {
        EXPECT_THAT([this] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
};

TEST_F(Desktop, SettingsComeFromTheDefaultsThenTheUsersFileThenTheOptions) {
    setenv("XDG_CONFIG_HOME", folder.Path("config").c_str(), 1);
    folder.Write("config/velmora/settings.toml", "[device]\ncountry = 'KR'\n[network]\nreachable = false\n");
    options.simulation.reset();
    options.settings = {"device.country=DE", "server.url=games.example/"};
    Restart();
    EXPECT_EQ(Services().device.NetworkCountry(), "DE");
    EXPECT_FALSE(Services().device.IsNetworkReachable());
    EXPECT_EQ(Services().http.GameServerUrl(), "https://games.example");

    // Each mistake sits on the second line, hence the ":2: " in the message: an unquoted string,
    // an unknown key, a number for a boolean.
    for (const char* mistake :
         {"[device]\ncountry = KR\n", "[device]\ncuntry = 'KR'\n", "[network]\nreachable = 1\n"}) {
        folder.Write("config/velmora/settings.toml", mistake);
        ExpectRefusal("velmora/settings.toml:2: ");
    }
    // The environment belongs to the whole process, so the variable would outlast this test.
    unsetenv("XDG_CONFIG_HOME");
}

TEST_F(Desktop, RefusesAFolderThatIsInUseOrUnwritable) {
    EXPECT_THAT([this] { DesktopPlatform second(options); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    // A plain file cannot hold a folder, which stops even root, whom permission bits would not.
    options.dataFolder = folder.Write("file", "") + "/below";
    ExpectRefusal("file/below: the data folder cannot be written");
}

TEST_F(Desktop, DeviceIdIsMadeOnceAndLanguageFollowsTheLocale) {
    const std::string id = Services().device.UniqueId();
    // With another seed, an equal id must have been stored, not drawn again.
    options.simulation->seed = 99;
    Restart();
    EXPECT_EQ(Services().device.UniqueId(), id);

    for (const auto& [locale, language] :
         {std::pair{"ko_KR.UTF-8", "ko"}, {"C.UTF-8", "en"}, {"zh_CN", "zh-Hans"}, {"zh_TW.UTF-8", "zh-Hant"}}) {
        Services().settings.Set("device.language", locale);
        EXPECT_EQ(Services().device.SystemLanguage(), language);
    }
}

TEST_F(Desktop, FileNamesCannotLeaveTheDataFolder) {
    // Two dots are refused only as a whole path part, not inside a name.
    EXPECT_TRUE(Services().files.Write("cache/a..b", "x"));
    for (const char* name : {"../x", "/etc/x", "cache/../../x", ""}) {
        EXPECT_THROW(Services().files.Write(name, "x"), std::invalid_argument) << name;
    }
}

TEST_F(Desktop, SimulatedClockLosesNoTickOverASecond) {
    const DateTime start = Services().clock.LocalNow();
    const int64_t uptime = Services().clock.MillisecondsSinceBoot();
    // A sixtieth of a second is no whole number of milliseconds: steps cut to 16 would add up to
    // 960.
    Step(60);
    EXPECT_EQ(Services().clock.LocalNow(), start.AddSeconds(1));
    EXPECT_EQ(Services().clock.MillisecondsSinceBoot(), uptime + 1000);
}

TEST_F(Desktop, AppLinkWaitsForItsHandlerAndFilesAreNeverOpened) {
    // The link arrives before any handler and must be kept. Splitting comes before decoding, so
    // %26 stays inside the value.
    desktop->ReceiveAppLink("velmora://coupon?x&q=A%26B+C#top");
    Step(3);
    std::vector<std::string> codes;
    Services().links.SetAppLinkHandler([&](const AppLink& link) { codes.push_back(link.query.at("q")); });
    Step(3);
    EXPECT_THAT(codes, testing::ElementsAre("A&B C"));

    Services().links.Open("file:///bin/sh");
    EXPECT_FALSE(Services().files.Exists("links.jsonl"));
    Services().links.Open("mailto:a@b.example");
    EXPECT_THAT(*Services().files.Read("links.jsonl"), HasSubstr(R"("open":"mailto:a@b.example")"));
}

}  // namespace
}  // namespace velmora::platform
