// The game's side of the rewarded videos.
#pragma once

#include "core/singleton.h"

namespace velmora {

class MyAdsManager : public Singleton<MyAdsManager> {
public:
    /// A repeated call does nothing.
    void Init() { _isReady = true; }

private:
    bool _isReady = false;
};

}  // namespace velmora
