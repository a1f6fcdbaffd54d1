/*
 * Plays one spell's animation and turns the events that it fires into effects on the battle. Init
 * starts the animation, its events arrive in AnimEvent, and from there control goes to the
 * battle's SpellCaster or, at the end, back to the pool. A pooled node is used again and again, so
 * Init runs for each cast.
 */
#include "battle/flow/item_base.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/my_camera_shake.h"
#include "battle/units/pool_eff.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/skeleton/skeleton.h"

namespace velmora {
namespace {

constexpr int kFieldOrder = 7000;
constexpr int kScreenOrder = 90;
constexpr float kImpactDepth = 0.2f;

}  // namespace

VELMORA_COMPONENT(ItemBase);

void ItemBase::Init(UserSkillType skillType) {
    _skillType = skillType;
    // Runs only on the first Init, because a second subscription would deal every blow twice. The
    // layer and sorting order therefore stay as the first spell type set them.
    if (!_skelAnim) SetUp();
    UpdateBattleSpeed(BattleManager::instance->BattleSpeed());
    _skelAnim->SetToSetupPose();
    _skelAnim->ClearTracks();
    _skelAnim->SetAnimation(0, "play", skillType == UserSkillType::Invincible);
}

void ItemBase::SetUp() {
    _skelAnim = GetNode().Get<Skeleton>();
    _skelAnim->Subscribe([this](const std::string& event) { AnimEvent(event); });
    const bool isOnField = _skillType == UserSkillType::Meteo || _skillType == UserSkillType::Freeze;
    GetNode().SetLayer(LayerNamed(isOnField ? MyStrings::Layer_Default : MyStrings::Layer_UI));
    _skelAnim->sortingOrder = isOnField ? kFieldOrder : kScreenOrder;
}

void ItemBase::UpdateBattleSpeed(float speed) {
    _skelAnim->timeScale = speed;
}

void ItemBase::AnimEvent(const std::string& event) {
    if (event == "playCompleted") return DestroyMe();
    if (event == "shake" && _skillType == UserSkillType::Meteo) return StrikeMeteor();
    if (event != "buffevent") return;

    SpellCaster& spells = BattleManager::instance->Spells();
    if (_skillType == UserSkillType::Invincible) spells.InvincibleSkill();
    if (_skillType == UserSkillType::Heal) spells.HealSkill();
    if (_skillType == UserSkillType::Fear) spells.FearSkill();
}

void ItemBase::StrikeMeteor() {
    MyCameraShake::instance->ShakeMeteo();
    BattleManager::instance->Spells().HitMeteoSkill(GetAtkPos());
    // The flag flips with each blow: the first plays sfx_userskill1_2, the second
    // sfx_userskill1_3, the third sfx_userskill1_2 again.
    PlayBattleSound(_isSecondImpactSound ? SfxType::sfx_userskill1_3 : SfxType::sfx_userskill1_2);
    _isSecondImpactSound = !_isSecondImpactSound;
}

Vec3 ItemBase::GetAtkPos() const {
    const Skeleton::Slot* slot = _skelAnim->FindSlot("AtkPos");
    if (!slot) throw Error(GetNode().name + " has no slot AtkPos");
    // The x and y come from the slot, the depth from the node: at z 5 the blow lands at z 4.8.
    return {_skelAnim->SlotWorldPosition(*slot), GetNode().Position().z - kImpactDepth};
}

void ItemBase::DestroyMe() {
    Pool_Eff::Get().Despawn(NodeRef());
}

}  // namespace velmora
