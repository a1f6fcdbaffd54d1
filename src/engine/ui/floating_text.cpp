/*
 * Keeps the live lines sorted by when they start to move and reuses the nodes of those that have
 * ended. AddLine fills a plate and its label and inserts them in that order; OnLateUpdate walks
 * from the newest to the oldest, stacks each line above those already passed, and hands faded or
 * too high ones to the retired list, from which TakeLabel draws first.
 */
#include "engine/ui/floating_text.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velmora {
namespace {

constexpr float kSmallestScale = 0.001f;
constexpr float kHighestLine = 300;
constexpr float kFaintestLine = 0.1f;
/// In font sizes.
constexpr float kLinePitch = 2;
constexpr Vec2 kBackgroundMargins{2.2f, 0.7f};
constexpr float kWidestLine = 1700;

}  // namespace

VELMORA_COMPONENT(FloatingText);

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    // Keys must be in order of time. The next key lies strictly after `time`, so the division
    // below cannot be by zero even when two keys share a time. The default alpha curve gives 0.5
    // at 1.35.
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return next->y;
    const Vec2 previous = next[-1];
    return next == keys.end() ? previous.y : Lerp(previous.y, next->y, (time - previous.x) / (next->x - previous.x));
}

Ref<Label> FloatingText::AddLine(std::string text, Color color, float stay) {
    // Callers get an empty reference here and must check for it.
    if (!IsEnabled()) return {};
    const Ref<Label> label = TakeLabel();
    label->SetText(std::move(text));
    label->color = color.WithAlpha(1);
    Ref<Node> node = label->GetNode().Parent();
    node->SetLocalScale(kSmallestScale);

    const Ref<Image> plate = node->Get<Image>();
    plate->SetSprite(label->Text().empty() ? std::string_view() : background);
    // Has to follow SetText, as the printed size depends on the text.
    plate->SetSize(label->PrintedSize() + kBackgroundMargins * fontSize);
    plate->SetAlpha(0);

    const Line line{label, plate, Time::UnscaledNow(), stay};
    // A line added at 10 with a stay of 2 sorts after one added at 11 with none, and so sits
    // nearer the node. Among equal starts the later one goes last.
    _live.insert(std::ranges::upper_bound(_live, line.MovementStart(), {}, &Line::MovementStart), line);
    return label;
}

// A line is a plate with the label on it, so the plate's alpha fades both.
Ref<Label> FloatingText::TakeLabel() {
    if (_retired.empty()) {
        const Ref<Node> node = Node::Create(std::to_string(_counter++), NodeRef());
        node->Add<Image>();
        const Ref<Label> label = Node::Create("Text", node)->Add<Label>();
        label->SetFontSize(fontSize);
        label->SetSize({kWidestLine, 0});
        label->SetWrap(false);
        label->outlineWidth = outlineWidth;
        return label;
    }
    const Ref<Label> label = _retired.back();
    _retired.pop_back();
    const Ref<Node> node = label->GetNode().Parent();
    // Puts a reused line last among its siblings, where a new one would be.
    node->SetSiblingIndex(GetNode().ChildCount() - 1);
    node->SetActive(true);
    return label;
}

void FloatingText::OnLateUpdate() {
    const float lifetime = std::max({offsetCurve.EndTime(), alphaCurve.EndTime(), scaleCurve.EndTime()});
    float height = 0;
    // Going backwards lets a line be erased without skipping another.
    for (size_t index = _live.size(); index-- > 0;) {
        // A copy, because the erase below would destroy the element while it is still needed.
        const Line line = _live[index];
        // Negative while the line stays, so the offset and alpha curves hold their first values.
        const float age = Time::UnscaledNow() - line.MovementStart();
        const float scale = std::max(scaleCurve.At(Time::UnscaledNow() - line.time), kSmallestScale);
        // A line stands at its own offset or on top of the newer ones, whichever is higher. At
        // font size 42 and full scale each line takes up 84.
        if (age <= lifetime) height = std::max(height, offsetCurve.At(age));
        line.plate->SetAlpha(alphaCurve.At(age));
        line.plate->GetNode().SetLocalScale(scale);
        line.plate->GetNode().SetLocalPosition({0, height, 0});
        if (age > lifetime || height >= kHighestLine || line.plate->Alpha() <= kFaintestLine) {
            line.plate->SetActive(false);
            _retired.push_back(line.label);
            _live.erase(_live.begin() + index);
        }
        // Lines past their lifetime no longer push the older ones up.
        if (age <= lifetime) height += std::nearbyint(scale * fontSize * kLinePitch);
    }
}

}  // namespace velmora
