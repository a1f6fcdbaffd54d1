/*
 * Plays pooled skeleton animations for skills, hits and words, and returns them to the pool they
 * belong to. Each Init first calls Prepare, which stores how this use is shown and ended and finds
 * the skeleton on the first use, and then Play, which relies on that skeleton.
 */
#include "battle/units/battle_effects.h"

#include "battle/units/battle_field.h"
#include "battle/units/battle_utils.h"
#include "battle/units/skeleton_utils.h"
#include "core/my_strings.h"
#include "engine/pool/pool.h"
#include "engine/scene/schema.h"
#include "engine/skeleton/skeleton.h"

namespace velmora {
namespace {

constexpr int kScreenOrder = 230;

/// Effects follow the battle's speed only so far that they stay readable.
float EffectSpeed() {
    // A paused battle at speed 0 still plays effects at 1, and a speed of 3 plays them at 2.
    return std::clamp(BattleField::Current().BattleSpeed(), 1.0f, 2.0f);
}

std::string_view SizedAnimation(CharSize size) {
    // Sizes other than Small and Large, None included, take the middle animation.
    return size == CharSize::Small ? "play_S" : size == CharSize::Large ? "play_L" : "play_M";
}

}  // namespace

VELMORA_COMPONENT(SkillEffBase);
VELMORA_COMPONENT(HitEffBase);
VELMORA_COMPONENT(FontEffBase);

bool PooledEffect::Prepare(bool isShowInUI, bool isAutoDestroy) {
    _isShowInUI = isShowInUI;
    _isAutoDestroy = isAutoDestroy;
    if (_skelAnim) return false;
    _skelAnim = GetNode().GetInChildren<Skeleton>();
    // Subscribed once per copy, since a further subscription on each reuse would call DestroyMe
    // several times for one ending. The flag is read when the event arrives, so it is that of the
    // current use.
    _skelAnim->Subscribe([self = Ref(this)](const std::string& event) {
        if (self->_isAutoDestroy && event == "playCompleted") self->DestroyMe();
    });
    return true;
}

void PooledEffect::TakeDefaultLayer() {
    SkeletonUtils::SetSkeletonLayer(NodeRef(), _isShowInUI ? MyStrings::Layer_UI : MyStrings::Layer_Default,
                                    _isShowInUI ? kScreenOrder : BattleUtils::_defaultEffSkeletonLayer);
}

void PooledEffect::Play(std::string_view animation, float timeScale) {
    _skelAnim->timeScale = timeScale;
    // An effect that does not return itself is looped.
    if (_skelAnim->HasAnimation(animation)) _skelAnim->SetAnimation(0, animation, !_isAutoDestroy);
}

void PooledEffect::DestroyMe() {
    // The pool is chosen by the flag from the latest Prepare, so it must match the pool the copy
    // was spawned from.
    Pool::Named(_isShowInUI ? MyStrings::Pool_CharUI : MyStrings::Pool_Eff).Despawn(NodeRef());
}

void SkillEffBase::Init(CharSize size, bool isAutoDestroy, bool isShowInUI) {
    if (Prepare(isShowInUI, isAutoDestroy)) TakeDefaultLayer();
    // A plain "play" wins over the sized animations when the skeleton has both.
    Play(_skelAnim->HasAnimation("play") || size == CharSize::None ? "play" : SizedAnimation(size), EffectSpeed());
}

void HitEffBase::Init(CharSize size, bool isShowInUI) {
    Prepare(isShowInUI, true);
    Play(SizedAnimation(size), isShowInUI ? 1 : EffectSpeed());
}

void FontEffBase::Init(bool isShowInUI) {
    if (Prepare(isShowInUI, true)) TakeDefaultLayer();
    Play("play", EffectSpeed());
}

}  // namespace velmora
