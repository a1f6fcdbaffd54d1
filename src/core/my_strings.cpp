/*
 * Turns character ids, hit types and language codes into the names the game looks up or shows. The
 * id functions hand over to shared helpers, while the other two choose from lists kept here and
 * fall back to a default instead of failing.
 */
#include "core/my_strings.h"

#include "engine/base/strings.h"
#include "engine/text/format.h"
#include "tables/rows/art_names.h"
#include "tables/rows/char_enums.h"

namespace velmora::MyStrings {

std::string GetAnimCharId(std::string_view charId) {
    return AnimationId(charId);
}

std::string GetCharAtlasCharId(std::string_view charId) {
    return GetAnimCharId(charId);
}

std::string GetBulletName(std::string_view charId) {
    return BulletName(charId);
}

std::string GetSkillBulletName(std::string_view charId) {
    return SkillBulletName(charId);
}

std::string GetHitEffName(HitEffType hitEffType) {
    // A number cast to the enum that matches no member also ends in the default, so there is no
    // empty result.
    switch (hitEffType) {
        case HitEffType::Long: return hit_long_ef;
        case HitEffType::Boom: return hit_boom_ef;
        case HitEffType::Fire: return hit_fire_ef;
        case HitEffType::Line: return hit_line_ef;
        case HitEffType::Poison: return hit_poison_ef;
        case HitEffType::Thunder: return hit_thunder_ef;
        case HitEffType::Water: return hit_water_ef;
        case HitEffType::Wind: return hit_wind_ef;
        default: return hit_short_ef;
    }
}

std::string GetOrgSelectLanguage(std::string_view languageCode) {
    // Codes must match exactly: "ko" is not "KO" and comes out as "English". IN and ID both stand
    // for Indonesian.
    static constexpr std::pair<std::string_view, const char*> kOwnNames[] = {
        {"KO", "한국어"},           {"ZH_CN", "简体中文"}, {"ZH_TW", "繁體中文"}, {"JA", "日本語"},
        {"ES", "Español"},          {"PT", "Português"},   {"FR", "Français"},    {"IT", "italiano"},
        {"DE", "Deutsch"},          {"RU", "русский"},     {"TH", "ไทย"},         {"IN", "Bahasa indonesia"},
        {"ID", "Bahasa indonesia"}, {"VI", "Tiếng Việt"},  {"TR", "Türk"},
    };
    for (const auto& [code, name] : kOwnNames) {
        if (code == languageCode) return name;
    }
    return "English";
}

}  // namespace velmora::MyStrings
