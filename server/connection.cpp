#include "connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

/// Stops a wait for the next request to look whether the server is stopping.
constexpr std::chrono::milliseconds kStopCheck{100};

/// One accepted socket, read through a buffer within the budgets of the request it carries.
class Connection final : public httplib::Stream {
public:
    Connection(socket_t fd, const ConnectionLimits& limits) : fd_(fd), limits_(limits) {}

    /// A new request starts: the head's budget and the request's deadline.
    void beginRequest() {
        budget_ = limits_.headBytes;
        deadline_ = Clock::now() + limits_.requestTime;
        close_ = false;
    }
    void beginBody() { budget_ = limits_.bodyBytes; }
    void closeAfterReply() { close_ = true; }
    bool closing() const { return close_; }

    /// Waits for the first byte of a request; false when the connection idled too long or
    /// `stopping` turned true.
    template <class Stopping>
    bool awaitRequest(Stopping&& stopping) {
        const auto giveUp = Clock::now() + limits_.idleTimeout;
        while (!buffered()) {
            if (stopping()) return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
            if (left.count() <= 0) return false;
            const int ready = waitFor(POLLIN, std::min(left, kStopCheck));
            if (ready < 0) return false;
            if (ready > 0) return true;
        }
        return true;
    }

    bool is_readable() const override { return buffered() || waitFor(POLLIN, readWait()) > 0; }
    bool is_writable() const override { return waitFor(POLLOUT, limits_.writeTimeout) > 0; }

    ssize_t read(char* out, size_t size) override {
        if (budget_ == 0 || Clock::now() > deadline_) return -1;
        size = std::min(size, budget_);
        if (!buffered()) {
            if (waitFor(POLLIN, readWait()) <= 0) return -1;
            const ssize_t got = ::recv(fd_, buffer_.data(), buffer_.size(), 0);
            if (got <= 0) return got;
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        const std::size_t n = std::min(size, end_ - begin_);
        std::memcpy(out, buffer_.data() + begin_, n);
        begin_ += n;
        budget_ -= n;
        return static_cast<ssize_t>(n);
    }

    /// Writes all of it (the library does not always go on after a short write), each wait
    /// for room within the write timeout.
    ssize_t write(const char* data, size_t size) override {
        std::size_t written = 0;
        while (written < size) {
            if (waitFor(POLLOUT, limits_.writeTimeout) <= 0) return -1;
            const ssize_t sent = ::send(fd_, data + written, size - written, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (sent <= 0) return -1;
            written += static_cast<std::size_t>(sent);
        }
        return static_cast<ssize_t>(written);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(::getsockname, ip, port); }
    socket_t socket() const override { return fd_; }

private:
    bool buffered() const { return begin_ < end_; }

    /// The read timeout, cut short by the request's deadline.
    std::chrono::milliseconds readWait() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        return std::max(std::chrono::milliseconds(0), std::min(left, limits_.readTimeout));
    }

    int waitFor(short events, std::chrono::milliseconds limit) const {
        pollfd watched{fd_, events, 0};
        int ready;
        do { ready = ::poll(&watched, 1, static_cast<int>(limit.count())); } while (ready < 0 && errno == EINTR);
        if (ready > 0 && (watched.revents & (POLLERR | POLLNVAL))) return -1;
        return ready;
    }

    template <class Lookup>
    void address(Lookup lookup, std::string& ip, int& port) const {
        sockaddr_storage storage{};
        socklen_t length = sizeof storage;
        if (lookup(fd_, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (storage.ss_family == AF_INET) {
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(&storage);
            ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
            port = ntohs(v4->sin_port);
        } else if (storage.ss_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&storage);
            ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
            port = ntohs(v6->sin6_port);
        }
        ip = text;
    }

    socket_t fd_;
    const ConnectionLimits& limits_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0, end_ = 0;
    std::size_t budget_ = 0;
    Clock::time_point deadline_{};
    bool close_ = false;
};

/// The connection that this worker serves.
thread_local Connection* tServing = nullptr;

} // namespace

BoundedServer::BoundedServer(ConnectionLimits limits) : limits_(limits) {
    // What the replies' Keep-Alive header announces.
    set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits_.idleTimeout).count());
    set_keep_alive_max_count(limits_.requestsPerConnection);
}

void BoundedServer::widenBacklog() {
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
}

void BoundedServer::bodyFollows() {
    if (tServing) tServing->beginBody();
}

void BoundedServer::closeAfterReply() {
    if (tServing) tServing->closeAfterReply();
}

bool BoundedServer::process_and_close_socket(socket_t sock) {
    // A reply goes out as its head and then its body: without this the body waits for the
    // client's delayed acknowledgement of the head.
    const int on = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    {
        Connection connection(sock, limits_);
        tServing = &connection;
        for (std::size_t served = 0; served < limits_.requestsPerConnection; ++served) {
            if (!connection.awaitRequest([this] { return svr_sock_ == INVALID_SOCKET; })) break;
            connection.beginRequest();
            bool closed = false;
            const bool last = served + 1 == limits_.requestsPerConnection;
            if (!process_request(connection, last, closed, {}) || closed || connection.closing()) break;
        }
        tServing = nullptr;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return true;
}

} // namespace server
