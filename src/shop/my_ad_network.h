// Wraps the ads service, and keeps one rewarded video and one interstitial loaded. The game goes through MyAdsManager.
#pragma once

#include <atomic>
#include <functional>

#include "core/singleton.h"
#include "platform/ads.h"
#include "shop/my_ads_manager.h"

namespace velmora {

class MyAdNetwork : public Singleton<MyAdNetwork> {
public:
    /// A repeated call does nothing.
    void Init();
    bool IsReady() const { return _isReady; }

    /// All four are false while the network is unreachable.
    bool IsRewardVideoAdLoaded() const { return IsLoaded(_video); }
    bool IsRewardVideoAdShowing() const { return IsOnline() && _video.isShowing; }
    bool IsInterstitialLoaded() const { return IsLoaded(_interstitial); }
    bool IsInterstitialAdShowing() const { return IsOnline() && _interstitial.isShowing; }

    void ShowRewardedVideo(AdCallback callback);
    /// Answers Success when it closes.
    void ShowInterstitial(AdCallback callback);

private:
    struct Slot {
        const platform::AdKind kind;
        const char* const unitSetting;
        std::atomic<bool> isShowing = false;
        /// Of the latest request to show it.
        AdCallback callback{};
    };

    bool IsOnline() const;
    bool IsLoaded(const Slot& slot) const;
    Routine KeepLoaded(Slot* slot);
    void Request(const Slot& slot);
    void Show(Slot& slot, AdCallback callback, platform::AdEvents events);
    void Finish(Slot& slot, AdWatchResult result);

    Slot _video{platform::AdKind::RewardedVideo, "ads.rewarded_video_unit"};
    Slot _interstitial{platform::AdKind::Interstitial, "ads.interstitial_unit"};
    bool _isReady = false;
};

}  // namespace velmora
