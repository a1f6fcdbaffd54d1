/*
 * Turns a matched block into a burst and one or two trails, using pooled nodes that go back to the
 * pool when their last tween or particle ends. A trail flies along a curve to its target, where
 * Arrive decides how it goes on. Damage trails make a second flight to one of several pivots,
 * while the others may pop a counter first. Both paths end in Extinguish, which leaves sparks and
 * returns the trail.
 */
#include "puzzle/board_effects.h"

#include <array>

#include "battle/units/pool_ui.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/render/particles.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "puzzle/battle_hud.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/trail_curves.h"

namespace velmora {
namespace {

constexpr float kTrailSeconds = 1;
constexpr float kGatherSeconds = 0.6f;
constexpr float kStrikeSeconds = 0.4f;
constexpr float kComboSeconds = 1.4f;
constexpr Vec3 kComboScale{0.8f, 0.8f, 1};
constexpr Vec3 kComboPunch{1.2f, 1.2f, 1};

struct KindLook {
    const char *trail, *litSprite, *shard, *spark;
};

// The rows follow the enum's order from MP on, so a new kind needs its row at the same place.
// Empty has no look, and at() throws for it.
const KindLook& LookOf(PuzzlePointType kind) {
    static constexpr std::array<KindLook, kBlockKindCount> kLooks{{
        {"MpTrailEff", "img_puzzle_01", "shard_blue", "trail_blue"},
        {"ApTrailEff", "img_puzzle_03", "shard_green", "trail_green"},
        {"MpSpTrailEff", "img_puzzle_05", "shard_yellow", "trail_yellow"},
        {"SpTrailEff", "img_puzzle_02", "shard_purple", "trail_purple"},
        {"AtkTrailEff", "img_puzzle_04", "shard_red", "trail_red"},
    }};
    return kLooks.at(static_cast<int>(kind) - 1);
}

void Return(Ref<Node> effect) {
    // Tweens are stopped before the node goes back, or one left running could still act on it
    // after the pool has handed it out again.
    Tween::CancelOn(effect);
    Pool_UI::Get().Despawn(effect);
}

void ReturnChildrenOf(Node& parent) {
    for (const Ref<Node>& effect : parent.Children()) Return(effect);
}

/// Plays the effect's particles and tweens, and returns it when the last particle has gone.
void PlayOnce(Ref<Node> effect, Particles& particles, const char* sprite) {
    particles.SetSprites(sprite);
    particles.Play();
    // A pooled copy may have played its tweens before, so they are started over.
    WidgetTween::RestartAll(*effect);
    Tween::Wait(effect, particles.TotalSeconds()).OnComplete([effect] { Return(effect); });
}

}  // namespace

VELMORA_COMPONENT(BoardEffects, mpPointPivotTr, apPointPivotTr, spPointPivotTr, combosObj, atkPivot, atkPivots);
VELMORA_COMPONENT(MatchEffect, EffectSprite, _shards);
VELMORA_COMPONENT(PuzzleTrailHit, _ps);
VELMORA_COMPONENT(ComboLabel, currrComboLabel);

void BoardEffects::ShowMatch(Vec3 position, PuzzlePointType kind, Cell cell, bool isPumping) {
    Pool_UI::Get().SpawnAt("MatchEffect", position, NodeRef())->Get<MatchEffect>()->UpdateSprite(kind);
    // A mixed block bursts in its own colour but feeds two counters, so it sends one mana trail
    // and one skill trail. Each pops its own counter when pumping.
    if (kind == PuzzlePointType::MPSP) {
        SpawnTrailRenderer(position, PuzzlePointType::MP, cell, isPumping);
        SpawnTrailRenderer(position, PuzzlePointType::SP, cell, isPumping);
    } else {
        SpawnTrailRenderer(position, kind, cell, isPumping);
    }
}

void BoardEffects::ShowCombo(int count) {
    Pool_UI::Get().Spawn<ComboLabel>("ComboLabel", combosObj)->SetComboLabel(Tr("UIBattle/LBL_Combo", count));
}

void BoardEffects::Clear() {
    ReturnChildrenOf(GetNode());
    ReturnChildrenOf(*combosObj);
}

void BoardEffects::SpawnTrailRenderer(Vec3 position, PuzzlePointType kind, Cell cell, bool isPumping) {
    const Ref<Node> trail = Pool_UI::Get().SpawnAt(LookOf(kind).trail, position, NodeRef());
    // The target is read once at launch, so a trail doesn't follow a pivot that moves during the
    // flight.
    const BezierCurve curve = TrailCurve(position, GetTrailTargetPos(kind), cell, kind);
    // Damage trails fly 0.6 seconds here and 0.4 more in Strike, so they end together with the
    // others after one second.
    const float seconds = kind == PuzzlePointType::Atk ? kGatherSeconds : kTrailSeconds;
    Tween::Value(trail, 0, 1, seconds, [trail, curve](float t) { trail->SetPosition(curve.At(t)); })
        .With(Ease::InOutCubic)
        .OnComplete([self = Ref(this), trail, kind, isPumping] { self->Arrive(trail, kind, isPumping); });
}

Vec3 BoardEffects::GetTrailTargetPos(PuzzlePointType kind) const {
    switch (kind) {
        case PuzzlePointType::AP: return apPointPivotTr->Position();
        case PuzzlePointType::SP: return spPointPivotTr->Position();
        case PuzzlePointType::Atk: return atkPivot->Position();
        // Mana trails end here. MPSP doesn't reach this point, as ShowMatch has already split it.
        default: return mpPointPivotTr->Position();
    }
}

void BoardEffects::Arrive(Ref<Node> trail, PuzzlePointType kind, bool isPumping) {
    // Damage feeds no counter, so these trails leave before the pumping check.
    if (kind == PuzzlePointType::Atk) return Strike(trail);
    if (isPumping) PuzzleManager::instance->Hud().AddBlockPoint(kind);
    Extinguish(trail, kind);
}

void BoardEffects::Strike(Ref<Node> trail) {
    // The sound plays once per round over the pivots, not per trail: with three pivots, on the
    // first, fourth and seventh strike.
    if (_atkPivotNum == 0) PlayBattleSound(SfxType::sfx_damage_puzzle);
    // The index moves on before it is used, so the first strike goes to pivot 1 and pivot 0 closes
    // the round. The list needs at least one pivot, because its size is the divisor.
    _atkPivotNum = (_atkPivotNum + 1) % atkPivots.size();
    Tween::Move(trail, atkPivots[_atkPivotNum]->Position(), kStrikeSeconds)
        .With(Ease::InOutCubic)
        .OnComplete([self = Ref(this), trail] { self->Extinguish(trail, PuzzlePointType::Atk); });
}

void BoardEffects::Extinguish(Ref<Node> trail, PuzzlePointType kind) {
    // The sparks take the trail's position, so they are spawned before the trail is returned.
    Pool_UI::Get().SpawnAt("MpTrailEff_Hit", trail->Position(), NodeRef())->Get<PuzzleTrailHit>()->Init(kind);
    Return(trail);
}

void MatchEffect::UpdateSprite(PuzzlePointType type) {
    EffectSprite->SetSprite(LookOf(type).litSprite);
    PlayOnce(NodeRef(), *_shards, LookOf(type).shard);
}

void PuzzleTrailHit::Init(PuzzlePointType type) {
    PlayOnce(NodeRef(), *_ps, LookOf(type).spark);
}

void ComboLabel::SetComboLabel(const std::string& text) {
    currrComboLabel->SetText(text);
    // The previous use may have left another scale on this copy, so the punch starts from a fixed
    // one.
    GetNode().SetLocalScale(kComboScale);
    WidgetTween::RestartAll(GetNode());
    Tween::Scale(NodeRef(), kComboPunch, kComboSeconds).With(Ease::Punch).OnComplete([label = NodeRef()] {
        Return(label);
    });
}

}  // namespace velmora
