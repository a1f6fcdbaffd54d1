// The part of GameData that belongs to features the game lacks: fields that nothing sets, and questions whose answer
// never changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "player/gd_char.h"

namespace velmora {

// A declaration is enough for the return type below, but a caller of GetCharPieceInfo must include
// the full type.
struct CharPieceInfo;

// NoResult comes first and so has the value 0, which is what the empty braces of resultQuery give.
// Another enumerator put before it would change that starting state.
enum class GD_QueryResult { NoResult, Failure, Success };

struct CharPieceItem {
    std::string Id;
    int Cnt = 0;
};

struct GD_Config {
    std::string liveQueryServerUrl;
};

struct GameDataUnused {
    // Starts as the text "None", so a test for an empty string does not detect the starting state.
    std::string matchedOtherUserId = "None";
    // A std::vector<bool> packs its flags, so an element cannot be bound to a bool& or pointed to
    // by a bool*.
    std::vector<bool> previousAutoDungeonTeam;
    std::vector<bool> ServerCapsuleCleanStart;
    std::vector<int> previousAutoDungeonCount;
    std::vector<int> ServerCapsuleSaveType;
    std::vector<GD_Char> recv_gd_charListForNew;
    std::vector<GD_Char> recv_gd_charList;
    CharPieceItem previousCharPieceItem{};
    GD_QueryResult resultQuery{};
    GD_Config config{};
    double DungeonGetMat = 0;
    double DungeonDuration = 0;
    int DungeonCompleteCount = 0;
    int TotalPvPUserCount = 0;
    int PreviousPvPCurrentPoint = 0;
    int PreviousPvPCurrentRank = 0;
    int PvPResultDefaultPlusPoint = 0;
    int PvPResultSeriesBonusPoint = 0;
    int PvPResultSeriesOpponentBonusPoint = 0;
    int PvPResultRevengeBonusPoint = 0;
    int PreviousUserLevel = 0;
    int PreviousBestStage = 0;
    int CurrentSeason = 0;
    DateTime SeasonEndDate{};
    DateTime ExpireDate{};
    std::string OTPCode;
    bool IsAcceptOnAttend = false;
    bool IsExistAttendReward = false;
    bool IsExistContAttendReward = false;
    bool IsExistNewTreasure = false;
    bool IsNewAttendReward = false;

    // The text is copied into the config, so the caller's buffer need not outlive the call.
    void SetConfig(std::string_view url) { config.liveQueryServerUrl = url; }

    // This and the team questions below ignore the id: the answer is false even for a hero whose
    // objectId stands in Team1 or Team2.
    static bool IsCharInDungeonTeam(std::string_view /*objectId*/) { return false; }
    static bool IsCharInPvPTeam(std::string_view /*objectId*/) { return false; }
    static bool IsCharInEliteTeam(std::string_view /*objectId*/) { return false; }
    static bool IsCharInOfflineTeam(std::string_view /*objectId*/) { return false; }
    static bool IsCharInRebirthTeam(std::string_view /*objectId*/) { return false; }
    static int GetOpenSlotCount() { return 0; }
    static int GetCharPieceCount(std::string_view /*charId*/) { return 0; }
    // The result is an empty list for every grade.
    static std::vector<CharPieceInfo> GetCharPieceInfo(int grade);
    static void DumpCharacters() {}

protected:
    std::string _systemLanguage;
    std::string _serverRegion = "Korea";
};

}  // namespace velmora
