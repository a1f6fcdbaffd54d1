/*
 * Draws one spell button and runs its cooldown, with a fixed table giving each spell its icon,
 * research and cooldown constant. A tap is passed on to UseSkillManager, which decides on the cast
 * and calls back to start the cooldown and change the look. The button itself checks neither price
 * nor cooldown when tapped.
 */
#include "battle/flow/use_skill_button.h"

#include "battle/flow/battle_rules.h"
#include "battle/flow/use_skill_manager.h"
#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/named_research.h"

namespace velmora {
namespace {

// Ties a spell to its data. Owning `unlock` makes the spell available, `coolTime` points at the
// field of CommonConstants that holds its base cooldown, and the value of `decrease` is taken off
// that.
struct BarSpell {
    UserSkillType type;
    std::string_view icon;
    const NamedResearch& unlock;
    int CommonConstants::* coolTime;
    const NamedResearch& decrease;
};

constexpr BarSpell kBarSpells[] = {
    {UserSkillType::Meteo, "img_userskill_01", research::kMeteoEnhance, &CommonConstants::MeteoCoolTime,
     research::kMeteoDecrease},
    {UserSkillType::Invincible, "img_userskill_02", research::kInvincibleEnhance, &CommonConstants::InvincibleCoolTime,
     research::kInvincibleDecrease},
    {UserSkillType::Fear, "img_userskill_03", research::kFearEnhance, &CommonConstants::FearCoolTime,
     research::kFearDecrease},
    {UserSkillType::Heal, "img_userskill_04", research::kHealEnhance, &CommonConstants::HealCoolTime,
     research::kHealDecrease},
};

const BarSpell& SpellOf(UserSkillType type) {
    const BarSpell* spell = ListHelper::FindBy(kBarSpells, &BarSpell::type, type);
    // A button left at UserSkillType::None ends up here, so the type must be set before the button
    // is asked for its look or ownership.
    if (!spell) throw Error("the spell bar has no place for " + EnumName(type));
    return *spell;
}

}  // namespace

VELMORA_COMPONENT(UseSkillButton, skillButtonType, spriteSkillImg, spriteBg, sliderCoolTime, labelUseSP, pricePlate,
                  lockSprite, effGlowObj, OnClick);

bool UseSkillButton::IsOwned() const {
    return GameData::instance->IsExistSpellBuffFromBuffId(SpellOf(skillButtonType).unlock.id);
}

void UseSkillButton::SetLook(Look look) {
    _look = look;
    const bool isUsable = look == Look::Usable;
    // The greyed icon is the same name with "_d" added, such as "img_userskill_01_d", so every
    // icon needs both sprites.
    spriteSkillImg->SetSprite(std::string(SpellOf(skillButtonType).icon) + (isUsable ? "" : "_d"));
    spriteBg->SetSprite(isUsable ? "btn_stage_release" : "btn_stage_lock");
    CommonData::ChangeLabel(labelUseSP, LabelSize::Small, isUsable ? LabelType::Normal : LabelType::Disable, true);
    pricePlate->SetActive(look != Look::NotOwned);
    lockSprite->SetActive(look == Look::NotOwned);
    effGlowObj->SetActive(isUsable);

    const Ref<TweenScale> pulse = spriteSkillImg->GetNode().Get<TweenScale>();
    // Rewinding comes before switching the tween off, so that a button losing its Usable look is
    // not left at a scale from the middle of a pulse.
    pulse->ResetToBeginning();
    pulse->SetEnabled(isUsable);
}

void UseSkillButton::ShowPrice(int price) {
    labelUseSP->SetText(std::to_string(price));
}

void UseSkillButton::StartCooldown() {
    const BarSpell& spell = SpellOf(skillButtonType);
    const double decrease = LabBuffTable::ValueOf(spell.decrease);
    // The speed is worked out once per cast, so a change in the research value counts from the
    // next cooldown on.
    _coolTimeSpeed = CooldownRate(*CommonTable::instance.*spell.coolTime - decrease);
    _isCooling = true;
    sliderCoolTime->fillAmount = 1;
}

bool UseSkillButton::Cool(float seconds) {
    if (!_isCooling) return false;
    // The bar itself is the timer. At a speed of 0.1, a step of 0.5 seconds takes it from 1 to
    // 0.95. Stopping at exactly 0 lets the next line detect the end, and later calls return false
    // at once.
    sliderCoolTime->fillAmount = std::max(sliderCoolTime->fillAmount - _coolTimeSpeed * seconds, 0.0f);
    _isCooling = sliderCoolTime->fillAmount > 0;
    return !_isCooling;
}

void UseSkillButton::ResetCooldown(float bar) {
    // With the flag off, Cool leaves the bar alone, so a bar set to 1 stays full without counting
    // down.
    _isCooling = false;
    sliderCoolTime->fillAmount = bar;
}

void UseSkillButton::OnClick() {
    if (!PuzzleManager::instance->IsNoMoreMoves) UseSkillManager::instance->UseSkill(skillButtonType);
}

}  // namespace velmora
