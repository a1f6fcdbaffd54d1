// Tweens that a scene places on a node, in unscaled time. One plays while it is enabled; a tween that plays once
// disables itself at its end.
#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/widget.h"

namespace velmora {

VELMORA_ENUM(TweenStyle, Once, Loop, PingPong);

class WidgetTween : public Component {
public:
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenStyle style = TweenStyle::Once;
    Action onFinished;

    /// These carry on from where it stands.
    void PlayForward();
    void PlayReverse();
    /// Shows the first value and waits out the delay again, without starting or stopping.
    void ResetToBeginning();
    /// Plays forward from the beginning.
    void Restart();
    void Stop() { SetEnabled(false); }
    bool IsPlaying() const { return IsEnabled(); }

    /// Restarts every widget tween at or below the node.
    static void RestartAll(Node& node);

protected:
    /// `amount` is 0 at `from` and 1 at `to`.
    virtual void Apply(float amount) = 0;
    /// The node's widget; a node without one is given one.
    Widget& Target();

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Widget> _target;
    float _progress = 0;
    float _waited = 0;
    bool _isReversed = false;
};

template <class Value>
class ValueTween : public WidgetTween {
public:
    Value from{}, to{};

protected:
    Value At(float amount) const { return amount == 1 ? to : from + (to - from) * amount; }
};

class TweenAlpha : public ValueTween<float> {
public:
    static void Describe(Schema<TweenAlpha>& schema);

private:
    void Apply(float amount) override { Target().SetAlpha(Clamp01(At(amount))); }
};

class TweenColor : public ValueTween<Color> {
public:
    static void Describe(Schema<TweenColor>& schema);

private:
    void Apply(float amount) override { Target().color = At(amount); }
};

class TweenScale : public ValueTween<Vec2> {
public:
    static void Describe(Schema<TweenScale>& schema);

private:
    void Apply(float amount) override { GetNode().SetLocalScale(Vec3(At(amount), 1)); }
};

class TweenPosition : public ValueTween<Vec2> {
public:
    static void Describe(Schema<TweenPosition>& schema);

private:
    void Apply(float amount) override { GetNode().SetLocalPosition({At(amount), GetNode().LocalPosition().z}); }
};

/// In degrees, counter-clockwise.
class TweenRotation : public ValueTween<float> {
public:
    static void Describe(Schema<TweenRotation>& schema);

private:
    void Apply(float amount) override { GetNode().SetLocalRotation(At(amount)); }
};

}  // namespace velmora
