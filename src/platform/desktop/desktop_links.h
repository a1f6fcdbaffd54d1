// Links open in the desktop's browser or mail program, and sharing copies to the clipboard. A headless run touches
// neither: it writes what it was asked to links.jsonl.
#pragma once

#include <deque>

#include "platform/desktop/stand_in.h"
#include "platform/links.h"

namespace velmora::platform {

class DesktopLinks final : public Links {
public:
    DesktopLinks(const StandIn& standIn, bool headless) : _standIn(standIn), _headless(headless) {}

    void Open(const std::string& url) override;
    void Share(const std::string& text) override { CopyToClipboard(text); }
    void CopyToClipboard(const std::string& text) override;
    void SetAppLinkHandler(std::function<void(const AppLink&)> handler) override { _handler = std::move(handler); }

    void Receive(const std::string& url);
    /// Posts the oldest waiting link, if there is a handler for it.
    void Poll();

private:
    StandIn _standIn;
    bool _headless;
    std::function<void(const AppLink&)> _handler;
    std::deque<AppLink> _waiting;
};

}  // namespace velmora::platform
