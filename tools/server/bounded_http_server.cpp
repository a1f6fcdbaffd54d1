#include "server/bounded_http_server.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <optional>

namespace velmora::server {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a wait looks whether the server is stopping, so that a stop need not wait out a slow client.
constexpr auto kStopCheck = std::chrono::milliseconds(100);

Clock::duration Seconds(time_t seconds, time_t microseconds) {
    return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

void Describe(socket_t socket, bool isPeer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if ((isPeer ? getpeername(socket, name, &length) : getsockname(socket, name, &length)) == 0 &&
        getnameinfo(name, length, host.data(), host.size(), service.data(), service.size(),
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

/// One connection's bytes. Reads end at the request's deadline and after its largest size; writes at the reply's.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(socket_t socket, const std::atomic<socket_t>& listener, Clock::time_point readsUntil,
                     std::size_t readableBytes, Clock::duration writeTime, Clock::duration silence)
        : _socket(socket),
          _listener(listener),
          _readsUntil(readsUntil),
          _readableBytes(readableBytes),
          _writeTime(writeTime),
          _silence(silence) {}

    bool is_readable() const override { return Wait(POLLIN, std::min(_readsUntil, Clock::now() + _silence)); }
    bool is_writable() const override { return Wait(POLLOUT, WritesUntil()); }

    ssize_t read(char* bytes, size_t size) override {
        if (_begin == _end) {
            ssize_t count = -1;
            do {
                if (_readableBytes == 0 || !is_readable()) return -1;
                count = recv(_socket, _buffer.data(), std::min(_buffer.size(), _readableBytes), MSG_DONTWAIT);
            } while (count < 0 && (errno == EAGAIN || errno == EINTR));
            if (count <= 0) return count;
            _begin = 0;
            _end = static_cast<std::size_t>(count);
            _readableBytes -= _end;
        }
        const std::size_t count = std::min(size, _end - _begin);
        std::memcpy(bytes, _buffer.data() + _begin, count);
        _begin += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        for (std::size_t sent = 0; sent < size;) {
            if (!is_writable()) return -1;
            const ssize_t count = send(_socket, bytes + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count < 0 && errno != EINTR && errno != EAGAIN) return -1;
            sent += std::max<ssize_t>(count, 0);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(_socket, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(_socket, false, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    Clock::time_point WritesUntil() const {
        if (!_writesUntil) _writesUntil = Clock::now() + _writeTime;
        return *_writesUntil;
    }

    bool Wait(short events, Clock::time_point until) const {
        for (Clock::time_point now = Clock::now(); now < until && _listener != INVALID_SOCKET; now = Clock::now()) {
            const auto slice =
                std::chrono::ceil<std::chrono::milliseconds>(std::min<Clock::duration>(until - now, kStopCheck));
            pollfd entry{.fd = _socket, .events = events, .revents = 0};
            const int ready = poll(&entry, 1, static_cast<int>(slice.count()));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
        return false;
    }

    const socket_t _socket;
    const std::atomic<socket_t>& _listener;
    const Clock::time_point _readsUntil;
    std::size_t _readableBytes;
    const Clock::duration _writeTime, _silence;
    mutable std::optional<Clock::time_point> _writesUntil;
    std::array<char, 4096> _buffer{};
    std::size_t _begin = 0, _end = 0;
};

}  // namespace

std::optional<int> BoundedHttpServer::Bind(const std::string& host, int port) {
    const bool isBound = port == 0 ? (port = bind_to_any_port(host)) > 0 : bind_to_port(host, port);
    if (!isBound || ::listen(svr_sock_, SOMAXCONN) != 0) return std::nullopt;
    return port;
}

bool BoundedHttpServer::process_and_close_socket(socket_t socket) {
    ConnectionStream stream(socket, svr_sock_, Clock::now() + _arrival, _largestRequest,
                            Seconds(write_timeout_sec_, write_timeout_usec_),
                            Seconds(read_timeout_sec_, read_timeout_usec_));
    bool isClosed = false;
    const bool isServed = svr_sock_ != INVALID_SOCKET && process_request(stream, true, isClosed, {});
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return isServed;
}

}  // namespace velmora::server
