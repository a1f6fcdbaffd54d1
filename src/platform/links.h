// Addresses that leave the game (browser, mail, share sheet, clipboard) and app links that lead into it.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace velmora::platform {

struct AppLink {
    std::string url;
    std::map<std::string, std::string> query;  ///< unescaped
};

class Links {
public:
    virtual ~Links() = default;

    /// Opens a web, "mailto:" or "market:" address; any other kind is refused with a line on stderr.
    virtual void Open(const std::string& url) = 0;
    virtual void Share(const std::string& text) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;

    /// A link that arrives while there is no handler waits for one. Each link is delivered once.
    virtual void SetAppLinkHandler(std::function<void(const AppLink&)> handler) = 0;
};

}  // namespace velmora::platform
