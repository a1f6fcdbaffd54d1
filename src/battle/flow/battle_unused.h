// Components of the battle screen that no scene uses.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class CharMiniItem;
struct GD_Char;

/// The card of an upcoming enemy.
class NextEnemyItem : public Component {
public:
    int NextEnemyNum = 0;
    Ref<CharMiniItem> charMiniItem;

    void SetNextEnemyItem(const GD_Char& enemy, int number);
    void SetTalk() {}
};

class Coin : public Component {
public:
    bool isMove = false;

    void AddForce() { isMove = true; }
    void OnEnabel() { isMove = false; }
};

}  // namespace velmora
