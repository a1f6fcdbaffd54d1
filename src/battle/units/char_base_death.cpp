// A fighter's death, its one resurrection, and its HP bar.
#include "battle/units/battle_field.h"
#include "battle/units/battle_links.h"
#include "battle/units/buff_utils.h"
#include "battle/units/char_base.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

// Alpha lost per second: a body that starts at 1 reaches 0.1 after 1.8 seconds and keeps that
// faint look until its animation ends.
constexpr float kFadePerSecond = 0.5f;
constexpr float kFaintestAlpha = 0.1f;

bool HasOwnRevive(const CharInfo& info) {
    return std::ranges::any_of(info.AbilityBuffInfoList, [](const BuffInfo& buff) {
        return buff.BuffType == BuffType::Revive && buff.BuffTarget == TargetType::Me;
    });
}

}  // namespace

// A fighter already in DieState is left alone, so a blow or a delayed call that arrives during the
// fall neither counts a second death nor rolls for resurrection again.
void CharBase::SetDie() {
    if (!_isOnField || State() == FSM_State::DieState) return;
    // Its side decides all that follows: the resurrection, the reward and the population.
    _effects.EndConfusion();
    ++battleStasInfo.dieCount;
    _stats.curr.Hp = 0;
    UpdateHpBar();

    // Stopping comes before the Run calls below, or it would end the new routine too. It also cuts
    // off the waits in EndStatChange(), so EndAllChanges has to undo the stat changes they would
    // have ended.
    StopRoutines();
    _mind.EnterDeath();
    _effects.Clear();
    _stats.EndAllChanges(*CommonTable::instance);
    Thaw();
    // Both flags are cleared before the animation starts, because Fall() loops until
    // _isDieAnimCompleted turns true.
    _isStopMoveBackForDie = _isDieAnimCompleted = false;
    _figure.ToSetupPose();
    _figure.Play("die", false);
    PlayBattleSound(IsCamp() ? SfxType::sfx_campexplosion : SfxType::sfx_die);

    // A resurrecting fighter skips LeaveTheFight(), so it stays in its team and yields no reward.
    if (CheckResurrect()) {
        Run(Resurrect());
        return;
    }
    LeaveTheFight();
    // A fallen camp stays until the field is cleared.
    if (!IsCamp()) Run(Die());
}

bool CharBase::CheckResurrect() {
    if (IsCamp() || isalreadyRevive || !Field().IsStageOrPvP()) return false;
    const float rate = _stats.curr.ResurrectRateAdventure;
    // The flag is set on success only, and then blocks any later try. A rate of 0 skips the roll;
    // the buff in the fighter's own row needs no roll, but counts for the player's side alone.
    isalreadyRevive = (rate > 0 && Random::Range(1.0f, 100.0f) <= rate) || (_isUnit && HasOwnRevive(_charInfo));
    return isalreadyRevive;
}

void CharBase::LeaveTheFight() {
    if (IsBannerBoss()) BattleLinks::HideBossBanner();
    if (!_isUnit && Field().BattleType == BattleType::Stage) {
        BuffUtils::AddStageEnemyGetGoldAndCapsule(NodeRef(), _charInfo, _isClone);
    }
    if (IsCamp()) BattleLinks::OnCampFalls(_isUnit);
    BattleLinks::OnFighterDies(this);
    Field().RemoveCharFromTeam(_isUnit, this, false);
}

Routine CharBase::Fall() {
    while (!_isDieAnimCompleted) {
        if (!_isStopMoveBackForDie) SlideBack(Time::Delta() * _stats.curr.moveBackSpeedForDie);
        const float alpha = _figure.Alpha();
        // The clamp stops an overshoot: alpha 0.12 less 0.05 for a 0.1-second frame would be 0.07,
        // and becomes 0.1.
        if (alpha > kFaintestAlpha) _figure.SetAlpha(std::max(alpha - Time::Delta() * kFadePerSecond, kFaintestAlpha));
        co_await NextFrame();
    }
}

Routine CharBase::Die() {
    co_await Fall();
    DestroyMe();
}

Routine CharBase::Resurrect() {
    co_await Fall();
    SetStealth(false);
    _stats.curr.Hp = _stats.org.Hp;
    _mind.aggroTarget = nullptr;
    _mind.Revive();
    ShowHpBar();
    FlashEffect(SkillType::Revive, MyStrings::buff_revive);
}

void CharBase::ShowHpBar() {
    _figure.ShowHpBar(_isUnit, IsCamp() || _charInfo.IsBoss);
    UpdateHpBar();
}

void CharBase::UpdateHpBar() {
    _figure.SetHpShare(static_cast<float>(_stats.curr.Hp / _stats.BasicHp()));
    if (IsBannerBoss()) BattleLinks::ShowBossHp(_stats.curr.Hp, _stats.BasicHp());
}

bool CharBase::IsBannerBoss() const {
    return _charInfo.IsBoss && !_isUnit && Field().IsStageOrPvP();
}

}  // namespace velmora
