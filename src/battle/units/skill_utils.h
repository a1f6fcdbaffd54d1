// The rule book of skill kinds, as static functions, and the register of what is live in a battle: whose skill is
// cooling down, which pictures hang on which fighter, and which HP bars show.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "battle/units/skill_apply_info.h"
#include "core/singleton.h"

namespace velmora {

class HPBar;
struct CharInfo;
struct CommonConstants;
struct GD_Char;

class SkillUtils : public Singleton<SkillUtils> {
public:
    // The door through which a kind reaches its target. A kind that is none of the three is a lasting effect.
    static bool IsStatSkill(SkillType type) { return StatOfSkill(type) != CharStatType::None; }
    static bool IsDamageSkill(SkillType type);
    static bool IsOnePassSkill(SkillType type);

    static CharStatType StatOfSkill(SkillType type);
    static SkillApplyType GetSkillApplyType(SkillType type);
    static bool IsDebuffSkill(SkillType type);
    static bool IsStealthTeleportSkill(SkillType type);
    static bool IsShieldSkill(SkillType type);
    /// A magic shield keeps these off.
    static bool IsShieldBlockedSkill(SkillType type);
    /// These reach even the invincible.
    static bool IsInvincibleIgnoreSkill(SkillType type);
    static bool IsBossIgnoreSkill(SkillType type);
    /// Its picture sits on the fighter's middle, not over its head.
    static bool IsCenterPos(SkillType type);
    static bool IsDebuffSkillEff(std::string_view effectName);

    static bool IsUsingSkill(const SkillApplyList& list, SkillType type);
    static bool IsUsingStopMoveSkill(const SkillApplyList& list);
    /// Of the first active effect of that kind; 0 when there is none.
    static double GetSkillValue(const SkillApplyList& list, SkillType type);
    static float GetSkillDuration(const SkillApplyList& list, SkillType type);
    /// Whether a new crowd control or protection is taken: always by a fighter with no effect at all, and otherwise
    /// only if it outranks (has a smaller number than) an active effect of its own class.
    static bool IsUsingPriorityCCSkill(const SkillApplyList& list, SkillType newSkill);

    static bool IsEvolveAbilityIgnoreSkill(const CharInfo& charInfo, SkillType type);
    static bool IsTranscendAbilityIgnoreSkill(const CharInfo& charInfo, const GD_Char& hero, SkillType type);
    /// The part of a stat skill's change that keeps the stat within its limits. A faster attack is a shorter delay.
    static double GetDiffAddValueForCharStatMax(double current, double addValue, CharStatType type,
                                                const CommonConstants& limits);

    /// Rolls for a chance in percent.
    static bool IsCanUseCritical(float triggerRate);
    /// The same roll, which a fighter whose skill is cooling down always loses.
    bool IsCanUseSkill(Ref<Node> tr, float triggerRate) const;

    void AddSkillUsingChar(Ref<Node> tr) { _skillUsingChars.insert(tr->Id()); }
    void RemoveSkillUsingChar(Ref<Node> tr) { _skillUsingChars.erase(tr->Id()); }
    bool IsExistSkillUsingChar(Ref<Node> tr) const { return _skillUsingChars.contains(tr->Id()); }
    void ClearSkillUsingCharList() { _skillUsingChars.clear(); }

    void AddSkillEff(Ref<Node> charTr, Ref<Node> effTr) { _charOfEffect[effTr->Id()] = charTr->Id(); }
    bool IsExistSkillEff(Ref<Node> charTr, Ref<Node> effTr) const;
    void RemoveSkillEff(Ref<Node> charTr, Ref<Node> effTr);
    /// Returns every effect that hangs on the fighter to its pool.
    void RemoveAllSkillEffInChar(Ref<Node> charTr);
    void ClearSkillEff() { _charOfEffect.clear(); }

    void AddHPBar(Ref<HPBar> hpBar);
    /// Returns a listed bar to its pool.
    void RemoveHPBar(Ref<HPBar> hpBar);
    void RemoveHPBarInChar(Ref<Node> charTr);

private:
    // All by object id.
    std::unordered_set<int> _skillUsingChars;
    std::unordered_map<int, int> _charOfEffect;
    std::unordered_set<int> _hpBars;
};

}  // namespace velmora
