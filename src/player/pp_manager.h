// The typed façade over the preference store: a getter and a setter for each key, and the only way to the store.
// A getter stores its key's default when the key is missing, and a value that no longer parses counts as missing.
// Setters save at once. The misspelt names match the keys on players' devices.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace velmora {

struct BattleStasInfo;
struct GD_Char;
struct GD_UserInfo;
struct PvPUserInfo;
enum class PvPChannelId : int;
enum class UserSkillType : int;

class PPManager {
public:
    static void Init();
    /// Until the start has succeeded, nothing reaches the device: a start that is refused writes nothing at all, and
    /// the release writes, with the last-run stamp, whatever waited. False when that write failed.
    static void HoldWritesUntilStarted();
    static bool ReleaseWrites();
    /// Stamps the last run and saves. False when the write failed.
    static bool Flush();
    /// Whatever `changes` sets or deletes reaches the device together or not at all. False when the write failed.
    static bool Transaction(const std::function<void()>& changes);
    static void DeleteAll();

    // The player's two records. Save them through CommonData::SaveUserInfoInLocal.
    static constexpr char kUserInfoKey[] = "GD_UserInfo";
    static constexpr char kCharListKey[] = "GD_CharList";
    static bool IsExistUserInfo();
    static bool IsExistCharList();
    /// Nothing when the record is missing or damaged.
    static std::optional<GD_UserInfo> GetUserInfo();
    static std::optional<std::vector<GD_Char>> GetCharList();
    static void SetUserInfo(const GD_UserInfo& userInfo);
    static void SetCharList(const std::vector<GD_Char>& charList);
    /// A record as it is stored, and the names that a store found unreadable was kept under, until the next save.
    static std::string GetRecordText(const char* key);
    static std::vector<std::string> TakeDamagedStoreNames();
    /// The files that damaged records were kept in, of which the player has not yet been told.
    static std::vector<std::string> GetUntoldKeptAsideFiles();
    /// An empty list removes the key.
    static void SetUntoldKeptAsideFiles(const std::vector<std::string>& files);
    /// Those files and the names of a damaged store, without taking them: what has been set aside so far.
    static std::vector<std::string> GetKeptAsideFiles();
    /// Why the store cannot be reached; empty if it can.
    static std::string WhyStoreUnreachable();

    // Consent and sign-in.
    static bool IsEULAOn();
    static void SetEULAState(bool isOn);
    static bool IsAgreeGDPR();
    static void SetAgreeGDPR(bool isOn);
    /// The same, written at once through the hold, and alone: the player's answer stays on record whatever becomes of
    /// the start, and nothing else that the start has changed reaches the device with it. False when the write failed.
    static bool SetEULAStateAtOnce(bool isOn);
    static bool SetAgreeGDPRAtOnce(bool isOn);
    static bool IsPlatformSignIn();
    static void SetPlatformSignIn(bool isOn);

    // Options. A volume is a step from 0 (off) to 3.
    static int GetOptionBgmVolumn();
    static void SetOptionBgmVolumn(int step);
    static int GetOptionBattleSfxVolumn();
    static void SetOptionBattleSfxVolumn(int step);
    static int GetOptionUISfxVolumn();
    static void SetOptionUISfxVolumn(int step);
    /// The device's language at first. Setting also switches the texts; a code that the game lacks becomes "EN".
    static std::string GetOptionLanguage();
    static void SetOptionLanguage(const std::string& code);

    // Battle.
    static float GetUserSpeed();
    static void SetUserSpeed(float speed);
    /// True while the camera is stopped; but the setter takes 1 for "follows", the default, and 0 for "stopped".
    static bool GetUserCameraFollow();
    static void SetUserCameraFollow(int follows);
    static int GetFirstRecallChar();
    static void SetFirstRecallChar(int value);
    static int GetStageAuto();
    static void SetStageAuto(int value);
    static int GetPvPAuto();
    static void SetPvPAuto(int value);
    /// The end of a spell's cooldown; a day ago while there is none.
    static DateTime GetUserSkillTime(UserSkillType skill);
    static void SetUserSkillTime(UserSkillType skill, DateTime time);
    static std::vector<BattleStasInfo> GetStageBattleStas();
    static std::vector<BattleStasInfo> GetPvPBattleStas();
    static std::vector<BattleStasInfo> GetEliteBattleStas();
    static void SetStageBattleStas(const std::vector<BattleStasInfo>& totals);
    static void SetPvPBattleStas(const std::vector<BattleStasInfo>& totals);
    static void SetEliteBattleStas(const std::vector<BattleStasInfo>& totals);
    static void RemoveStageBattleStas();
    static void RemovePvPBattleStas();
    static void RemoveEliteBattleStas();

    // Day stamps, by the trusted clock.
    static DateTime GetUserDayTimeByShop();
    static void SetUserDayTimeByShop(DateTime time, std::string_view pattern = DateTime::kGeneralPattern);
    static DateTime GetUserDayTimeByReward();
    static void SetUserDayTimeByReward(DateTime time);
    static DateTime GetUserDayTimeByMission();
    static void SetUserDayTimeByMission(DateTime time);
    static int GetUserCurrentMonth();
    static void SetUserCurrentMonth(int month);
    static bool GetUserDailyShopRefreshFree();
    static void SetUserDailyShopRefreshFree(bool isUsed);

    /// The store's transactions whose goods are in the profile.
    static std::vector<std::string> GetGrantedTransactions();
    static void SetGrantedTransactions(const std::vector<std::string>& ids);

    // Rewarded videos.
    static DateTime GetUserAddCashTime();
    static void SetUserAddCashTime(DateTime time);
    static int GetUserGotAdRewardCount();
    static void SetUserGotAdRewardCount(int count);
    static int GetUserGotAdCashRewardCount();
    static void SetUserGotAdCashRewardCount(int count);
    static std::vector<int> GetUserGotAdCashRewardList();
    static void SetUserGotAdCashRewardList(const std::vector<int>& steps);
    static DateTime GetUserLastGetAdCashRewardTime();
    static void SetUserLastGetAdCashRewardTime(DateTime time);

    // PvP. Each channel, Bronze to Challenge, keeps its last matched opponent.
    static int GetUserTeamPower();
    static void SetUserTeamPower(int power);
    /// Nothing while no power has been stored; unlike the getter it stores none.
    static std::optional<int> FindUserTeamPower();
    static void DeleteUserTeamPower();
    static int GetUserPvPPoint();
    static void SetUserPvPPoint(int points);
    static std::optional<PvPUserInfo> GetPvPOtherUser(PvPChannelId channel);
    static void SetPvPOtherUser(PvPChannelId channel, const PvPUserInfo& opponent);
    static void DeletePvPOtherUser(PvPChannelId channel);
    static void AllDeletePvPMachingInfo();

    // The trusted clock's anchor and its last-run stamp.
    static DateTime GetDateTimeAtElaspedRealTime();
    static std::int64_t GetElapsedRealtime();
    static void ResetElapsedRealtimeAndDateTime();
    static DateTime GetLastRunTime();
    static void UpdateLastRuntime();

    // Nothing in the game calls the rest, which is defined in pp_manager_unused.cpp.

#define VELMORA_OPPONENT_KEY(number)                             \
    static std::optional<PvPUserInfo> GetPvPOtherUser##number(); \
    static void SetPvPOtherUser##number(const PvPUserInfo& opponent);
#define VELMORA_EACH_CHANNEL(Do) Do(1) Do(2) Do(3) Do(4) Do(5) Do(6)
    VELMORA_EACH_CHANNEL(VELMORA_OPPONENT_KEY)
#undef VELMORA_OPPONENT_KEY

    /// A JSON array of CharLvInfo; nothing when the key is missing.
    static std::optional<std::string> GetCharLvArray();
    static void SetCharLvArray(const std::string& json);
    static void DeleteCharLvArray();
    static std::string GetGUID();
    static bool IsGuestLoginOn();
    static void SetGuestLoginState(bool isOn);
    static std::string GetTestSaveAndLoad();
    static void SetTestSaveAndLoad(const std::string& text);
    static void DeleteTestSaveAndLoad();
    static bool GetUserTutorial();
    static void SetUserTutorial(bool isDone);
    static void DeleteUserTutorial();
    static int GetUserAdCount();
    static void SetUserAdCount(int count);
    static int GetUserAdCountPvP();
    static void SetUserAdCountPvP(int count);
    static std::vector<std::string> GetPlatformAchieve();
    static void SetPlatformAchieve(const std::vector<std::string>& ids);
    /// These two carry each other's names: Set reads and Get writes.
    static DateTime SetUserDailyShopRefreshFreeTime();
    static void GetUserDailyShopRefreshFreeTime(DateTime time);
    static void DeleteUserInfo();
    static void DeleteCharList();
    static void RemoveAllBattleStas();
    static void DeleteElapsedRealtimeAndDateTime();
};

}  // namespace velmora
