/*
 * Asks the platform layer for the network country and the system language and turns them into
 * short codes, logging both results as warnings.
 */
#include "player/my_plugin_manager.h"

#include "core/my_debug.h"
#include "engine/base/strings.h"
#include "platform/services.h"

namespace velmora::MyPluginManager {
namespace {

// The whole tag has to match, case included: "zh-Hant" gives "ZH_TW", while "pt-BR" equals no
// entry and leaves "EN" standing.
constexpr std::pair<std::string_view, std::string_view> kLanguageCodes[] = {
    {"ko", "KO"}, {"ja", "JA"}, {"zh", "ZH_CN"}, {"zh-Hans", "ZH_CN"}, {"zh-Hant", "ZH_TW"},
    {"th", "TH"}, {"es", "ES"}, {"de", "DE"},    {"fr", "FR"},         {"ru", "RU"},
    {"id", "IN"}, {"vi", "VI"}, {"it", "IT"},    {"pt", "PT"},         {"tr", "TR"},
};

}  // namespace

std::string GetCountryCode() {
    const std::string country = platform::Current().device.NetworkCountry();
    const std::string code = country.empty() ? "EMPTY" : ToUpper(country);
    MyDebug::LogWarning("GetCountryCode: " + code);
    return code;
}

std::string GetLanguageCode() {
    const std::string systemLanguage = platform::Current().device.SystemLanguage();
    std::string code = "EN";
    for (const auto& [language, itsCode] : kLanguageCodes) {
        if (language == systemLanguage) code = itsCode;
    }
    MyDebug::LogWarning("GetLanguageCode: " + code);
    return code;
}

}  // namespace velmora::MyPluginManager
