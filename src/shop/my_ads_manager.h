// The game's side of the rewarded videos.
#pragma once

#include <functional>

#include "core/singleton.h"

namespace velmora {

enum class AdWatchResult : int { Success, Fail, Closed };
using AdCallback = std::function<void(AdWatchResult)>;

class MyAdsManager : public Singleton<MyAdsManager> {
public:
    /// A repeated call does nothing.
    void Init();

    bool IsRewardVideoAdLoaded() const;
    /// Answers Fail inside the call when no video is loaded. Otherwise a watched video answers Success and then
    /// Closed, and a skipped one Closed alone.
    void ShowRewardedVideo(AdCallback callback);

    // Nothing calls these.
    bool IsInterstitialLoaded() const;
    void ShowInterstitialAds(AdCallback callback);
};

}  // namespace velmora
