// The panel that carries the board. It slides out to the right and back, and tells the battle cameras how much of the
// field is free. No slide starts while blocks are moving.
#pragma once

#include "engine/scene/instance.h"
#include "engine/tween/tween.h"

namespace velmora {

class Anchor;
class Image;

class PuzzleContents : public SingleInstance<PuzzleContents> {
public:
    enum class AppearStateEnum { HIDE, APPEAR };

    /// Changes when a slide starts.
    AppearStateEnum AppearState = AppearStateEnum::APPEAR;

    /// A slide that the player asked for is running.
    bool IsMove() const { return _isMove; }
    void PuzzleContentsAppearAndHide();
    void AppearPuzzleContents() { Slide(AppearStateEnum::APPEAR); }
    void HidePuzzleContents() { Slide(AppearStateEnum::HIDE); }

private:
    void OnLoad() override;
    void Slide(AppearStateEnum state);
    void ArrowDirection();

    Ref<Image> ArrowObj;
    Ref<Node> puzzleContentsPosObj;
    Ref<Anchor> _anchor;
    Tween _slide;
    float _appearX = 0;
    bool _isMove = false;
};

}  // namespace velmora
