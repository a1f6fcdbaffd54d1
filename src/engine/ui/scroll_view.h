// A clipping panel whose children slide along one axis, by drag, momentum and wheel, as far as they reach beyond it.
// A drag that starts on a widget inside it scrolls too. Place the content where it lies before any scrolling.
#pragma once

#include "engine/ui/panel.h"

namespace velmora {

struct SpriteFrame;

VELMORA_ENUM(Axis, Vertical, Horizontal);

class ScrollView : public Panel {
public:
    static void Describe(Schema<ScrollView>& schema);

    ScrollView();

    Axis axis = Axis::Vertical;
    /// Room left after the end of the content.
    float padding = 0;
    /// Whether content that lies beyond its ends springs back.
    bool restrictWithinPanel = true;

    /// How far it has scrolled from the start (the top, or the left), and how far it can.
    float Offset() const { return _offset; }
    float MaxOffset() const;

    /// Back to the start at once.
    void ResetPosition();
    /// Ends momentum and any glide.
    void StopMoving();
    /// These stay within the content's ends, and jump unless told to glide.
    void ScrollTo(float offset, bool glide = false);
    void CenterOn(const Node& item, bool glide = false);

    /// For the touch router. `delta` is in screen pixels.
    void Hold(bool held);
    void DragBy(Vec2 delta);
    void Wheel(float notches);
    bool IsCoasting() const;

    void Draw(DrawList& list) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    Vec2 Forward() const;
    void MoveTo(float offset);
    /// One frame's step of a spring; true on arrival.
    bool Approach(float target);

    const SpriteFrame* _thumb = nullptr;
    float _offset = 0;
    float _speed = 0;
    float _dragged = 0;
    float _glideTarget = 0;
    bool _isGliding = false;
    bool _isHeld = false;
};

}  // namespace velmora
