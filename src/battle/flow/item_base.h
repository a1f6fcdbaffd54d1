// The animated effect of a spell. Its animation's events deal the spell's blows and return it to the pool.
#pragma once

#include "battle/units/battle_type.h"
#include "engine/scene/component.h"

namespace velmora {

class Skeleton;

class ItemBase : public Component {
public:
    void Init(UserSkillType skillType);
    void UpdateBattleSpeed(float speed);
    Vec3 GetAtkPos() const;
    void DestroyMe();

private:
    void SetUp();
    void AnimEvent(const std::string& event);
    void StrikeMeteor();

    Ref<Skeleton> _skelAnim;
    UserSkillType _skillType = UserSkillType::None;
    bool _isSecondImpactSound = false;
};

}  // namespace velmora
