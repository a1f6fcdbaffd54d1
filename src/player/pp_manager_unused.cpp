/*
 * Reads, writes and deletes single entries of the player's store by text key, such as ad counts,
 * the tutorial flag and PvP opponents. Nothing is cached here: the methods of one entry meet only
 * through their shared key, so a changed key must change for all of them at once. The tutorial's
 * three methods pass Commit::Later, while their neighbours take the default commit.
 */
#include <fmt/format.h>

#include "core/my_strings.h"
#include "engine/base/random.h"
#include "online/pvp_user_info.h"
#include "player/pp_manager.h"
#include "player/stored_values.h"

namespace velmora {

using namespace stored;

namespace {

constexpr char kGuestLogin[] = "IsGuestLogin";
constexpr char kAdCount[] = "User_AdCount";
constexpr char kPvPAdCount[] = "User_AdCount_PvP";
constexpr char kLevels[] = "CharLvArray";
constexpr char kTestText[] = "TestSaveAndLoad";
constexpr char kTutorial[] = "User_Tutorial";
constexpr char kPlatformAchievements[] = "PlatformAchieve";
constexpr char kFreeRefreshTime[] = "User_DailyShopRefreshFreeTime";

// Builds 36 characters in the shape of a version 4 UUID, in groups of 8, 4, 4, 4 and 12; the fixed
// 4 and a fill the version and variant digits.
std::string NewGuid() {
    RandomGenerator random = Random::Fork();
    // Padding to sixteen digits means that a cut of up to twelve never comes up short, even for a
    // small number.
    const auto digits = [&random](int count) { return fmt::format("{:016x}", random.Next()).substr(0, count); };
    return fmt::format("{}-{}-4{}-a{}-{}", digits(8), digits(4), digits(3), digits(3), digits(12));
}

}  // namespace

#define VELMORA_OPPONENT_KEY(number)                                       \
    std::optional<PvPUserInfo> PPManager::GetPvPOtherUser##number() {      \
        return GetPvPOtherUser(PvPChannelId{number});                      \
    }                                                                      \
    void PPManager::SetPvPOtherUser##number(const PvPUserInfo& opponent) { \
        SetPvPOtherUser(PvPChannelId{number}, opponent);                   \
    }
VELMORA_EACH_CHANNEL(VELMORA_OPPONENT_KEY)
#undef VELMORA_OPPONENT_KEY

std::optional<std::string> PPManager::GetCharLvArray() {
    // Parsing is a test here: the caller gets the stored text itself, or nothing when no list of
    // CharLvInfo is found.
    if (!FindJson<std::vector<CharLvInfo>>(kLevels)) return std::nullopt;
    return Store().GetString(kLevels);
}
void PPManager::SetCharLvArray(const std::string& json) {
    SetText(kLevels, json);
}
void PPManager::DeleteCharLvArray() {
    Delete(kLevels);
}

std::string PPManager::GetGUID() {
    // The id is made on the first call and stored, so that later calls return the same one.
    if (!Store().HasKey(MyStrings::AppUniquId)) SetText(MyStrings::AppUniquId, NewGuid());
    return Store().GetString(MyStrings::AppUniquId);
}

std::string PPManager::GetTestSaveAndLoad() {
    if (!Store().HasKey(kTestText)) SetTestSaveAndLoad("");
    return Store().GetString(kTestText);
}
void PPManager::SetTestSaveAndLoad(const std::string& text) {
    SetText(kTestText, text);
}
void PPManager::DeleteTestSaveAndLoad() {
    Delete(kTestText);
}

bool PPManager::GetUserTutorial() {
    return Flag(kTutorial, Commit::Later);
}
void PPManager::SetUserTutorial(bool isDone) {
    SetInt(kTutorial, isDone, Commit::Later);
}
void PPManager::DeleteUserTutorial() {
    Delete(kTutorial, Commit::Later);
}

bool PPManager::IsGuestLoginOn() {
    return Flag(kGuestLogin);
}
void PPManager::SetGuestLoginState(bool isOn) {
    SetInt(kGuestLogin, isOn);
}

int PPManager::GetUserAdCount() {
    return Int(kAdCount);
}
void PPManager::SetUserAdCount(int count) {
    SetInt(kAdCount, count);
}

int PPManager::GetUserAdCountPvP() {
    return Int(kPvPAdCount);
}
void PPManager::SetUserAdCountPvP(int count) {
    SetInt(kPvPAdCount, count);
}

std::vector<std::string> PPManager::GetPlatformAchieve() {
    // The fallback is a list of one empty string, so its size is 1, not 0.
    return JsonOr<std::vector<std::string>>(kPlatformAchievements, {""});
}
void PPManager::SetPlatformAchieve(const std::vector<std::string>& ids) {
    SetJson(kPlatformAchievements, ids);
}

DateTime PPManager::SetUserDailyShopRefreshFreeTime() {
    // This is the reader and GetUserDailyShopRefreshFreeTime the writer; the pattern must stay the
    // same in both.
    return Date(kFreeRefreshTime, DateTime(), Commit::Now, DateTime::kSortablePattern);
}
void PPManager::GetUserDailyShopRefreshFreeTime(DateTime time) {
    SetText(kFreeRefreshTime, time.ToString(DateTime::kSortablePattern));
}

void PPManager::DeleteUserInfo() {
    Delete(kUserInfoKey);
}

void PPManager::DeleteCharList() {
    Delete(kCharListKey);
}

void PPManager::RemoveAllBattleStas() {
    // Deleting on the store directly lets one Save cover all three keys.
    for (const char* key : {kStageStatistics, kPvPStatistics, kEliteStatistics}) Store().DeleteKey(key);
    Store().Save();
}

void PPManager::DeleteElapsedRealtimeAndDateTime() {
    Store().DeleteKey(kAnchorTime);
    Delete(kAnchorUptime);
}

}  // namespace velmora
