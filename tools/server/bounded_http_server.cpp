#include "server/bounded_http_server.h"

#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <list>
#include <thread>

#include "engine/base/json.h"

namespace velmora::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr int kBadRequest = 400, kNotFound = 404;
/// Files that the server needs besides its connections: the store, the listener, the tables.
constexpr std::size_t kOtherFiles = 64;
/// How often the server looks whether a flood has passed, to give back the memory that it took.
constexpr auto kTrimCheck = std::chrono::seconds(1);

HttpAnswer Refusal(const std::string& reason) {
    return {kBadRequest, Json{{"error", reason}}.dump()};
}

/// Nothing is answered to a request that was late or cut short; anything else that the parser refuses is a bad one.
std::optional<std::string> RefusalOf(const beast::error_code& error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow) return "oversized head";
    if (error == http::error::body_limit) return "oversized or broken body";
    const bool isParsing = error.category() == beast::error_code(http::error::bad_method).category();
    if (isParsing && error != http::error::end_of_stream && error != http::error::partial_message) {
        return "malformed request";
    }
    return std::nullopt;
}

/// A subscriber is given one IPv4 address, or an IPv6 network of 64 bits.
std::string SourceOf(const asio::ip::address& address) {
    if (!address.is_v6()) return address.to_string();
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace

class HttpResponder::Pending {
public:
    using Deliver = std::function<void(std::optional<HttpAnswer>)>;

    explicit Pending(Deliver deliver) : _deliver(std::move(deliver)) {}
    ~Pending() {
        if (!_isAnswered.exchange(true)) _deliver(std::nullopt);
    }

    void Answer(HttpAnswer answer) {
        if (!_isAnswered.exchange(true)) _deliver(std::move(answer));
    }

private:
    Deliver _deliver;
    std::atomic<bool> _isAnswered = false;
};

void HttpResponder::operator()(HttpAnswer answer) const {
    _pending->Answer(std::move(answer));
}

class BoundedHttpServer::Network {
public:
    Network(const HttpLimits& limits, std::string path, Handler handler)
        : limits(limits),
          path(std::move(path)),
          handler(std::move(handler)),
          handlers(static_cast<std::size_t>(std::max(limits.handlerThreads, 1))) {}

    ~Network() { Stop(); }

    void Stop() {
        io.stop();
        if (thread.joinable()) thread.join();
        handlers.join();
        beast::error_code ignored;
        acceptor.close(ignored);
        while (!arriving.empty()) DropOldest();
    }

    std::optional<int> Start(const std::string& host, int port) {
        beast::error_code error;
        const auto found = tcp::resolver(io).resolve(host, std::to_string(port), error);
        if (error || found.empty()) return std::nullopt;
        const tcp::endpoint endpoint = *found.begin();
        acceptor.open(endpoint.protocol(), error);
        // Without it a restart would wait out the last connections' closing; it does not let two servers share a port.
        if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
        if (!error) acceptor.bind(endpoint, error);
        if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error) return std::nullopt;
        Accept();
        WatchMemory();
        thread = std::thread([this] { io.run(); });
        return acceptor.local_endpoint().port();
    }

    class Connection;

    const HttpLimits limits;
    const std::string path;
    const Handler handler;
    /// Oldest first: the connections whose requests are still arriving. Only the network thread touches it.
    std::list<std::weak_ptr<Connection>> arriving;
    std::size_t open = 0, mostOpen = 0, waitingForHandler = 0;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer retry{io}, trim{io};
    asio::thread_pool handlers;
    std::thread thread;

private:
    void Accept();
    void DropOldest();

    /// A flood leaves its buffers in the allocator's free lists; once it has passed they go back to the system.
    void WatchMemory() {
        trim.expires_after(kTrimCheck);
        trim.async_wait([this](const beast::error_code& error) {
            if (error) return;
            if (mostOpen > 2 * open + 16) {
                malloc_trim(0);
                mostOpen = open;
            }
            WatchMemory();
        });
    }
};

class BoundedHttpServer::Network::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Network& network, tcp::socket socket)
        : _network(network), _stream(std::move(socket)), _buffer(network.limits.largestHead + 1) {
        _network.mostOpen = std::max(_network.mostOpen, ++_network.open);
    }
    ~Connection() {
        Leave();
        if (_isOpen) --_network.open;
    }

    void Start() {
        _place = _network.arriving.insert(_network.arriving.end(), weak_from_this());
        _isArriving = true;
        _parser.header_limit(static_cast<std::uint32_t>(_network.limits.largestHead));
        _parser.body_limit(_network.limits.largestBody);
        _stream.expires_after(_network.limits.arrival);  // once, for the whole request
        http::async_read_header(_stream, _buffer, _parser,
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (error) return self->Refuse(error);
                                    self->OnHead();
                                });
    }

    /// From then on the connection no longer counts as open, though its last handlers may still be due.
    void Drop() {
        Leave();
        if (std::exchange(_isOpen, false)) --_network.open;
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        _stream.close();
    }

private:
    void Leave() {
        if (_isArriving) _network.arriving.erase(_place);
        _isArriving = false;
    }

    void OnHead() {
        const auto& request = _parser.get();
        if (request.method() != http::verb::post || request.target() != _network.path) {
            return Answer({kNotFound, Json{{"error", "no such endpoint"}}.dump()});
        }
        if (!beast::iequals(request[http::field::expect], "100-continue")) return ReadBody();
        _continue.version(request.version());
        _continue.result(http::status::continue_);
        http::async_write(_stream, _continue, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->Drop();
            self->ReadBody();
        });
    }

    void ReadBody() {
        http::async_read(_stream, _buffer, _parser, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->Refuse(error);
            self->OnRequest();
        });
    }

    void OnRequest() {
        Leave();
        if (_network.waitingForHandler >= _network.limits.waitingForHandler) return Answer(Refusal("server busy"));
        ++_network.waitingForHandler;
        auto& request = _parser.get();
        beast::error_code unknown;
        HttpRequest handed{.source = SourceOf(_stream.socket().remote_endpoint(unknown).address()),
                           .contentType = std::string(request[http::field::content_type]),
                           .body = std::move(request.body())};
        // Only the network thread lets a connection go, so whoever answers hands its share back with the answer.
        HttpResponder respond(std::make_shared<HttpResponder::Pending>(
            [self = shared_from_this()](std::optional<HttpAnswer> answer) mutable {
                asio::io_context& io = self->_network.io;
                asio::post(io, [self = std::move(self), answer = std::move(answer)] {
                    if (answer) return self->Answer(*answer);
                    self->Drop();
                });
            }));
        asio::post(_network.handlers, [&network = _network, handed = std::move(handed), respond]() mutable {
            network.handler(std::move(handed), std::move(respond));
            asio::post(network.io, [&network] { --network.waitingForHandler; });
        });
    }

    void Refuse(const beast::error_code& error) {
        Leave();
        if (const std::optional<std::string> reason = RefusalOf(error)) return Answer(Refusal(*reason));
        Drop();
    }

    void Answer(const HttpAnswer& answer) {
        Leave();
        _reply.version(11);
        _reply.result(static_cast<unsigned>(answer.status));
        _reply.set(http::field::content_type, "application/json");
        _reply.keep_alive(false);
        _reply.body() = answer.body;
        _reply.prepare_payload();
        _stream.expires_after(_network.limits.reply);
        http::async_write(_stream, _reply,
                          [self = shared_from_this()](beast::error_code, std::size_t) { self->Drop(); });
    }

    Network& _network;
    beast::tcp_stream _stream;
    beast::flat_buffer _buffer;
    http::request_parser<http::string_body> _parser;
    http::response<http::empty_body> _continue;
    http::response<http::string_body> _reply;
    std::list<std::weak_ptr<Connection>>::iterator _place;
    bool _isArriving = false, _isOpen = true;
};

void BoundedHttpServer::Network::DropOldest() {
    while (!arriving.empty()) {
        // A connection leaves the list as it is dropped.
        if (const std::shared_ptr<Connection> oldest = arriving.front().lock()) return oldest->Drop();
        arriving.pop_front();
    }
}

void BoundedHttpServer::Network::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (!acceptor.is_open()) return;
        if (error == asio::error::no_descriptors || error.value() == ENFILE) {
            // Out of files: the oldest arrival makes room, or the next try waits for one to end.
            if (!arriving.empty()) {
                DropOldest();
                return Accept();
            }
            retry.expires_after(std::chrono::milliseconds(10));
            return retry.async_wait([this](const beast::error_code& stopped) {
                if (!stopped) Accept();
            });
        }
        if (!error) {
            if (open >= limits.connections) DropOldest();
            std::make_shared<Connection>(*this, std::move(socket))->Start();
        }
        Accept();
    });
}

BoundedHttpServer::BoundedHttpServer(const HttpLimits& limits, std::string path, Handler handler)
    : _network(std::make_unique<Network>(limits, std::move(path), std::move(handler))) {}

BoundedHttpServer::~BoundedHttpServer() = default;

void BoundedHttpServer::Stop() {
    _network->Stop();
}

std::optional<int> BoundedHttpServer::Start(const std::string& host, int port) {
    return _network->Start(host, port);
}

std::size_t BoundedHttpServer::AffordableConnections(std::size_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
    return std::clamp<std::size_t>(files.rlim_cur > 2 * kOtherFiles ? files.rlim_cur - kOtherFiles : files.rlim_cur / 2,
                                   1, wanted);
}

}  // namespace velmora::server
