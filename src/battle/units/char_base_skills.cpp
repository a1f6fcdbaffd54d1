// The skill items that reach a fighter, by their three doors, and the pictures that show them.
#include "battle/units/battle_field.h"
#include "battle/units/battle_utils.h"
#include "battle/units/buff_utils.h"
#include "battle/units/built_in_skills.h"
#include "battle/units/char_base.h"
#include "battle/units/skill_utils.h"
#include "core/my_strings.h"
#include "engine/base/random.h"
#include "engine/pool/pool.h"
#include "tables/camp_upgrade_table.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

/// In effect the whole battle.
constexpr float kSpawnShieldDuration = 10000;
constexpr float kPoisonDeathDelay = 0.1f;
constexpr float kTeleportDelay = 0.1f;
/// Each clone stands this far from the one before.
constexpr float kCloneSteps[] = {-4, 3, -2};
// The largest random step up or down for each clone; like the steps along x, these add up from one
// clone to the next.
constexpr float kCloneScatter = 0.7f;
constexpr float kCloneScale = 0.7f;

}  // namespace

// The gate shared by the three doors OnStatSkill(), OnContinueSkill() and OnOnePassSkill(). It
// refuses in silence, unlike ResistsSkill().
bool CharBase::AcceptsSkill(SkillType type) const {
    return _isOnField && !IsCamp() && !IsDie() && !(_charInfo.IsBoss && SkillUtils::IsBossIgnoreSkill(type));
}

// Not a pure test: it also shows the immunity text. Callers ask it after AcceptsSkill() and the
// Invincible check, so that a skill refused there shows no text.
bool CharBase::ResistsSkill(SkillType type) {
    const bool isImmune = SkillUtils::IsEvolveAbilityIgnoreSkill(_charInfo, type) ||
                          SkillUtils::IsTranscendAbilityIgnoreSkill(_charInfo, _gd_Char, type);
    if (isImmune) Field().SpawnFontEffect(MyStrings::immunity_ef, GetBuffPos());
    return isImmune;
}

void CharBase::OnStatSkill(const SkillItem& item) {
    // A negative value marks a weakening change, and only those are stopped by Invincible.
    if (!AcceptsSkill(item.SkillType) || (item.SkillValue < 0 && _effects.Has(SkillType::Invincible))) return;
    // The change begins at once, and its ticket goes to the routine that waits. Each routine ends
    // just its own change, so two overlapping changes of 3 and 5 seconds run out separately.
    Run(EndStatChange(_stats.BeginChange(item, *CommonTable::instance), item.SkillDuration));
    SpawnSkillTypeEff(item, true, true);
}

Routine CharBase::EndStatChange(int ticket, float seconds) {
    co_await BattleSeconds(seconds);
    _stats.EndChange(ticket, *CommonTable::instance);
}

void CharBase::OnContinueSkill(Ref<CharBase> attacker, const SkillItem& item, bool isCampAttack) {
    const bool isDebuff = SkillUtils::GetSkillApplyType(item.SkillType) == SkillApplyType::CCDebuff;
    if (!AcceptsSkill(item.SkillType) || (isDebuff && _effects.Has(SkillType::Invincible))) return;
    if (ResistsSkill(item.SkillType)) return;
    // The exchange runs for camp attacks only, and uses up the fighter's one acceptance: the first
    // such effect goes through, later ones show the immunity text. It stands after ResistsSkill(),
    // so an effect the fighter is immune to doesn't use it up.
    if (isCampAttack && std::exchange(_isOnceCampCC, true)) {
        Field().SpawnFontEffect(MyStrings::immunity_ef, GetBuffPos());
        return;
    }
    _effects.Begin(item, attacker);
}

void CharBase::OnOnePassSkill(const CharInfo& atkerCharInfo, const SkillItem& item, std::string_view atkerObjectId) {
    const SkillType type = item.SkillType;
    // Unlike the other doors, this one lets certain types through Invincible, as
    // IsInvincibleIgnoreSkill() decides.
    if (!AcceptsSkill(type) || (_effects.Has(SkillType::Invincible) && !SkillUtils::IsInvincibleIgnoreSkill(type)))
        return;
    if (ResistsSkill(type)) return;
    switch (type) {
        case SkillType::Poison: Run(SufferPoison(item, atkerCharInfo.CharId == MyStrings::camp)); break;
        case SkillType::Stealth: Run(Sneak(item.SkillDuration, false)); break;
        case SkillType::Clone: Run(Split(item)); break;
        case SkillType::Teleport: Run(Teleport(item)); break;
        case SkillType::AllImmunity:
            // With no debuff running there is nothing to cleanse, so the picture is skipped as
            // well.
            if (!_effects.IsDebuffRunning()) break;
            SpawnSkillTypeEff(item, true, true);
            _effects.Cleanse();
            break;
        case SkillType::Heal:
            SpawnSkillTypeEff(item, true, true);
            // The percent is of the spawn block's HP, not of what is left: with 2000 HP and a
            // value of 15 it restores 300.
            Restore(atkerObjectId, _stats.org.Hp * item.SkillValue * 0.01);
            break;
        case SkillType::GoldGet:
            if (!_isUnit || !Field().IsStageOrPvP()) break;
            BuffUtils::AddCharSkillGetGold(NodeRef(), BuffUtils::GetTotalSkillGoldValue(item.SkillValue));
            break;
        case SkillType::PhyShieldRemove:
            SpawnSkillTypeEff(item, true, true);
            _effects.RemoveShields();
            break;
        default: break;
    }
}

/// The item's duration is the number of ticks. Poison knows no defence, evasion or shield.
Routine CharBase::SufferPoison(SkillItem item, bool isFromCamp) {
    const Seconds interval = BattleSeconds(1);
    // The damage is fixed before the first tick. With 1000 spawn HP, a value of 5 and a duration
    // of 4, an item not sent by a camp takes 50 four times, 200 in all. A camp's poison ignores
    // the item's value and asks the upgrade table.
    const double damage = isFromCamp ? CampUpgradeTable::instance->GetCampPoisonDebuffValue(_stats.org.Hp)
                                     : _stats.org.Hp * item.SkillValue * 0.01;
    const int picture = _effects.ShowPicture(item);
    // The first tick falls at once and no wait follows the last, so four ticks span three
    // intervals and the picture goes with the final one. A count of 0 or less deals no damage.
    for (int ticksLeft = ToInt(item.SkillDuration); ticksLeft > 0;) {
        _stats.curr.Hp = std::max(_stats.curr.Hp - damage, 0.0);
        if (IsDie()) {
            UpdateHpBar();
            // Death comes a moment after the bar empties. If something else kills the fighter in
            // between, the check at the top of SetDie() drops this call.
            Invoke("SetDie", kPoisonDeathDelay, [this] { SetDie(); });
            break;
        }
        ShowDamage(damage);
        if (--ticksLeft > 0) co_await interval;
    }
    _effects.HidePicture(picture);
}

// Acts on the caster itself, and looks at the first item only; types other than these two do
// nothing here.
void CharBase::ProcessSkillCast() {
    if (_currSkillInfo.SkillItemList.empty()) return;
    const SkillItem& item = _currSkillInfo.SkillItemList.front();
    if (item.SkillType == SkillType::Teleport) Run(Teleport(item));
    if (item.SkillType == SkillType::Stealth) Run(Sneak(item.SkillDuration, true));
}

// Stealth may be lifted before the time is up. A cast by the fighter itself then still ends in its
// skill, while stealth received through OnOnePassSkill() ends with no further action.
Routine CharBase::Sneak(float seconds, bool strikesIfRevealed) {
    SetStealth(true);
    SetWalk();
    co_await BattleSeconds(seconds);
    if (!_isStealth && !strikesIfRevealed) co_return;
    SetStealth(false);
    SetSkill();
}

// The item is taken by value, because the routine goes on after the caller's reference may have
// gone.
Routine CharBase::Teleport(SkillItem item) {
    SpawnSkillTypeEff(item, true, false);
    co_await Seconds(kTeleportDelay);
    // Without an enemy camp the fighter stays where it is, but still uses its skill. The offset is
    // along x alone, so it lands at the camp's height.
    if (const Ref<CharBase> camp = Field().GetEnemyCamp(_isUnit)) {
        const float range = _stats.curr.AtkRange;
        MoveTo(camp->Position() + Vec3(_isUnit ? -(range + 1) : range - 1, 0, 0));
    }
    SetSkill();
}

Routine CharBase::Split(SkillItem item) {
    const int most = static_cast<int>(std::size(kCloneSteps));
    // The count runs from 1 to 3. This relies on the integer Range leaving out its upper end,
    // since a count of 4 would read past kCloneSteps.
    const int count = _animCharId == MyStrings::E_leafmon ? 1 : Random::Range(1, most + 1);
    Vec3 position = Position();
    for (int index = 0; index < count; ++index) {
        // The position carries over between turns: a caster at x 10 gets clones at 6, 9 and 7.
        position += Vec3(kCloneSteps[index], Random::Range(-kCloneScatter, kCloneScatter), 0);
        if (item.SkillEff != MyStrings::None) {
            Field().SpawnSkillTypeEff(position, {}, GetNode().LocalScale().x, _charInfo.CharSize, item.SkillEff,
                                      BattleUtils::GetSkillEffSkeletonLayerWithPosY(position.y), true);
        }
        co_await NextFrame();
        const Ref<CharBase> clone = Field().SpawnChar(_isUnit, _gd_Char, _charInfo, position, true, _enemyHpAddBuff,
                                                      _enemyAtkAddBuff, _newScale, _userId, false);
        clone->GetNode().SetLocalScale(clone->GetNode().LocalScale() * kCloneScale);
        // SkillValue is a percent, so 40 passes a rate of 0.4. This must follow SpawnChar(), which
        // gives the clone the full numbers that are scaled here.
        clone->UpdateCloneInfo(static_cast<float>(item.SkillValue * 0.01));
        co_await NextFrame();
    }
}

void CharBase::OnAtkCopy(double value) {
    if (!IsCamp() && !IsDie()) _stats.ReplaceAtk(value);
}

// Puts back the attack of the spawn block, undoing what OnAtkCopy() replaced.
void CharBase::DelayedOnAtkCopy() {
    _stats.ReplaceAtk(_stats.org.Atk);
}

void CharBase::DoCharMakeShieldToMe(CharShieldType shieldType, bool isBoss) {
    if (shieldType == CharShieldType::PhyShield) {
        _effects.AddShield(SelfItem(SkillType::PhyShield, MyStrings::buff_physhield, kSpawnShieldDuration), isBoss);
    } else if (shieldType == CharShieldType::MagShield) {
        _effects.AddShield(SelfItem(SkillType::MagShield, MyStrings::buff_magshield, kSpawnShieldDuration), isBoss);
    }
}

// The order of the tests matters: a fighter with an "idle-low" animation gets the first answer for
// every type, Revive included.
Vec3 CharBase::EffectPos(SkillType type, bool isBoss) const {
    if (SkillUtils::IsShieldSkill(type) || HasAnim("idle-low")) return isBoss ? GetCurrPos() : GetCenterPos();
    if (SkillUtils::IsCenterPos(type)) return GetCenterPos();
    return type == SkillType::Revive ? Position() : GetBuffPos();
}

Ref<Node> CharBase::SpawnSkillTypeEff(const SkillItem& item, bool isAutoDestroy, bool isThisParent, bool isBoss) {
    if (item.SkillEff.empty() || item.SkillEff == MyStrings::None) return {};
    const Ref<Node> effect =
        Field().SpawnSkillTypeEff(EffectPos(item.SkillType, isBoss), isThisParent ? NodeRef() : Ref<Node>(),
                                  isBoss ? 1 : GetNode().LocalScale().x, _charInfo.CharSize, item.SkillEff,
                                  BattleUtils::GetSkillEffSkeletonLayerWithPosY(Position().y), isAutoDestroy);
    // The registration is what DespawnSkillTypeEff() checks later; an effect missing from it is
    // not despawned there.
    SkillUtils::Instance()->AddSkillEff(NodeRef(), effect);
    return effect;
}

void CharBase::FlashEffect(SkillType type, std::string_view effectName) {
    SpawnSkillTypeEff(SelfItem(type, effectName), true, true);
}

void CharBase::DespawnSkillTypeEff(Ref<Node> effect) {
    const Ref<SkillUtils> live = SkillUtils::Instance();
    if (!live->IsExistSkillEff(NodeRef(), effect)) return;
    // Removed from the register before it goes back to the pool, so a second call for the same
    // effect returns early.
    live->RemoveSkillEff(NodeRef(), effect);
    if (const Ref<Pool> pool = Pool::Find(MyStrings::Pool_Eff)) pool->Despawn(effect);
}

}  // namespace velmora
