#include "server/bounded_http_server.h"

#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <list>
#include <map>
#include <set>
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
/// The first read of a connection, which grows as its request needs.
constexpr std::size_t kFirstRead = 512;
/// What the parser's record of a field costs beyond its name and value.
constexpr std::size_t kFieldCost = 96;

HttpAnswer Refusal(const std::string& reason) {
    return {kBadRequest, Json{{"error", reason}}.dump()};
}

/// Nothing is answered to a request that was late or cut short; anything else that the parser refuses is a bad one.
/// A buffer that overflows belongs to the part of the request that was arriving: a chunk's line is the body's.
std::optional<std::string> RefusalOf(const beast::error_code& error, bool isHeadDone) {
    if (error == http::error::buffer_overflow) return isHeadDone ? "oversized or broken body" : "oversized head";
    if (error == http::error::header_limit) return "oversized head";
    if (error == http::error::body_limit) return "oversized or broken body";
    const bool isParsing = error.category() == beast::error_code(http::error::bad_method).category();
    if (isParsing && error != http::error::end_of_stream && error != http::error::partial_message) {
        return "malformed request";
    }
    return std::nullopt;
}

/// Keeps a request as Beast's own parser does, but no more than `headFields` of its fields, and counts what it holds.
/// Chunk extensions count towards the body's bound, since they arrive with it; their text is not kept.
class RequestParser final : public http::basic_parser<true> {
public:
    explicit RequestParser(const HttpLimits& limits)
        : _mostFields(limits.headFields), _largestBody(limits.largestBody) {
        // The server bounds the head itself, to the byte, by what it hands the parser.
        header_limit(static_cast<std::uint32_t>(limits.largestHead + 1));
        body_limit(limits.largestBody);
    }

    http::request<http::string_body>& get() { return _request; }

    std::size_t HeldBytes() const { return _fieldBytes + _request.target().size() + _request.body().capacity(); }

private:
    void on_request_impl(http::verb method, beast::string_view methodText, beast::string_view target, int version,
                         beast::error_code&) override {
        if (method == http::verb::unknown) {
            _request.method_string(methodText);
        } else {
            _request.method(method);
        }
        _request.target(target);
        _request.version(version);
    }
    void on_response_impl(int, beast::string_view, int, beast::error_code&) override {}
    void on_field_impl(http::field field, beast::string_view name, beast::string_view value,
                       beast::error_code& error) override {
        if (++_fields > _mostFields) {
            error = http::error::header_limit;
            return;
        }
        _request.insert(field, name, value);
        _fieldBytes += name.size() + value.size() + kFieldCost;
    }
    void on_header_impl(beast::error_code&) override {}
    void on_body_init_impl(const boost::optional<std::uint64_t>& length, beast::error_code&) override {
        if (length) _request.body().reserve(static_cast<std::size_t>(*length));
    }
    std::size_t on_body_impl(beast::string_view body, beast::error_code&) override {
        _request.body().append(body);
        return body.size();
    }
    void on_chunk_header_impl(std::uint64_t size, beast::string_view extensions, beast::error_code& error) override {
        _bodyBytes += size + extensions.size();
        if (_bodyBytes > _largestBody) error = http::error::body_limit;
    }
    std::size_t on_chunk_body_impl(std::uint64_t, beast::string_view body, beast::error_code&) override {
        _request.body().append(body);
        return body.size();
    }
    void on_finish_impl(beast::error_code&) override {}

    const std::size_t _mostFields, _largestBody;
    http::request<http::string_body> _request;
    std::size_t _fields = 0, _fieldBytes = 0;
    std::uint64_t _bodyBytes = 0;
};

/// The source of a connection, with an IPv4 peer seen through an IPv6 socket as itself.
asio::ip::address SourceOf(const tcp::socket& socket) {
    beast::error_code error;
    const asio::ip::address address = socket.remote_endpoint(error).address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address;
}

/// A subscriber is given one IPv4 address, or an IPv6 network of 64 bits.
std::string SubscriberOf(const asio::ip::address& address) {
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
        while (!heaviest.empty()) DropHeaviest();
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

    struct Arrival {
        std::weak_ptr<Connection> connection;
        std::uint64_t number;  ///< in the order of their taking
    };
    using Arrivals = std::list<Arrival>;

    /// Takes the connection into its address's arrivals, at their end, and makes room for it there.
    Arrivals::iterator Arrive(const asio::ip::address& source, const std::shared_ptr<Connection>& connection);
    void Depart(const asio::ip::address& source, Arrivals::iterator place);
    /// Drops the oldest arrival of the address that has the most.
    void DropHeaviest();
    /// Drops arrivals until what they hold is within the budget.
    void KeepWithinBudget() {
        while (arrivingBytes > limits.arrivingMemory && !heaviest.empty()) DropHeaviest();
    }

    const HttpLimits limits;
    const std::string path;
    const Handler handler;
    /// Oldest first, the connections of each address whose requests are still arriving. Only the network thread
    /// touches them.
    std::map<asio::ip::address, Arrivals> arriving;
    /// An address with arrivals: how many, the number of its oldest, and the address.
    using Weight = std::tuple<std::size_t, std::uint64_t, asio::ip::address>;
    struct Heavier {
        bool operator()(const Weight& a, const Weight& b) const {
            return std::pair(std::get<0>(b), std::get<1>(a)) < std::pair(std::get<0>(a), std::get<1>(b));
        }
    };
    /// The addresses that have arrivals, the most first, and of as many the one whose oldest came first.
    std::set<Weight, Heavier> heaviest;
    std::uint64_t taken = 0;
    std::size_t arrivingBytes = 0;
    std::size_t open = 0, mostOpen = 0, waitingForHandler = 0;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer retry{io}, trim{io};
    asio::thread_pool handlers;
    std::thread thread;

private:
    void Accept();
    void Reweigh(const asio::ip::address& source, const Arrivals& arrivals, bool isIn);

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
        : _network(network),
          _source(SourceOf(socket)),
          _stream(std::move(socket)),
          _buffer(network.limits.largestHead),
          _parser(network.limits) {
        _network.mostOpen = std::max(_network.mostOpen, ++_network.open);
    }
    ~Connection() {
        Leave();
        if (_isOpen) --_network.open;
    }

    void Start() {
        _place = _network.Arrive(_source, shared_from_this());
        _isArriving = true;
        _stream.expires_after(_network.limits.arrival);  // once, for the whole request
        Read();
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
    /// Its request no longer counts as arriving, and the buffer that it came through goes once no read fills it.
    void Leave() {
        if (!std::exchange(_isArriving, false)) return;
        _network.Depart(_source, _place);
        _network.arrivingBytes -= std::exchange(_held, 0);
        if (!_isReading) ReleaseBuffer();
    }

    void ReleaseBuffer() {
        _buffer.clear();
        _buffer.shrink_to_fit();
    }

    /// Counts what the request holds now; false when the budget had no room left for it.
    bool Account() {
        const std::size_t held = _buffer.capacity() + _parser.HeldBytes();
        _network.arrivingBytes += held - std::exchange(_held, held);
        _network.KeepWithinBudget();
        return _isArriving;
    }

    /// Reads more of the request, at most as much as its buffer holds: the whole of a head, or a chunk's line.
    void Read() {
        const std::size_t room = _buffer.max_size() - _buffer.size();
        if (room == 0) return Refuse(http::error::buffer_overflow);
        const auto space = _buffer.prepare(std::min(std::max(kFirstRead, _buffer.capacity() - _buffer.size()), room));
        if (!Account()) return;
        _isReading = true;
        _stream.async_read_some(space, [self = shared_from_this()](beast::error_code error, std::size_t size) {
            self->_isReading = false;
            if (!self->_isArriving) return self->ReleaseBuffer();
            self->_buffer.commit(size);
            // A request cut short, or late, is not answered.
            if (error) return self->Drop();
            self->Parse();
        });
    }

    /// Hands the parser what has come. Of the head, it sees no byte beyond the bound, so it cannot pass it.
    void Parse() {
        beast::error_code error;
        while (!_parser.is_done() && _buffer.size() > 0) {
            const bool isHead = !_parser.is_header_done();
            const std::size_t allowed = isHead ? _network.limits.largestHead - _headBytes : _buffer.size();
            const std::size_t offered = std::min(_buffer.size(), allowed);
            const std::size_t used = _parser.put(asio::buffer(_buffer.data().data(), offered), error);
            _buffer.consume(used);
            if (isHead) _headBytes += used;
            if (error == http::error::need_more) {
                if (isHead && offered == allowed) return Refuse(http::error::header_limit);
                break;
            }
            if (error) return Refuse(error);
            if (isHead && _parser.is_header_done()) {
                // The head's bytes are the parser's now; what is left of the buffer is the body's.
                _buffer.shrink_to_fit();
                if (!_parser.is_done() && !Account()) return;
                return OnHead();
            }
            if (used == 0) break;
        }
        // A request that has arrived is never what makes room.
        if (_parser.is_done()) return OnRequest();
        if (!Account()) return;
        Read();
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
        if (_parser.is_done()) return OnRequest();
        if (_buffer.size() > 0) return Parse();
        Read();
    }

    void OnRequest() {
        Leave();
        if (_network.waitingForHandler >= _network.limits.waitingForHandler) return Answer(Refusal("server busy"));
        ++_network.waitingForHandler;
        auto& request = _parser.get();
        HttpRequest handed{.source = SubscriberOf(_source),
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
        const bool isHeadDone = _parser.is_header_done();
        Leave();
        if (const std::optional<std::string> reason = RefusalOf(error, isHeadDone)) return Answer(Refusal(*reason));
        Drop();
    }

    void Answer(const HttpAnswer& answer) {
        Leave();
        _parser.get() = {};  // nothing of the request is needed for its answer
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
    const asio::ip::address _source;
    beast::tcp_stream _stream;
    beast::flat_buffer _buffer;
    RequestParser _parser;
    http::response<http::empty_body> _continue;
    http::response<http::string_body> _reply;
    Arrivals::iterator _place;
    std::size_t _headBytes = 0, _held = 0;
    bool _isArriving = false, _isOpen = true, _isReading = false;
};

void BoundedHttpServer::Network::Reweigh(const asio::ip::address& source, const Arrivals& arrivals, bool isIn) {
    if (arrivals.empty()) return;
    const Weight weight{arrivals.size(), arrivals.front().number, source};
    if (isIn) {
        heaviest.insert(weight);
    } else {
        heaviest.erase(weight);
    }
}

BoundedHttpServer::Network::Arrivals::iterator BoundedHttpServer::Network::Arrive(
    const asio::ip::address& source, const std::shared_ptr<Connection>& connection) {
    const std::size_t most = std::max<std::size_t>(limits.arrivingFromOneAddress, 1);
    for (auto found = arriving.find(source); found != arriving.end() && found->second.size() >= most;
         found = arriving.find(source)) {
        const std::shared_ptr<Connection> oldest = found->second.front().connection.lock();
        if (!oldest) break;
        oldest->Drop();
    }
    Arrivals& arrivals = arriving[source];
    Reweigh(source, arrivals, false);
    const auto place = arrivals.insert(arrivals.end(), {connection, taken++});
    Reweigh(source, arrivals, true);
    return place;
}

void BoundedHttpServer::Network::Depart(const asio::ip::address& source, Arrivals::iterator place) {
    const auto found = arriving.find(source);
    Reweigh(source, found->second, false);
    found->second.erase(place);
    Reweigh(source, found->second, true);
    if (found->second.empty()) arriving.erase(found);
}

void BoundedHttpServer::Network::DropHeaviest() {
    const asio::ip::address source = std::get<2>(*heaviest.begin());
    Arrivals& arrivals = arriving.at(source);
    // A connection leaves its address's arrivals as it is dropped.
    if (const std::shared_ptr<Connection> oldest = arrivals.front().connection.lock()) return oldest->Drop();
    Depart(source, arrivals.begin());
}

void BoundedHttpServer::Network::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (!acceptor.is_open()) return;
        if (error == asio::error::no_descriptors || error.value() == ENFILE) {
            // Out of files: an arrival of the address that has the most makes room, or the next try waits for one to
            // end.
            if (!heaviest.empty()) {
                DropHeaviest();
                return Accept();
            }
            retry.expires_after(std::chrono::milliseconds(10));
            return retry.async_wait([this](const beast::error_code& stopped) {
                if (!stopped) Accept();
            });
        }
        if (!error) {
            if (open >= limits.connections && !heaviest.empty()) DropHeaviest();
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
