// A damage or heal number, which pops, rises and returns to its pool.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace velmora {

class BattleField;
class Label;

class DamageText : public Component {
public:
    void ShowText(double value);
    void DestroyMe();

private:
    void OnDisable() override { _motion.Cancel(); }
    /// How far the top of the risen number would reach above the field's ceiling for numbers, in world units.
    float Overshoot(const BattleField& field) const;

    Ref<Label> _textMesh;
    Tween _motion;
};

}  // namespace velmora
