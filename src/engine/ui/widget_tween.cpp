/*
 * Moves a progress value each frame and shows it, eased, through the subclass's Apply. Being
 * enabled is what makes a tween run, so the play methods just set the direction and enable it.
 * OnUpdate spends the delay first, then steps the progress, then clamps or wraps it by style.
 */
#include "engine/ui/widget_tween.h"

#include "engine/scene/schema.h"

namespace velmora {
namespace {

template <class T>
void DescribeTween(Schema<T>& schema) {
    schema.Field("from", &T::from)
        .Field("to", &T::to)
        .Field("duration", &T::duration)
        .Field("delay", &T::delay)
        .Field("ease", &T::ease)
        .Field("repeat", &T::style)
        .Field("finished", &T::onFinished)
        .template Property<bool>("playing", &T::SetEnabled);
}

}  // namespace

VELMORA_COMPONENT(TweenAlpha);
VELMORA_COMPONENT(TweenColor);
VELMORA_COMPONENT(TweenScale);
VELMORA_COMPONENT(TweenPosition);
VELMORA_COMPONENT(TweenRotation);

void TweenAlpha::Describe(Schema<TweenAlpha>& schema) {
    DescribeTween(schema);
}
void TweenColor::Describe(Schema<TweenColor>& schema) {
    DescribeTween(schema);
}
void TweenScale::Describe(Schema<TweenScale>& schema) {
    DescribeTween(schema);
}
void TweenPosition::Describe(Schema<TweenPosition>& schema) {
    DescribeTween(schema);
}
void TweenRotation::Describe(Schema<TweenRotation>& schema) {
    DescribeTween(schema);
}

void WidgetTween::PlayForward() {
    _isReversed = false;
    SetEnabled(true);
}

// With style Once this needs a progress above 0: from the beginning, the first step clamps to 0
// and finishes the tween.
void WidgetTween::PlayReverse() {
    _isReversed = true;
    SetEnabled(true);
}

void WidgetTween::ResetToBeginning() {
    _isReversed = false;
    _progress = _waited = 0;
    Apply(0);
}

void WidgetTween::Restart() {
    ResetToBeginning();
    PlayForward();
}

void WidgetTween::RestartAll(Node& node) {
    for (const Ref<WidgetTween>& tween : node.GetAllInChildren<WidgetTween>(true)) tween->Restart();
}

Widget& WidgetTween::Target() {
    if (!_target) _target = GetNode().Get<Widget>();
    if (!_target) _target = GetNode().Add<Widget>();
    return *_target;
}

// So that the first value shows during the delay.
void WidgetTween::OnStart() {
    if (_progress == 0) Apply(0);
}

void WidgetTween::OnUpdate() {
    // With 0.01 s of delay left in a 0.016 s frame, the other 0.006 s already move the tween.
    const float waiting = std::clamp(delay - _waited, 0.0f, Time::UnscaledDelta());
    _waited += waiting;
    if (waiting == Time::UnscaledDelta()) return;

    const float step = duration > 0 ? (Time::UnscaledDelta() - waiting) / duration : 1;
    _progress += _isReversed ? -step : step;
    if (style == TweenStyle::Once) {
        _progress = Clamp01(_progress);
    } else {
        // There and back is one turn of length 2.
        const float turn = style == TweenStyle::PingPong ? 2 : 1;
        // The floor wraps negative values too, so a reversed loop at -0.25 goes on from 0.75.
        _progress -= turn * std::floor(_progress / turn);
    }
    // Past 1 a PingPong is on its way back: 1.3 shows as 0.7.
    Apply(Eased(ease, _progress > 1 ? 2 - _progress : _progress));
    if (style == TweenStyle::Once && _progress == (_isReversed ? 0 : 1)) {
        // Disabled before the callback, so that an `onFinished` that restarts this tween is not
        // undone.
        SetEnabled(false);
        onFinished();
    }
}

}  // namespace velmora
