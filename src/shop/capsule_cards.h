// The cards of opened capsules on the clear screen. Filling one rolls its contents and grants them; the screen saves.
#pragma once

#include "engine/scene/component.h"
#include "puzzle/capsule_type.h"
#include "tables/rows/reward.h"

namespace velmora {

class Image;
class Label;
class RewardIcon;
struct Reward;

class CapsuleCard : public Component {
protected:
    void Show(CapsuleType_P grade, const Reward& reward, const std::string& name);

    Ref<RewardIcon> rewardIcon;
    Ref<Label> nameLabel;
    Ref<Image> capsuleSprite;
};

class GetCapsuleCharItem : public CapsuleCard {
public:
    /// `defaultCount` serves when the difficulty has no count for the drawn grade.
    void SetGetCapsuleCharItem(CapsuleType_P grade, int defaultCount);
};

class GetCapsuleMoneyItem : public CapsuleCard {
public:
    /// Gold for Gold, and free gems for any other type.
    void SetGetCapsuleMoneyItem(RewardType type, CapsuleType_P grade);
};

}  // namespace velmora
