/*
 * Sorts skill kinds into fixed sets, searches lists of active effects, and keeps three registers
 * keyed by object id. The static functions work from their arguments alone, apart from the random
 * roll. The registers hold plain ids and no references, so an entry stays until it is removed or
 * cleared, whatever becomes of its object. Cleaning up a fighter walks its child nodes and drops
 * each matching entry before the node goes back to its pool.
 */
#include "battle/units/skill_utils.h"

#include "battle/units/battle_effects.h"
#include "battle/units/figure_names.h"
#include "battle/units/hp_bar.h"
#include "core/my_strings.h"
#include "engine/base/random.h"
#include "engine/pool/pool.h"
#include "player/gd_char.h"
#include "tables/rows/char_info.h"
#include "tables/rows/common_constants.h"

namespace velmora {
namespace {

using enum SkillType;

// In percent. The one cap in GetDiffAddValueForCharStatMax that does not come from
// CommonConstants.
constexpr double kMaxSkillTrigger = 70;

template <SkillType... Kinds>
constexpr bool IsOneOf(SkillType type) {
    return ((type == Kinds) || ...);
}

// The oldest effect of a kind wins, since the list is in order of arrival. The pointer leads into
// the list, so it must not be kept across a change to it.
const SkillItem* FindActive(const SkillApplyList& list, SkillType type) {
    const auto found = std::ranges::find(list, type, [](const SkillApplyInfo& info) { return info.item.SkillType; });
    return found == list.end() ? nullptr : &found->item;
}

// Aggro has no immunity here although it is a crowd control, while Poison has one although its
// class is Etc.
BuffType ImmunityTo(SkillType type) {
    switch (type) {
        case Stun: return BuffType::StunImmunity;
        case Hold: return BuffType::HoldImmunity;
        case KnockBack: return BuffType::KnockBackImmunity;
        case Fear: return BuffType::FearImmunity;
        case Confusion: return BuffType::ConfusionImmunity;
        case Curse: return BuffType::CurseImmunity;
        case Poison: return BuffType::PoisonImmunity;
        case Silence: return BuffType::SilenceImmunity;
        default: return BuffType::None;
    }
}

bool GivesImmunity(const std::vector<BuffInfo>& buffs, SkillType type) {
    const BuffType immunity = ImmunityTo(type);
    // Without the test for None, a buff row of type None would make a fighter immune to every kind
    // that ImmunityTo does not list. Only the presence of the buff counts, not its value or
    // target.
    return immunity != BuffType::None && std::ranges::find(buffs, immunity, &BuffInfo::BuffType) != buffs.end();
}

void Despawn(std::string_view poolName, Ref<Node> node) {
    if (const Ref<Pool> pool = Pool::Find(poolName)) pool->Despawn(node);
}

}  // namespace

bool SkillUtils::IsDamageSkill(SkillType type) {
    return IsOneOf<Damage, FixDamage, SplashDamage>(type);
}

// Shares no kind with the damage and stat sets, so the three questions can be asked in any order.
bool SkillUtils::IsOnePassSkill(SkillType type) {
    return IsOneOf<Poison, AllImmunity, PerfectHit, Stealth, AtkCopy, Clone, Teleport, Heal, Blood, OneKill, GoldGet,
                   PhyShieldRemove, MagShieldRemove>(type);
}

// IsStatSkill is derived from this switch: adding a case also turns that kind into a stat skill.
CharStatType SkillUtils::StatOfSkill(SkillType type) {
    switch (type) {
        case Atk: return CharStatType::Atk;
        case PhyDef: return CharStatType::PhyDef;
        case MagDef: return CharStatType::MagDef;
        case MoveSpeed: return CharStatType::MoveSpeed;
        case AtkSpeed: return CharStatType::AtkSpeed;
        case CriPercent: return CharStatType::CriPercent;
        case CriDamage: return CharStatType::CriDamage;
        case Evade: return CharStatType::Evade;
        case SkillTrigger: return CharStatType::SkillTrigger;
        default: return CharStatType::None;
    }
}

// Each shield has a class of its own, so the two never compete in IsUsingPriorityCCSkill. Blood,
// stat and damage kinds all fall through to Etc.
SkillApplyType SkillUtils::GetSkillApplyType(SkillType type) {
    if (IsOneOf<Stun, Hold, KnockBack, Fear, Confusion, Aggro, Curse, Silence>(type)) return SkillApplyType::CCDebuff;
    if (IsOneOf<Invincible, Reflect, Detect>(type)) return SkillApplyType::CCBuff;
    if (type == PhyShield) return SkillApplyType::PhyShield;
    return type == MagShield ? SkillApplyType::MagShield : SkillApplyType::Etc;
}

bool SkillUtils::IsDebuffSkill(SkillType type) {
    // Poison is named separately because its class is Etc, not CCDebuff.
    return type == Poison || GetSkillApplyType(type) == SkillApplyType::CCDebuff;
}

bool SkillUtils::IsStealthTeleportSkill(SkillType type) {
    return IsOneOf<Stealth, Teleport>(type);
}

bool SkillUtils::IsShieldSkill(SkillType type) {
    return IsOneOf<PhyShield, MagShield>(type);
}

// Looks at the kind only, so a raise of Atk is kept off just like a cut. Changes to PhyDef, MagDef
// and SkillTrigger get through, and so does KnockBack.
bool SkillUtils::IsShieldBlockedSkill(SkillType type) {
    return IsOneOf<Atk, Hp, MoveSpeed, AtkSpeed, CriPercent, CriDamage, Evade>(type) ||
           (IsDebuffSkill(type) && type != KnockBack);
}

bool SkillUtils::IsInvincibleIgnoreSkill(SkillType type) {
    return IsOneOf<AllImmunity, PhyShield, MagShield, Heal>(type);
}

bool SkillUtils::IsBossIgnoreSkill(SkillType type) {
    return IsOneOf<Confusion, OneKill>(type);
}

bool SkillUtils::IsCenterPos(SkillType type) {
    return IsOneOf<Hold, Poison, PhyDefInvalid, MagDefInvalid, PhyShield, MagShield, AtkCopy, Teleport, Heal, Damage,
                   SplashDamage, Blood, PhyShieldRemove, MagShieldRemove>(type);
}

// Goes by the effect's name, not by a kind. Hold and KnockBack, which IsDebuffSkill counts, have
// no name in this list.
bool SkillUtils::IsDebuffSkillEff(std::string_view effectName) {
    using namespace MyStrings;
    return NameContains(effectName, {debuff_stun, debuff_fear, debuff_curse, debuff_silence, debuff_confusion,
                                     debuff_aggro, debuff_poison_dot});
}

bool SkillUtils::IsUsingSkill(const SkillApplyList& list, SkillType type) {
    return FindActive(list, type) != nullptr;
}

bool SkillUtils::IsUsingStopMoveSkill(const SkillApplyList& list) {
    return IsUsingSkill(list, Stun) || IsUsingSkill(list, Hold) || IsUsingSkill(list, KnockBack);
}

// A result of 0 can also come from an active effect whose value is 0; use IsUsingSkill to tell the
// two apart.
double SkillUtils::GetSkillValue(const SkillApplyList& list, SkillType type) {
    const SkillItem* item = FindActive(list, type);
    return item ? item->SkillValue : 0;
}

float SkillUtils::GetSkillDuration(const SkillApplyList& list, SkillType type) {
    const SkillItem* item = FindActive(list, type);
    return item ? item->SkillDuration : 0;
}

bool SkillUtils::IsUsingPriorityCCSkill(const SkillApplyList& list, SkillType newSkill) {
    return list.empty() || std::ranges::any_of(list, [newSkill](const SkillApplyInfo& active) {
               // An equal number does not outrank, so a kind cannot replace itself. One
               // lower-ranked effect is enough: with 5 and 9 active in the class, a new 7 is taken
               // because 9 > 7.
               return active.type == GetSkillApplyType(newSkill) && active.item.SkillType > newSkill;
           });
}

bool SkillUtils::IsEvolveAbilityIgnoreSkill(const CharInfo& charInfo, SkillType type) {
    return charInfo.IsEvolve && GivesImmunity(charInfo.AbilityBuffInfoList, type);
}

// Stage n counts once Transcend exceeds n: with Transcend 2, stages 0 and 1 are searched. A hero
// that is not evolved never enters the loop, and the size test covers a Transcend beyond the row's
// stages.
bool SkillUtils::IsTranscendAbilityIgnoreSkill(const CharInfo& charInfo, const GD_Char& hero, SkillType type) {
    const auto& stages = charInfo.TranscendBuffInfoList;
    for (int stage = 0; hero.IsEvolve && stage < hero.Transcend && stage < std::ssize(stages); ++stage) {
        if (GivesImmunity(stages[stage].BuffInfoList, type)) return true;
    }
    return false;
}

double SkillUtils::GetDiffAddValueForCharStatMax(double current, double addValue, CharStatType type,
                                                 const CommonConstants& limits) {
    // With a cap of 10, a current 8 and an added 5 give 2. A stat already at 12 gets -2, which
    // pulls it back to the cap. Cuts have no lower limit here.
    const auto upTo = [=](double cap) { return current + addValue > cap ? cap - current : addValue; };
    switch (type) {
        case CharStatType::MoveSpeed: return upTo(limits.MaxCharMoveSpeed);
        case CharStatType::CriPercent: return upTo(limits.MaxCharCriPercent);
        case CharStatType::CriDamage: return upTo(limits.MaxCharCriDamage);
        case CharStatType::Evade: return upTo(limits.MaxCharEvadePercent);
        case CharStatType::AtkRange: return upTo(limits.MaxCharAtkRange);
        case CharStatType::SkillTrigger: return upTo(kMaxSkillTrigger);
        // Skills cannot change these two, so any change is reduced to nothing.
        case CharStatType::CharInterval:
        case CharStatType::RegenTime: return 0;
        case CharStatType::AtkSpeed:
            // The result is the signed change of the delay, hence the flipped sign.
            // MaxCharAtkSpeed is the shortest delay and MinCharAtkSpeed the longest: with a
            // shortest of 0.7, a delay of 1.0 and an added 0.5 give -0.3 instead of -0.5.
            if (current - addValue < limits.MaxCharAtkSpeed) return limits.MaxCharAtkSpeed - current;
            return current - addValue > limits.MinCharAtkSpeed ? limits.MinCharAtkSpeed - current : -addValue;
        default: return addValue;
    }
}

bool SkillUtils::IsCanUseCritical(float triggerRate) {
    return Random::Range(0.0f, 100.0f) <= triggerRate;
}

bool SkillUtils::IsCanUseSkill(Ref<Node> tr, float triggerRate) const {
    // The cooldown is tested first, so a cooling fighter draws no random number.
    return !IsExistSkillUsingChar(tr) && IsCanUseCritical(triggerRate);
}

bool SkillUtils::IsExistSkillEff(Ref<Node> charTr, Ref<Node> effTr) const {
    // A null effect counts as not registered.
    const auto found = effTr ? _charOfEffect.find(effTr->Id()) : _charOfEffect.end();
    return found != _charOfEffect.end() && found->second == charTr->Id();
}

void SkillUtils::RemoveSkillEff(Ref<Node> charTr, Ref<Node> effTr) {
    // AddSkillEff overwrites the owner, so an effect may meanwhile belong to another fighter. The
    // ownership test keeps a late call for the former owner from erasing the new entry.
    if (IsExistSkillEff(charTr, effTr)) _charOfEffect.erase(effTr->Id());
}

// Works from the node tree, not from the register, so effects that were never registered go back
// to the pool too.
void SkillUtils::RemoveAllSkillEffInChar(Ref<Node> charTr) {
    for (const Ref<SkillEffBase>& effect : charTr->GetAllInChildren<SkillEffBase>()) {
        RemoveSkillEff(charTr, effect->NodeRef());
        Despawn(MyStrings::Pool_Eff, effect->NodeRef());
    }
}

void SkillUtils::AddHPBar(Ref<HPBar> hpBar) {
    _hpBars.insert(hpBar->Id());
}

void SkillUtils::RemoveHPBar(Ref<HPBar> hpBar) {
    // erase reports 1 only while the bar is listed, so a second call for the same bar does not
    // despawn it again. Bars belong to the character pool, not the effect pool.
    if (hpBar && _hpBars.erase(hpBar->Id())) Despawn(MyStrings::Pool_Char, hpBar->NodeRef());
}

// Child bars that were never passed to AddHPBar are left where they are.
void SkillUtils::RemoveHPBarInChar(Ref<Node> charTr) {
    for (const Ref<HPBar>& hpBar : charTr->GetAllInChildren<HPBar>()) RemoveHPBar(hpBar);
}

}  // namespace velmora
