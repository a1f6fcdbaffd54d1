/*
 * Takes fighters, bullets, effects and floating numbers from named pools, scales them and starts
 * the component that runs them. Each spawn ends in SpawnScaled. Fighters, bullets and skill
 * effects reach it directly, while short-lived marks pass through SpawnUnlessCovered first, which
 * can refuse and hand back an empty reference that its callers test for. Scales build on
 * _charScale, so figures and marks keep their proportions when the field's scale changes.
 */
#include "battle/units/battle_effects.h"
#include "battle/units/battle_field.h"
#include "battle/units/battle_utils.h"
#include "battle/units/bullet_base.h"
#include "battle/units/char_base.h"
#include "battle/units/damage_text.h"
#include "battle/units/figure_names.h"
#include "battle/units/skeleton_utils.h"
#include "core/my_debug.h"
#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/error.h"
#include "engine/pool/pool.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/format.h"

namespace velmora {
namespace {

constexpr float kExplosionScale = 2;
/// How many hits, words or numbers may show on one spot, in world units at the fighters' scale.
constexpr float kMarkRadius = 3;
constexpr int kMostMarks = 3;

// Factors on top of the normal bullet scale. Rows are tried from the top and the first match wins,
// so a narrower id would have to stand above a wider one.
constexpr std::pair<RoutingName, float> kBulletResizes[] = {{MyStrings::cheondung, 0.7f},
                                                            {MyStrings::fishman, 0.8f},
                                                            {MyStrings::widowspider, 0.8f},
                                                            {MyStrings::gongmiin, 0.8f},
                                                            {MyStrings::venus, 0.7f}};

// Name parts that decide the sound of a skill effect. The first matching row is played, and a name
// that matches none stays silent.
constexpr std::pair<std::string_view, SfxType> kEffectSounds[] = {
    {"_up", SfxType::sfx_statup_skill}, {"_down", SfxType::sfx_statdown_skill}, {"healing_", SfxType::sfx_heal_skill}};

// Pooled nodes are used again and may still carry the component from an earlier turn; adding it
// blindly would leave two on one node.
template <class T>
Ref<T> GetOrAdd(Node& node) {
    const Ref<T> component = node.Get<T>();
    return component ? component : node.Add<T>();
}

// The scale is set on each spawn, so a reused node doesn't keep the one from its last use. It is a
// local scale: under a parent it multiplies with the parent's.
Ref<Node> SpawnScaled(std::string_view poolName, std::string_view name, Vec3 pos, float scale, Ref<Node> parent = {},
                      Pool::Crowding crowding = {}) {
    const Ref<Node> node = Pool::Named(poolName).SpawnAt(name, pos, parent, crowding);
    node->SetLocalScale(scale);
    return node;
}

void PutAmongEffects(Ref<Node> node) {
    SkeletonUtils::SetSkeletonLayer(node, MyStrings::Layer_Default, BattleUtils::_defaultEffSkeletonLayer);
}

}  // namespace

Ref<CharBase> BattleField::SpawnChar(bool isUnit, GD_Char gd_char, const CharInfo& charInfo, Vec3 spawnPos,
                                     bool isClone, double enemyHpAddBuff, double enemyAtkAddBuff, float addScale,
                                     std::optional<std::string> userId, bool isCampSummon) {
    // The conditional yields the counter itself, not a copy, so the increment lands on the chosen
    // side.
    if (isCampSummon) ++(isUnit ? unitSummonCount : enemySummonCount);
    // The record was passed by value, so the caller's own copy keeps its enhancement.
    if (BattleType == BattleType::Stage && !isUnit) gd_char.Enhance = 0;

    const float scale = _charScale * charInfo.Scale * addScale;
    const Ref<Node> node =
        SpawnScaled(MyStrings::Pool_Char, MyStrings::GetAnimCharId(charInfo.CharId), spawnPos, scale);
    const Ref<CharBase> fighter = GetOrAdd<CharBase>(*node);
    fighter->Init(isUnit, std::move(userId), charInfo, gd_char, isClone, enemyHpAddBuff, enemyAtkAddBuff, scale);
    return fighter;
}

Ref<BulletBase> BattleField::SpawnBullet(Ref<CharBase> sender, Ref<CharBase> target, Vec3 pos, bool isSkill,
                                         BulletAnimOpt bulletAnimOpt, float addScale) {
    const CharInfo& info = sender->charInfo();
    const bool isPlayerCamp = sender->IsCamp() && sender->IsUnit();
    // A camp on the player's side fires its ordinary bullet even when isSkill is set; an enemy
    // camp follows the same rule as other fighters.
    const std::string name = isSkill && !isPlayerCamp ? MyStrings::GetSkillBulletName(sender->AnimCharId())
                                                      : MyStrings::GetBulletName(sender->AnimCharId());
    Ref<Node> node;
    // Only the spawn is guarded. Its error is replaced by one that names the character and the
    // bullet, which are what one needs to find a missing figure.
    try {
        node = SpawnScaled(MyStrings::Pool_Char, name, pos,
                           ResizeBulletScale(info.CharId, _charScale * info.Scale * addScale));
    } catch (const Error&) {
        throw Error("SpawnBullet Exception sender._charInfo.CharId: " + info.CharId + ", bulletName: " + name);
    }
    // Sounds come after the spawn, so a bullet that could not be made is not heard.
    if (isPlayerCamp) {
        PlayUiSound(UISoundType::sfx_missile_bomb);
    } else {
        PlayBattleSound(SfxType::sfx_bullet_atk);
    }
    const Ref<BulletBase> bullet = GetOrAdd<BulletBase>(*node);
    bullet->Init(sender, target, isSkill, bulletAnimOpt);
    return bullet;
}

// With a scale of 1.5, an id that matches the venus row gives 1.5 * 0.7 = 1.05; an id in no row
// keeps 1.5.
float BattleField::ResizeBulletScale(std::string_view charId, float newScale) {
    for (const auto& [id, factor] : kBulletResizes) {
        if (IdContains(charId, {id})) return newScale * factor;
    }
    return newScale;
}

// Without a popup manager nothing counts as covered. Elite battles show their marks even behind a
// popup.
Ref<Node> BattleField::SpawnUnlessCovered(std::string_view poolName, std::string_view name, Vec3 pos, Mark mark) const {
    const bool isCovered = PopupManager::instance && !PopupManager::instance->IsRootPopup();
    if (isCovered && BattleType != BattleType::Elite) return {};
    // The radius shrinks with the fighters: at a _charScale of 0.5 it is 3 * 0.5 = 1.5 world
    // units.
    const Pool::Crowding crowding{kMarkRadius * _charScale, kMostMarks, static_cast<int>(mark)};
    return SpawnScaled(poolName, name, pos, _charScale, {}, crowding);
}

Ref<Node> BattleField::SpawnHitEffect(HitEffType hitEffType, CharSize charSize, Vec3 pos) {
    if (hitEffType == HitEffType::None) return {};
    const Ref<Node> node =
        SpawnUnlessCovered(MyStrings::Pool_Eff, MyStrings::GetHitEffName(hitEffType), pos, Mark::Hit);
    if (!node) return {};
    PutAmongEffects(node);
    node->Get<HitEffBase>()->Init(charSize, false);
    return node;
}

// Explosions use the same kind of mark as ordinary hits when the pool is told of the crowding
// limit.
Ref<Node> BattleField::SpawnExplosion_ef(Vec3 pos) {
    const Ref<Node> node = SpawnUnlessCovered(MyStrings::Pool_Eff, MyStrings::explosion_ef, pos, Mark::Hit);
    if (!node) return {};
    PutAmongEffects(node);
    // Replaces the _charScale set by the spawn, so an explosion has the same local scale on any
    // field. It must stay after the spawn.
    node->SetLocalScale(kExplosionScale);
    node->Get<SkillEffBase>()->Init(CharSize::Small, true);
    return node;
}

Ref<Node> BattleField::SpawnFontEffect(std::string_view effName, Vec3 pos) {
    const Ref<Node> node = SpawnUnlessCovered(MyStrings::Pool_Eff, effName, pos, Mark::Word);
    if (node) node->Get<FontEffBase>()->Init(false);
    return node;
}

Ref<Node> BattleField::SpawnNumber(std::string_view name, Vec3 pos, double value) const {
    const Ref<Node> node = SpawnUnlessCovered(MyStrings::Pool_Battle, name, pos, Mark::Number);
    if (node) node->Get<DamageText>()->ShowText(value);
    return node;
}

Ref<Node> BattleField::SpawnHealText(bool isUnit, Vec3 pos, double healValue) {
    return SpawnNumber(isUnit ? MyStrings::HealMeText : MyStrings::HealEnemyText, pos, healValue);
}

// Zero damage is still shown; only a negative value is logged and dropped. Critical hits look
// different on enemies alone, so isCritical is ignored when isUnit is set.
Ref<Node> BattleField::SpawnDamageText(bool isUnit, bool isCritical, Vec3 pos, double damageValue) {
    if (damageValue < 0) {
        MyDebug::LogError("SpawnDamageText damageValue < 0, damageValue: " + ToText(damageValue));
        return {};
    }
    if (isUnit) return SpawnNumber(MyStrings::DamageMeText, pos, damageValue);
    return SpawnNumber(isCritical ? MyStrings::DamageEnemyCriText : MyStrings::DamageEnemyText, pos, damageValue);
}

// Dividing by localScale cancels a parent of that scale: with _charScale 1 and a parent at 2, the
// effect gets 0.5 and shows at 1. It must therefore not be zero. These effects are neither held
// back by popups nor limited by crowding.
Ref<Node> BattleField::SpawnSkillTypeEff(Vec3 pos, Ref<Node> parentTr, float localScale, CharSize charSize,
                                         std::string_view effName, int orderInLayer, bool isAutoDestroy) {
    const Ref<Node> node = SpawnScaled(MyStrings::Pool_Eff, effName, pos, _charScale / localScale, parentTr);
    SkeletonUtils::SetSkeletonLayer(node, MyStrings::Layer_Default, orderInLayer);
    const Ref<SkillEffBase> effect = node->Get<SkillEffBase>();
    // An effect without this component is still returned, but it gets no set-up and no sound.
    if (!effect) return node;

    effect->Init(charSize, isAutoDestroy);
    const auto* sound =
        std::ranges::find_if(kEffectSounds, [&](const auto& row) { return NameContains(effName, {row.first}); });
    if (sound != std::end(kEffectSounds)) PlayBattleSound(sound->second);
    return node;
}

// Does nothing if the pool can't be found, so a late call does no harm.
void BattleField::DespawnSkillTypeEff(Ref<Node> tr) {
    if (const Ref<Pool> pool = Pool::Find(MyStrings::Pool_Eff)) pool->Despawn(tr);
}

void BattleField::AddSkillEffToList(Ref<Skeleton> skelAnim) {
    _skillEffList.push_back(skelAnim);
}

// Removes each entry equal to skelAnim, as the list may hold it twice; one that isn't listed
// changes nothing.
void BattleField::RemoveSkillEffFromList(Ref<Skeleton> skelAnim) {
    std::erase(_skillEffList, skelAnim);
}

}  // namespace velmora
