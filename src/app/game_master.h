// The persistent master of a run. It creates the pools, the tables and the battle's services in their order, saves
// when the game is paused or quits, and restarts the game in place. It also keeps the teams' buff records and sorts
// heroes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/instance.h"
#include "engine/scene/template.h"
#include "player/ally_buff_info.h"
#include "player/sort_type.h"

namespace velmora {

class AchieveTable;
class BattleUtils;
class BuffUtils;
class CharTable;
class CommonTable;
class GameData;
class SkillTable;
class StageTable;
class StatUtils;
struct CharInfo;
struct GD_Char;

VELMORA_ENUM(LocalNotificationType, local_noti_day_1 = 1);

class GameMaster : public Persistent<GameMaster> {
public:
    /// Everything below exists. The player is loaded later, by the title.
    bool isReady = false;
    Ref<GameData> gameData;
    Ref<CharTable> charTable;
    Ref<SkillTable> skillTable;
    Ref<CommonTable> commonTable;
    Ref<StageTable> stageTable;
    Ref<AchieveTable> achieveTable;
    Ref<StatUtils> statUtils;
    Ref<BuffUtils> buffUtils;
    Ref<BattleUtils> battleUtils;

    /// Silences the game; nothing sets it.
    bool IsIdleMode = false;
    float GetCurrentFPS() const { return 1 / _fpsDeltaTime; }

    /// Saves, and goes back through the logo and the title.
    void RestartScene();
    /// Nothing calls it.
    void RestartSceneByTitle();

    /// The daily reminder, scheduled once a run.
    void RegisterLocalNotification();
    /// The start ends in the box that says why: nothing was played, so quitting calls the player back to nothing.
    void OnStartRefused() { _isStartRefused = true; }
    void CancelAllLocalNotification();
    static std::int64_t GetTomorrowPM12Sec();

    /// To be called whenever the team, one of its heroes or the PvP opponent has changed.
    void UpdateAllyBuffInfoList();
    void AddAllyBuffInfoList(const std::string& userId, BuffTeamType buffTeamType,
                             const std::vector<std::string>& teamList);
    /// What the heroes of a team lend each other; `memberOf` gives the record of an objectId, an empty one for none.
    static AllyBuffInfo TeamBuffsOf(const std::string& userId, BuffTeamType buffTeamType,
                                    const std::vector<std::string>& teamList,
                                    const std::function<GD_Char(const std::string&)>& memberOf);
    /// An empty record when there is none. Valid until the next rebuild.
    const AllyBuffInfo& GetAllyBuffInfo(std::string_view userId, BuffTeamType buffTeamType) const;

    /// Owned heroes come first. An order that does not apply gives an empty list.
    static std::vector<GD_Char> GetSortedGD_Char(const std::vector<GD_Char>& orglist, SortType sortType,
                                                 bool isDescend);
    /// Nothing calls it. Some of its orders also filter.
    static std::vector<CharInfo> GetSortedCharInfo(const std::vector<CharInfo>& orglist, SortType sortType,
                                                   bool isDescend);

private:
    void OnEnable() override { OnEnableForLocalNotification(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    Routine LoadTables();
    Routine Restart(bool isThroughCleanUp);
    void OnEnableForLocalNotification();
    static void OnLocalNotificationInitialized();
    static void OnLocalNotificationClicked(int id);

    Template poolUIPrefab, poolBattlePrefab, poolCharPrefab, poolCharUIPrefab, poolEffPrefab;
    float _fpsDeltaTime = 0;
    bool _isAlreadyRegisteredLocalNotification = false;
    bool _isStartRefused = false;
    std::vector<AllyBuffInfo> _allyBuffInfoList;
};

}  // namespace velmora
