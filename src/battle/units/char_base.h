// Every fighter on the field: a hero, an enemy, a boss or a camp. Its row and its side say which. It is a pooled
// object that BattleManager::SpawnChar brings to life, and it returns to the pool by itself when it dies.
// Its numbers, figure, state machine and lasting effects are members of their own; the operations here are defined in
// the char_base_*.cpp file of their concern.
#pragma once

#include <optional>

#include "battle/units/fighter_figure.h"
#include "battle/units/fighter_mind.h"
#include "battle/units/fighter_stats.h"
#include "battle/units/lasting_effects.h"
#include "engine/scene/component.h"
#include "player/battle_stas_info.h"
#include "player/gd_char.h"
#include "tables/rows/char_info.h"

namespace velmora {

class BattleField;
enum class BulletAnimOpt;

/// One blow on its way to a fighter. A bullet's row and block are those its sender had when it shot.
struct Blow {
    Ref<CharBase> attacker;
    const CharInfo& atkerCharInfo;
    CharStat atkerCharStat;
    std::string_view atkerObjectId;
    Vec3 atkerPos{0};
    SkillType skillType = SkillType::None;
    double skillValue = 0;
    bool isCritical = false;
};

/// Percents that the team gives a fighter for its whole life; 0 for none.
struct FighterTeamBuffs {
    double bossAddDamage = 0;
    double damageDecrease = 0;
    double skillTrigger = 0;  ///< Summed, but without effect.
};

class CharBase : public Component {
public:
    /// The running number that the minimap gives it.
    int stageUniqueNum = -1;
    /// The owner of a fighter that is spawned without one.
    std::string MajorCharID = "None";
    bool isalreadyRevive = false;
    BattleStasInfo battleStasInfo;

    // Life.
    void Init(bool isUnit, std::optional<std::string> userId, const CharInfo& charInfo, const GD_Char& gdChar,
              bool isClone, double enemyHpAddBuff, double enemyAtkAddBuff, float newScale);
    void UpdateCloneInfo(float percentRate);
    void UpdateBattleSpeed(float newSpeed);
    void NotifyBattleStart() {}
    /// Dies, or falls and rises again if it has a resurrection left.
    void SetDie();
    /// Leaves the field at once. It does not leave its side's list.
    void DestroyMe();
    void SaveBattleStas();

    // Who it is.
    /// The side it fights for now, which confusion changes.
    bool IsUnit() const { return _isUnit; }
    bool IsCamp() const { return _charInfo.IsCamp; }
    bool IsClone() const { return _isClone; }
    bool IsDie() const { return _stats.curr.Hp <= 0; }
    bool IsStealth() const { return _isStealth; }
    bool IsFreeze() const { return _isFreeze; }
    /// It has turned its back on the other side's camp.
    bool IsEnemyExistBack() const { return _isEnemyExistBack; }
    FSM_State State() const { return _mind.State(); }
    const std::string& AnimCharId() const { return _animCharId; }
    const std::string& UserID() const { return _userId; }
    const CharInfo& charInfo() const { return _charInfo; }
    const GD_Char& gd_Char() const { return _gd_Char; }
    const CharStat& currCharStat() const { return _stats.curr; }
    const CharStat& orgCharStat() const { return _stats.org; }
    const SkillInfo& currSkillInfo() const { return _currSkillInfo; }
    const SkillApplyList& skillApplyInfoList() const { return _effects.Active(); }
    const FighterTeamBuffs& TeamBuffs() const { return _teamBuffs; }
    bool HasAnim(std::string_view name) const { return _figure.HasAnim(name); }

    // Where it is.
    Vec3 Position() const { return GetNode().Position(); }
    /// The target searches learn of this at once, and of a node that was moved directly only in the next frame.
    void MoveTo(Vec3 position);
    /// The x under which its side's list has it.
    float ListedX() const { return _listedX; }
    /// +1 when it walks to the right, else -1.
    float CharDirection() const;
    Vec3 GetCurrPos() const { return _figure.CurrPos(); }
    Vec3 GetCenterPos() const { return _figure.CenterPos(); }
    Vec3 GetHitPos() const { return _figure.HitPos(); }
    Vec3 GetAtkPos() const { return _figure.AtkPos(_charInfo.AtkPosType); }
    Vec3 GetSkillAtkPos(AtkPosType atkPosType) const { return _figure.SkillAtkPos(atkPosType); }
    Vec3 GetBulletPos() const { return _figure.BulletPos(); }
    Vec3 GetSkillBulletPos() const { return _figure.SkillBulletPos(); }
    Vec3 GetHPBarPos() const { return _figure.HPBarPos(); }
    Vec3 GetBuffPos() const;
    Vec3 GetBattleTextPos() const;
    Vec3 GetFreezePos() const;

    // Orders. None reaches a dying fighter, and none restarts the state it is in.
    void SetIdle(bool isForce);
    void SetWalk() { SetState(FSM_State::WalkState); }
    /// This is how a camp is made to shoot.
    void SetAtk() { SetState(FSM_State::AtkState); }
    void SetSkill() { SetState(FSM_State::SkillState); }
    void SetSkillCast() { SetState(FSM_State::SkillCastState); }
    void SetGroggy() { SetState(FSM_State::GroggyState); }
    /// Whether the player may make it use its skill now. Its cool time plays no part.
    bool GetCharState() const;
    bool ForceSetSkill();
    void SetBossInfo(float bossMoveTime, CharShieldType shieldType);
    void SetBossMoveTime(float seconds);

    // Stats.
    double GetCurrCharStat(CharStatType type) const { return _stats.Get(type); }
    double GetOrgCharStat(CharStatType type) const { return _stats.GetOrg(type); }
    void SetCurrCharStat(CharStatType type, double value) { _stats.Set(type, value); }
    void AddCurrCharStat(CharStatType type, double addValue);
    /// For Atk only. `addValue` is all the percent that the board has gathered.
    void AddCharStatByPuzzle(CharStatType type, double addValue);
    void UpdateHpBar();

    // What others do to it.
    void OnHit(Blow blow);
    void OnHeal(std::string_view atkerObjectId, double value, bool showEffect);
    void SetDamageByMaxHP(double percent);
    void OnStatSkill(const SkillItem& item);
    void OnOnePassSkill(const CharInfo& atkerCharInfo, const SkillItem& item, std::string_view atkerObjectId);
    void OnContinueSkill(Ref<CharBase> attacker, const SkillItem& item, bool isCampAttack = false);
    void OnAtkCopy(double value);
    /// Ends an attack copy.
    void DelayedOnAtkCopy();
    void OnCancelStealth();
    void RemoveAllDebuff() { _effects.RemoveAllDebuff(); }
    void DoCharMakeShieldToMe(CharShieldType shieldType, bool isBoss);
    void RemoveSheild() { _effects.RemoveShields(); }

    // The player's spells and the board's damage. Each leaves alone a fighter that it is not meant for.
    void StartMeteo();
    void StartPuzzleDamage(double damage);
    void StartInvincible();
    void StartHeal();
    void StartFear();
    void StartFreeze();
    void StopFreeze();

    // Nothing calls these three.
    void ResetChar() { SetIdle(true); }
    void DoCharAttackSpawnBullet(bool isCampDoubleShot);
    static Routine CampDestroy(Ref<CharBase> camp);

private:
    friend class FighterMind;
    friend class LastingEffects;

    void OnUpdate() override;
    void OnDisable() override;

    // char_base.cpp
    static BattleField& Field();
    /// A routine of this life. It takes no step while the battle is paused, so it may divide by the speed.
    RoutineHandle Run(Routine routine);
    Seconds BattleSeconds(float seconds) const { return Seconds(seconds / _newMoveSpeed); }
    void StopRoutines();
    void KillAllCoroutineAndTimer();
    void ReturnAttachments();
    void SetState(FSM_State state);
    void AnimEvent(std::string_view event);
    void OnSkillEvent(bool isFirst);
    void SlideBack(float distance) { MoveTo(Position() - Vec3(distance * CharDirection(), 0, 0)); }
    void ReportPlace();
    void SetStealth(bool isStealth);
    void SwitchSide(bool isConfusionBeginning);
    void Turn(bool isEnemyExistBack);
    bool IsBehind(float x) const;

    // char_base_spawn.cpp
    std::optional<int> ResearchCampLevel() const;
    void Dress();
    void ComputeSpawnStats();
    void ChooseSkill();
    void ApplyCampResearch();
    void WidenCampShot(double reach);
    /// Notes the block that the HP bar and the board's bonus start from, and lays on what the board has gathered.
    void FixBasics();
    void SumTeamBuffs();
    Routine ShowNextFrame();

    // char_base_attack.cpp
    void HitEnemy();
    void StrikeByHand();
    void Shoot();
    void UseSkillItem(const SkillItem& item, AtkPosType atkPosType, float atkRange);
    void ShootSkill();
    Routine ShootVolley();
    void Fire(Ref<CharBase> target, Vec3 from, bool isSkill, BulletAnimOpt option = {});

    // char_base_damage.cpp
    bool IsImmuneToBlows() const;
    void ReflectBlow(Blow& blow, double damage);
    /// True when nothing is left of the blow.
    bool TakeSpecialBlow(const Blow& blow, double damage);
    void TakeDamage(const Blow& blow, double damage);
    void Flinch(const Blow& blow);
    void ShowDamage(double damage, bool isCritical = false);
    void Restore(std::string_view healerObjectId, double value);

    // char_base_skills.cpp
    bool AcceptsSkill(SkillType type) const;
    bool ResistsSkill(SkillType type);
    Routine EndStatChange(int ticket, float seconds);
    Routine SufferPoison(SkillItem item, bool isFromCamp);
    Routine Sneak(float seconds, bool strikesIfRevealed);
    Routine Teleport(SkillItem item);
    Routine Split(SkillItem item);
    void ProcessSkillCast();
    Vec3 EffectPos(SkillType type, bool isBoss) const;
    Ref<Node> SpawnSkillTypeEff(const SkillItem& item, bool isAutoDestroy, bool isThisParent, bool isBoss = false);
    void FlashEffect(SkillType type, std::string_view effectName);
    void DespawnSkillTypeEff(Ref<Node> effect);

    // char_base_spells.cpp
    bool IsLivingHero() const { return _isOnField && _isUnit && !IsCamp() && !IsDie(); }
    bool IsLivingEnemy() const { return _isOnField && !_isUnit && !IsCamp() && !IsDie(); }
    void Thaw();

    // char_base_death.cpp
    bool CheckResurrect();
    void LeaveTheFight();
    Routine Fall();
    Routine Die();
    Routine Resurrect();
    void ShowHpBar();
    bool IsBannerBoss() const;

    FighterStats _stats;
    FighterFigure _figure;
    FighterMind _mind{*this};
    LastingEffects _effects{*this};
    FighterTeamBuffs _teamBuffs;
    std::vector<RoutineHandle> _routines;

    CharInfo _charInfo;
    GD_Char _gd_Char;
    SkillInfo _currSkillInfo;
    std::string _animCharId;
    std::string _userId = "None";
    double _enemyHpAddBuff = 0;
    double _enemyAtkAddBuff = 0;
    float _newScale = 1;
    float _newMoveSpeed = 1;
    float _listedX = 0;
    Ref<Node> _freezeHardTr;

    /// From Init until it is despawned. The lobby shows the same figures, and never sets this.
    bool _isOnField = false;
    bool _isUnit = false;
    bool _isClone = false;
    bool _isEnemyExistBack = false;
    bool _isStealth = false;
    bool _isFreeze = false;
    bool _isOnceCampCC = false;
    bool _isStopMoveBackForDie = false;
    bool _isDieAnimCompleted = false;
};

}  // namespace velmora
