// An HTTP server for one endpoint, whose network side runs on threads that never block: a connection that waits for
// its request costs a socket and a small buffer, not a thread. Each of `networkThreads` runs an event loop of its own,
// and a connection lives on one of them from its first byte to its end; with more than one, one more thread takes the
// connections and hands them to each in turn.
//
// Each connection carries one request. All of it must have arrived within `arrival` of the connection being taken,
// whatever its pace, with no more than `largestHead` bytes of head in `headFields` fields and `largestBody` of body;
// a request that breaks a bound is answered with 400, and one that is late is dropped. The reply must be gone within
// `reply`.
//
// The requests still arriving are kept in an `ArrivalBook`, shared by the threads, from the taking of their connections
// on, so that they are weighed however far the threads that run them lag behind, and the taking waits for none of them:
// what they really hold, buffers, fields and bodies so far, stays within `arrivingMemory` all together, at most
// `connections` are open at once, and at most `arrivingFromOneAddress` of one source still arrive, a source being an
// IPv4 address or an IPv6 /64. When a bound is reached, a request of the source that has the most arrivals goes, the
// one furthest from finishing in time, never one that has arrived. For the cap, a source within its share, the
// arrivals divided among their sources, loses none that is on course to arrive in time; when every source is within
// it and every request on course, the newest is answered with 400 "server busy". One let go before its thread came
// to it is closed at once, any other as soon as its thread can, and is not handed on should it come whole meanwhile;
// while more than a hundredth of the cap are still closing, the next connection waits to be taken, and when the
// files run out, it waits for one to close.
//
// The handler runs on threads of its own, so that the work of one request holds up no other's arrival. At most
// `waitingForHandler` requests wait for it, shared fairly by their sources and taken from each in turn: when all the
// places are held, the newest request of the source that holds the most is answered with 400 "server busy", or the
// arriving one if its own source would then hold as many. A handler may hand a request on and answer it later, from
// any thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora::server {

struct HttpLimits {
    std::chrono::milliseconds arrival{3000};
    std::chrono::milliseconds reply{3000};
    std::size_t largestHead = 64 * 1024;
    std::size_t largestBody = 64 * 1024;
    /// Far more than any client sends, and few enough that the parser's record of them stays small.
    std::size_t headFields = 48;
    std::size_t connections = 1024;
    /// Generous, for the players behind one shared address.
    std::size_t arrivingFromOneAddress = 500;
    std::size_t arrivingMemory = std::size_t{128} << 20;
    int handlerThreads = 4;
    /// Threads that run the connections; beyond one, another takes them.
    int networkThreads = 1;
    /// So that whatever the pace of requests the handler's queue stays short, and so does the memory of their bodies.
    std::size_t waitingForHandler = 256;
};

struct HttpAnswer {
    int status = 0;
    std::string body;  ///< JSON
};

struct HttpRequest {
    /// The peer's address; of an IPv6 peer, its /64 network, which is what one subscriber is given.
    std::string source;
    std::string contentType;
    std::string body;
};

/// Answers one request, once, from any thread; it can be copied, and the first answer is the one sent. When the last
/// copy goes unanswered, the connection is dropped.
class HttpResponder {
public:
    class Pending;

    explicit HttpResponder(std::shared_ptr<Pending> pending) : _pending(std::move(pending)) {}
    void operator()(HttpAnswer answer) const;

private:
    std::shared_ptr<Pending> _pending;
};

class BoundedHttpServer {
public:
    /// Takes a POST to the endpoint on any of the handler threads, and answers it then or later.
    using Handler = std::function<void(HttpRequest request, HttpResponder respond)>;

    BoundedHttpServer(const HttpLimits& limits, std::string path, Handler handler);
    /// Drops every connection and waits for the threads.
    ~BoundedHttpServer();

    /// Ends the serving and waits for the threads, so that the handler is no longer called. Answers given from then on
    /// go nowhere, and what they hold is let go with the object.
    void Stop();

    /// Listens on the address, at any free port for 0, and serves from then on. Gives the port, or nothing.
    std::optional<int> Start(const std::string& host, int port);

    /// The most connections that the open-file limit leaves room for, within `wanted`, beside the files of the
    /// threads that run them.
    static std::size_t AffordableConnections(std::size_t wanted, int networkThreads);

private:
    class Network;
    std::unique_ptr<Network> _network;
};

}  // namespace velmora::server
