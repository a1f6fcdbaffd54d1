#include "server/game_server.h"

#include "engine/base/error.h"
#include "engine/text/format.h"
#include "server/bounded_http_server.h"

namespace velmora::server {
namespace {

/// Each connection holds a worker until its request has come, for a few seconds at most; beyond the workers that slow
/// clients hold, real requests are answered at once.
constexpr int kWorkerCount = 64;
constexpr auto kArrival = std::chrono::seconds(3);
/// A silent client is dropped sooner, and a reply must have gone within this.
constexpr int kSilenceSeconds = 2, kReplySeconds = 3;
/// Beyond this a body is not even read to its end. With the head, it bounds what a connection can make the server hold.
constexpr std::size_t kLargestDrainedBody = 1024 * 1024;
constexpr std::size_t kLargestHead = 64 * 1024;

// The body is read here because the library would refuse a form of over 8 KB, which a late profile can be.
Reply Serve(BatchService& service, const httplib::Request& request, const httplib::ContentReader& read) {
    constexpr int kBadRequest = 400;
    if (request.is_multipart_form_data()) return {kBadRequest, R"({"error":"malformed form"})"};
    std::string body;
    std::size_t size = 0;
    const bool isWhole = read([&](const char* bytes, std::size_t count) {
        size += count;
        if (size <= GameServer::kLargestBody) body.append(bytes, count);
        return size <= kLargestDrainedBody;
    });
    if (!isWhole || size > GameServer::kLargestBody) return {kBadRequest, R"({"error":"oversized or broken body"})"};
    return service.Handle(body);
}

std::unique_ptr<platform::LocalServer> StartInProcess(const platform::Services& services) {
    return std::make_unique<GameServer>(
        services, ServerOptions{.service{.seed = Random::Fork().Next(), .matchesUploads = false}});
}

[[maybe_unused]] const bool kIsRegistered = platform::RegisterLocalServer(&StartInProcess);

}  // namespace

GameServer::GameServer(const platform::Services& services, const ServerOptions& options)
    : _service(services, options.service),
      _http(std::make_unique<BoundedHttpServer>(kArrival, kLargestHead + kLargestDrainedBody)) {
    _http->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    _http->set_read_timeout(kSilenceSeconds);
    _http->set_write_timeout(kReplySeconds);
    _http->set_payload_max_length(kLargestDrainedBody);
    // The library's default would let a second server share the port unnoticed.
    _http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    _http->Post(kBatchPath, [this](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& read) {
        const Reply reply = Serve(_service, request, read);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    });

    const std::optional<int> port = _http->Bind(options.host, options.port);
    if (!port) throw Error(Format("cannot listen on {0}:{1}", options.host, options.port));
    _url = Format("http://{0}:{1}", options.host, *port);
    _listener = std::thread([this] { _http->listen_after_bind(); });
    // Until then a stop would be missed.
    while (!_http->is_running()) std::this_thread::yield();
}

GameServer::~GameServer() {
    _http->stop();
    _listener.join();
}

}  // namespace velmora::server
