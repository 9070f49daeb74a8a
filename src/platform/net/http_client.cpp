/*
 * Drives libcurl's multi interface from the game loop, without a thread of its own. send() turns a
 * request into a Transfer, either started or already failed, and pump() moves the started ones on
 * and marks those that ended. settle() only pumps and waits, while input() also applies virtual
 * time-outs and is the one place where completions run. A Transfer stays in the shared list until
 * its completion is due or its owner has died, and its curl handle is released as soon as it ends.
 */
#include "platform/net/http_client.h"

#include "platform/core/log.h"

#include <curl/curl.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cassert>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <optional>
#include <strings.h>
#include <sys/socket.h>

namespace mq {

namespace {
HttpClient* gClient = nullptr;

// How long settle() sleeps in one poll of the sockets, in milliseconds.
constexpr int kPollMilliseconds = 20;

bool isLoopbackAddress(std::string_view ip) {
    if (ip.starts_with("[") && ip.ends_with("]")) ip = ip.substr(1, ip.size() - 2);
    if (ip.starts_with("::ffff:")) ip.remove_prefix(7);
    return ip.starts_with("127.") || ip == "::1";
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The views need not end in a zero byte, so sizes are compared first and bound the comparison.
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

/// Why a URL may not be requested at all; empty when it may.
std::string refusal(const std::string& url) {
    // Judges the URL's text alone, before any look-up; openLoopbackSocket() later checks the
    // address that a plain-HTTP connection really goes to. A URL without a scheme is not valid
    // here.
    CURLU* parsed = curl_url();
    std::string reason;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        reason = "not a valid URL";
    } else if (equalsIgnoringCase(scheme, "http")) {
        if (!equalsIgnoringCase(host, "localhost") && !isLoopbackAddress(host))
            reason = "plain HTTP is allowed only to loopback addresses";
    } else if (!equalsIgnoringCase(scheme, "https")) {
        reason = "only HTTPS (or HTTP to loopback) is supported";
    }
    // Freed on every path; a part that was never obtained is still null, which curl_free()
    // accepts.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return reason;
}

void initCurlOnce() {
    // The static's initializer runs once per process, however many clients are created.
    static const bool ready = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)ready;
}
} // namespace

std::string HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (equalsIgnoringCase(key, name)) return value;
    return {};
}

/// One request from send() until its completion has run or been dropped.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequest request;
    HttpResponse response;
    HttpClient::Callback done;
    std::weak_ptr<Life> owner;
    // Tells a request sent without an owner, which always completes, from one whose owner has
    // died; the weak pointer alone looks the same in both cases.
    bool hasOwner = false;
    bool finished = false;
    /// On a virtual clock: the clock's real time at which the request times out.
    std::optional<double> virtualDeadline;
    // Registered with curl as its error buffer, so it must live as long as the handle. It stays
    // empty when curl has no detail to give, and finish() then uses the general text for the code.
    char errorText[CURL_ERROR_SIZE] = {};
    bool refusedHop = false; // a redirect tried to take plain HTTP beyond loopback

    bool ownerAlive() const {
        if (!hasOwner) return true;
        auto life = owner.lock();
        return life && life->alive;
    }

    void fail(std::string why) {
        // Starts from an empty response, so a partial body, headers or status from before the
        // failure do not reach the completion.
        response = HttpResponse();
        response.networkError = true;
        response.error = std::move(why);
        finished = true;
    }
};

namespace {
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<Transfer*>(user)->response.body.append(data, size * count);
    // Any count other than the one given would make curl abort the transfer.
    return size * count;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& response = static_cast<Transfer*>(user)->response;
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // A new response begins (after a redirect or an interim reply): keep only the last.
        response.headers.clear();
        response.body.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        // "Content-Type: text/html" is split at its first colon and the leading blank is dropped,
        // leaving "text/html". A value may hold further colons; the blank line that ends the
        // headers has none and is ignored.
        auto value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return size * count;
}

bool isLoopbackSocket(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        auto ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return (ip >> 24) == 127;
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        // A mapped IPv4 address fills bytes 12 to 15, so byte 12 is its first octet.
        return IN6_IS_ADDR_LOOPBACK(&ip) || (IN6_IS_ADDR_V4MAPPED(&ip) && ip.s6_addr[12] == 127);
    }
    return false;
}

/// Opens each connection of a plain-HTTP transfer, redirects included: only to loopback.
curl_socket_t openLoopbackSocket(void* user, curlsocktype /*purpose*/, curl_sockaddr* address) {
    if (!isLoopbackSocket(&address->addr)) {
        // The flag lets finish() name the real reason; curl itself would only report a failed
        // connection.
        static_cast<Transfer*>(user)->refusedHop = true;
        return CURL_SOCKET_BAD;
    }
    return ::socket(address->family, address->socktype, address->protocol);
}
} // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    // Held by pointer because curl keeps the address of each Transfer in its options; growing or
    // erasing from the vector must not move them.
    std::vector<std::unique_ptr<Transfer>> transfers; // in the order they were sent

    // Sets up the handle and adds it to the multi handle. On false the handle and header list may
    // be half built, and the caller must release() them.
    bool configure(Transfer& t) {
        CURL* e = t.easy = curl_easy_init();
        if (!e) return false;
        const HttpRequest& r = t.request;
        // Lets pump() get from a finished curl handle back to its Transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // A transfer keeps its scheme across redirects: HTTPS never steps down, and
        // plain HTTP opens sockets to loopback addresses only.
        bool secure = r.url.size() >= 6 && equalsIgnoringCase(std::string_view(r.url).substr(0, 6), "https:");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http");
        if (!secure) {
            curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, openLoopbackSocket);
            curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, &t);
        }
        // Loopback requests skip any configured proxy and connect directly, as
        // openLoopbackSocket() needs to see the target's own address.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.maxRedirects > 0 ? 1L : 0L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(r.maxRedirects));
        // On a virtual clock the time-out runs on that clock (see input()), never on the wall:
        // a machine under load must not turn a slow reply into a failure.
        if (!t.virtualDeadline) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        switch (r.method) {
        case HttpMethod::Get:
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Put:
            // Only the verb differs from POST: the body options below would make curl send "POST",
            // and this replaces the word.
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
            [[fallthrough]];
        case HttpMethod::Post:
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            // curl keeps this pointer without copying, so the request's body must stay unchanged
            // until release(). The explicit size lets a body contain zero bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());
            break;
        }
        for (const auto& [name, value] : r.headers) {
            // A line break would start a header of someone else's choosing.
            if ((name + value).find_first_of("\r\n") != std::string::npos || name.empty()) {
                log::warn("HTTP header \"{}\" dropped: a name or value with a line break", name.substr(0, 40));
                continue;
            }
            t.headerList = curl_slist_append(t.headerList, (name + ": " + value).c_str());
        }
        // No "Expect: 100-continue" round trip before a body.
        t.headerList = curl_slist_append(t.headerList, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    // Can be called again on a released transfer, since both pointers are cleared. The header list
    // is freed after the handle that refers to it.
    void release(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }

    /// Moves the transfers on and marks the ones that ended.
    void pump() {
        for (auto& t : transfers)
            if (!t->finished && !t->ownerAlive()) release(*t);
        // A released transfer that never finished is one whose owner died, so it goes without a
        // completion. Finished ones also have no handle but stay for input().
        std::erase_if(transfers, [](const auto& t) { return !t->easy && !t->finished; });
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            // The result is passed by value because finish() removes the handle from the multi
            // handle, after which the message is no longer valid.
            finish(*reinterpret_cast<Transfer*>(t), message->data.result);
        }
    }

    void finish(Transfer& t, CURLcode result) {
        // Success here means that a response arrived whole, whatever its status: a 404 comes
        // through with status 404 and networkError false.
        if (result == CURLE_OK) {
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
            t.response.downloadProgress = 1;
            t.finished = true;
        } else {
            if (t.refusedHop)
                t.fail("plain HTTP is allowed only to loopback addresses (redirected away)");
            else
                t.fail(t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(result)));
        }
        release(t);
    }

    bool anyUnfinished() const {
        return std::any_of(transfers.begin(), transfers.end(), [](const auto& t) { return !t->finished; });
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    initCurlOnce();
    impl_->multi = curl_multi_init();
    gClient = this;
}

HttpClient::~HttpClient() {
    // Handles must leave the multi handle before it is cleaned up. Requests still pending end here
    // without their completions.
    for (auto& t : impl_->transfers) impl_->release(*t);
    impl_->transfers.clear();
    curl_multi_cleanup(impl_->multi);
    // A client created later may have taken the place already, and must keep it.
    if (gClient == this) gClient = nullptr;
}

HttpClient& HttpClient::current() {
    assert(gClient && "no HTTP client");
    return *gClient;
}

bool HttpClient::exists() { return gClient != nullptr; }

void HttpClient::send(HttpRequest request, Callback done, const Lifetime* owner) {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->done = std::move(done);
    if (owner) {
        t->owner = owner->life();
        t->hasOwner = true;
    }
    // Must be set before configure(), which gives curl a wall-clock time-out only when there is no
    // virtual deadline.
    if (World::exists() && World::current().clock().isVirtual())
        t->virtualDeadline = World::current().clock().realTime() + t->request.timeoutSeconds;
    if (auto why = refusal(t->request.url); !why.empty()) {
        log::warn("HTTP request refused: {}", why);
        // A refused request joins the list as finished, so its completion runs from input() like
        // any other and the caller sees one order of events.
        t->fail(why);
    } else if (!impl_->configure(*t)) {
        impl_->release(*t);
        t->fail("the HTTP client could not start the request");
    }
    impl_->transfers.push_back(std::move(t));
}

int HttpClient::inFlight() const {
    int count = 0;
    for (const auto& t : impl_->transfers)
        if (t->ownerAlive()) ++count;
    return count;
}

bool HttpClient::settle(double maxRealSeconds) {
    using Steady = std::chrono::steady_clock;
    auto deadline = Steady::now() + std::chrono::duration<double>(maxRealSeconds);
    for (;;) {
        // Pumps before looking at the limit, so even a limit of 0 moves the transfers on once. A
        // poll begun just before the deadline can overrun it by about 20 ms. Virtual deadlines are
        // not checked here, only in input().
        impl_->pump();
        if (!impl_->anyUnfinished()) return true;
        if (Steady::now() >= deadline) return false;
        curl_multi_poll(impl_->multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
}

void HttpClient::input() {
    if (impl_->transfers.empty()) return;
    impl_->pump();
    if (World::exists()) {
        const double now = World::current().clock().realTime();
        // Comes after the pump, so a reply that has just arrived whole wins over its time-out.
        // Sent at clock time 10 with 60 seconds allowed, a request fails at the first input phase
        // at 70 or later.
        for (auto& t : impl_->transfers)
            if (!t->finished && t->virtualDeadline && now >= *t->virtualDeadline) {
                impl_->release(*t);
                t->fail("timed out on the game's clock");
            }
    }
    // Completions run in the order the requests were sent, outside the list, so that
    // a completion may send again.
    std::vector<std::unique_ptr<Transfer>> ready;
    auto& all = impl_->transfers;
    for (auto it = all.begin(); it != all.end();) {
        // Everything finished moves out before any completion runs; a request sent by a completion
        // joins the member list and waits for a later input phase, even if it was refused at once.
        if ((*it)->finished) {
            ready.push_back(std::move(*it));
            it = all.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : ready)
        if (t->ownerAlive() && t->done) t->done(t->response);
}

} // namespace mq
