// Web requests: HTTPS with verified certificates to any host, plain HTTP only to this machine.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::platform {

struct HttpResponse {
    int status = 0;  ///< 0 when no answer came
    std::string body;
    std::string error;  ///< empty exactly when the status is 2xx

    bool Ok() const { return error.empty(); }
};

/// Names and values in the order in which they are sent, not yet escaped.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    virtual void Get(const std::string& url, int timeoutSeconds, Callback answer) = 0;
    virtual void PostForm(const std::string& url, const HttpForm& form, int timeoutSeconds, Callback answer) = 0;

    /// Scheme and host of the game server, with no "/" at the end: the setting "server.url" or, when that is empty, the
    /// local server, which the first call starts.
    virtual std::string GameServerUrl() = 0;
};

}  // namespace velmora::platform
