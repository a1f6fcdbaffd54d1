// Gems for a rewarded video, and the milestones of all the videos watched.
#pragma once

#include "core/popups/popup.h"

namespace velmora {

class PopupAdCash : public Popup<PopupAdCash> {
public:
    /// Counts one watched video.
    void UpdateAdRewardCount();
};

}  // namespace velmora
