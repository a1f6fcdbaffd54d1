// A blow or a heal as the receiving fighter meets it. The arithmetic is in damage_rules.h.
#include "battle/units/battle_field.h"
#include "battle/units/battle_links.h"
#include "battle/units/char_base.h"
#include "battle/units/damage_rules.h"
#include "battle/units/skill_utils.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

constexpr float kHealEffectDelay = 0.3f;

}  // namespace

// Takes the blow by value because its attack figure is rewritten on the way. The order matters:
// immunity ends the blow before it can be reflected, and reflection comes before the evade roll,
// so an evaded blow is still reflected.
void CharBase::OnHit(Blow blow) {
    BattleField& field = Field();
    if (!_isOnField || State() == FSM_State::DieState || field.IsBattleDone || _isStealth) return;
    BattleLinks::ShowClash(this);
    // A confused fighter ignores blows from the side it is on for the moment.
    if (_effects.Has(SkillType::Confusion) && blow.attacker->IsUnit() == _isUnit) return;

    const CharInfo& attackerInfo = blow.atkerCharInfo;
    CharStat& stat = blow.atkerCharStat;
    // Criticals are counted here, so even one that is then evaded or meets an immune fighter adds
    // to the attacker's count.
    if (blow.isCritical) ++blow.attacker->battleStasInfo.criticalCount;
    // From here on stat.Atk is the strength of this blow, no longer the attacker's plain stat.
    stat.Atk = BlowAtk(stat, blow.isCritical, blow.skillType, blow.skillValue, attackerInfo.AtkCount);
    // Fixed damage, and any blow on a camp, skips the defence.
    const double damage = blow.skillType == SkillType::FixDamage || IsCamp()
                              ? stat.Atk
                              : DamageAfterDefence(stat.Atk, attackerInfo.AtkType, _stats.curr,
                                                   ExtractPenentrateDamageRate(stat, field.IsStageOrPvP()));

    field.SpawnHitEffect(attackerInfo.AtkHitEffType, _charInfo.CharSize, GetHitPos());
    if (SoundManager::instance) SoundManager::instance->PlayHit(attackerInfo.AtkHitEffType);
    if (IsImmuneToBlows()) return;

    // These two types always miss and are never reflected.
    const bool isDoomedToMiss = blow.skillType == SkillType::Curse || blow.skillType == SkillType::Evade;
    if (!isDoomedToMiss) ReflectBlow(blow, damage);
    if (isDoomedToMiss ||
        (blow.skillType != SkillType::PerfectHit && SkillUtils::IsCanUseCritical(_stats.curr.Evade))) {
        field.SpawnFontEffect(MyStrings::evade_ef, GetBuffPos());
        ++battleStasInfo.evadeCount;
        return;
    }
    if (!TakeSpecialBlow(blow, damage) && damage >= 0) TakeDamage(blow, damage);
}

bool CharBase::IsImmuneToBlows() const {
    // The enemy's camp cannot be hurt in a stage or PvP while a boss stands on its side.
    const bool isGuardedCamp = IsCamp() && !_isUnit && Field().IsStageOrPvP() && Field().IsExistBossChar(false);
    return isGuardedCamp || _effects.Has(SkillType::Invincible);
}

/// The blow goes on afterwards, with the reflected amount as its attack value.
void CharBase::ReflectBlow(Blow& blow, double damage) {
    // Without the second test, two fighters that both reflect would send a blow back and forth
    // without end.
    if (!_effects.Has(SkillType::Reflect) || blow.skillType == SkillType::Reflect) return;
    const double percent = SkillUtils::GetSkillValue(_effects.Active(), SkillType::Reflect);
    // Damage of 200 at 30 percent gives 60. OnHit's own damage value stays at 200.
    blow.atkerCharStat.Atk = std::max(damage, 0.0) * percent * 0.01;
    if (blow.attacker->IsCamp()) return;
    // This runs to its end before the present blow does its damage, so the attacker may be dead by
    // then.
    blow.attacker->OnHit(
        {this, _charInfo, blow.atkerCharStat, _gd_Char.objectId, Position(), SkillType::Reflect, 0, blow.isCritical});
}

// Camps are exempt from all of this. A boss can still be drained, but neither killed outright nor
// copied.
bool CharBase::TakeSpecialBlow(const Blow& blow, double damage) {
    if (IsCamp()) return false;
    if (blow.skillType == SkillType::Blood && damage >= 0) {
        // The drain counts no more than the Hp left: damage 50 on 30 Hp at a skill value of 20
        // heals 6.
        blow.attacker->OnHeal(blow.atkerObjectId, std::min(damage, _stats.curr.Hp) * blow.skillValue * 0.01, true);
    }
    if (_charInfo.IsBoss) return false;
    if (blow.skillType == SkillType::OneKill) {
        _stats.curr.Hp = 0;
        ++blow.attacker->battleStasInfo.unitKill;
        ShowDamage(0, true);
        SetDie();
        return true;
    }
    if (blow.skillType == SkillType::AtkCopy) {
        FlashEffect(SkillType::AtkCopy, MyStrings::buff_shotman);
        blow.attacker->OnAtkCopy(_stats.curr.Atk);
        return true;
    }
    return false;
}

void CharBase::TakeDamage(const Blow& blow, double damage) {
    CharBase& attacker = *blow.attacker;
    damage = FinalDamage(damage, blow.atkerCharInfo, blow.atkerCharStat, _charInfo.Tribe,
                         _effects.Has(SkillType::PhyShield), *CommonTable::instance);
    if (blow.isCritical) Field().SpawnFontEffect(MyStrings::critical_ef, GetBuffPos());
    // HitAndHeal is a factor, not a percent, and is read from the attacker's present stats: Atk
    // 100 at 0.2 heals 20.
    if (const CharStat& own = attacker.currCharStat(); own.HitAndHeal != 0) {
        attacker.OnHeal(blow.atkerObjectId, own.Atk * own.HitAndHeal, true);
    }

    _stats.curr.Hp = std::max(_stats.curr.Hp - damage, 0.0);
    // The full damage is counted even beyond the Hp that was left: 50 on a fighter with 30 Hp
    // counts as 50.
    battleStasInfo.damage += damage;
    attacker.battleStasInfo.deal += damage;
    ShowDamage(damage, blow.isCritical);
    if (!IsDie()) return Flinch(blow);
    ++(IsCamp() ? attacker.battleStasInfo.campKill : attacker.battleStasInfo.unitKill);
    SetDie();
}

void CharBase::Flinch(const Blow& blow) {
    if (IsCamp()) {
        // A camp that is shooting is not interrupted by its hit animation.
        if (State() == FSM_State::AtkState) return;
        _figure.Play("hit", false);
        _figure.Queue("idle", true);
        return;
    }
    _mind.isReadyBossMove = true;
    if (!blow.atkerCharInfo.HasBullet) {
        // Such an attack at close quarters neither turns the fighter nor pushes it.
        if (blow.atkerCharStat.bNonReactionAttack) return;
        // Turning must come before the slide, which goes against CharDirection. A hero at x = 10
        // that faces right and is pushed by 2 lands at 8.
        Turn(IsBehind(blow.atkerPos.x));
    }
    SlideBack(_stats.curr.moveBackWhenOnHit);
}

void CharBase::ShowDamage(double damage, bool isCritical) {
    Field().SpawnDamageText(_isUnit, isCritical, GetBattleTextPos(), damage);
    UpdateHpBar();
}

void CharBase::SetDamageByMaxHP(double percent) {
    // The percent is of the original Hp and passes by defence, shields and evasion: 10 percent of
    // 1000 takes 100. Hp may drop below 0, which IsDie also counts as dead.
    _stats.curr.Hp -= _stats.org.Hp * percent * 0.01;
    UpdateHpBar();
    if (IsDie()) SetDie();
}

void CharBase::OnHeal(std::string_view atkerObjectId, double value, bool showEffect) {
    if (!AcceptsSkill(SkillType::Heal)) return;
    Restore(atkerObjectId, value);
    if (!showEffect) return;
    Invoke("HealEffect", kHealEffectDelay, [this] { FlashEffect(SkillType::Blood, MyStrings::healing_each_small_ef); });
}

void CharBase::Restore(std::string_view healerObjectId, double value) {
    // At 90 of 100 Hp a heal of 25 gives 10. The outer max keeps the result at 0 when Hp already
    // exceeds the original.
    const double heal = std::max(std::min(value, _stats.org.Hp - _stats.curr.Hp), 0.0);
    _stats.curr.Hp += heal;
    // The healer may have left the field; the heal then still works but is credited to nobody.
    if (const Ref<CharBase> healer = Field().FindCharByObjectId(healerObjectId)) healer->battleStasInfo.heal += heal;
    Field().SpawnHealText(_isUnit, GetBattleTextPos(), heal);
    UpdateHpBar();
}

}  // namespace velmora
