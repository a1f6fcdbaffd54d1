// An HTTP server that gives each connection one request, and only a few seconds for all of it to arrive.
//
// The library's read time-out bounds each wait for bytes, so a client that sends one header line a second would hold
// a worker for as long as it likes; enough of them would hold all the workers. Here the whole request, body included,
// must have come within `arrival` of a worker taking the connection up, from whoever it comes, and no more than
// `largestRequest` bytes of it are read; the read time-out still ends a silence sooner. The reply must be gone within
// the write time-out of its first byte. A stop ends every wait within a tenth of a second.
#pragma once

#include <httplib.h>

#include <chrono>
#include <optional>

namespace velmora::server {

class BoundedHttpServer final : public httplib::Server {
public:
    BoundedHttpServer(std::chrono::milliseconds arrival, std::size_t largestRequest)
        : _arrival(arrival), _largestRequest(largestRequest) {}

    /// Binds as the library does, to any free port for 0, and gives the port or nothing. It lets as many connections
    /// wait to be taken up as the system allows, where the library's five would make the rest of a burst wait a second
    /// to be let in at all.
    std::optional<int> Bind(const std::string& host, int port);

private:
    bool process_and_close_socket(socket_t socket) override;

    const std::chrono::milliseconds _arrival;
    const std::size_t _largestRequest;
};

}  // namespace velmora::server
