// The one battle object, which lives for the whole run. It holds the state of the running battle and leads it from its
// load to its end. It has no frame step: all its work is done in calls and routines, and every routine that loads or
// spawns carries the tag "SpawnStage", so that one stop ends them all.
#pragma once

#include <memory>

#include "battle/flow/battle_loader.h"
#include "battle/flow/battle_statistics.h"
#include "battle/flow/regen_ledger_unused.h"
#include "battle/flow/spell_caster.h"
#include "engine/base/date_time.h"
#include "engine/scene/instance.h"
#include "tables/rows/stage_info.h"

namespace velmora {

class BattleFollowCamera;
class CharBase;
class StageCastle;
struct PvPUserInfo;

class BattleManager : public Persistent<BattleManager> {
public:
    static constexpr int kDefaultBattleTextLayer = 7000;

    /// A battle is being started or is running.
    bool isReady = false;
    bool IsBattleDone = true;
    /// The board may resolve matches.
    bool IsPuzzleReady = false;
    /// The attack boosts of a retried stage.
    bool IsUnitAtkPower3X = false;
    bool IsUnitAtkPower5X = false;
    velmora::BattleType BattleType = velmora::BattleType::Stage;
    /// The sorting order of the next damage text.
    int BattleTextLayer = kDefaultBattleTextLayer;
    /// When the battle's clock started; each pause moves it later.
    DateTime StageInitTime;
    std::vector<WaveInfo> WaveInfoList;
    int CurrWaveIndex = 0;
    /// The matched opponent; null before the first match of a run.
    std::shared_ptr<PvPUserInfo> otherPvPUserInfo;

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
    Ref<CharBase> GetMyCamp(bool isUnit) const;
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
    /// Along x alone, the bound included. False for no fighter.
    static bool IsEnemyCharBaseInDamageRange(Vec3 pos, Ref<CharBase> charBase, float range);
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
