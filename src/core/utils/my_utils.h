// The game's toolbox: times, the screen's shape, small UI actions, languages, countries and the support mail.
// What nothing calls is in my_utils_unused.h.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/scene/template.h"

namespace velmora::MyUtils {

/// "1d01h", "1h01m" or "00:59".
std::string GetRemainAdTimeString(double seconds);
/// "1d 00:00:00" or "01:02:03".
std::string GetRemainDDHHMMSSTimeString(double seconds);
/// The device's UTC time; no server is asked.
DateTime GetServerTime();
inline DateTime GetServerLocalTime() {
    return GetServerTime();
}
/// Seconds until `seconds` after `start` by the trusted clock; never negative.
double GetTimeRemainValueByLocal(DateTime start, double seconds);
inline double GetDiffSec(DateTime start, DateTime end) {
    return (end - start).TotalSeconds();
}

// One set of art serves every device.
inline bool IsSD() {
    return false;
}
inline bool IsSimpleBattleBgDevice() {
    return false;
}
bool IsLowMemoryDevice();

/// Taller, or wider, than 1.9 to 1.
bool IsLikeIPhoneXRatio();
bool IsLikeIPhoneXLandscapeRatio();
/// 2.1 to 1 or wider.
bool IsLikeSamsungFoldableRatio();
/// Sixty frames a second.
void SetPefectFrame();

/// Runs the action after the delay, and at the earliest in the next frame.
void WaitOneFrame(std::function<void()> action, float delay = 0);

/// Screens that stay active are hidden by parking them far to the right.
inline constexpr float kHiddenX = 8000;
void MoveToShowPosX(Ref<Node> node);
void MoveToHidePosX(Ref<Node> node);
/// Swells to `size` in `speed` seconds, and back to 1 in as many.
void ButtonScale(Ref<Node> node, float speed, float size);

bool IsEvolveCharId(std::string_view charId);
/// Empty when there is none.
Template FindBundledTemplate(const std::string& bundle, const std::string& name);
/// Empty, with a line in the log, when there is none.
Template GetCharPrefab(const std::string& charId);
void MoveToUrl(const std::string& url);

std::span<const std::string_view> SupportedLanguages();
bool IsSupportLanguage(std::string_view code);
bool IsKoreaLanguage();
bool IsGDPRCountry();
/// Both give "WORLD" for a country that has no flag, so a peer's text never names a sprite.
std::string GetCountryFlagSpriteName(const std::string& code);
std::string GetOpponentCountryFlagSpriteName(const std::string& code);

/// Each character outside ASCII counts as "?", as the server expects.
std::string GetMd5Sum(std::string_view text);
std::string MyEscapeURL(std::string_view text);
/// Escaped.
std::string GetInquiryEmailBodyForKO();
std::string GetInquiryEmailBodyForJA();
std::string GetInquiryEmailBodyForEN();
/// Opens the support mail, in Korean, Japanese or English.
void ComposeEmail();

}  // namespace velmora::MyUtils
