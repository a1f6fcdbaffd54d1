// Rewarded videos and interstitials. An ad is loaded, shown once, and must then be loaded again.
#pragma once

#include <functional>
#include <string>

namespace velmora::platform {

enum class AdKind { RewardedVideo, Interstitial };

/// Any of them may be empty.
struct AdEvents {
    std::function<void()> opened;
    std::function<void()> rewarded;  ///< only for a video watched to its end, and before `closed`
    std::function<void()> closed;    ///< always, even if nothing could be shown
};

class Ads {
public:
    /// Plays the ad and calls `finish` when it ends. Dropping `finish` uncalled counts as skipping.
    using Presenter = std::function<void(AdKind kind, std::function<void(bool watched)> finish)>;

    virtual ~Ads() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(AdKind kind, const std::string& unitId, std::function<void(bool loaded)> answer) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    virtual void Discard(AdKind kind) = 0;
    virtual void Show(AdKind kind, AdEvents events) = 0;

    /// A simulated ad is played through this; without one it closes at once.
    virtual void SetPresenter(Presenter presenter) = 0;
};

}  // namespace velmora::platform
