/*
 * Turns seconds and dates into short texts, compares version numbers, and offers small switches
 * for frame rate, time scale, layers and panels. The clock texts build on one another: the hour
 * form puts hours before the minute form, and the quest and today texts use these two. Relative
 * dates share a helper that picks the largest unit and its translated text. The frame rate counter
 * is a component whose node is created and destroyed by a pair of functions that find it by tag.
 */
#include "core/utils/my_utils_unused.h"

#include "core/my_asset_bundle_manager.h"
#include "core/texts.h"
#include "engine/assets/atlas.h"
#include "engine/assets/bundle.h"
#include "engine/assets/data_folder.h"
#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "player/my_device_time.h"
#include "player/my_plugin_manager.h"

namespace velmora {

// Shows the rate of the latest frame alone: a delta of 0.02 seconds reads "50 FPS". Unscaled time
// keeps it counting while the time scale is 0, and a delta of zero leaves the old text instead of
// dividing by it. Its node must carry a Label.
class FrameRateCounter : public Component {
    void OnUpdate() override {
        if (Time::UnscaledDelta() > 0) GetNode().Get<Label>()->SetText(Format("{0:f0} FPS", 1 / Time::UnscaledDelta()));
    }
};
VELMORA_COMPONENT(FrameRateCounter);

namespace MyUtils {
namespace {

// Both the tag and the template's name. The template's node has to carry this tag, or each Show
// would add another counter and Hide would find none.
constexpr char kFrameRateCounter[] = "FrameRateCounter";

/// The span in its largest unit above zero. `after` follows any unit but seconds.
std::string InLargestUnit(TimeSpan span, const std::string& keyStem, std::string_view after) {
    // Ordered from large to small, since the loop takes the first amount above zero.
    const std::pair<const char*, int> units[] = {
        {"Days", span.Days()}, {"Hours", span.Hours()}, {"Minutes", span.Minutes()}};
    for (const auto& [unit, amount] : units) {
        // With the stem "UICommon/LBL_", 1 day and 5 hours ask for "UICommon/LBL_Days" with 1; the
        // hours are dropped.
        if (amount > 0) return Tr(keyStem + unit, amount).append(after);
    }
    // Spans of zero or less end up here too, as no larger unit is above zero.
    return Tr(keyStem + "Seconds", span.Seconds());
}

std::vector<int> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    for (const std::string& part : Split(text, '.')) parts.push_back(ParseInt(part));
    // The count is tested first, because the minimum of an empty list is undefined.
    if (parts.size() < 2 || parts.size() > 4 || std::ranges::min(parts) < 0) {
        throw Error("\"" + std::string(text) + "\" is no version number");
    }
    return parts;
}

}  // namespace

std::string GetRemainDDHHTimeString(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    if (span.Days() > 0) return Format("{0}d", span.Days());
    // Only zero or less reads like this; 59 seconds read "0m", as seconds are not shown.
    if (span <= TimeSpan()) return "00:00:00";
    return span.Hours() > 0 ? Format("{0}h", span.Hours()) : Format("{0}m", span.Minutes());
}

std::string GetRemainMMSSTimeString(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // Minutes() leaves out whole hours, so 3725 seconds give "02:05"; GetRemainHHMMSSTimeString
    // puts the hours in front, for "01:02:05".
    return Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
}

std::string GetRemainHHMMSSTimeString(double seconds) {
    // Whole days drop out, so this suits spans below a day.
    return Format("{0:00}:{1}", TimeSpan::FromSeconds(seconds).Hours(), GetRemainMMSSTimeString(seconds));
}

std::string GetQuestCompleteTimeStr(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    if (span.Hours() > 0) return GetRemainHHMMSSTimeString(seconds);
    // The text shortens as time runs out: 3725 seconds give "01:02:05", 125 give "02:05" and 5
    // give "5".
    return span.Minutes() > 0 ? GetRemainMMSSTimeString(seconds) : ToText(span.Seconds());
}

std::string GetTodayRemainTimeString() {
    const DateTime now = GetServerLocalTime();
    // Counts to the next midnight of the UTC clock: at 22:00 it gives "02:00:00".
    return GetRemainHHMMSSTimeString(GetDiffSec(now, now.Date().AddDays(1)));
}

std::string GetRemainPostboxDateStr(DateTime now, DateTime messageDate, int keepDays) {
    // -1 stands for no expiry and must be caught before it is added to the date as a number of
    // days.
    if (keepDays == -1) return Tr("UISubMenu/PU_PB_LBL_Unlimited");
    return InLargestUnit(messageDate.AddDays(keepDays) - now, "UICommon/LBL_", " ");
}

std::string GetWhenOccurDateStr(DateTime utcMoment) {
    return InLargestUnit(GetServerTime() - utcMoment, "UICommon/LBL_Before", "");
}

DateTime GetServerTimeWithDiff(double diff) {
    return MyDeviceTime::DateTimeNow().AddSeconds(diff);
}

double GetTimeRemainValue(DateTime start, double seconds) {
    // The same sum as GetTimeRemainValueByLocal, but by the platform's clock instead of
    // MyDeviceTime.
    return std::max(GetDiffSec(GetServerTime(), start.AddSeconds(seconds)), 0.0);
}

std::string GetNumericStringWithAlphaNumeric(std::string_view text) {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string digits;
    // Each character becomes its two-digit place in the alphabet above: "0" is 00, "a" is 10 and
    // "Z" is 61, so "a1" gives "1001". The text must hold nothing else, since find has no place
    // for it.
    for (const char letter : text) digits += ToText(static_cast<int>(kAlphabet.find(letter)), "D2");
    return digits;
}

bool IsOpenGL2(std::string_view graphicsVersion) {
    return Contains(graphicsVersion, "OpenGL 2.") || Contains(graphicsVersion, "OpenGL ES 2.");
}

int GetAndroidAPIVersion() {
    throw Error("this device has no Android API level");
}
float GetCurrentRatio() {
    return Screen::Size().x / Screen::Size().y;
}
bool Is1920x1080Ratio() {
    // An exact comparison: 1920 / 1080 and 1280 / 720 round to this same float, while 1366 / 768,
    // about 1.779, does not.
    return Screen::Size().y / Screen::Size().x == 1.7777778f;
}

void SetFramePerSecondTo30() {
    Screen::SetFrameRate(30);
}
void SetFramePerSecondTo60() {
    Screen::SetFrameRate(60);
}
void PauseTimeScale() {
    Time::SetScale(0);
}
void ResumeTimeScale() {
    Time::SetScale(1);
}

void ShowFrameRateCounter() {
    if (!Node::FindWithTag(kFrameRateCounter)) Template::Named(kFrameRateCounter).Instantiate();
}

void HideFrameRateCounter() {
    if (const Ref<Node> counter = Node::FindWithTag(kFrameRateCounter)) counter->Destroy();
}

Routine WaitThenCallback(float time, std::function<void()> callback) {
    co_await Seconds(time);
    callback();
}

Routine WaitForRealTime(float delay) {
    // Unscaled, so a time scale of 0 does not hold the wait up.
    co_await UnscaledSeconds(delay);
}

const TexturePage* GetCharMaterial(const std::string& charId) {
    // A character without a template ends here, after GetCharPrefab's error line, before its
    // bundle is asked for sprites.
    if (!GetCharPrefab(charId)) return nullptr;
    const std::string url = MyAssetBundleManager::GetLocalBundleUrl(ToLower(charId));
    // Takes the page of the first sprite, so it speaks for the whole bundle only if the sprites
    // share one page. The bundle needs at least one sprite, as begin() is dereferenced.
    return MyAssetBundleManager::GetAssetBundle(url, MyAssetBundleManager::kVersion)
        ->Sprites()
        .All()
        .begin()
        ->second.page;
}

void ChangeLayers(Ref<Node> node, int layer) {
    node->Walk(true, [layer](Node& each) { each.SetLayer(layer); });
}

void ChangeLayers(Ref<Node> node, std::string_view layerName) {
    ChangeLayers(node, LayerNamed(layerName));
}

void AdjustPanelForScrollView(Panel& panel, const Rect& reference, float cellHeight, int cellCount, float offset) {
    const float room = reference.Size().y;
    // At least one cell high and at most the room, before the offset is added: with cells of 100
    // and a room of 500, no cells give 100, three give 300 and eight give 500.
    const float height = std::max(std::min(static_cast<float>(cellCount) * cellHeight, room), cellHeight) + offset;
    panel.SetHeight(height);
    // Shifts the panel by half the free space: a height of 300 in a room of 500 moves it 100 from
    // the centre, which brings one edge level with the reference's.
    panel.GetNode().SetLocalY(reference.Centre().y + (std::abs(room) - height) / 2);
}

bool IsOrginalSkeletonBossChar(std::string_view charId) {
    constexpr std::string_view kBosses[] = {"E_bossgoblin",   "E_desertking", "E_catboss",  "E_maskgoblin",
                                            "E_damuchi",      "E_dragongray", "E_deadtree", "E_twins",
                                            "E_dragonviolet", "E_boodooking"};
    return std::ranges::count(kBosses, charId) > 0;
}

bool IsKoreaCountry() {
    return MyPluginManager::GetCountryCode() == "KR";
}
std::string GetStreamingAssetsPath() {
    return "file://" + DataFolder();
}

bool DoesHaveToUpdatePackage(std::string_view current, std::string_view server) {
    // Parts compare as numbers from the left, so 1.9 is older than 1.10. If one version merely
    // continues the other, the shorter is older: 1.2 comes before 1.2.0.
    return ParseVersion(current) < ParseVersion(server);
}

}  // namespace MyUtils
}  // namespace velmora
