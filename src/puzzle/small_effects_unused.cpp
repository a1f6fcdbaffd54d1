/*
 * Animates small effects: orb turns, rising gain labels, stacked money pop-ups, draw order changes
 * and flying shots. The components work alone, with two links: PointGetEff colours and formats its
 * text and leaves the rise to GoldGetEff, and SkillNext spawns shots whose SkillSetting gives the
 * firing rate and moves them along x. In the money list, Add opens or merges entries, and OnUpdate
 * ages, stacks and removes them, which frees their labels for reuse.
 */
#include "puzzle/small_effects_unused.h"

#include <algorithm>
#include <ranges>

#include "battle/units/pool_ui.h"
#include "core/utils/num_utils.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "puzzle/widget_effects.h"

namespace velmora {
namespace {

constexpr float kOrbTurnSeconds = 1.3f;
constexpr float kOrbPauseSeconds = 0.2f;

constexpr float kEntryGrowSeconds = 0.25f;
constexpr float kEntryFadeStart = 1;
constexpr float kEntrySeconds = 3;
constexpr float kEntryRise = 40;
constexpr float kSmallestEntryScale = 0.001f;
constexpr Color kEntryGradient{0.7f, 0.7f, 0.7f, 1};

std::optional<Color> ColorOf(PuzzlePointType type) {
    switch (type) {
        case PuzzlePointType::MP: return Color::FromRgba(0x6DA4FFFF);
        case PuzzlePointType::AP: return Color::FromRgba(0xA8FF6DFF);
        case PuzzlePointType::MPSP: return Color::FromRgba(0xF7D00BFF);
        case PuzzlePointType::SP: return Color::FromRgba(0xD96DFFFF);
        default: return std::nullopt;
    }
}

}  // namespace

VELMORA_COMPONENT(OrbRotation);
VELMORA_COMPONENT(LvUpEff, ShowEff);
VELMORA_COMPONENT(ChangeSortingOrder, renderer, sortingOrder);
VELMORA_COMPONENT(LV0_RQChanger, _meshRender, _renderQueue);
VELMORA_COMPONENT(GoldGetEff, _titleLabel, moveYOffset, duration);
VELMORA_COMPONENT(PointGetEff, _titleLabel, moveYOffset, duration);
VELMORA_COMPONENT(MoneyPopupTextList, mergeTime, lineSpaceRate, fontSize);
VELMORA_COMPONENT(SkillNext, effects, firePoint);
VELMORA_COMPONENT(SkillSetting, fireRate, speed, muzzlePrefab, hitPrefab, targetTag);

void OrbRotation::OrbRotate(bool isLeft) {
    TweenRotation& rotation = *GetNode().Get<TweenRotation>();
    rotation.from = 0;
    rotation.to = isLeft ? 360 : -360;
    rotation.duration = kOrbTurnSeconds;
    rotation.delay = 0;
    rotation.style = TweenStyle::Once;
    rotation.Restart();
}

Routine OrbRotation::DirectionCheck(bool isLeft) {
    GetNode().Get<TweenRotation>()->Stop();
    co_await Seconds(kOrbPauseSeconds);
    OrbRotate(isLeft);
}

void LvUpEff::ShowEff() {
    ReplayEffect(GetNode());
}

void ChangeSortingOrder::OnStart() {
    renderer->sortingOrder = sortingOrder;
}

void LV0_RQChanger::OnUpdate() {
    if (!_meshRender) return;
    // The previous frame already lies after _loadedAt, so the component stops rewriting the order
    // and switches itself off.
    if (Time::Now() - Time::Delta() > _loadedAt) return SetEnabled(false);
    _meshRender->sortingOrder = _renderQueue;
}

void GoldGetEff::SetText(const std::string& text) {
    _titleLabel->SetText(text);
    Tween::MoveLocalY(NodeRef(), moveYOffset, duration).With(Ease::InQuad).OnComplete([node = NodeRef()] {
        Pool_UI::Get().Despawn(node);
    });
}

void PointGetEff::SetText(PuzzlePointType type, int value) {
    _titleLabel->color = ColorOf(type).value_or(_titleLabel->color);
    GoldGetEff::SetText(Format("+{0}", value));
}

void MoneyPopupTextList::Add(double value, Color color, float stay) {
    if (value == 0) return;
    // A gain joins a recent gain and a loss a recent loss: +5 and then +3 within mergeTime show
    // +8, while -2 opens its own entry. The merged entry keeps its first colour, stay and creation
    // time, so merging does not prolong it.
    auto entry = std::ranges::find_if(_entries, [&](const Entry& shown) {
        return (shown.value > 0) == (value > 0) && Time::Now() - shown.createdAt < mergeTime;
    });
    if (entry == _entries.end()) {
        entry = _entries.insert(entry, {TakeLabel(), 0, Time::Now(), stay});
        entry->label->color = color;
    }
    entry->value += value;
    entry->label->SetText((entry->value > 0 ? "+" : "") + NumUtils::NumToString(entry->value));
}

Ref<Label> MoneyPopupTextList::TakeLabel() {
    for (const Ref<Node>& child : GetNode().Children()) {
        if (child->ActiveSelf()) continue;
        child->SetActive(true);
        return child->Get<Label>();
    }
    const Ref<Label> label = Node::Create("Entry", NodeRef())->Add<Label>();
    label->SetFontSize(fontSize);
    label->gradient = kEntryGradient;
    label->outlineColor = {0, 0, 0, 1};
    return label;
}

void MoneyPopupTextList::OnUpdate() {
    float floor = 0;
    // Newest first, so that each older entry is pushed up by those below it.
    for (const Entry& entry : _entries | std::views::reverse) {
        const float age = Time::Now() - entry.createdAt, moved = age - entry.stay;
        Node& node = entry.label->GetNode();
        node.SetActive(moved <= kEntrySeconds);
        node.SetLocalScale(std::clamp(age / kEntryGrowSeconds, kSmallestEntryScale, 1.0f));
        // The rise is 40 over 3 seconds, so 1.5 seconds after the stay ends it reaches 20, unless
        // the entry beneath needs it higher.
        node.SetLocalY(std::max(floor, Lerp(0.0f, kEntryRise, moved / kEntrySeconds)));
        entry.label->SetAlpha(Lerp(1.0f, 0.0f, (moved - kEntryFadeStart) / (kEntrySeconds - kEntryFadeStart)));
        floor = node.LocalPosition().y + entry.label->Height() * lineSpaceRate;
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.label->GetNode().ActiveSelf(); });
}

void SkillNext::OnUpdate() {
    // Without this, size() - 1 would wrap and there would be no effect to index.
    if (effects.empty()) return;
    for (const InputEvent& event : Input::Events()) {
        const auto* typed = std::get_if<TextEvent>(&event);
        if (!typed) continue;
        // x gives 1, z gives -1 and other text 0; the clamp below stops at either end of the list.
        const int step = (typed->text == "x") - (typed->text == "z");
        _current = std::clamp<int>(_current + step, 0, effects.size() - 1);
    }
    if (Input::TouchCount() == 0 || Time::Now() < _nextShotAt) return;
    const Ref<Node> shot = effects[_current].Instantiate();
    shot->SetPosition(firePoint->Position());
    // A fireRate of 4 sets the next shot 0.25 seconds away. The rate is read from the shot itself,
    // so each effect must carry a SkillSetting.
    _nextShotAt = Time::Now() + 1 / shot->Get<SkillSetting>()->fireRate;
}

void SkillSetting::OnStart() {
    Leave(muzzlePrefab);
}

void SkillSetting::OnUpdate() {
    GetNode().Translate({speed * Time::Delta(), 0, 0});
    const Ref<Node> target = Node::FindWithTag(targetTag);
    // Only x counts: the shot hits once it is level with the target or past it, and without a
    // target it flies on.
    if (!target || GetNode().Position().x < target->Position().x) return;
    Leave(hitPrefab);
    GetNode().Destroy();
}

void SkillSetting::Leave(const Template& effect) const {
    if (effect) effect.Instantiate()->SetPosition(GetNode().Position());
}

}  // namespace velmora
