// The gold and gem labels of a popup. MoneyManager writes the player's balances into every one of them.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class Label;

class PopupMoney : public Component {
public:
    Ref<Label> goldLabel, cashLabel;
};

}  // namespace velmora
