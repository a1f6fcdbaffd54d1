// A damage or heal number, which pops, rises and returns to its pool.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace velmora {

class Label;

class DamageText : public Component {
public:
    void ShowText(double value);
    void DestroyMe();

private:
    void OnDisable() override { _motion.Cancel(); }

    Ref<Label> _textMesh;
    Tween _motion;
};

}  // namespace velmora
