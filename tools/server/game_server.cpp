#include "server/game_server.h"

#include "engine/base/error.h"
#include "engine/text/format.h"
#include "server/bounded_http_server.h"

namespace velmora::server {
namespace {

constexpr auto kArrival = std::chrono::seconds(3), kReply = std::chrono::seconds(3);
/// Enough for a burst of idle connections to pass without any real request losing its place.
constexpr std::size_t kMostConnections = 16'000;

HttpAnswer Serve(BatchService& service, std::string_view contentType, std::string_view body) {
    constexpr int kBadRequest = 400;
    if (contentType.starts_with("multipart/form-data")) return {kBadRequest, R"({"error":"malformed form"})"};
    const Reply reply = service.Handle(body);
    return {reply.status, reply.body};
}

std::unique_ptr<platform::LocalServer> StartInProcess(const platform::Services& services) {
    return std::make_unique<GameServer>(
        services, ServerOptions{.service{.seed = Random::Fork().Next(), .matchesUploads = false}});
}

[[maybe_unused]] const bool kIsRegistered = platform::RegisterLocalServer(&StartInProcess);

}  // namespace

GameServer::GameServer(const platform::Services& services, const ServerOptions& options)
    : _service(services, options.service),
      _http(std::make_unique<BoundedHttpServer>(
          HttpLimits{.arrival = kArrival,
                     .reply = kReply,
                     .largestHead = kLargestHead,
                     .largestBody = kLargestBody,
                     .connections = BoundedHttpServer::AffordableConnections(kMostConnections)},
          kBatchPath,
          [this](std::string_view contentType, std::string_view body) { return Serve(_service, contentType, body); })) {
    const std::optional<int> port = _http->Start(options.host, options.port);
    if (!port) throw Error(Format("cannot listen on {0}:{1}", options.host, options.port));
    _url = Format("http://{0}:{1}", options.host, *port);
}

GameServer::~GameServer() = default;

}  // namespace velmora::server
