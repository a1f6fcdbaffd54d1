// The card of one enemy group in the preparation window, with its power. A tap opens the enemy's information.
#pragma once

#include "engine/scene/component.h"
#include "player/gd_char.h"

namespace velmora {

class CharMiniItem;
class Label;

class StageEnemyItem : public Component {
public:
    void SetStageEnemyItem(const GD_Char& enemy, int power, bool isNew);

private:
    void OnShowEnemyCharInfo();

    Ref<CharMiniItem> charMiniItem;
    Ref<Label> levelLabel;
    Ref<Node> newObj;
    GD_Char _gd_char;
};

}  // namespace velmora
