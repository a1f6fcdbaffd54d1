/*
 * Formats countdowns, judges the screen by its shape, runs small actions on nodes and finds
 * bundled templates. No state is kept here between calls. The time functions draw on two clocks,
 * the platform's UTC clock and MyDeviceTime. GetCharPrefab is FindBundledTemplate plus an error
 * line in the log.
 */
#include "core/utils/my_utils.h"

#include <filesystem>

#include "core/my_asset_bundle_manager.h"
#include "core/my_debug.h"
#include "core/my_strings.h"
#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "platform/services.h"
#include "player/my_device_time.h"

namespace velmora::MyUtils {
namespace {

constexpr float kNotchedRatio = 1.9f, kFoldableRatio = 2.1f;

// Both parameters are taken by value, because the routine outlives the call that starts it.
// Whatever the action captures by reference must last until it runs.
Routine RunAfter(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    action();
}

}  // namespace

std::string GetRemainAdTimeString(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // Hours() is only what is left beyond whole days, so days must be tested first: 90000 seconds
    // give "1d01h", not "1h00m".
    if (span.Days() > 0) return Format("{0}d{1:00}h", span.Days(), span.Hours());
    if (span.Hours() > 0) return Format("{0}h{1:00}m", span.Hours(), span.Minutes());
    return Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
}

std::string GetRemainDDHHMMSSTimeString(double seconds) {
    // Raised to zero first, so an expired countdown reads "00:00:00". 90061 seconds give "1d
    // 01:01:01".
    const TimeSpan span = std::max(TimeSpan::FromSeconds(seconds), TimeSpan());
    const std::string clock = Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
    return span.Days() > 0 ? Format("{0}d {1}", span.Days(), clock) : clock;
}

DateTime GetServerTime() {
    return platform::Current().clock.UtcNow();
}

double GetTimeRemainValueByLocal(DateTime start, double seconds) {
    // Measures from now to the end: 100 seconds begun 30 ago leave 70, and begun 120 ago leave 0
    // instead of -20.
    return std::max(GetDiffSec(MyDeviceTime::DateTimeNow(), start.AddSeconds(seconds)), 0.0);
}

bool IsLowMemoryDevice() {
    constexpr int kEnoughMegabytes = 1024;
    const int megabytes = platform::Current().device.MemoryMegabytes();
    // A reading of zero or less does not count as low memory; 1023 does, 1024 does not.
    return megabytes > 0 && megabytes < kEnoughMegabytes;
}

bool IsLikeIPhoneXRatio() {
    // An upright 1080 by 2340 gives about 2.17 and passes; 1080 by 1920 gives about 1.78 and does
    // not.
    return Screen::Size().y / Screen::Size().x > kNotchedRatio;
}
bool IsLikeIPhoneXLandscapeRatio() {
    return Screen::Size().x / Screen::Size().y > kNotchedRatio;
}
bool IsLikeSamsungFoldableRatio() {
    return Screen::Size().x / Screen::Size().y >= kFoldableRatio;
}
void SetPefectFrame() {
    Screen::SetFrameRate(60);
}

void WaitOneFrame(std::function<void()> action, float delay) {
    Scheduler::Run(RunAfter(std::move(action), delay));
}

void MoveToShowPosX(Ref<Node> node) {
    node->SetLocalX(0);
}
void MoveToHidePosX(Ref<Node> node) {
    node->SetLocalX(kHiddenX);
}

void ButtonScale(Ref<Node> node, float speed, float size) {
    // Ends at 1 whatever the scale was before.
    Tween::Sequence(node, {Tween::Scale(node, Vec3(size), speed), Tween::Scale(node, Vec3(1), speed)});
}

bool IsEvolveCharId(std::string_view charId) {
    return Contains(charId, MyStrings::Ev_);
}

Template FindBundledTemplate(const std::string& bundle, const std::string& name) {
    Template found;
    // Only the file path uses the lower-case name; the loader gets the bundle as it was passed in.
    if (!std::filesystem::is_regular_file(MyAssetBundleManager::GetLocalBundleUrl(ToLower(bundle)))) return found;
    // The callback writes to a local variable by reference, so the loading routine has to finish
    // within this Run call.
    Scheduler::Run(MyAssetBundleManager::_LoadAssetBundleCharSkeleton(
        bundle, name, MyAssetBundleManager::kVersion, AssetType::Char, [&found](Template loaded) { found = loaded; }));
    return found;
}

Template GetCharPrefab(const std::string& charId) {
    const Template found = FindBundledTemplate(charId, charId);
    if (!found) MyDebug::LogError("GetCharPrefab go == null, charId: " + charId);
    return found;
}

void MoveToUrl(const std::string& url) {
    platform::Current().links.Open(url);
}

}  // namespace velmora::MyUtils
