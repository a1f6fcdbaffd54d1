/*
 * Checks the typed getters and setters over the device's preference store, and the clock whose
 * anchor is kept in it. Tests write raw values under a key and read them through PPManager, or the
 * other way round. A getter may itself write its default, and Restart drops what was not saved, so
 * the same key can differ before and after it.
 */
#include "player/pp_manager.h"

#include "engine/text/localization.h"
#include "online/pvp_user_info.h"
#include "player/battle_stas_info.h"
#include "player/my_device_time.h"
#include "support/platform_test.h"

namespace velmora {
namespace {

class Preferences : public test::PlatformTest {
protected:
    static platform::PreferenceStore& Store() { return Services().preferences; }
    static DateTime Now() { return MyDeviceTime::DateTimeNow(); }
};

TEST_F(Preferences, GettersStoreTheirDefaultsAndMostSaveThem) {
    EXPECT_FALSE(PPManager::GetUserCameraFollow());
    EXPECT_EQ(PPManager::GetUserSpeed(), 1.3f);
    EXPECT_EQ(PPManager::GetUserAddCashTime(), DateTime(2026, 2, 28, 9));
    EXPECT_EQ(PPManager::GetUserLastGetAdCashRewardTime(), DateTime());
    // The default is a list with one empty text, not an empty list.
    EXPECT_THAT(PPManager::GetPlatformAchieve(), testing::ElementsAre(""));
    EXPECT_TRUE(PPManager::GetStageBattleStas().empty());
    EXPECT_EQ(PPManager::GetOptionBgmVolumn(), 3);

    Restart();
    // The key holds 1 while the getter says false, so the stored number is not a plain bool.
    EXPECT_EQ(Store().GetInt("User_CameraFollow"), 1);
    EXPECT_EQ(Store().GetString("User_AddCashTime"), "2/28/2026 9:00:00 AM");
    // This time is stored year first, unlike the one above.
    EXPECT_EQ(Store().GetString("User_LastGetAdCashRewardTime"), "0001-01-01 00:00:00");
    EXPECT_FALSE(Store().HasKey("StageBattleStas"));
    EXPECT_FALSE(Store().HasKey("Option_BGM_Volumn"));
}

TEST_F(Preferences, WhatDoesNotParseCountsAsMissing) {
    for (const char* key : {"User_DayTimeByMission", "User_DayTimeByShop", "USER_SKILL_HEAL", "UserCotAdCashRewardList",
                            "StageBattleStas", "PvP_OtherUser3", "Option_Language", "ElapsedRealtime"}) {
        // The same broken text goes under list, date, number and language keys, and each getter
        // must fall back to its own default instead of failing.
        Store().SetString(key, "[{oops");
    }
    EXPECT_EQ(PPManager::GetUserDayTimeByMission(), Now());
    EXPECT_EQ(PPManager::GetUserDayTimeByShop(), Now());
    EXPECT_EQ(PPManager::GetUserSkillTime(UserSkillType{4}), Now().AddDays(-1));
    EXPECT_TRUE(PPManager::GetUserGotAdCashRewardList().empty());
    EXPECT_TRUE(PPManager::GetStageBattleStas().empty());
    EXPECT_FALSE(PPManager::GetPvPOtherUser3());
    EXPECT_EQ(PPManager::GetOptionLanguage(), "EN");
    // Zero parses, yet it is not accepted as a speed and gives way to the default.
    Store().SetFloat("User_Speed", 0);
    EXPECT_EQ(PPManager::GetUserSpeed(), 1.3f);
    EXPECT_EQ(PPManager::GetElapsedRealtime(), MyDeviceTime::GetElapsedTime());
}

TEST_F(Preferences, EachChannelAndSpellHasItsOwnKey) {
    PPManager::SetPvPOtherUser(PvPChannelId::Gold, {{.userName = "Rival"}});
    EXPECT_EQ(PPManager::GetPvPOtherUser3()->userName, "Rival");
    EXPECT_FALSE(PPManager::GetPvPOtherUser(PvPChannelId::Silver));
    PPManager::AllDeletePvPMachingInfo();
    EXPECT_FALSE(Store().HasKey("PvP_OtherUser3"));

    PPManager::SetUserSkillTime(UserSkillType{5}, Now().AddHours(5));
    PPManager::SetUserSkillTime(UserSkillType{7}, Now().AddHours(7));
    EXPECT_EQ(Store().GetString("USER_SKILL_FEAR"), "3/1/2026 2:00:00 PM");
    // A time written for type 7 is found under type 1, while reading type 7 gives the default, one
    // day ago.
    EXPECT_EQ(PPManager::GetUserSkillTime(UserSkillType{1}), Now().AddHours(7));
    EXPECT_EQ(PPManager::GetUserSkillTime(UserSkillType{7}), Now().AddDays(-1));
}

TEST_F(Preferences, ALanguageThatTheGameLacksBecomesEnglish) {
    PPManager::SetOptionLanguage("DE");
    EXPECT_EQ(localization::Language(), "DE");
    PPManager::SetOptionLanguage("TR");
    EXPECT_EQ(Store().GetString("Option_Language"), "EN");
    EXPECT_EQ(localization::Language(), "EN");
}

TEST_F(Preferences, AFlushStampsTheLastRunOnceInitialised) {
    PPManager::Flush();
    EXPECT_FALSE(Store().HasKey("LastRunTime"));
    PPManager::Init();
    PPManager::Flush();
    EXPECT_EQ(Store().GetInt64("LastRunTime"), Now().Ticks());
}

TEST_F(Preferences, TheTrustedClockBelievesTheDeviceOnlyAfterItHasRestarted) {
    // In these rows the device's clock is believed again when it is more than a minute ahead and
    // there is a sign of a restart: an uptime below the saved one, or a computed time earlier than
    // the last run.
    const struct {
        const char* what;
        int secondsBehindDevice;
        bool isUptimeBelowAnchor, isBeforeLastRun, isReanchored;
    } cases[] = {
        {"the device's clock was set ahead", 600, false, false, false},
        {"restarted, and up for a shorter time", 600, true, false, true},
        {"restarted, and up for a longer time", 600, false, true, true},
        {"exactly a minute is tolerated", 60, true, true, false},
        {"the device's clock was set back", -600, true, true, false},
    };
    for (const auto& row : cases) {
        Restart();
        const platform::Clock& device = Services().clock;
        const DateTime trusted = device.LocalNow().AddSeconds(-row.secondsBehindDevice);
        // Moves the saved uptime and its date ahead by the same 5 seconds. The anchor then lies
        // past the present uptime, yet still works out to the same time: trusted + 5 s - 5 s.
        const int uptimeAhead = row.isUptimeBelowAnchor ? 5000 : 0;
        Store().SetInt64("ElapsedRealtime", device.MillisecondsSinceBoot() + uptimeAhead);
        Store().SetInt64("DateTimeAtElaspedRealTime", trusted.AddMilliseconds(uptimeAhead).Ticks());
        // The computed time cannot precede the last run unless the uptime began anew, so a last
        // run 30 seconds ahead signals a restart.
        Store().SetInt64("LastRunTime", trusted.AddSeconds(row.isBeforeLastRun ? 30 : -30).Ticks());

        MyDeviceTime::Instance()->Init();
        Wait(0.2);
        EXPECT_NEAR((device.LocalNow() - Now()).TotalSeconds(), row.isReanchored ? 0 : row.secondsBehindDevice, 0.002)
            << row.what;
    }
}

}  // namespace
}  // namespace velmora
