/*
 * Shows one number over the battlefield. ShowText takes the next draw order from a counter on the
 * field, sets the text and starts a pop followed by a rise, and the end of that sequence gives the
 * node back to its pool. Before the tweens are built, Overshoot tells how far the start must be
 * lowered to keep the risen number under the ceiling.
 */
#include "battle/units/damage_text.h"

#include "battle/units/battle_field.h"
#include "core/my_strings.h"
#include "core/utils/num_utils.h"
#include "engine/pool/pool.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

namespace velmora {
namespace {

constexpr float kPopScale = 1.4f;
constexpr float kPopTime = 0.3f, kShortestPopTime = 0.15f;
constexpr float kRiseHeight = 7;
constexpr float kRiseTime = 0.7f, kShortestRiseTime = 0.4f;

}  // namespace

VELMORA_COMPONENT(DamageText, _textMesh);

void DamageText::ShowText(double value) {
    BattleField& field = BattleField::Current();
    // The counter belongs to the field, so a later number is drawn over earlier ones until the
    // counter wraps to its default.
    if (++field.BattleTextLayer > BattleField::kLastBattleTextLayer) {
        field.BattleTextLayer = BattleField::kDefaultBattleTextLayer;
    }
    _textMesh->sortingOrder = field.BattleTextLayer;
    _textMesh->SetText(NumUtils::NumToString(value));

    // At battle speed 2 the pop takes 0.15 s, while the rise would take 0.35 s and is held at 0.4
    // s. Speeds below 1 count as 1.
    const float haste = std::max(field.BattleSpeed(), 1.0f);
    const float popTime = std::max(kPopTime / haste, kShortestPopTime);
    const float riseTime = std::max(kRiseTime / haste, kShortestRiseTime);
    const Ref<Node> node = NodeRef();
    // This comes before the rise is built, because the rise computes its end from the position the
    // node has then.
    if (const float overshoot = Overshoot(field); overshoot > 0) node->Translate({0, -overshoot, 0});
    const Tween pop = Tween::Scale(node, {kPopScale, kPopScale, 1}, popTime).With(Ease::InOutBounce);
    const Tween rise = Tween::MoveLocalY(node, node->LocalPosition().y + kRiseHeight, riseTime).With(Ease::InQuad);
    _motion = Tween::Sequence(node, {pop, rise}).OnComplete([self = Ref(this)] { self->DestroyMe(); });
}

float DamageText::Overshoot(const BattleField& field) const {
    const Ref<Node> ceiling = field.numberCeiling;
    if (!ceiling || !ceiling->ActiveInHierarchy()) return 0;  // no top bar shows
    const Ref<Camera> ui = Camera::Seeing(*ceiling), world = Camera::Seeing(GetNode());
    if (!ui || !world) return 0;
    // The ceiling and the number may be seen by different cameras, so the height is carried over
    // through screen coordinates.
    const float ceilingY = world->ScreenToWorld(ui->WorldToScreen(Vec2(ceiling->Position()))).y;
    // The pop scales the number about its own point, which then rises.
    const float y = GetNode().Position().y;
    const float top = _textMesh->GetNode().LocalToWorld()(_textMesh->PrintedRect().max).y;
    // The pop sets the scale and does not multiply it, hence the division by the present one. With
    // y 10, top 11 and scale 0.5 the risen top is 10 + 7 + 1 * 1.4 / 0.5 = 19.8.
    const float risenTop = y + kRiseHeight + (top - y) * kPopScale / GetNode().LocalScale().y;
    return risenTop - ceilingY;
}

void DamageText::DestroyMe() {
    Pool::Named(MyStrings::Pool_Battle).Despawn(NodeRef());
}

}  // namespace velmora
