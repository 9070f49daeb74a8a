/*
 * Drives HttpClient against real servers on loopback and checks what its completions report. In
 * the common path, exchange sends a request, settle waits in real time for the network, and the
 * next world frame runs the completion. The server's routes echo what arrived, so that outgoing
 * bodies and headers can be checked, or give one fixed kind of reply, such as an error page, a
 * delay or a redirect. The later tests call send, settle and frame themselves, because they check
 * what happens between those calls: time-outs on a virtual clock, ordering, and requests whose
 * owner is gone.
 */
#include "platform/net/http_client.h"

#include "platform/net/json_body.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

using namespace mq;

namespace {
// Limit passed to settle. It has to leave room for the /slow route, which holds its reply for 800
// ms, because exchange counts a false result as a failure.
constexpr double kSettleLimit = 10;

/// A small server on a loopback port, with one route per behaviour under test.
class LocalServer {
public:
    // The routes are registered before the listening thread starts, so no request can meet a
    // half-built table.
    LocalServer() {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Auth-Token", "t0k3n");
            res.set_content(R"({"ok":true})", "application/json");
        });
        // One handler serves GET, POST and PUT, so the replies differ only by what the client
        // sent. The X-Seen headers carry back what the body cannot show.
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Seen-Type", req.get_header_value("Content-Type"));
            res.set_header("X-Seen-Injected", req.has_header("X-Injected") ? "yes" : "no");
            res.set_content(req.method + "\n" + req.body, "text/plain");
        };
        server_.Get("/echo", echo);
        server_.Post("/echo", echo);
        server_.Put("/echo", echo);
        server_.Get("/error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("<html><body>Internal error</body></html>", "text/html");
        });
        server_.Get("/garbled", [](const httplib::Request&, httplib::Response& res) {
            // The length is given because the second byte is NUL: built from the pointer alone,
            // the string would end after one byte instead of holding all 10.
            res.set_content(std::string("\x89\x00{\"ok\":tr", 10), "application/json");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            res.set_content("late", "text/plain");
        });
        // The number in the path is the count of redirects to follow: /hop/3 leads to 2, 1 and 0,
        // and only 0 answers with a body.
        server_.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            int left = std::stoi(req.matches[1]);
            if (left == 0)
                res.set_content("landed", "text/plain");
            else
                res.set_redirect("/hop/" + std::to_string(left - 1));
        });
        // The first URL is on loopback, so a client that vetted only the URL it was given would go
        // on to this target.
        server_.Get("/away", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://192.0.2.1/elsewhere");
        });
        // Binding before the thread starts means the port is known before url() can be called. The
        // system picks a free one, so parallel runs do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The wait below keeps both the first request and the destructor's stop() from coming
        // before the server listens.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        // Stopping makes listen_after_bind return. Without it join would never end, and destroying
        // a thread that is still joinable terminates the process.
        server_.stop();
        thread_.join();
    }
    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }
    int port() const { return port_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

/// An HTTPS server on loopback whose certificate nobody vouches for.
class SelfSignedServer {
public:
    // The certificate is made in memory and is valid from now for 3600 seconds, which keeps expiry
    // from being the reason a client rejects it.
    SelfSignedServer() : key_(EVP_EC_gen("P-256")), cert_(X509_new()) {
        // X.509 versions are encoded from zero, so 2 means version 3.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert_, name);
        // Signing comes last because the signature covers the fields set above. Issuer equals
        // subject and the key is its own, which makes the certificate self-signed.
        X509_sign(cert_, key_, EVP_sha256());
        // Created here and not in the initialiser list, since it needs the finished certificate.
        server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
        server_->Get("/ok",
                     [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SelfSignedServer() {
        server_->stop();
        thread_.join();
        // The server goes before the certificate and key it was built from. This class still owns
        // its own references to both and has to free them.
        server_.reset();
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    std::string url(std::string_view path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    EVP_PKEY* key_;
    X509* cert_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread thread_;
};

/// A loopback port that nothing listens on.
int closedPort() {
    // The port stays 0 in the address, so bind lets the system choose a free one and getsockname
    // reads it back. The socket never listens, so once it is closed a connection to that port is
    // refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class Http : public ::testing::Test {
protected:
    Http() { world.addSystem(http); }
    // The client is destroyed before the world, as members go in reverse order, so it must leave
    // the world here.
    ~Http() override { world.removeSystem(http); }

    /// Sends, settles and runs the frame that delivers the completion.
    HttpResponse exchange(HttpRequest request) {
        std::optional<HttpResponse> got;
        // The completion writes to a local of this call, so it has to run before exchange returns.
        http.send(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(http.settle(kSettleLimit));
        EXPECT_FALSE(got) << "completions wait for the input phase";
        world.frame(1 / 60.f, false);
        EXPECT_TRUE(got);
        EXPECT_EQ(http.inFlight(), 0);
        // Falls back to an empty response, so that after a failed delivery the caller's checks
        // still run.
        return got.value_or(HttpResponse());
    }

    LocalServer server;
    World world;
    HttpClient http;
};

// The other fields keep their defaults, the method among them: /ok is registered for GET alone, so
// the default has to be GET.
HttpRequest get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}
} // namespace

TEST_F(Http, RepliesOfEveryStatusArriveWithTheirBodyAndHeaders) {
    auto ok = exchange(get(server.url("/ok")));
    EXPECT_FALSE(ok.networkError);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, R"({"ok":true})");
    // The server sets X-Auth-Token, so this also checks that the lookup ignores case.
    EXPECT_EQ(ok.header("x-auth-token"), "t0k3n");
    EXPECT_EQ(ok.downloadProgress, 1);

    auto error = exchange(get(server.url("/error")));
    EXPECT_FALSE(error.networkError) << "an error status is a reply, not a network error";
    EXPECT_EQ(error.status, 500);
    EXPECT_NE(error.body.find("Internal error"), std::string::npos);

    auto missing = exchange(get(server.url("/nowhere")));
    EXPECT_EQ(missing.status, 404);

    auto garbled = exchange(get(server.url("/garbled")));
    EXPECT_EQ(garbled.status, 200);
    EXPECT_EQ(garbled.body, std::string("\x89\x00{\"ok\":tr", 10)) << "the body is handed on byte for byte";
}

TEST_F(Http, BodiesAndHeadersGoOutByMethod) {
    const std::string name = R"({"name":"Zoë"})";
    HttpRequest post = get(server.url("/echo"));
    post.method = HttpMethod::Post;
    post.body = asciiJson(name);
    // Written out verbatim, the second value would end its line and start a header of its own,
    // X-Injected, which the echo route would report.
    post.headers = {{"Content-Type", "application/json"}, {"X-Auth-Token", "t\r\nX-Injected: 1"}};
    auto posted = exchange(post);
    EXPECT_EQ(posted.body, "POST\n" + asciiJson(name));
    EXPECT_EQ(posted.header("X-Seen-Type"), "application/json");
    EXPECT_EQ(posted.header("X-Seen-Injected"), "no") << "a header with a line break is dropped";

    HttpRequest put = post;
    put.method = HttpMethod::Put;
    put.body = name;
    EXPECT_EQ(exchange(put).body, "PUT\n" + name) << "the body goes out as given";

    HttpRequest getWithBody = post;
    getWithBody.method = HttpMethod::Get;
    EXPECT_EQ(exchange(getWithBody).body, "GET\n") << "a GET sends no body";
}

TEST_F(Http, FailuresToGetAReplyAreNetworkErrors) {
    SelfSignedServer tls;
    HttpRequest slow = get(server.url("/slow"));
    slow.timeoutSeconds = 0.2f;
    HttpRequest tooManyHops = get(server.url("/hop/4"));
    HttpRequest plainAway = get(server.url("/away"));
    // The redirect cases do meet HTTP replies on the way, yet they too must end with status 0, so
    // the status of a hop must not leak into the result.
    const std::pair<const char*, HttpRequest> cases[] = {
        {"closed port", get("http://127.0.0.1:" + std::to_string(closedPort()) + "/ok")},
        {"time-out", slow},
        {"four redirects", tooManyHops},
        {"TLS to a plain server", get("https://127.0.0.1:" + std::to_string(server.port()) + "/ok")},
        {"a certificate nobody vouches for", get(tls.url("/ok"))},
        {"plain HTTP beyond loopback", get("http://192.0.2.1/ok")},
        {"redirect to plain HTTP beyond loopback", plainAway},
        {"another scheme", get("file:///etc/passwd")},
        {"not a URL", get("::")},
    };
    for (const auto& [what, request] : cases) {
        auto r = exchange(request);
        EXPECT_TRUE(r.networkError) << what;
        EXPECT_FALSE(r.error.empty()) << what;
        EXPECT_EQ(r.status, 0) << what;
        EXPECT_EQ(r.downloadProgress, 0) << what;
    }
    // Together with /hop/4 above, this pins the limit at exactly three.
    EXPECT_EQ(exchange(get(server.url("/hop/3"))).body, "landed") << "three redirects are followed";
}

TEST_F(Http, OnAVirtualClockATimeOutCountsTheClocksTimeAndNotTheWaitForTheReply) {
    world.clock().setVirtualCalendar(1767225600);
    HttpRequest slow = get(server.url("/slow"));
    slow.timeoutSeconds = 0.2f;
    // However long the reply takes in real time, the clock stands still while it is awaited.
    auto late = exchange(slow);
    EXPECT_FALSE(late.networkError) << late.error;
    EXPECT_EQ(late.body, "late");

    // Frames that run past the time-out while no reply has come end the request.
    std::optional<HttpResponse> got;
    http.send(slow, [&](const HttpResponse& r) { got = r; });
    // This is within the 0.2 s limit, and the next frame brings the clock to 0.25 s. Nothing
    // settles in between, so the request ends by the clock alone.
    world.frame(0.1f, false);
    EXPECT_FALSE(got) << "within its time";
    world.frame(0.15f, false);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->networkError);
    EXPECT_EQ(http.inFlight(), 0);
}

TEST_F(Http, CompletionsRunOnTheLoopInSendOrderAndMaySendAgain) {
    std::vector<std::string> order;
    // This URL is plain HTTP beyond loopback, yet the request counts as in flight and waits for
    // the frame like the other.
    http.send(get("http://192.0.2.1/refused"), [&](const HttpResponse&) { order.push_back("refused"); });
    http.send(get(server.url("/ok")), [&](const HttpResponse&) {
        order.push_back("ok");
        http.send(get(server.url("/hop/0")), [&](const HttpResponse& r) { order.push_back(r.body); });
    });
    EXPECT_TRUE(order.empty()) << "not even a refusal completes inside send";
    EXPECT_EQ(http.inFlight(), 2);
    ASSERT_TRUE(http.settle(kSettleLimit));
    world.frame(1 / 60.f, false);
    // The request sent from inside the second completion is not delivered by the same frame; it
    // needs a settle and a frame of its own.
    EXPECT_EQ(order, (std::vector<std::string>{"refused", "ok"}));
    ASSERT_TRUE(http.settle(kSettleLimit));
    world.frame(1 / 60.f, false);
    EXPECT_EQ(order, (std::vector<std::string>{"refused", "ok", "landed"}));
}

TEST_F(Http, ACompletionWhoseOwnerDiedIsDroppedAndLeavesTheCount) {
    struct Screen : Component {};
    auto& object = world.create("screen");
    auto& screen = object.addComponent<Screen>();
    bool called = false;
    // The last argument names the owner. One request waits on a slow reply and the other is
    // refused, so both kinds are covered.
    http.send(
        get(server.url("/slow")), [&](const HttpResponse&) { called = true; }, &screen);
    http.send(
        get("http://192.0.2.1/refused"), [&](const HttpResponse&) { called = true; }, &screen);
    EXPECT_EQ(http.inFlight(), 2);
    object.destroy();
    world.flushDestroyed();
    EXPECT_EQ(http.inFlight(), 0);
    world.frame(1 / 60.f, false);
    // With nothing in flight there is nothing to wait for, so even a limit of 0 succeeds.
    EXPECT_TRUE(http.settle(0));
    world.frame(1 / 60.f, false);
    EXPECT_FALSE(called);
}
