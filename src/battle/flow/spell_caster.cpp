/*
 * Starts a routine for each spell cast, which plays the sound, spawns the pooled effect and keeps
 * the spell marked as running for its duration. ItemBase on that effect calls back into the hit
 * methods when the animation reaches its event, and those pass the blow on to each fighter. Freeze
 * is timed here from start to end. The battle's ice block helpers, which draw on the same pool,
 * stand at the end.
 */
#include "battle/flow/spell_caster.h"

#include "battle/flow/battle_camera.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/item_base.h"
#include "battle/units/char_base.h"
#include "battle/units/pool_eff.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/skeleton/skeleton.h"
#include "puzzle/puzzle_manager.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/named_research.h"

namespace velmora {
namespace {

constexpr float kMeteorFirstImpact = 0.5f;
constexpr float kMeteorSecondImpact = 0.7f;
constexpr Vec3 kIceballOffset{3, 23, 0};
constexpr float kFreezeDelay = 0.5f;
constexpr Vec3 kScreenEffectScale{23, 23, 1};

/// A spell that plays over the screen and not on the field.
struct ScreenSpellInfo {
    const char* effect;
    SfxType sound;
    int seconds;
};

ScreenSpellInfo ScreenSpellOf(UserSkillType type) {
    const CommonConstants& constants = *CommonTable::instance;
    switch (type) {
        case UserSkillType::Invincible:
            return {MyStrings::invincible_ef, SfxType::sfx_userskill3, constants.InvincibleSkillDuration};
        case UserSkillType::Heal:
            return {MyStrings::healing_ef, SfxType::sfx_userskill4, constants.InvincibleSkillDuration};
        default: return {MyStrings::fear_ef, SfxType::sfx_userskill5, constants.FearSkillDuration};
    }
}

void PlayEffect(Ref<Node> effect, UserSkillType type, Vec3 scale) {
    effect->SetLocalScale(scale);
    // A node that comes back from the pool already carries its ItemBase; only a fresh one gets it
    // added.
    const Ref<ItemBase> item = effect->Get<ItemBase>();
    (item ? item : effect->Add<ItemBase>())->Init(type);
}

void PlayOnField(const char* effect, UserSkillType type, Vec3 offset) {
    // The effect lands under the camera's current x, on the lowest lane, so the player aims by
    // moving the view.
    const Vec3 ground{BattleCamera::instance->X(), BattleManager::instance->MinBottomLanePosY(), 0};
    PlayEffect(Pool_Eff::Get().SpawnAt(effect, ground + offset), type, Vec3(1));
}

/// Takes a copy of the side, since a spell may kill. A failure with one fighter spares the others.
template <class Action>
void ForEach(std::vector<Ref<CharBase>> side, Action action) {
    // std::invoke lets callers pass either a CharBase member function or a lambda that takes the
    // fighter.
    for (const Ref<CharBase>& fighter : side) Guarded([&] { std::invoke(action, *fighter); });
}

float IceBlockScale(CharSize size) {
    switch (size) {
        case CharSize::Small: return 0.4f;
        case CharSize::Mid: return 0.5f;
        case CharSize::Large: return 0.7f;
        default: return 1;
    }
}

}  // namespace

void SpellCaster::Cast(UserSkillType type) {
    const RoutineOptions options{.owner = Ref(&_battle)};
    switch (type) {
        case UserSkillType::Meteo: Scheduler::Run(Meteor(), options); break;
        case UserSkillType::Freeze: Scheduler::Run(Freeze(), options); break;
        case UserSkillType::Invincible:
        case UserSkillType::Heal:
        case UserSkillType::Fear: Scheduler::Run(ScreenSpell(type), options); break;
        default: break;
    }
}

void SpellCaster::ResetForBattle() {
    _running.erase(UserSkillType::Freeze);
    _running.erase(UserSkillType::Invincible);
}

// Only the effect and the sounds: the impacts are heard 0.5 and 1.2 seconds after the cast, while
// the damage comes from the animation's shake events through HitMeteoSkill.
Routine SpellCaster::Meteor() {
    PlayOnField(MyStrings::meteo_ef, UserSkillType::Meteo, Vec3(0));
    PlayBattleSound(SfxType::sfx_userskill1_1);
    co_await Seconds(kMeteorFirstImpact);
    PlayBattleSound(SfxType::sfx_userskill1_2);
    co_await Seconds(kMeteorSecondImpact);
    PlayBattleSound(SfxType::sfx_userskill1_3);
}

Routine SpellCaster::Freeze() {
    PlayBattleSound(SfxType::sfx_userskill2_1);
    PlayOnField(MyStrings::iceball_ef, UserSkillType::Freeze, kIceballOffset);
    // Set before the delay, so IsRunning already answers true while the ice ball is still falling.
    _running.insert(UserSkillType::Freeze);
    co_await Seconds(_battle.GetTimeWithBattleSpeed(kFreezeDelay));
    // The battle can be decided during the delay. The mark must then be cleared here, since the
    // routine ends without reaching the later erase.
    if (_battle.IsBattleDone) {
        _running.erase(UserSkillType::Freeze);
        co_return;
    }

    ForEach(_battle.GetUnitEnemy(), &CharBase::StartFreeze);
    const double research = LabBuffTable::ValueOf(research::kFreezeHold);
    // Research adds to the base time: 2 from research and 5 from the table hold for 7 seconds,
    // before the battle speed is applied.
    co_await Seconds(
        _battle.GetTimeWithBattleSpeed(static_cast<float>(research + CommonTable::instance->FreezeSkillDuration)));
    // Erased before the fighters thaw, so anything StopFreeze sets off finds the spell already
    // over.
    _running.erase(UserSkillType::Freeze);
    // The side is read anew, so enemies that joined during the freeze are reached too.
    ForEach(_battle.GetUnitEnemy(), &CharBase::StopFreeze);
}

Routine SpellCaster::ScreenSpell(UserSkillType type) {
    const ScreenSpellInfo spell = ScreenSpellOf(type);
    PlayBattleSound(spell.sound);
    // Shields fall at the moment of the cast, ahead of the healing itself, which waits for the
    // effect's buffevent.
    if (type == UserSkillType::Heal) ForEach(_battle.GetUnitEnemy(), &CharBase::RemoveSheild);
    const Ref<Node> anchor = PuzzleManager::instance->userSkillPivotTr;
    PlayEffect(Pool_Eff::Get().Spawn(spell.effect, anchor), type, kScreenEffectScale);

    _running.insert(type);
    // This wait only measures how long the spell counts as running; the action on the fighters is
    // started by the animation.
    co_await Seconds(_battle.GetTimeWithBattleSpeed(static_cast<float>(spell.seconds)));
    _running.erase(type);
}

void SpellCaster::HitMeteoSkill(Vec3 pos) {
    const auto range = static_cast<float>(CommonTable::instance->MeteoSkillRange);
    ForEach(_battle.GetUnitEnemy(), [&](CharBase& enemy) {
        // The range is measured from the effect's AtkPos slot at the moment of the blow, so each
        // impact picks its own victims.
        if (BattleManager::IsEnemyCharBaseInDamageRange(pos, &enemy, range)) enemy.StartMeteo();
    });
}

void SpellCaster::InvincibleSkill() {
    ForEach(_battle.GetUnitFriend(), &CharBase::StartInvincible);
}

void SpellCaster::HealSkill() {
    ForEach(_battle.GetUnitFriend(), &CharBase::StartHeal);
}

void SpellCaster::FearSkill() {
    ForEach(_battle.GetUnitEnemy(), &CharBase::StartFear);
}

Ref<Node> BattleManager::SpawnIceHardEfItem(Vec3 pos, Ref<Node> parentTr, float localScale, CharSize size, int order) {
    // The plus signs turn the names into plain pointers, so std::array can deduce one element type
    // although their lengths differ.
    static constexpr std::array kFlavours{+MyStrings::play_choco_L, +MyStrings::play_melon_L, +MyStrings::play_orange_L,
                                          +MyStrings::play_soda_L, +MyStrings::play_strawberry_L};
    const Ref<Node> block = Pool_Eff::Get().SpawnAt(MyStrings::hard_ef, pos, parentTr);
    // Divides out the scale that the caller passes, which must not be zero: a Mid block with
    // localScale 2 gets 0.25, and under a parent scaled by 2 it shows at 0.5.
    block->SetLocalScale(IceBlockScale(size) / localScale);
    const Ref<Skeleton> skeleton = block->Get<Skeleton>();
    skeleton->sortingOrder = order;
    skeleton->SetAnimation(0, kFlavours[Random::Range(0, static_cast<int>(kFlavours.size()))], true);
    PlayBattleSound(SfxType::sfx_userskill2_2);
    return block;
}

void BattleManager::DespawnIceHardEfItem(Ref<Node> tr) {
    // A block may be given back after the pool has gone; then there is nothing to do.
    if (Pool_Eff::instance) Pool_Eff::Get().Despawn(tr);
}

}  // namespace velmora
