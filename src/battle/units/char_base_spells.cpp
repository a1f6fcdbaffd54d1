// What the player's spells and the board's damage do to one fighter.
#include "battle/units/battle_field.h"
#include "battle/units/battle_links.h"
#include "battle/units/battle_utils.h"
#include "battle/units/built_in_skills.h"
#include "battle/units/char_base.h"
#include "battle/units/damage_rules.h"
#include "core/my_strings.h"
#include "player/game_data.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/named_research.h"

namespace velmora {
namespace {

// Handed over as the SkillValue of an Atk change, so it takes OnStatSkill()'s path for
// strengthening changes.
constexpr double kInvincibleAtkPercent = 200;

/// The percent of its hit points that a spell takes from a fighter. A boss loses none, unless it is evolved.
double SpellPercent(const CharInfo& info, double normal, double evolved) {
    return info.IsEvolve ? evolved : info.IsBoss ? 0 : normal;
}

}  // namespace

void CharBase::StartMeteo() {
    const LabUserBuffInfo* research =
        GameData::instance->FindLabBuff(research::kMeteoEnhance.category, research::kMeteoEnhance.id);
    StartPuzzleDamage(MeteoDamage(*CommonTable::instance, research));
}

void CharBase::StartPuzzleDamage(double damage) {
    if (!IsLivingEnemy()) return;
    Field().SpawnHitEffect(HitEffType::Fire, _charInfo.CharSize, GetHitPos());
    // The loss is capped at the HP left, so HP stops at exactly 0: damage 100 with a boost of 1.2
    // is 120, but a fighter with 80 HP loses 80, and 80 is the number shown. Defence plays no
    // part.
    const double loss = std::min(damage * Field().AtkPowerBoost(), _stats.curr.Hp);
    _stats.curr.Hp -= loss;
    ShowDamage(loss);
    if (IsDie()) SetDie();
}

void CharBase::StartInvincible() {
    if (!IsLivingHero()) return;
    const double seconds = LabBuffTable::ValueOf(research::kInvincibleEnhance);
    // Without the research there is no invincibility, but the debuffs still go and the attack
    // still rises.
    if (seconds > 0) _effects.Begin(SelfItem(SkillType::Invincible, MyStrings::buff_invincible, seconds), this);
    _effects.RemoveAllDebuff();
    OnStatSkill(SelfItem(SkillType::Atk, MyStrings::None, CommonTable::instance->InvincibleSkillDuration,
                         kInvincibleAtkPercent));
}

// Goes through OnOnePassSkill() with the fighter as its own attacker, so the usual checks apply
// and the research value is a percent of spawn HP.
void CharBase::StartHeal() {
    if (!IsLivingHero()) return;
    const double percent = LabBuffTable::ValueOf(research::kHealEnhance);
    OnOnePassSkill(_charInfo, SelfItem(SkillType::Heal, MyStrings::healing_each_small_ef, 0, percent),
                   _gd_Char.objectId);
}

void CharBase::StartFear() {
    if (!IsLivingEnemy()) return;
    const double seconds = LabBuffTable::ValueOf(research::kFearEnhance);
    // Begun directly, not through OnContinueSkill(), so neither a resistance nor Invincible is
    // asked about.
    _effects.Begin(SelfItem(SkillType::Fear, MyStrings::debuff_fear, seconds), this);
    const CommonConstants& constants = *CommonTable::instance;
    SetDamageByMaxHP(SpellPercent(_charInfo, constants.FearSkillNormalCharHp, constants.FearSkillEvCharHp));
}

void CharBase::StartFreeze() {
    // An enemy that is already frozen takes no second block of ice and no second damage.
    if (!IsLivingEnemy() || _isFreeze) return;
    SetIdle(true);
    _isFreeze = true;
    _freezeHardTr = BattleLinks::SpawnIceBlock(GetFreezePos(), NodeRef(), _charInfo.CharSize,
                                               BattleUtils::GetIceEffSkeletonLayerWithPosY(Position().y));
    _figure.StopAnimating();
    Field().SpawnHitEffect(HitEffType::Water, _charInfo.CharSize, GetHitPos());

    const CommonConstants& constants = *CommonTable::instance;
    const double research = LabBuffTable::ValueOf(research::kFreezeDamage);
    // Research adds to the constant before the choice: 5 and 10 give 15 percent, yet a boss that
    // isn't evolved still loses 0. The damage comes last, so that if it kills, Thaw() finds the
    // flag and the ice already set.
    SetDamageByMaxHP(SpellPercent(_charInfo, research + constants.FreezeSkillNormalCharHp,
                                  research + constants.FreezeSkillEvCharHp));
}

void CharBase::StopFreeze() {
    if (!_isOnField || _isUnit || IsCamp()) return;
    Thaw();
    // The battle speed is applied again after the thaw, since the freeze stopped the animation.
    UpdateBattleSpeed(Field().BattleSpeed());
    SetWalk();
}

// Used by StopFreeze() and by SetDie(). The exchange empties the member, so a second call despawns
// nothing.
void CharBase::Thaw() {
    _isFreeze = false;
    if (_freezeHardTr) BattleLinks::DespawnIceBlock(std::exchange(_freezeHardTr, {}));
}

}  // namespace velmora
