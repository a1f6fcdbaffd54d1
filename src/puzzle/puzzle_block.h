// One block of the board. It turns a press and a drag into at most one swipe, and shows the hint.
#pragma once

#include "engine/scene/component.h"
#include "puzzle/block_grid.h"

namespace velmora {

class ShakeEffect;

class PuzzleBlock : public Component {
public:
    PuzzlePointType puzzlePointType = PuzzlePointType::Empty;

    void ShowHintEff() { ShowHint(true); }
    void HideHintEff() { ShowHint(false); }
    bool IsHintShown() const { return hintSprite && hintSprite->ActiveSelf(); }

    /// Springs up out of nothing, as the board is dealt.
    void GrowIn(float delay);
    /// The little squash at the end of a fall.
    void Land();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(bool isPressed);
    void OnDrag(Vec2 delta);
    void ShowHint(bool isShown);

    Ref<Node> hintSprite, _gem;
    Ref<ShakeEffect> _wiggle;
    Vec2 _firstPressPos{0};
    bool _isDragAble = false;
};

}  // namespace velmora
