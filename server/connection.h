#pragma once
// The backend's HTTP connections, each bounded in what it may cost: a request's head
// (its request line and headers) and its body have byte budgets of their own, a
// request must arrive whole within a time limit, and a connection that falls silent,
// within a request or between two, is closed. A worker serves one connection at a
// time, so these bounds are what keep slow or idle connections from holding the
// workers that others need.

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace server {

struct ConnectionLimits {
    /// The request line and headers of one request.
    std::size_t headBytes = 64 << 10;
    /// The bytes of one body as sent (chunk framing included).
    std::size_t bodyBytes = 8 << 20;
    /// How long a request may take to arrive, from its first byte.
    std::chrono::milliseconds requestTime{10'000};
    /// How long a read or a write may wait.
    std::chrono::milliseconds readTimeout{3'000};
    std::chrono::milliseconds writeTimeout{5'000};
    /// How long a connection may idle between two requests.
    std::chrono::milliseconds idleTimeout{3'000};
    /// Requests served on one connection before it is closed.
    std::size_t requestsPerConnection = 100;
};

class BoundedServer : public httplib::Server {
public:
    explicit BoundedServer(ConnectionLimits limits);

    /// Lets connections queue while every worker is busy: called once the port is bound, it
    /// widens the queue of connections not yet accepted past the library's five.
    void widenBacklog();

    /// Called by a handler on the worker that serves its request: the head has been read,
    /// and what is read from here on is the body, with its own budget.
    static void bodyFollows();
    /// Called by a handler: the connection is closed once this reply is sent (a body that
    /// was refused unread must not be taken for the next request).
    static void closeAfterReply();

private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionLimits limits_;
};

} // namespace server
