// The game server that runs inside the game's process when the settings name none. It depends on the game's tables, so
// the platform cannot refer to it: it registers itself, with a line in one of its own source files.
//
//     const bool registered = platform::RegisterLocalServer(&StartInProcess);
#pragma once

#include <memory>
#include <string>

namespace velmora::platform {

struct Services;

/// Serves until it is destroyed.
class LocalServer {
public:
    virtual ~LocalServer() = default;

    virtual std::string Url() const = 0;  ///< "http://127.0.0.1:PORT"
};

/// Called on the main thread; returns once the server is listening, or throws.
using LocalServerFactory = std::unique_ptr<LocalServer> (*)(const Services& services);

bool RegisterLocalServer(LocalServerFactory factory);

/// Nothing if the program has no local server.
std::unique_ptr<LocalServer> StartLocalServer(const Services& services);

}  // namespace velmora::platform
