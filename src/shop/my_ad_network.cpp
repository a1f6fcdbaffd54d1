/*
 * Keeps an ad of each kind loaded and tells the caller how a showing ended. Init starts one
 * endless loop per slot, which requests an ad whenever the slot has none and is not showing one.
 * Show puts the caller's callback into the slot, and the service's events reach it there through
 * Finish.
 */
#include "shop/my_ad_network.h"

#include "platform/services.h"

namespace velmora {
namespace {

constexpr float kReloadSeconds = 3;

}  // namespace

void MyAdNetwork::Init() {
    if (std::exchange(_isReady, true)) return;
    platform::Current().ads.Initialize([] {});
    StartRoutine(KeepLoaded(&_video));
    StartRoutine(KeepLoaded(&_interstitial));
}

// The callback stays in the slot after Success, because the same watcher is still owed Closed.
void MyAdNetwork::ShowRewardedVideo(AdCallback callback) {
    const Ref self(this);
    platform::AdEvents events;
    events.rewarded = [self] { self->Finish(self->_video, AdWatchResult::Success); };
    events.closed = [self] {
        self->Finish(self->_video, AdWatchResult::Closed);
        self->Request(self->_video);
    };
    Show(_video, std::move(callback), std::move(events));
}

void MyAdNetwork::ShowInterstitial(AdCallback callback) {
    platform::AdEvents events;
    events.closed = [self = Ref(this)] {
        self->Finish(self->_interstitial, AdWatchResult::Success);
        self->Request(self->_interstitial);
    };
    Show(_interstitial, std::move(callback), std::move(events));
}

// Being ready is part of the test, so the service is not asked for ads before Init.
bool MyAdNetwork::IsOnline() const {
    return _isReady && platform::Current().device.IsNetworkReachable();
}

bool MyAdNetwork::IsLoaded(const Slot& slot) const {
    return IsOnline() && platform::Current().ads.IsLoaded(slot.kind);
}

Routine MyAdNetwork::KeepLoaded(Slot* slot) {
    for (;;) {
        Request(*slot);
        co_await UnscaledSeconds(kReloadSeconds);
    }
}

// A slot that is on screen is left alone; its closed event makes the next request.
void MyAdNetwork::Request(const Slot& slot) {
    if (!IsOnline() || slot.isShowing || IsLoaded(slot)) return;
    World::Post([kind = slot.kind, unitSetting = slot.unitSetting] {
        const platform::Services& services = platform::Current();
        if (kind == platform::AdKind::Interstitial) services.ads.Discard(kind);
        services.ads.Load(kind, services.settings.Text(unitSetting), {});
    });
}

void MyAdNetwork::Show(Slot& slot, AdCallback callback, platform::AdEvents events) {
    if (!IsLoaded(slot)) {
        Request(slot);
        if (callback) callback(AdWatchResult::Fail);
        return;
    }
    // Callback and flag are set before the service is called, since its events read the one and
    // clear the other.
    slot.callback = std::move(callback);
    slot.isShowing = true;
    platform::Current().ads.Show(slot.kind, std::move(events));
}

void MyAdNetwork::Finish(Slot& slot, AdWatchResult result) {
    slot.isShowing = false;
    // A copy, because the watcher may ask for the next ad.
    if (const AdCallback callback = slot.callback) callback(result);
}

}  // namespace velmora
