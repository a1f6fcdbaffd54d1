// Opens the coupon popup for an app link whose parameter "q" carries a code. A link that arrives while the popup of
// another is open is dropped.
#pragma once

#include "core/singleton.h"

namespace velmora {

class MyDeepLinkManager : public Singleton<MyDeepLinkManager> {
public:
    /// Starts listening. A repeated call does nothing.
    void Init();

private:
    void OnDestroy() override;
    Routine ShowCoupon(std::string code);

    bool _isReady = false;
    /// The hub that shows a link's popup. A restart takes both away, without the popup ever answering.
    Ref<Component> _showingHub;
};

}  // namespace velmora
