#include "server/bounded_http_server.h"

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <fstream>
#include <span>
#include <sstream>
#include <thread>

#include "engine/base/json.h"
#include "server/arrival_book.h"
#include "server/fair_queue.h"
#include "server/subscriber.h"

namespace velmora::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr int kBadRequest = 400, kNotFound = 404;
/// Files that the server needs besides its connections and its event loops: the standard streams, the store's, the
/// listener, and room for those that the process around it opens.
constexpr std::size_t kOtherFiles = 64;
/// What each event loop holds once it runs a connection: its epoll instance, the file that wakes it, and its timer.
constexpr std::size_t kFilesOfALoop = 3;
/// Connections let go for newer ones may still be closing, past the cap, by a hundredth of it before the taking waits
/// for them: so few that the cap holds within it, and enough that a loop that lags does not hold up the taking.
constexpr std::size_t kClosingShare = 100;
/// How long the taking waits at most for the file of a connection let go when it ran out of them, should that one never
/// close.
constexpr auto kFileWait = std::chrono::seconds(1);
/// How often the server looks whether a flood has passed, to give back the memory that it took.
constexpr auto kTrimCheck = std::chrono::seconds(1);
/// The first read of a connection, which grows as its request needs.
constexpr std::size_t kFirstRead = 512;
/// What the parser's record of a field costs beyond its name and value.
constexpr std::size_t kFieldCost = 96;

HttpAnswer Refusal(const std::string& reason) {
    return {kBadRequest, Json{{"error", reason}}.dump()};
}

/// The whole message of an answer, which closes its connection.
void Fill(http::response<http::string_body>& reply, const HttpAnswer& answer) {
    reply.version(11);
    reply.result(static_cast<unsigned>(answer.status));
    reply.set(http::field::content_type, "application/json");
    reply.keep_alive(false);
    reply.body() = answer.body;
    reply.prepare_payload();
}

/// The answer to a connection that the cap has no room for, as it is sent.
const std::string& BusyReply() {
    static const std::string text = [] {
        http::response<http::string_body> reply;
        Fill(reply, Refusal("server busy"));
        std::ostringstream written;
        written << reply;
        return written.str();
    }();
    return text;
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

    /// The most that the body may still bring, once the head is whole.
    std::size_t BodyOwed() const {
        if (const auto remaining = content_length_remaining()) return static_cast<std::size_t>(*remaining);
        return _largestBody - std::min<std::size_t>(_bodyBytes, _largestBody);
    }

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
    // The body grows as it comes: a length that is declared holds nothing yet.
    void on_body_init_impl(const boost::optional<std::uint64_t>&, beast::error_code&) override {}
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

/// The system's most for a listener's queue of connections not yet taken, which a flood of connections fills.
int ListenBacklog() {
    int most = 0;
    std::ifstream("/proc/sys/net/core/somaxconn") >> most;
    return std::max(most, static_cast<int>(asio::socket_base::max_listen_connections));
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
    using Clock = ArrivalBook::Clock;

    /// One loop for each thread; beyond one, another takes the connections.
    static std::size_t LoopsFor(int networkThreads) {
        const int threads = std::max(networkThreads, 1);
        return static_cast<std::size_t>(threads + (threads > 1 ? 1 : 0));
    }

    Network(const HttpLimits& limits, std::string path, Handler handler)
        : limits(limits),
          path(std::move(path)),
          handler(std::move(handler)),
          book({.window = limits.arrival,
                .memory = limits.arrivingMemory,
                .fromOneSource = limits.arrivingFromOneAddress},
               static_cast<std::uint32_t>(std::random_device()())),
          handing(limits.waitingForHandler) {
        // With several threads the connections are taken on one of its own, so that taking them waits for none.
        for (std::size_t n = 0; n < LoopsFor(limits.networkThreads); ++n)
            loops.push_back(std::make_unique<asio::io_context>(1));
        for (int n = 0; n < std::max(limits.handlerThreads, 1); ++n) handlers.emplace_back([this] { Hand(); });
    }

    ~Network() { Stop(); }

    void Stop();
    std::optional<int> Start(const std::string& host, int port);

    class Connection;

    /// Ends those that the book let go, each on its own thread, but for the one that asks, which ends itself: true
    /// when that one was refused room at the cap.
    static bool LetGo(const ArrivalBook::Leaving& leaving, const Arriving* asking = nullptr) {
        bool isAskingRefused = false;
        for (const Leaver& one : leaving) {
            if (one.who.get() != asking) {
                one.who->Go(one.isRefused);
            } else {
                isAskingRefused = one.isRefused;
            }
        }
        return isAskingRefused;
    }

    /// A connection has closed: if the taking waits for a file, or for those let go to close, it goes on.
    void Closed() {
        const std::size_t count = --open;
        const bool isFileWanted = isAwaitingFile && isAwaitingFile.exchange(false);
        if (isFileWanted || (count <= MostWhileClosing() && isAwaitingRoom && isAwaitingRoom.exchange(false))) {
            asio::post(*loops.front(), [this] { Accept(); });
        }
    }

    const HttpLimits limits;
    const std::string path;
    const Handler handler;
    /// Before the event loops, so that the connections that they still hold can leave it as they go.
    ArrivalBook book;
    /// Connections that hold a socket, from their taking to their closing.
    std::atomic<std::size_t> open = 0, mostOpen = 0;
    /// The taking waits for those let go to close.
    std::atomic<bool> isAwaitingRoom = false;
    /// The taking ran out of files, and waits for one to close.
    std::atomic<bool> isAwaitingFile = false;
    /// A request that has arrived, on its way to the handler.
    struct Handing {
        HttpRequest request;
        HttpResponder respond;
    };
    /// The requests that wait for the handler, shared by their sources: a flood from one meets "server busy" first.
    FairQueue<Handing> handing;
    /// An event loop for each thread. The first takes the connections, and hands each to the next of the others in
    /// turn, if there are others, which runs it to its end.
    std::vector<std::unique_ptr<asio::io_context>> loops;
    std::optional<tcp::acceptor> acceptor;
    std::optional<asio::steady_timer> retry, trim;
    std::vector<std::thread> threads, handlers;

private:
    /// On each handler thread: hands the requests to the handler, one of each source in turn, until the server stops.
    void Hand() {
        for (std::vector<Handing> taken; !(taken = handing.Take(1)).empty();) {
            handler(std::move(taken.front().request), std::move(taken.front().respond));
        }
    }
    void Accept();
    /// Takes the next connection once few enough of those let go for newer ones are still closing.
    void AcceptWithinCap();
    std::size_t MostWhileClosing() const { return limits.connections + limits.connections / kClosingShare; }
    void WatchMemory();
    /// A connection that the first loop has taken: it makes room at the cap, and its loop is to run it.
    void Run(tcp::socket socket);
    asio::io_context& NextLoop() { return *loops[loops.size() == 1 ? 0 : 1 + nextLoop++ % (loops.size() - 1)]; }
    std::size_t nextLoop = 0;
};

class BoundedHttpServer::Network::Connection final : public Arriving, public std::enable_shared_from_this<Connection> {
public:
    Connection(Network& network, tcp::socket socket, Clock::time_point taken)
        : _network(network),
          _source(SourceOf(socket)),
          _taken(taken),
          _stream(std::move(socket)),
          _buffer(network.limits.largestHead),
          _parser(network.limits) {}
    ~Connection() override {
        Leave();
        if (!_isOpen) return;
        // Its file is closed before the taking, which may wait for one, is told.
        beast::error_code ignored;
        _stream.socket().close(ignored);
        _network.Closed();
    }

    /// Enters it in the book as it is taken, before its loop starts it, without waiting for the book: beyond the cap,
    /// room is made for it, or it is told that the server is busy.
    void Arrive(bool isBeyondCap, ArrivalBook::Leaving& leaving) {
        _isArriving = true;
        _id = _network.book.Take(_source, weak_from_this(), _taken, leaving, isBeyondCap);
    }

    /// On its loop. One that was let go before has been closed, and is not read.
    void Start() {
        if (Stage waiting = Stage::waiting; !_stage.compare_exchange_strong(waiting, Stage::started)) return;
        _stream.expires_at(_taken + _network.limits.arrival);  // once, for the whole request
        Read();
    }

    asio::any_io_executor Executor() { return _stream.get_executor(); }

    /// One that its loop has not started yet is closed at once, since no other thread touches it until then; it was
    /// never counted, so it has left the book already. Any other is closed as soon as its loop comes to it, unless it
    /// has left the book by then. One refused is told that the server is busy.
    void Go(bool isRefused) override {
        if (Stage waiting = Stage::waiting; _stage.compare_exchange_strong(waiting, Stage::letGo)) {
            _isArriving = false;
            if (isRefused) TellBusyAtOnce();
            return Drop();
        }
        asio::post(Executor(), [self = shared_from_this(), isRefused] {
            if (!self->_isArriving) return;
            if (isRefused) return self->Answer(Refusal("server busy"));
            self->Drop();
        });
    }

    /// From then on the connection no longer counts as open, though its last handlers may still be due.
    void Drop() {
        _parser.get() = {};
        Leave();
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        _stream.close();
        if (std::exchange(_isOpen, false)) _network.Closed();
    }

private:
    /// The source of a connection, with an IPv4 peer seen through an IPv6 socket as itself.
    static std::string SourceOf(const tcp::socket& socket) {
        beast::error_code error;
        return SubscriberOf(socket.remote_endpoint(error).address());
    }

    /// Its request no longer counts as arriving, and the buffer that it came through goes once no read fills it. False
    /// when the book had let it go before, so that it is about to be closed.
    bool Leave() {
        if (!std::exchange(_isArriving, false)) return true;
        ArrivalBook::Leaving leaving;
        const bool isKept = _network.book.Depart(_id, leaving);
        LetGo(leaving, this);
        if (!_isReading) ReleaseBuffer();
        return isKept;
    }

    /// On a thread that is not its loop's, which has not touched it, and without waiting: what it has sent so far is
    /// read first, as much as a player's request, so that the closing that follows sends the answer and not a reset.
    void TellBusyAtOnce() {
        const int socket = _stream.socket().native_handle();
        std::array<char, 4096> unread{};
        if (recv(socket, unread.data(), unread.size(), MSG_DONTWAIT) == 0) return;  // it has gone
        const std::string& reply = BusyReply();
        send(socket, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }

    void ReleaseBuffer() {
        _buffer.clear();
        _buffer.shrink_to_fit();
    }

    /// Counts what the request holds now; false when the budget had no room left for it. What has not changed since
    /// it was last counted is not counted again, so that the book, which the taking of connections waits for, is free.
    bool Account() {
        const std::size_t largestHead = _network.limits.largestHead;
        const Progress progress{
            .held = _buffer.capacity() + _parser.HeldBytes(),
            .received = _received,
            // Until its head is whole, a request may still bring the rest of the largest head.
            .owed = _parser.is_header_done() ? _parser.BodyOwed() : largestHead - std::min(_received, largestHead)};
        if (std::exchange(_counted, progress) == progress) return true;
        ArrivalBook::Leaving leaving;
        const bool isIn = _network.book.Count(_id, progress, Clock::now(), leaving);
        // It may itself have been entered just now, when the taking found the book held, and refused.
        if (LetGo(leaving, this)) {
            Answer(Refusal("server busy"));
        } else if (!isIn) {
            Drop();
        }
        return isIn;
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
            self->_received += size;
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
        // One that was let go just before its last bytes came is being closed, and its work would go unanswered.
        if (!Leave()) return Drop();
        auto& request = _parser.get();
        HttpRequest handed{.source = _source,
                           .contentType = std::string(request[http::field::content_type]),
                           .body = std::move(request.body())};
        // Only the connection's own thread touches it, so whoever answers hands the answer there.
        HttpResponder respond(std::make_shared<HttpResponder::Pending>(
            [self = shared_from_this()](std::optional<HttpAnswer> answer) mutable {
                const auto executor = self->_stream.get_executor();
                asio::post(executor, [self = std::move(self), answer = std::move(answer)] {
                    if (answer) return self->Answer(*answer);
                    self->Drop();
                });
            }));
        if (std::optional<Handing> refused = _network.handing.Put(_source, {std::move(handed), std::move(respond)})) {
            refused->respond(Refusal("server busy"));
        }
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
        Fill(_reply, answer);
        _stream.expires_after(_network.limits.reply);
        http::async_write(_stream, _reply,
                          [self = shared_from_this()](beast::error_code, std::size_t) { self->Drop(); });
    }

    /// Whether its loop has started it or it was let go first: whoever moves it on from waiting runs it.
    enum class Stage { waiting, started, letGo };

    Network& _network;
    const std::string _source;
    const Clock::time_point _taken;
    std::atomic<Stage> _stage = Stage::waiting;
    beast::tcp_stream _stream;
    beast::flat_buffer _buffer;
    RequestParser _parser;
    http::response<http::empty_body> _continue;
    http::response<http::string_body> _reply;
    ArrivalBook::Id _id = 0;
    std::optional<Progress> _counted;
    std::size_t _headBytes = 0, _received = 0;
    bool _isArriving = false, _isOpen = true, _isReading = false;
};

void BoundedHttpServer::Network::Stop() {
    for (const auto& loop : loops) loop->stop();
    for (std::thread& thread : threads) thread.join();
    threads.clear();
    // Nothing takes connections any more, so none that closes from now on posts to a loop.
    isAwaitingRoom = false;
    isAwaitingFile = false;
    handing.Stop();  // what still waits goes unanswered, as its connection does
    for (std::thread& thread : handlers) thread.join();
    handlers.clear();
    beast::error_code ignored;
    if (acceptor) acceptor->close(ignored);
    // No thread runs the connections any more, so this one may end them at once.
    ArrivalBook::Leaving leaving;
    book.LetGoAll(leaving);
    for (const Leaver& one : leaving) static_cast<Connection&>(*one.who).Drop();
}

std::optional<int> BoundedHttpServer::Network::Start(const std::string& host, int port) {
    asio::io_context& first = *loops.front();
    beast::error_code error;
    const auto found = tcp::resolver(first).resolve(host, std::to_string(port), error);
    if (error || found.empty()) return std::nullopt;
    const tcp::endpoint endpoint = *found.begin();
    acceptor.emplace(first);
    acceptor->open(endpoint.protocol(), error);
    // Without it a restart would wait out the last connections' closing; it does not let two servers share a port.
    if (!error) acceptor->set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor->bind(endpoint, error);
    if (!error) acceptor->listen(ListenBacklog(), error);
    if (error) return std::nullopt;
    retry.emplace(first);
    trim.emplace(first);
    Accept();
    WatchMemory();
    for (std::size_t n = 0; n < loops.size(); ++n) {
        // A loop that has no connection yet waits for one.
        threads.emplace_back([&context = *loops[n], idle = asio::make_work_guard(*loops[n])] { context.run(); });
        // So that a look at the threads tells the one that takes the connections from those that run them.
        const std::string name = n == 0 && loops.size() > 1 ? "accepting" : "network-" + std::to_string(n);
        pthread_setname_np(threads.back().native_handle(), name.c_str());
    }
    return acceptor->local_endpoint().port();
}

/// A flood leaves its buffers in the allocator's free lists; once it has passed they go back to the system.
void BoundedHttpServer::Network::WatchMemory() {
    trim->expires_after(kTrimCheck);
    trim->async_wait([this](const beast::error_code& error) {
        if (error) return;
        if (const std::size_t now = open; mostOpen > 2 * now + 16) {
            malloc_trim(0);
            mostOpen = now;
        }
        WatchMemory();
    });
}

void BoundedHttpServer::Network::Accept() {
    acceptor->async_accept(NextLoop(), [this](beast::error_code error, tcp::socket socket) {
        if (!acceptor->is_open()) return;
        ArrivalBook::Leaving leaving;
        if (error == asio::error::no_descriptors || error.value() == ENFILE) {
            // Out of files: an arrival makes room as for the cap, and the next try waits until a file has closed, the
            // one let go or another; for a moment only when none could go, or the book was held.
            isAwaitingFile = true;
            const std::optional<bool> hasMadeRoom = book.TryMakeRoom(Clock::now(), leaving);
            LetGo(leaving);
            retry->expires_after(hasMadeRoom == true ? kFileWait : std::chrono::milliseconds(10));
            return retry->async_wait([this](const beast::error_code& stopped) {
                if (!stopped && isAwaitingFile.exchange(false)) Accept();
            });
        }
        if (!error) Run(std::move(socket));
        AcceptWithinCap();
    });
}

void BoundedHttpServer::Network::AcceptWithinCap() {
    if (open <= MostWhileClosing()) return Accept();
    isAwaitingRoom = true;
    // One may have closed before it could see the flag.
    if (open <= MostWhileClosing() && isAwaitingRoom.exchange(false)) Accept();
}

void BoundedHttpServer::Network::Run(tcp::socket socket) {
    const auto connection = std::make_shared<Connection>(*this, std::move(socket), Clock::now());
    // Counted and weighed from its taking, so that the cap holds for those on their way to their loops.
    for (std::size_t count = ++open, most = mostOpen; most < count && !mostOpen.compare_exchange_weak(most, count);) {
    }
    // Beyond the cap, one that is not on course to finish in time makes room, or else the newest goes: it is one too.
    ArrivalBook::Leaving leaving;
    connection->Arrive(open > limits.connections, leaving);
    LetGo(leaving);
    if (loops.size() == 1) return connection->Start();
    asio::post(connection->Executor(), [connection] { connection->Start(); });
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

std::size_t BoundedHttpServer::AffordableConnections(std::size_t wanted, int networkThreads) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
    // The loops' files, and the newest connection before one makes room for it, are held for certain.
    const std::size_t held = kFilesOfALoop * Network::LoopsFor(networkThreads) + 1;
    const std::size_t left = files.rlim_cur > held ? files.rlim_cur - held : 0;
    const std::size_t connections = left > 2 * kOtherFiles ? left - kOtherFiles : left / 2;
    // With room for those still closing past the cap.
    return std::clamp<std::size_t>(connections - connections / (kClosingShare + 1), 1, wanted);
}

}  // namespace velmora::server
