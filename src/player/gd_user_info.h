// The player's profile. Every member is saved under its own name, so none can be renamed, misspelt or not.
// Dates are texts in DateTime's general pattern. A new player's values are in new_player.h.
#pragma once

#include <string>
#include <vector>

#include "engine/base/reflect.h"
#include "tables/rows/common_constants.h"
#include "tables/rows/lab_buff_info.h"
#include "tables/rows/stage_info.h"

namespace velmora {

struct HaveChest {
    int NormalCharChestCnt = 0;
    int RareCharChestCnt = 0;
    int EpicCharChestCnt = 0;
    int LegendCharChestCnt = 0;
    int NormalMasteryChestCnt = 0;
    int RareMasteryChestCnt = 0;
    int EpicMasteryChestCnt = 0;
    int LegendMasteryChestCnt = 0;

    VELMORA_RECORD(NormalCharChestCnt, RareCharChestCnt, EpicCharChestCnt, LegendCharChestCnt, NormalMasteryChestCnt,
                   RareMasteryChestCnt, EpicMasteryChestCnt, LegendMasteryChestCnt);
};

struct HaveCapsule {
    int NormalCapsuleCnt = 0;
    int RareCapsuleCnt = 0;
    int SRareCapsuleCnt = 0;
    int URareCapsuleCnt = 0;

    VELMORA_RECORD(NormalCapsuleCnt, RareCapsuleCnt, SRareCapsuleCnt, URareCapsuleCnt);
};

/// The counts of HaveCapsule by capsule grade, from Normal: one for each grade that the drop tables draw.
inline constexpr std::array kCapsuleCountsByGrade{&HaveCapsule::NormalCapsuleCnt, &HaveCapsule::RareCapsuleCnt,
                                                  &HaveCapsule::SRareCapsuleCnt, &HaveCapsule::URareCapsuleCnt};
static_assert(kCapsuleCountsByGrade.size() == kCapsuleGrades);

/// Today's counter for each MissionType; -1 once the mission's reward is collected.
struct CurrentDailyMission {
    int AllClear = 0;
    int StageClear = 0;
    int CharLvUp = 0;
    int CharEnhance = 0;
    int ChestOpen = 0;
    int MasteryLvUp = 0;
    int CampUpgrade = 0;
    int LabBuffUpgrade = 0;

    VELMORA_RECORD(AllClear, StageClear, CharLvUp, CharEnhance, ChestOpen, MasteryLvUp, CampUpgrade, LabBuffUpgrade);
};

struct CurrentAchieve {
    int StageClearAccu = 0;
    int CharAccu = 0;
    int CharLvUpAccu = 0;
    int CharEnhanceAccu = 0;
    int CapsuleAccu = 0;

    VELMORA_RECORD(StageClearAccu, CharAccu, CharLvUpAccu, CharEnhanceAccu, CapsuleAccu);
};

struct ClearStageInfo {
    std::string StageId;
    int Chapter = 0;
    int Star = 0;
    DifficultyType Difficulty{};

    VELMORA_RECORD(StageId, Chapter, Star, Difficulty);
};

/// One owned research.
struct LabUserBuffInfo {
    LabBuffInfo LabBuff{};  ///< A copy of the row, which the value rules read in place of the table.
    int BuffLv = 0;

    VELMORA_RECORD(LabBuff, BuffLv);
};

struct GD_UserInfo {
    std::string UserVersion;  ///< The application version that the profile was last brought up to.
    std::string UserId;
    std::string Name;
    int UserLevel = 0;
    std::string Language;  ///< As at creation; the language in use is a preference.
    int AttendAccu = 0;
    int Cash = 0;      ///< Paid gems, which are spent first.
    int FreeCash = 0;  ///< Gems granted as rewards.
    int Gold = 0;
    int CurrentTeam = 0;  ///< 0 for Team1, 1 for Team2.
    std::vector<bool> OpenTeam;
    std::vector<std::string> Team1;  ///< Eight objectIds, "Blank" for an empty slot.
    std::vector<std::string> Team2;
    int CurrStage = 0;  ///< The stage to play next.
    int CurrStage_Easy = 0;
    int CurrStage_Hard = 0;
    int CurrStage_Hell = 0;
    int BestStage_Easy = 0;  ///< The furthest stage opened.
    int BestStage_Hard = 0;
    int BestStage_Hell = 0;
    std::vector<std::string> CurrentUserSkills;  ///< Names of UserSkillType members.
    std::vector<LabUserBuffInfo> LabPuzzleBuffs;
    std::vector<LabUserBuffInfo> LabBattleBuffs;
    std::vector<LabUserBuffInfo> LabSpellBuffs;
    std::vector<LabUserBuffInfo> LabLegendBuffs;
    std::vector<LabUserBuffInfo> LabCampBuffs;
    float MP = 0;  ///< With AP and SP, the resources of the battle; 0 after loading.
    int AP = 0;
    float SP = 0;
    HaveChest HaveChestCnt{};
    HaveCapsule HaveCapsuleCnt{};  ///< Collected in the current battle.
    std::vector<std::string> LegendCharList;
    std::string DayTimeByShop;  ///< This and the next two as at creation; the day checks read preferences.
    std::string DayTimeByReward;
    std::string DayTimeByMission;
    std::string GiftTime;
    std::string AdCashTime;
    std::string AdShopTime;
    int CurrentDay = 0;      ///< The daily shop's day counter.
    int CurrentWeekDay = 0;  ///< The day within the daily reward set.
    int CurrentDailyRewardSet = 0;
    int CurrentMonth = 0;
    int DailyShopDay = 0;  ///< Whose offers the daily shop shows.
    std::vector<std::string> BuyDailyShopItemList;
    std::vector<std::string> BuyPackageShopItemList;  ///< One entry for each package bought today.
    std::vector<std::string> GetDailyRewardItemList;  ///< Collected.
    std::vector<std::string> AvailableDailyRewardItemList;
    CurrentDailyMission CurrentDailyMissionValue{};
    CurrentAchieve CurrentAchieveValue{};
    std::vector<std::string> GetAchieveList;          ///< Collected.
    std::vector<std::string> GetPlatformAchieveList;  ///< Reached.
    std::vector<ClearStageInfo> ClearStageInfoList;
    std::vector<std::string> GetChapterRewardList;
    bool IsGetYouTubeReward = false;
    bool IsGetShareReward = false;
    int LabUpgradeFreeCount = 0;
    std::string FreeLabBuffId;                    ///< The research whose upgrade is on offer for free, or "None".
    int CampUpgradeCount = 0;                     ///< Level-ups of any camp research.
    std::string lastBackupDate;                   ///< Of the last cloud copy.
    std::vector<std::string> NewEnemyList;        ///< Still marked as new.
    std::vector<std::string> RegistNewEnemyList;  ///< Ever marked as new.
    bool IsShowReview = false;
    bool IsTutorial = false;  ///< True once the tutorial has ended.

    VELMORA_RECORD(UserVersion, UserId, Name, UserLevel, Language, AttendAccu, Cash, FreeCash, Gold, CurrentTeam,
                   OpenTeam, Team1, Team2, CurrStage, CurrStage_Easy, CurrStage_Hard, CurrStage_Hell, BestStage_Easy,
                   BestStage_Hard, BestStage_Hell, CurrentUserSkills, LabPuzzleBuffs, LabBattleBuffs, LabSpellBuffs,
                   LabLegendBuffs, LabCampBuffs, MP, AP, SP, HaveChestCnt, HaveCapsuleCnt, LegendCharList,
                   DayTimeByShop, DayTimeByReward, DayTimeByMission, GiftTime, AdCashTime, AdShopTime, CurrentDay,
                   CurrentWeekDay, CurrentDailyRewardSet, CurrentMonth, DailyShopDay, BuyDailyShopItemList,
                   BuyPackageShopItemList, GetDailyRewardItemList, AvailableDailyRewardItemList,
                   CurrentDailyMissionValue, CurrentAchieveValue, GetAchieveList, GetPlatformAchieveList,
                   ClearStageInfoList, GetChapterRewardList, IsGetYouTubeReward, IsGetShareReward, LabUpgradeFreeCount,
                   FreeLabBuffId, CampUpgradeCount, lastBackupDate, NewEnemyList, RegistNewEnemyList, IsShowReview,
                   IsTutorial);
};

}  // namespace velmora
