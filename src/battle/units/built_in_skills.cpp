/*
 * Builds in code the skill items that have no table row. SelfItem fills in a complete item aimed
 * at its own bearer, and CampItem reuses it but turns the aim to enemies and gives it a reach.
 * CampSkill gathers such items into one shot, whose list grows with the camp's level. Nothing is
 * kept between calls.
 */
#include "battle/units/built_in_skills.h"

#include <limits>

#include "core/my_strings.h"
#include "tables/rows/common_constants.h"

namespace velmora {
namespace {

constexpr int kCampPoisonLevel = 4;
// A bullet applies an item at twice its range, so 12 here reaches 24.
constexpr float kCampSkillRange = 12;
constexpr double kCampDamagePercent = 100;
constexpr double kCampStunValue = 2;
constexpr double kCampPoisonPercent = 5;

SkillItem CampItem(SkillType type, std::string_view effect, int duration, double value) {
    SkillItem item = SelfItem(type, effect, duration, value);
    item.SkillTarget = TargetType::Enemy;
    item.Range = kCampSkillRange;
    return item;
}

}  // namespace

SkillInfo CampSkill(std::string_view charId, int campLevel, const CommonConstants& constants) {
    if (campLevel < kCampSkillLevel) return {};
    // The attack range is the largest float, so distance does not limit the shot. The cooldown is
    // the poison's duration at level 3 too, where no poison is added.
    SkillInfo skill{.CharId = std::string(charId),
                    .CoolTime = static_cast<float>(constants.CampPoisonDuration),
                    .AtkRange = std::numeric_limits<float>::max(),
                    .AtkPosType = AtkPosType::AtkPos,
                    .HasBullet = true,
                    .BulletType = BulletType::TweenMissile,
                    .AtkCount = 1,
                    .BulletAtkCount = 1};
    auto& items = skill.SkillItemList;
    items.push_back(CampItem(SkillType::Damage, MyStrings::None, 0, kCampDamagePercent));
    items.push_back(CampItem(SkillType::Stun, MyStrings::debuff_stun, constants.CampStunDuration, kCampStunValue));
    if (campLevel >= kCampPoisonLevel) {
        items.push_back(CampItem(SkillType::Poison, MyStrings::debuff_poison_dot, constants.CampPoisonDuration,
                                 kCampPoisonPercent));
    }
    return skill;
}

// Range keeps its default here, so a caller that needs a reach sets it afterwards, as CampItem
// does.
SkillItem SelfItem(SkillType type, std::string_view effect, double duration, double value) {
    return {.HitDir = HitDir::Both,
            .SkillType = type,
            .SkillAtkType = AtkType::Both,
            .SkillDuration = static_cast<float>(duration),
            .SkillRate = 100,
            .SkillTarget = TargetType::Me,
            .SkillValue = value,
            .SkillEff = std::string(effect),
            .RangeType = AtkRangeType::Range};
}

}  // namespace velmora
