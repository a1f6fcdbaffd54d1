/*
 * Keeps a fighter's place, side, facing, speed and timers in step with the battlefield, and turns
 * the named events of its animations into blows, cool times and the steps of its death. While
 * _isOnField is set, OnUpdate reports each move to the field, which finds fighters by the x last
 * reported. AnimEvent is where animation drives the fight: it tells _mind which state has ended
 * and calls HitEnemy or ProcessSkillCast. Timed work goes through Run or Invoke, so that OnDisable
 * can end it together with the fighter's life.
 */
#include "battle/units/char_base.h"

#include "battle/units/battle_field.h"
#include "battle/units/battle_links.h"
#include "battle/units/figure_names.h"
#include "battle/units/skill_utils.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "engine/pool/pool.h"
#include "engine/scene/schema.h"
#include "tables/common_table.h"
#include "tables/rows/art_names.h"

namespace velmora {
namespace {

/// An enemy boss never stands nearer than this to its own camp.
constexpr float kBossCampGap = 15;
constexpr float kStealthAlpha = 0.5f;
constexpr Vec3 kBuffOffset{0, 3.35f, 0};
constexpr Vec3 kTextOffset{0, 5, -20};
constexpr Vec3 kFreezeOffset{0, 0, -0.2f};

struct SkillSound {
    std::string_view animCharId;
    SfxType sound;
    // When false, the sound plays on the event "skill1" only, however many hits the skill has.
    bool isOnEveryHit;
};
constexpr SkillSound kSkillHitSounds[] = {{MyStrings::E_bossgoblin, SfxType::sfx_E_bossgoblin_2, false},
                                          {MyStrings::E_catboss, SfxType::sfx_E_catboss_2, false},
                                          {MyStrings::E_deadtree, SfxType::sfx_E_deadtree, true},
                                          {MyStrings::E_maskgoblin, SfxType::sfx_E_maskgoblin, true},
                                          {MyStrings::E_twins, SfxType::sfx_E_twins, true}};

// Run wraps a routine in this when it starts during a pause. The routine's own first step, which
// may divide by a speed of 0, then waits until the scheduler can hold it.
Routine FromNextFrame(Routine routine) {
    co_await NextFrame();
    co_await routine;
}

}  // namespace

VELMORA_COMPONENT(CharBase);

BattleField& CharBase::Field() {
    return BattleField::Current();
}

void CharBase::OnUpdate() {
    if (!_isOnField) return;
    if (Position().x != _listedX) ReportPlace();
    // The dying are on no list, so no change of speed reaches them.
    if (State() == FSM_State::DieState) UpdateBattleSpeed(Field().BattleSpeed());
    // _isUnit is the side of the moment, so a confused boss is not held back while it fights for
    // the player.
    if (!_charInfo.IsBoss || _isUnit) return;
    if (const Ref<CharBase> camp = Field().GetMyCamp(false)) {
        const Vec3 position = Position();
        // With the camp at x = 40 the limit is 25, and a boss found at 27 is put back to 25.
        const float limit = camp->Position().x - kBossCampGap;
        if (position.x > limit) MoveTo({limit, position.y, position.z});
    }
}

void CharBase::OnDisable() {
    // The flag falls before the cleanup, so a second call returns at once and Run starts nothing
    // new meanwhile. Figures that never had Init, as in the lobby, stop here too.
    if (!std::exchange(_isOnField, false)) return;
    KillAllCoroutineAndTimer();
    // A despawned fighter gives back what hangs on it. A destroyed one, which is still active itself, takes it along.
    if (!GetNode().ActiveSelf()) ReturnAttachments();
}

void CharBase::DestroyMe() {
    if (!_isOnField) return;
    SaveBattleStas();
    Pool::Named(MyStrings::Pool_Char).Despawn(NodeRef());
}

void CharBase::ReturnAttachments() {
    _figure.RemoveHpBar();
    _effects.Clear();
    Thaw();
    // The SkillCoolTime timer that would have done this was cancelled just before, so the entry
    // must be removed by hand.
    SkillUtils::Instance()->RemoveSkillUsingChar(NodeRef());
    SkillUtils::Instance()->RemoveAllSkillEffInChar(NodeRef());
}

void CharBase::SaveBattleStas() {
    if (_isUnit) BattleLinks::HandOverStatistics(battleStasInfo);
}

// Off the field this returns an empty handle and the routine never starts. The pause test reads
// _newMoveSpeed afresh each time, so a later change of speed holds or frees routines that are
// already running.
RoutineHandle CharBase::Run(Routine routine) {
    if (!_isOnField) return {};
    const auto isPaused = [this] { return _newMoveSpeed <= 0; };
    const RoutineHandle handle = Scheduler::Run(isPaused() ? FromNextFrame(std::move(routine)) : std::move(routine),
                                                {.layer = GetNode().Id(), .owner = this, .holdWhile = isPaused});
    // Finished handles are dropped at each start, which keeps the list from growing through a long
    // life.
    std::erase_if(_routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    _routines.push_back(handle);
    return handle;
}

void CharBase::StopRoutines() {
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

void CharBase::KillAllCoroutineAndTimer() {
    StopRoutines();
    CancelInvokes();
}

// One speed feeds the pause test and BattleSeconds, the figure's animation and the stats. At speed
// 2, BattleSeconds(3) gives 1.5 seconds.
void CharBase::UpdateBattleSpeed(float newSpeed) {
    _newMoveSpeed = newSpeed;
    _figure.SetTimeScale(newSpeed);
    _stats.ApplyBattleSpeed(newSpeed);
}

void CharBase::AddCurrCharStat(CharStatType type, double addValue) {
    _stats.Add(type, addValue, *CommonTable::instance);
}

void CharBase::AddCharStatByPuzzle(CharStatType type, double addValue) {
    if (type == CharStatType::Atk) _stats.SetPuzzleBonus(addValue);
}

void CharBase::MoveTo(Vec3 position) {
    GetNode().SetPosition(position);
    ReportPlace();
}

void CharBase::ReportPlace() {
    // The exchange hands over the old x, under which the list still has the fighter, while
    // ListedX() already gives the new one.
    Field().UpdateCharPlace(*this, std::exchange(_listedX, Position().x));
}

Vec3 CharBase::GetBuffPos() const {
    return GetHPBarPos() + kBuffOffset;
}

Vec3 CharBase::GetBattleTextPos() const {
    return GetHPBarPos() + kTextOffset;
}

Vec3 CharBase::GetFreezePos() const {
    return Position() + kFreezeOffset;
}

float CharBase::CharDirection() const {
    const bool isTurnedBack = _isEnemyExistBack || _effects.Has(SkillType::Fear);
    // A hero gives +1 and an enemy -1, and turning back flips either. Being turned and in fear at
    // once flips it only once.
    return _isUnit != isTurnedBack ? 1 : -1;
}

bool CharBase::IsBehind(float x) const {
    return _isUnit ? x < Position().x : x > Position().x;
}

void CharBase::Turn(bool isEnemyExistBack) {
    _isEnemyExistBack = isEnemyExistBack;
    const bool facesRight = _isUnit != isEnemyExistBack;
    // Art with IsReverse false faces right unmirrored: a hero walking forward is left as it is, an
    // enemy walking forward is mirrored.
    _figure.SetMirrored(facesRight == _charInfo.IsReverse);
}

void CharBase::SetStealth(bool isStealth) {
    _isStealth = isStealth;
    _figure.SetAlpha(isStealth ? kStealthAlpha : 1);
    // The x is unchanged, but this lets the field see the fighter with its new stealth flag.
    ReportPlace();
}

void CharBase::OnCancelStealth() {
    if (_isStealth) SetStealth(false);
}

void CharBase::SwitchSide(bool isConfusionBeginning) {
    // The removal needs the old side and the addition the new one, so the flip must stay between
    // them.
    Field().RemoveCharFromTeam(_isUnit, this, isConfusionBeginning);
    _isUnit = !_isUnit;
    Field().AddCharToTeam(_isUnit, this);
    // Both targets were picked as foes of the old side and may now be comrades.
    _mind.target = _mind.aggroTarget = nullptr;
    // The end of the freeze spell reaches only those who are on the enemy's side just then.
    if (!isConfusionBeginning && _isFreeze && (_isUnit || !BattleLinks::IsInFreeze())) Thaw();
}

void CharBase::SetState(FSM_State state) {
    if (State() != state) _mind.Enter(state);
}

void CharBase::SetIdle(bool isForce) {
    if (isForce || State() != FSM_State::IdleState) _mind.Enter(FSM_State::IdleState);
}

bool CharBase::GetCharState() const {
    // Any lasting effect forbids the skill, helpful ones included. The last test relies on the
    // order of FSM_State: states declared after AtkState refuse.
    return _isOnField && _isUnit && !IsCamp() && _effects.Active().empty() && State() <= FSM_State::AtkState;
}

bool CharBase::ForceSetSkill() {
    const bool isAllowed = GetCharState();
    if (isAllowed) SetSkill();
    PlayUiSound(isAllowed ? UISoundType::sfx_gacha1A : UISoundType::sfx_Match3_WrongMove);
    return isAllowed;
}

void CharBase::SetBossInfo(float /*bossMoveTime*/, CharShieldType /*shieldType*/) {
    if (_charInfo.IsBoss) _mind.isReadyBossMove = false;
}

void CharBase::SetBossMoveTime(float seconds) {
    // These seconds are not divided by the battle speed. A blow that the boss survives sets the
    // same flag earlier, in Flinch.
    if (_charInfo.IsBoss && _isOnField) Invoke("StartBossMove", seconds, [this] { _mind.isReadyBossMove = true; });
}

void CharBase::AnimEvent(std::string_view event) {
    if (IsNumberedEvent(event, "atk", kFighterAtkBlows)) {
        HitEnemy();
    } else if (IsNumberedEvent(event, "skill", kFighterSkillBlows)) {
        OnSkillEvent(event == "skill1");
    } else if (event == "move" || event == "stopMove") {
        _mind.SetStandingStill(event == "stopMove");
    } else if (event == "atkCompleted") {
        _mind.OnAnimCompleted(FSM_State::AtkState);
    } else if (event == "groggyCompleted") {
        _mind.OnAnimCompleted(FSM_State::GroggyState);
    } else if (event == "skillCompleted") {
        _mind.OnAnimCompleted(FSM_State::SkillState);
        ++battleStasInfo.skillCount;
    } else if (event == "skillcastCompleted") {
        _mind.OnAnimCompleted(FSM_State::SkillCastState);
        ++battleStasInfo.skillCount;
        // The cast takes effect only after the mind has been told that its animation is over.
        ProcessSkillCast();
    } else if (event == "dieStopMoveBack") {
        _isStopMoveBackForDie = true;
        if (!IsCamp()) _figure.RemoveHpBar();
    } else if (event == "dieCompleted") {
        _isDieAnimCompleted = true;
        if (!IsCamp()) return;
        _figure.RemoveHpBar();
        // A camp's fall is reported when its animation ends, not when its Hp reaches 0.
        BattleLinks::OnCampHasFallen(_isUnit);
    }
}

void CharBase::OnSkillEvent(bool isFirst) {
    if (isFirst) {
        // The cool time is real seconds, whatever the battle's speed.
        SkillUtils::Instance()->AddSkillUsingChar(NodeRef());
        Invoke("SkillCoolTime", _currSkillInfo.CoolTime,
               [this] { SkillUtils::Instance()->RemoveSkillUsingChar(NodeRef()); });
    }
    for (const SkillSound& row : kSkillHitSounds) {
        if (row.animCharId == _animCharId && (isFirst || row.isOnEveryHit)) PlayBattleSound(row.sound);
    }
    HitEnemy();
}

}  // namespace velmora
