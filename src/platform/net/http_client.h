#pragma once
// Asynchronous HTTP on the main loop. send() only queues a request; its completion
// runs in a later input phase of the world (never inside send), and is dropped, with
// the transfer cancelled, once the owner it was tied to has died. TLS is verified;
// plain HTTP goes only to loopback addresses, every other address (also reached by a
// redirect) ends as a network error without anything being sent.
//
// The app registers one client with World::addSystem. A headless run keeps replies
// on fixed frames by waiting for them in real time before each virtual frame:
//
//   if (http.inFlight() > 0) http.settle(kReplyWaitLimit);
//   world.frame(kVirtualStep);
//
// so that every reply arrives in the frame after the one that sent it, however long
// the server took.

#include "platform/core/handle.h"
#include "platform/core/world.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mq {

enum class HttpMethod { Get, Post, Put };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    static constexpr float kDefaultTimeoutSeconds = 60;
    static constexpr int kDefaultMaxRedirects = 3;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Sent as it stands with POST and PUT; never with GET.
    std::string body;
    HttpHeaders headers;
    /// The whole exchange, connection included, in real seconds: of the wall clock, or of
    /// the world's virtual clock when it has one (which stands still while replies are awaited).
    float timeoutSeconds = kDefaultTimeoutSeconds;
    /// Redirects followed; one more is a network error.
    int maxRedirects = kDefaultMaxRedirects;
};

struct HttpResponse {
    /// No HTTP response was obtained: refused address, no connection, failed look-up,
    /// TLS failure, time-out or too many redirects. `error` says which.
    bool networkError = false;
    std::string error;
    /// The HTTP status of the final response (0 after a network error).
    long status = 0;
    std::string body;
    /// Headers of the final response, in arrival order, names as the server sent them.
    HttpHeaders headers;
    /// Fraction of the body received: 1 for a reply that arrived whole.
    float downloadProgress = 0;

    /// The first header of that name, ignoring case; empty when absent.
    std::string header(std::string_view name) const;
};

class HttpClient final : public System {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The client of the running game (the last one created and still alive).
    static HttpClient& current();
    static bool exists();

    /// Queues the request. `done` runs exactly once in a later input phase, unless
    /// `owner` is given and dies first (then the transfer is cancelled and nothing runs).
    void send(HttpRequest request, Callback done, const Lifetime* owner = nullptr);

    /// Requests whose completion has not yet run or been dropped.
    int inFlight() const;
    /// Waits, up to the limit in real seconds, until every request in flight has its
    /// reply or error ready for the next input phase. False when the limit was reached.
    bool settle(double maxRealSeconds);

    void input() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace mq
