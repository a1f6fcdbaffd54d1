// The one battle object, which lives for the whole run. It holds the state of the running battle and leads it from its
// load to its end. It has no frame step: all its work is done in calls and routines, and every routine that loads or
// spawns carries the tag "SpawnStage", so that one stop ends them all. What the fighters use of it (the sides, the
// searches, the speed, spawning) is its base BattleField.
#pragma once

#include "battle/flow/battle_loader.h"
#include "battle/flow/battle_statistics.h"
#include "battle/flow/regen_ledger_unused.h"
#include "battle/flow/spell_caster.h"
#include "battle/units/battle_field.h"
#include "engine/base/date_time.h"
#include "engine/scene/instance.h"
#include "tables/rows/stage_info.h"

namespace velmora {

class BattleFollowCamera;
class StageCastle;

class BattleManager : public Persistent<BattleManager>, public BattleField {
public:
    /// A battle is being started or is running.
    bool isReady = false;
    /// The board may resolve matches.
    bool IsPuzzleReady = false;
    /// When the battle's clock started; each pause moves it later.
    DateTime StageInitTime;
    std::vector<WaveInfo> WaveInfoList;
    int CurrWaveIndex = 0;

    /// Found once the main scene exists.
    Ref<StageCastle> unitStageCastle, enemyStageCastle;
    Ref<BattleFollowCamera> battleFollowCamera;

    bool IsPvP() const { return BattleType == velmora::BattleType::PvP; }
    /// Throws when there is none.
    const WaveInfo& CurrentWave() const;
    float MinBottomLanePosY() const { return _minBottomLanePosY; }
    float CampDistance() const { return _loader.CampDistance(); }
    /// Infinite while the battle is paused.
    float GetTimeWithBattleSpeed(float time) const;
    float GetTimeWithBattleSpeedLimit2x(float time) const;
    void NotifyStageStart();

    // Starting. These two are all that a start or retry button needs: they mark the battle ready and not done, load it,
    // and activate and initialise the board.
    void StartStageBattle();
    void StartPvPBattle();
    void LoadStage() { _loader.LoadStage(); }
    void LoadPvP() { _loader.LoadPvP(); }
    /// Loads the wave at CurrWaveIndex, unless the battle is already decided.
    void LoadWave() { _loader.LoadWave(); }
    /// Prepares the pools of the camp and the hero team, for the title scene, and answers true.
    Routine _StagePrepareAllCharPoolAsync(std::function<void(bool)> callback);
    /// Removes every fighter, bullet, skill effect and minimap icon.
    void ClearField();

    // Ending. No result screen opens while the board is paused.
    void OnStageClear();
    void OnStageFail();
    void OnPvPWin();
    void OnPvPLose();
    /// OnPvPLose or OnStageFail, by the battle's type.
    void LoseBattle();
    /// The restart that calls this stops the routines itself.
    void StopBattleAndStopAllCoroutines() { IsBattleDone = true; }

    // Summons.
    void SpawnMyUnit(const GD_Char& gd_char);
    void SpawnEnemyUnit(const GD_Char& gd_char);
    void NotifyUnitDieForRegen(Ref<CharBase> charBase) { _regen.NotifyDeath(charBase); }

    // Spells.
    SpellCaster& Spells() { return _spells; }
    void _StartUserSkillItem(UserSkillType type) { _spells.Cast(type); }
    bool IsInFreeze() const { return _spells.IsRunning(UserSkillType::Freeze); }
    bool IsInInvincible() const { return _spells.IsRunning(UserSkillType::Invincible); }
    bool IsInFear() const { return _spells.IsRunning(UserSkillType::Fear); }
    bool IsInHeal() const { return _spells.IsRunning(UserSkillType::Heal); }
    static Ref<Node> SpawnIceHardEfItem(Vec3 pos, Ref<Node> parentTr, float localScale, CharSize size, int order);
    static void DespawnIceHardEfItem(Ref<Node> tr);

    // Statistics.
    BattleStatistics& Statistics() { return _statistics; }
    void UpdateBattleStas(velmora::BattleType type, const BattleStasInfo& newInfo) { _statistics.Add(type, newInfo); }
    void LoadAllBattleStas() { _statistics.Load(); }
    void SaveAllBattleStas() { _statistics.Save(); }

    // Nothing calls the rest, which is defined in battle_unused.cpp.
    bool IsStageEnemyTeamAllSpawned() const { return false; }
    void OnStageReload();
    void StopStageBattle();
    BattleStasInfo GetBattleStasInfo(velmora::BattleType type, const std::string& objectId) const;
    void ResetStageBattleStas();
    void ResetPvPBattleStas();
    void ResetEliteBattleStas();

private:
    void OnStart() override;
    Routine StartUp();

    BattleLoader _loader{*this};
    SpellCaster _spells{*this};
    BattleStatistics _statistics;
    RegenLedger _regen;
    float _minBottomLanePosY = 0;
};

}  // namespace velmora
