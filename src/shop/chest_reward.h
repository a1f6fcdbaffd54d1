// One drawn hero in the row of the chest reveal: its card and the number of copies.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class CharItem;
class Label;
struct GD_Char;

class ChestReward : public Component {
public:
    void SetChestCharReward(const GD_Char& hero, int copies);

private:
    Ref<CharItem> getCharItem;
    Ref<Label> rewardLabel;
};

}  // namespace velmora
