#include "server/game_server.h"

#include "engine/base/error.h"
#include "engine/text/format.h"
#include "server/bounded_http_server.h"

namespace velmora::server {
namespace {

constexpr auto kArrival = std::chrono::seconds(3), kReply = std::chrono::seconds(3);
/// Enough for a burst of idle connections to pass without any real request losing its place.
constexpr std::size_t kMostConnections = 16'000;
/// They only hand a request on to the service.
constexpr int kHandlerThreads = 2;

/// A form handed on to the service is answered on the thread that has its answer.
void Serve(BatchService& service, const HttpRequest& request, const HttpResponder& respond) {
    constexpr int kBadRequest = 400;
    if (request.contentType.starts_with("multipart/form-data")) {
        return respond({kBadRequest, R"({"error":"malformed form"})"});
    }
    service.Handle(request.source, request.body,
                   [respond](Reply reply) { respond({reply.status, std::move(reply.body)}); });
}

std::unique_ptr<platform::LocalServer> StartInProcess(const platform::Services& services) {
    // The game's own: no upload is offered, and one player asks.
    return std::make_unique<GameServer>(
        services, ServerOptions{.networkThreads = 1,
                                .service{.seed = Random::Fork().Next(), .matchesUploads = false, .readers = 1}});
}

[[maybe_unused]] const bool kIsRegistered = platform::RegisterLocalServer(&StartInProcess);

}  // namespace

GameServer::GameServer(const platform::Services& services, const ServerOptions& options)
    : _http(std::make_unique<BoundedHttpServer>(
          HttpLimits{.arrival = kArrival,
                     .reply = kReply,
                     .largestHead = kLargestHead,
                     .largestBody = kLargestBody,
                     .connections = BoundedHttpServer::AffordableConnections(kMostConnections, options.networkThreads),
                     .handlerThreads = kHandlerThreads,
                     .networkThreads = options.networkThreads},
          kBatchPath, [this](HttpRequest request, HttpResponder respond) { Serve(_service, request, respond); })),
      _service(services, options.service) {
    const std::optional<int> port = _http->Start(options.host, options.port);
    if (!port) throw Error(Format("cannot listen on {0}:{1}", options.host, options.port));
    _url = Format("http://{0}:{1}", options.host, *port);
}

// No request reaches the service once the network has stopped, and the service's last answers go to connections that
// the network then lets go.
GameServer::~GameServer() {
    _http->Stop();
    _service.Stop();
}

}  // namespace velmora::server
