/*
 * Gives every stored value a fixed text key and passes it to the preference store, through the
 * typed helpers of `stored` or directly where the value needs a check of its own. Settings, clocks
 * and similar values are repaired as they are read, but an unsound profile or hero list reads as
 * nothing and is left for the caller to copy before it is replaced. At the start, writes can be
 * held back until ReleaseWrites lets them through. Init has to run before that release, or the
 * last-run stamp is left out of it.
 */
#include "player/pp_manager.h"

#include <algorithm>
#include <array>

#include "core/utils/my_utils.h"
#include "engine/text/localization.h"
#include "heroes/char_setting_manager.h"
#include "online/pvp_user_info.h"
#include "player/battle_stas_info.h"
#include "player/my_device_time.h"
#include "player/my_plugin_manager.h"
#include "player/save_checks.h"
#include "player/stored_values.h"

namespace velmora {

using namespace stored;

namespace {

// The constants can be renamed freely, but their texts cannot: under a changed text, a value
// already on a device would read as missing.
constexpr char kTerms[] = "EULA";
constexpr char kConsent[] = "AgreeGDPR";
constexpr char kSignIn[] = "PlatformSignIn";
constexpr char kMusicVolume[] = "Option_BGM_Volumn";
constexpr char kBattleVolume[] = "Option_BattleSFX_Volumn";
constexpr char kUiVolume[] = "Option_UISFX_Volumn";
constexpr char kLanguage[] = "Option_Language";
constexpr char kSpeed[] = "User_Speed";
constexpr char kCameraFollows[] = "User_CameraFollow";
constexpr char kShopDay[] = "User_DayTimeByShop";
constexpr char kGrantedTransactions[] = "IAP_GrantedTransactions";
constexpr char kAdBonusSteps[] = "UserCotAdCashRewardList";
constexpr char kLastRun[] = "LastRunTime";
constexpr char kUntoldKeptAside[] = "Notice_KeptAsideFiles";
constexpr char kFirstSummon[] = "User_First_Recall_Char";
constexpr char kStageAuto[] = "PvP_IsStageAuto";
constexpr char kPvPAuto[] = "PvP_IsStagePvP";
constexpr char kRewardDay[] = "User_DayTimeByReward";
constexpr char kMissionDay[] = "User_DayTimeByMission";
constexpr char kMonth[] = "User_CurrentMonth";
constexpr char kFreeRefreshUsed[] = "User_DailyShopReflashFree";
constexpr char kAdGemTime[] = "User_AddCashTime";
constexpr char kAdsWatched[] = "PvP_UserGotAdRewardCount";
constexpr char kAdGemsTaken[] = "PvP_UserGotAdCashRewardCount";
constexpr char kLastAdGemTime[] = "User_LastGetAdCashRewardTime";
constexpr char kTeamPower[] = "User_TeamPower";
constexpr char kPvPPoints[] = "User_PvPPoint";
/// By UserSkillType, from 1.
constexpr std::array kSpellKeys{"USER_SKILL_METEO", "USER_SKILL_FREEZE", "USER_SKILL_INVINCIBLE", "USER_SKILL_HEAL",
                                "USER_SKILL_FEAR"};

constexpr int kFullVolume = 3;
constexpr float kFirstSpeed = 1.3f;
/// A stored speed above this, or below 1, is damage: no battle could be played at it.
constexpr float kHighestSpeed = 5;

// Kept in the World's shared state, not in a static of its own. Init sets the flag,
// UpdateLastRuntime reads it, and nothing here clears it.
struct FacadeState {
    bool isInitialized = false;
};

DateTime Now() {
    return MyDeviceTime::DateTimeNow();
}

DateTime Yesterday() {
    return Now().AddDays(-1);
}

// The enum counts from 1 and the array from 0: skill 1 takes the first key, skill 5 the last, and
// 0 or 6 gives null. A caller has to handle that null before using the key.
const char* FindSpellKey(UserSkillType skill) {
    const int number = static_cast<int>(skill);
    return number >= 1 && number <= std::ssize(kSpellKeys) ? kSpellKeys[number - 1] : nullptr;
}

// The key ends in the channel's number, so channel 3 is kept under "PvP_OtherUser3". Renumbering
// the enum would hand one channel's stored opponent to another.
std::string OpponentKey(PvPChannelId channel) {
    return "PvP_OtherUser" + std::to_string(static_cast<int>(channel));
}

std::vector<BattleStasInfo> Statistics(std::string_view key) {
    return FindJson<std::vector<BattleStasInfo>>(key).value_or(std::vector<BattleStasInfo>());
}

/// A value that no clock gives, or one of another kind, reads as a missing one.
std::int64_t ClockValue(std::string_view key, std::int64_t initial) {
    // A missing key comes back as -1, so one range test catches missing, negative and too large
    // values alike. The initial value is saved before the return, so later reads start from the
    // same number and not from a newer clock reading.
    if (const std::int64_t value = Store().GetInt64(key, -1); value < 0 || value >= DateTime::kMaxTicks) {
        Store().SetInt64(key, initial);
        Store().Save();
    }
    return Store().GetInt64(key);
}

}  // namespace

void PPManager::Init() {
    World::Get().Shared<FacadeState>().isInitialized = true;
}

void PPManager::HoldWritesUntilStarted() {
    Store().HoldWrites();
}

// The hold has to be lifted first, or the write that Flush makes would be held back as well and
// its result would say nothing about the device.
bool PPManager::ReleaseWrites() {
    Store().ReleaseWrites();
    return Flush();
}

// SaveAll calls this inside a transaction of its own, so transactions have to nest. Before Init
// the stamp is skipped, and the transaction then carries no change from here.
bool PPManager::Flush() {
    return Transaction(UpdateLastRuntime);
}

bool PPManager::Transaction(const std::function<void()>& changes) {
    return Store().Transaction(changes);
}

// Takes everything in the store with it: both player records, the options, the consent answers and
// the clock anchor.
void PPManager::DeleteAll() {
    Store().DeleteAll();
    Store().Save();
}

bool PPManager::IsExistUserInfo() {
    return Store().HasKey(kUserInfoKey);
}

bool PPManager::IsExistCharList() {
    return Store().HasKey(kCharListKey);
}

// Text that does not parse and a profile that fails IsSound both give nothing, just as a missing
// key does. LoadUserInfo tells them apart with IsExistUserInfo: a key that is there without a
// readable profile means damage, and its text is copied aside before a new profile is written.
std::optional<GD_UserInfo> PPManager::GetUserInfo() {
    auto profile = FindJson<GD_UserInfo>(kUserInfoKey);
    return profile && IsSound(*profile) ? profile : std::nullopt;
}

// The list is stored inside a GD_CharInfoList, which SetCharList wraps around it and this takes
// off again. The two have to change together, or stored heroes would read as damaged.
std::optional<std::vector<GD_Char>> PPManager::GetCharList() {
    auto heroes = FindJson<GD_CharInfoList>(kCharListKey);
    if (!heroes || !IsSound(heroes->charList)) return std::nullopt;
    return std::move(heroes->charList);
}

void PPManager::SetUserInfo(const GD_UserInfo& userInfo) {
    SetJson(kUserInfoKey, userInfo);
}

void PPManager::SetCharList(const std::vector<GD_Char>& charList) {
    SetJson(kCharListKey, GD_CharInfoList{charList});
}

// Returns the text without parsing it, so that KeepAside can copy a record that GetUserInfo or
// GetCharList has refused.
std::string PPManager::GetRecordText(const char* key) {
    return Store().GetString(key);
}

std::vector<std::string> PPManager::TakeDamagedStoreNames() {
    return Store().TakeDamagedFileNames();
}

std::vector<std::string> PPManager::GetUntoldKeptAsideFiles() {
    return FindJson<std::vector<std::string>>(kUntoldKeptAside).value_or(std::vector<std::string>());
}
void PPManager::SetUntoldKeptAsideFiles(const std::vector<std::string>& files) {
    if (files.empty()) return Delete(kUntoldKeptAside);
    SetJson(kUntoldKeptAside, files);
}

// A damaged store's name may already have been noted among the untold files while the store still
// holds it. The search keeps such a name from being listed twice.
std::vector<std::string> PPManager::GetKeptAsideFiles() {
    std::vector<std::string> files = GetUntoldKeptAsideFiles();
    for (std::string& store : Store().DamagedFileNames()) {
        if (std::ranges::find(files, store) == files.end()) files.push_back(std::move(store));
    }
    return files;
}

std::string PPManager::WhyStoreUnreachable() {
    return Store().WhyUnreachable();
}

bool PPManager::IsEULAOn() {
    return Flag(kTerms);
}
void PPManager::SetEULAState(bool isOn) {
    SetInt(kTerms, isOn);
}

bool PPManager::IsAgreeGDPR() {
    return Flag(kConsent);
}
void PPManager::SetAgreeGDPR(bool isOn) {
    SetInt(kConsent, isOn);
}

// The ordinary setter puts the answer in the store, where a hold may keep it from the device. The
// second step then writes this one key past the hold, so it has to come after the setter.
bool PPManager::SetEULAStateAtOnce(bool isOn) {
    SetEULAState(isOn);
    return Store().SaveKeyThroughHold(kTerms);
}
bool PPManager::SetAgreeGDPRAtOnce(bool isOn) {
    SetAgreeGDPR(isOn);
    return Store().SaveKeyThroughHold(kConsent);
}

bool PPManager::IsPlatformSignIn() {
    return Flag(kSignIn);
}
void PPManager::SetPlatformSignIn(bool isOn) {
    SetInt(kSignIn, isOn);
}

int PPManager::GetOptionBgmVolumn() {
    return Int(kMusicVolume, kFullVolume, Commit::Later);
}
void PPManager::SetOptionBgmVolumn(int step) {
    SetInt(kMusicVolume, step);
}

int PPManager::GetOptionBattleSfxVolumn() {
    return Int(kBattleVolume, kFullVolume);
}
void PPManager::SetOptionBattleSfxVolumn(int step) {
    SetInt(kBattleVolume, step);
}

int PPManager::GetOptionUISfxVolumn() {
    return Int(kUiVolume, kFullVolume);
}
void PPManager::SetOptionUISfxVolumn(int step) {
    SetInt(kUiVolume, step);
}

// The first read can also write: an unsupported stored code is replaced through the setter, which
// switches the texts too. The key is read again at the end because the setter may have put English
// in place of the device's code, for instance when the device gives "TR" and the game has no such
// texts.
std::string PPManager::GetOptionLanguage() {
    if (!MyUtils::IsSupportLanguage(Store().GetString(kLanguage)))
        SetOptionLanguage(MyPluginManager::GetLanguageCode());
    return Store().GetString(kLanguage);
}
void PPManager::SetOptionLanguage(const std::string& code) {
    const std::string_view supported = MyUtils::IsSupportLanguage(code) ? code : localization::kEnglish;
    SetText(kLanguage, supported);
    localization::SetLanguage(supported);
}

float PPManager::GetUserSpeed() {
    // Both ends are allowed, so 1 and 5 are kept, while 0.5 or 6 is replaced by 1.3 in the store
    // as well. A NaN fails both comparisons and is replaced too.
    if (const float speed = Store().GetFloat(kSpeed); speed >= 1 && speed <= kHighestSpeed) return speed;
    SetUserSpeed(kFirstSpeed);
    return kFirstSpeed;
}
void PPManager::SetUserSpeed(float speed) {
    Store().SetFloat(kSpeed, speed);
    Store().Save();
}

bool PPManager::GetUserCameraFollow() {
    return Int(kCameraFollows, 1) == 0;
}
void PPManager::SetUserCameraFollow(int follows) {
    SetInt(kCameraFollows, follows);
}

int PPManager::GetFirstRecallChar() {
    return Int(kFirstSummon);
}
void PPManager::SetFirstRecallChar(int value) {
    SetInt(kFirstSummon, value);
}

int PPManager::GetStageAuto() {
    return Int(kStageAuto);
}
void PPManager::SetStageAuto(int value) {
    SetInt(kStageAuto, value);
}

int PPManager::GetPvPAuto() {
    return Int(kPvPAuto);
}
void PPManager::SetPvPAuto(int value) {
    SetInt(kPvPAuto, value);
}

// A skill without a key and a key without a readable date both give yesterday, a cooldown that is
// already over, so the spell is ready.
DateTime PPManager::GetUserSkillTime(UserSkillType skill) {
    const char* key = FindSpellKey(skill);
    return (key ? FindDate(key) : std::nullopt).value_or(Yesterday());
}
void PPManager::SetUserSkillTime(UserSkillType skill, DateTime time) {
    const char* key = FindSpellKey(skill);
    SetText(key ? key : kSpellKeys.front(), time.ToString());
}

std::vector<BattleStasInfo> PPManager::GetStageBattleStas() {
    return Statistics(kStageStatistics);
}
void PPManager::SetStageBattleStas(const std::vector<BattleStasInfo>& totals) {
    SetJson(kStageStatistics, totals);
}
void PPManager::RemoveStageBattleStas() {
    Delete(kStageStatistics);
}

std::vector<BattleStasInfo> PPManager::GetPvPBattleStas() {
    return Statistics(kPvPStatistics);
}
void PPManager::SetPvPBattleStas(const std::vector<BattleStasInfo>& totals) {
    SetJson(kPvPStatistics, totals);
}
void PPManager::RemovePvPBattleStas() {
    Delete(kPvPStatistics);
}

std::vector<BattleStasInfo> PPManager::GetEliteBattleStas() {
    return Statistics(kEliteStatistics);
}
void PPManager::SetEliteBattleStas(const std::vector<BattleStasInfo>& totals) {
    SetJson(kEliteStatistics, totals);
}
void PPManager::RemoveEliteBattleStas() {
    Delete(kEliteStatistics);
}

DateTime PPManager::GetUserDayTimeByShop() {
    return Date(kShopDay, Now(), Commit::Later);
}
void PPManager::SetUserDayTimeByShop(DateTime time, std::string_view pattern) {
    SetText(kShopDay, time.ToString(pattern));
}

DateTime PPManager::GetUserDayTimeByReward() {
    return Date(kRewardDay, Now(), Commit::Later);
}
void PPManager::SetUserDayTimeByReward(DateTime time) {
    SetText(kRewardDay, time.ToString());
}

DateTime PPManager::GetUserDayTimeByMission() {
    return Date(kMissionDay, Now());
}
void PPManager::SetUserDayTimeByMission(DateTime time) {
    SetText(kMissionDay, time.ToString());
}

int PPManager::GetUserCurrentMonth() {
    return Int(kMonth, Now().Month());
}
void PPManager::SetUserCurrentMonth(int month) {
    SetInt(kMonth, month);
}

bool PPManager::GetUserDailyShopRefreshFree() {
    return Flag(kFreeRefreshUsed);
}
void PPManager::SetUserDailyShopRefreshFree(bool isUsed) {
    SetInt(kFreeRefreshUsed, isUsed);
}

// A missing stamp counts as a day old, which agrees with the one that SaveDefalutUserInfoToLocalDB
// writes for a new profile.
DateTime PPManager::GetUserAddCashTime() {
    return Date(kAdGemTime, Yesterday());
}
void PPManager::SetUserAddCashTime(DateTime time) {
    SetText(kAdGemTime, time.ToString());
}

int PPManager::GetUserGotAdRewardCount() {
    return Int(kAdsWatched);
}
void PPManager::SetUserGotAdRewardCount(int count) {
    SetInt(kAdsWatched, count);
}

int PPManager::GetUserGotAdCashRewardCount() {
    return Int(kAdGemsTaken);
}
void PPManager::SetUserGotAdCashRewardCount(int count) {
    SetInt(kAdGemsTaken, count);
}

std::vector<std::string> PPManager::GetGrantedTransactions() {
    return FindJson<std::vector<std::string>>(kGrantedTransactions).value_or(std::vector<std::string>());
}
void PPManager::SetGrantedTransactions(const std::vector<std::string>& ids) {
    SetJson(kGrantedTransactions, ids);
}

std::vector<int> PPManager::GetUserGotAdCashRewardList() {
    return JsonOr<std::vector<int>>(kAdBonusSteps, {});
}
void PPManager::SetUserGotAdCashRewardList(const std::vector<int>& steps) {
    SetJson(kAdBonusSteps, steps);
}

// Reads with the sortable pattern, unlike the other dates here, and the setter below writes with
// it. Changing one side alone would leave stored times that the other cannot be relied on to
// parse.
DateTime PPManager::GetUserLastGetAdCashRewardTime() {
    return Date(kLastAdGemTime, DateTime(), Commit::Now, DateTime::kSortablePattern);
}
void PPManager::SetUserLastGetAdCashRewardTime(DateTime time) {
    SetText(kLastAdGemTime, time.ToString(DateTime::kSortablePattern));
}

// The first read works the power out from the current team and stores it; later reads return that
// number even if the team has changed. SetUserTeamPower replaces it, and DeleteUserTeamPower makes
// the next read work it out anew.
int PPManager::GetUserTeamPower() {
    if (!Store().HasKey(kTeamPower)) SetUserTeamPower(CharSettingManager::GetTeamPower());
    return Int(kTeamPower);
}
void PPManager::SetUserTeamPower(int power) {
    SetInt(kTeamPower, power);
}
std::optional<int> PPManager::FindUserTeamPower() {
    // The key is looked for first because Int alone could not tell a power that was never stored
    // from a stored default.
    return Store().HasKey(kTeamPower) ? std::optional(Int(kTeamPower)) : std::nullopt;
}
void PPManager::DeleteUserTeamPower() {
    Store().DeleteKey(kTeamPower);
    Store().Save();
}

int PPManager::GetUserPvPPoint() {
    return Int(kPvPPoints);
}
void PPManager::SetUserPvPPoint(int points) {
    SetInt(kPvPPoints, points);
}

std::optional<PvPUserInfo> PPManager::GetPvPOtherUser(PvPChannelId channel) {
    return FindJson<PvPUserInfo>(OpponentKey(channel));
}
void PPManager::SetPvPOtherUser(PvPChannelId channel, const PvPUserInfo& opponent) {
    SetJson(OpponentKey(channel), opponent);
}
void PPManager::DeletePvPOtherUser(PvPChannelId channel) {
    Delete(OpponentKey(channel), Commit::Later);
}
void PPManager::AllDeletePvPMachingInfo() {
    for (const PvPChannelId channel : EnumValues<PvPChannelId>()) DeletePvPOtherUser(channel);
}

// The default comes from the platform's clock and not from Now(), because this value is part of
// the anchor that the trusted clock itself rests on.
DateTime PPManager::GetDateTimeAtElaspedRealTime() {
    return DateTime(ClockValue(kAnchorTime, platform::Current().clock.LocalNow().Ticks()));
}

std::int64_t PPManager::GetElapsedRealtime() {
    return ClockValue(kAnchorUptime, MyDeviceTime::GetElapsedTime());
}

// Takes the uptime and the local time one right after the other and saves them together, so that
// the pair describes the same moment. Moving one without the other would shift any time reckoned
// from them.
void PPManager::ResetElapsedRealtimeAndDateTime() {
    Store().SetInt64(kAnchorUptime, MyDeviceTime::GetElapsedTime());
    Store().SetInt64(kAnchorTime, platform::Current().clock.LocalNow().Ticks());
    Store().Save();
}

// Without a usable stamp the last run counts as now, so a first start sees no time gone by since
// the last one.
DateTime PPManager::GetLastRunTime() {
    return DateTime(ClockValue(kLastRun, Now().Ticks()));
}

void PPManager::UpdateLastRuntime() {
    // Before Init this returns without a word, so an early Flush cannot replace the previous run's
    // stamp.
    if (!World::Get().Shared<FacadeState>().isInitialized) return;
    Store().SetInt64(kLastRun, Now().Ticks());
    Store().Save();
}

}  // namespace velmora
