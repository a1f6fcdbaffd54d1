/*
 * Listens for app links and turns a coupon code into a popup. The handler takes out the code and
 * posts the rest of the work, which waits for a popup hub.
 */
#include "shop/my_deep_link_manager.h"

#include "core/popups/popup_manager.h"
#include "platform/services.h"

namespace velmora {

void MyDeepLinkManager::Init() {
    if (std::exchange(_isReady, true)) return;
    platform::Current().links.SetAppLinkHandler([self = Ref(this)](const platform::AppLink& link) {
        const auto code = link.query.find("q");
        if (code == link.query.end() || code->second.empty()) return;
        // The manager may be gone by the time the task runs, hence the test of self.
        World::Post([self, code = code->second] {
            if (self) self->StartRoutine(self->ShowCoupon(code));
        });
    });
}

void MyDeepLinkManager::OnDestroy() {
    if (std::exchange(_isReady, false)) platform::Current().links.SetAppLinkHandler({});
    Singleton::OnDestroy();
}

Routine MyDeepLinkManager::ShowCoupon(std::string code) {
    co_await Until([] { return static_cast<bool>(PopupManager::instance); });
    // Tested after the wait, so of two links that both waited for the hub, the second finds the
    // first one's popup and gives up.
    if (_showingHub) co_return;
    _showingHub = PopupManager::instance;
    PopupManager::instance->ShowPopupCouponFromLobby(code, [self = Ref(this)](bool) {
        if (self) self->_showingHub = {};
    });
}

}  // namespace velmora
