// The battle screen's bar of four spells. A spell needs its research, costs skill points, and then cools down.
#pragma once

#include "battle/units/battle_type.h"
#include "engine/scene/instance.h"

namespace velmora {

class UseSkillButton;

class UseSkillManager : public SingleInstance<UseSkillManager> {
public:
    /// Resets the bar for a stage battle.
    void InitUseSkill();
    /// Casts the spell if it is owned, cool, not still running and can be paid; otherwise nothing happens.
    void UseSkill(UserSkillType type);
    static void RunUserSkill(UserSkillType type);
    /// Gives each button the look that the skill points allow.
    void CheckUseAbleButton(bool isWithSound);
    void ShowNeedCash();
    void CheckExistSkill();
    void EmptyCoolTime();
    void FillCoolTime();

    int Price() const;

private:
    void OnUpdate() override;
    bool CanPay() const;

    std::vector<Ref<UseSkillButton>> listSkillButton;
    int _castCount = 0;
};

}  // namespace velmora
