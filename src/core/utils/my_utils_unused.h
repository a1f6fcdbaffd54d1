// The tools of MyUtils that nothing in the game calls, or whose answer it does not use.
#pragma once

#include "core/utils/my_utils.h"
#include "engine/base/reflect.h"
#include "engine/routine/routine.h"

namespace velmora {

// Declarations are enough here, since these types appear only behind references and pointers.
class Panel;
struct Rect;
struct TexturePage;

// The order matters: GetDayOfWeekType turns the number from DateTime::DayOfWeek straight into a
// member, without a mapping.
VELMORA_ENUM(DayOfWeekType, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

namespace MyUtils {

// Case matters in these patterns: mm stands for minutes, MM for the month.
inline constexpr char DateTimeMMSS[] = "mm:ss";
inline constexpr char DateTimeYYYYMMDDHHMMSS[] = "yyyy-MM-dd HH':'mm':'ss";
// Cut to two decimals, so they suit comparisons by size, not equality: 1920 / 1080 is about 1.778,
// not 1.77.
inline constexpr float ratio_1920_1080 = 1.77f, ratio_3_2 = 1.5f, ratio_4_3 = 1.33f, ratio_1_1 = 1.0f;

std::string GetRemainDDHHTimeString(double seconds);
std::string GetRemainMMSSTimeString(double seconds);
std::string GetRemainHHMMSSTimeString(double seconds);
std::string GetQuestCompleteTimeStr(double seconds);
std::string GetTodayRemainTimeString();
std::string GetRemainPostboxDateStr(DateTime now, DateTime messageDate, int keepDays);
std::string GetWhenOccurDateStr(DateTime utcMoment);
inline std::string GetMinSecTimeFormSeconds(int seconds) {
    // Prints the clock time that lies this many seconds after a default date, so 125 gives
    // "02:05". Hours are not shown.
    return DateTime().AddSeconds(seconds).ToString(DateTimeMMSS);
}
inline std::string DateTimeToISOReadable(DateTime date) {
    return date.ToString(DateTimeYYYYMMDDHHMMSS);
}

// The difference is in seconds; a negative one gives an earlier moment.
DateTime GetServerTimeWithDiff(double diff);
double GetTimeRemainValue(DateTime start, double seconds);
// May be negative, unlike GetTimeRemainValue, which stops at 0.
inline double GetRemainSec(double target, double duration) {
    return target - duration;
}
/// Neither compares the years.
inline bool IsSameMonth(DateTime a, DateTime b) {
    return a.Month() == b.Month();
}
inline bool IsSameDay(DateTime a, DateTime b) {
    return IsSameMonth(a, b) && a.Day() == b.Day();
}
// A default DateTime, equal to that of a date variable that was never set.
inline DateTime GetMinDateTime() {
    return {};
}
// Taken from the clock, not from a counter: two calls within one tick give the same number, and
// setting the clock back lowers it.
inline int64_t GetSequence() {
    return GetServerTime().Ticks();
}
inline DayOfWeekType GetDayOfWeekType(DateTime date) {
    return DayOfWeekType{date.DayOfWeek()};
}
inline void isOverAm0() {}

std::string GetNumericStringWithAlphaNumeric(std::string_view text);
inline int CalcLevelAfterRebirth(int level, int stage) {
    // Each level spans 100 stages, and the result is never below the given level. Level 3 stays 3
    // below stage 200; stage 250 gives 250 / 100 + 1 = 3, and stage 350 gives 4.
    return stage < level * 100 - 100 ? level : stage / 100 + 1;
}

// What a desktop answers to a phone's questions. It has no API level, so asking for one throws.
inline bool IsUseSDAssetBundle() {
    return false;
}
inline bool IsDefaultSDGraphicDevice() {
    return false;
}
inline bool IsNeedAndroidPermissionOS() {
    return false;
}
inline bool IsCanAndroidSDKLevelForLocalNotification() {
    return true;
}
inline bool IsAndroid() {
    return false;
}
bool IsOpenGL2(std::string_view graphicsVersion);
int GetAndroidAPIVersion();
inline int GetAndroidSDKLevel() {
    return GetAndroidAPIVersion();
}
// The exception comes before the comparison, so IsAndroid has to be asked first. The same holds
// for IsOldAndroidOS.
inline bool IsAndroidBelowAPI23() {
    return GetAndroidAPIVersion() < 23;
}
inline bool IsOldAndroidOS() {
    return GetAndroidAPIVersion() <= 16;
}
inline void DumpScreenSize() {}
inline void DumpMemorySize() {}
inline void DumpScreenRatio() {}
// Width divided by height, so an upright 1080 by 1920 screen gives 0.5625.
float GetCurrentRatio();
/// Upright: it divides the height by the width.
bool Is1920x1080Ratio();

void SetFramePerSecondTo30();
void SetFramePerSecondTo60();
void PauseTimeScale();
void ResumeTimeScale();
void ShowFrameRateCounter();
void HideFrameRateCounter();
// Whatever the callback captures must last until the wait is over.
Routine WaitThenCallback(float time, std::function<void()> callback);
Routine WaitForRealTime(float delay);

const TexturePage* GetCharMaterial(const std::string& charId);
// Bullets lie in the character's own bundle, under its id plus a suffix. Unlike GetCharPrefab, a
// missing one leaves no error line from this function.
inline Template GetBulletPrefab(const std::string& charId) {
    return FindBundledTemplate(charId, charId + "_bullet");
}
inline Template GetSkillBulletPrefab(const std::string& charId) {
    return FindBundledTemplate(charId, charId + "_bullet_skill");
}
inline Template GetCharEfSkillPrefab(const std::string& charId, const std::string& effName) {
    return FindBundledTemplate(charId, effName);
}
// Here the effect has a bundle of its own name, while GetCharEfSkillPrefab looks inside the
// character's bundle.
inline Template GetEffPrefab(const std::string& effName) {
    return FindBundledTemplate(effName, effName);
}

void ChangeLayers(Ref<Node> node, int layer);
void ChangeLayers(Ref<Node> node, std::string_view layerName);
void AdjustPanelForScrollView(Panel& panel, const Rect& reference, float cellHeight, int cellCount, float offset);
bool IsOrginalSkeletonBossChar(std::string_view charId);
// Differs from MoveToUrl only in the small "t" of its name.
inline void MovetoUrl(const std::string& url) {
    MoveToUrl(url);
}
bool IsKoreaCountry();

std::string GetStreamingAssetsPath();
/// Throws for a text that is not two to four numbers with dots between them.
bool DoesHaveToUpdatePackage(std::string_view current, std::string_view server);

}  // namespace MyUtils
}  // namespace velmora
