/*
 * Holds the arithmetic and wording of researches: the price of a level, the amount it gives, how
 * that amount is written, and which stage opens a spell. The functions keep no state and work only
 * from the row, level and constants they are given, apart from looking up translated text. Cards
 * join an amount text and a unit into one value.
 */
#include "heroes/research_rules.h"

#include <cmath>

#include "core/my_strings.h"
#include "core/texts.h"
#include "engine/base/math.h"
#include "engine/text/format.h"
#include "tables/rows/common_constants.h"
#include "tables/rows/constants_rules.h"

namespace velmora {

// The price rises evenly with the level already held. With InitUse 100 and IncUse 50, level 0 pays
// 100 and level 2 pays 200.
int ResearchPrice(const LabBuffInfo& row, int level) {
    const float rise = row.IncUse * static_cast<float>(level);
    return ToInt(row.InitUse + rise);
}

std::string CheckValueType(BuffType type) {
    switch (UnitOf(type)) {
        case ResearchUnit::Seconds: return Tr("UILabBuff/LABBUFF_LBL_Seconds");
        case ResearchUnit::Plain: return "";
        case ResearchUnit::Percent: break;
    }
    return "%";
}

std::string AmountUnit(BuffType type) {
    // Both damage researches show a finished damage figure, not a rate, so they carry no unit.
    const bool isDamage = type == BuffType::PuzzleDamageUp || type == BuffType::SplashDamage;
    return isDamage ? "" : CheckValueType(type);
}

float ResearchAmount(const LabUserBuffInfo& research, const CommonConstants& constants) {
    const LabBuffDetailsInfo& effect = research.LabBuff.LabBuffDetailsInfoList.at(0);
    const int level = research.BuffLv;
    const auto grown = [&](float base) {
        if (level < 1) return base;
        // The growth is a percentage whose steps widen with the level. With InitBuffValue 10 and
        // IncBuffValue 2, level 1 adds 10% and level 3 adds 10 + 2 * 2 * 3 = 22%, so a base of 200
        // becomes 244.
        return base * static_cast<float>(1 + (effect.InitBuffValue + effect.IncBuffValue * (level - 1) * level) * 0.01);
    };
    switch (effect.BuffType) {
        case BuffType::PuzzleDamageUp: return grown(constants.InitPuzzleDamage);
        case BuffType::SplashDamage: return grown(constants.InitMeteoDamage);
        default:
            // Other effects grow evenly from level 1: with 5 and 2, level 3 gives 9. Level 0 would
            // give 3, so an unowned research is written by BaseAmountText instead.
            return static_cast<float>(effect.InitBuffValue) + static_cast<float>(effect.IncBuffValue * (level - 1));
    }
}

std::string ResearchAmountText(const LabUserBuffInfo& research, const CommonConstants& constants) {
    constexpr float kSmallestFraction = 0.0001f;
    const float amount = ResearchAmount(research, constants);
    // A remainder this small is float noise, so 12.00005 is written as a whole number. 12.5 keeps
    // its decimal, except for puzzle damage, which never shows one.
    if (std::fmod(amount, 1.0f) < kSmallestFraction) return ToText(amount, "f0");
    const bool isPuzzleDamage = research.LabBuff.LabBuffDetailsInfoList.at(0).BuffType == BuffType::PuzzleDamageUp;
    return ToText(amount, isPuzzleDamage ? "f0" : "f1");
}

std::string BaseAmountText(const LabBuffInfo& row, const CommonConstants& constants) {
    // The same id is used in two categories: Puzzle starts from the row's own value, Battle from
    // the common damage constant.
    if (row.BuffId == MyStrings::battle_puzzledamage_up) {
        if (row.BuffCat == BuffCat::Puzzle) return ToText(row.LabBuffDetailsInfoList.at(0).InitBuffValue);
        if (row.BuffCat == BuffCat::Battle) return ToText(constants.InitPuzzleDamage);
    }
    const bool isMeteor = row.BuffCat == BuffCat::Spell && row.BuffId == MyStrings::spell_meteo_enhance;
    return isMeteor ? ToText(constants.InitMeteoDamage) : "0";
}

std::optional<SpellResearch> FindSpellResearch(std::string_view buffId, int bestEasyStage,
                                               const CommonConstants& constants) {
    struct Spell {
        std::string_view enhanceId, decreaseId, icon;
        const StageOpening& opening;
    };
    using namespace MyStrings;
    const Spell spells[] = {
        {spell_meteo_enhance, spell_meteo_decrease, "img_userskill_01", kMeteorOpening},
        {spell_invincible_enhance, spell_invincible_decrease, "img_userskill_02", kInvincibleOpening},
        {spell_fear_enhance, spell_fear_decrease, "img_userskill_03", kFearOpening},
        {spell_heal_enhance, spell_heal_decrease, "img_userskill_04_n", kHealOpening},
    };
    // Each spell has two researches that share its stage and icon; only the small effect icon
    // tells them apart. The fear spell's decrease id, for example, gives img_userskill_03 with
    // ico_cooltime.
    for (const Spell& spell : spells) {
        if (buffId != spell.enhanceId && buffId != spell.decreaseId) continue;
        return SpellResearch{spell.opening.stage(constants), HasOpened(spell.opening, constants, bestEasyStage),
                             spell.icon, buffId == spell.enhanceId ? "ico_reinforce" : "ico_cooltime"};
    }
    // An id outside the table is no spell research, which the caller has to handle.
    return std::nullopt;
}

}  // namespace velmora
