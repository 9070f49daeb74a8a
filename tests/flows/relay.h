#pragma once
// A relay between the game and its backend, as a gateway on the way: it passes every request
// on and its reply back, and can stand for a backend that is away or a reply lost on the way.

#include <httplib.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace flow {

/// Passes every request on to the backend and its reply back, unless told to refuse the
/// requests of one path unanswered (502) or to pass one on and lose its reply. `answered`,
/// when given, runs on the relay's thread once the backend has answered a request, before the
/// reply goes on its way.
class Relay {
public:
    using Answered = std::function<void(const httplib::Request&, const httplib::Response&)>;

    explicit Relay(std::string backendUrl, Answered answered = {})
        : backend_(std::move(backendUrl)), answered_(std::move(answered)) {
        auto pass = [this](const httplib::Request& in, httplib::Response& out) {
            if (refuses(in.path)) {
                ++refusals;
                out.status = 502;
                return;
            }
            httplib::Client client(backend_);
            httplib::Request request;
            request.method = in.method;
            request.path = in.target;
            request.body = in.body;
            for (const char* header : {"Content-Type", "X-Auth-Token", "X-Purchase-Id"})
                if (in.has_header(header)) request.set_header(header, in.get_header_value(header));
            auto reply = client.send(request);
            if (!reply) {
                out.status = 502;
                return;
            }
            if (answered_) answered_(in, *reply);
            if (losesReply(in.path)) {
                ++lostReplies;
                out.status = 502;
                return;
            }
            out.status = reply->status;
            if (reply->has_header("X-Auth-Token"))
                out.set_header("X-Auth-Token", reply->get_header_value("X-Auth-Token"));
            out.set_content(reply->body, reply->get_header_value("Content-Type").c_str());
        };
        server_.Get(".*", pass);
        server_.Post(".*", pass);
        server_.Put(".*", pass);
        server_.Delete(".*", pass);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~Relay() {
        server_.stop();
        thread_.join();
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// Requests whose path starts so are answered 502 and never reach the backend ("" for none).
    void refuse(std::string pathStart) {
        const std::lock_guard lock(mutex_);
        refused_ = std::move(pathStart);
    }
    /// The next request of this path reaches the backend, and its reply is lost.
    void loseNextReply(std::string path) {
        const std::lock_guard lock(mutex_);
        lost_ = std::move(path);
    }

    std::atomic<int> refusals{0};
    std::atomic<int> lostReplies{0};

private:
    bool refuses(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return !refused_.empty() && path.rfind(refused_, 0) == 0;
    }
    bool losesReply(const std::string& path) {
        const std::lock_guard lock(mutex_);
        if (lost_.empty() || path != lost_) return false;
        lost_.clear();
        return true;
    }

    std::string backend_;
    Answered answered_;
    std::mutex mutex_;
    std::string refused_, lost_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace flow
