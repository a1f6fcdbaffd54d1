// The game server over HTTP, on threads of its own for as long as the object lives.
#pragma once

#include <algorithm>
#include <thread>

#include "platform/local_server.h"
#include "server/batch_service.h"

namespace velmora::server {

class BoundedHttpServer;

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 for any that is free.
    /// Threads that read and write the connections; one for each core, but for the game's own server.
    int networkThreads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    ServiceOptions service;
};

class GameServer final : public platform::LocalServer {
public:
    static constexpr std::size_t kLargestHead = 64 * 1024, kLargestBody = 64 * 1024;

    /// Needs the tables loaded. Returns once it listens, or throws.
    GameServer(const platform::Services& services, const ServerOptions& options);
    ~GameServer() override;

    std::string Url() const override { return _url; }

private:
    std::unique_ptr<BoundedHttpServer> _http;  ///< It starts only once the service is there.
    BatchService _service;
    std::string _url;
};

}  // namespace velmora::server
