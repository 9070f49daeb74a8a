#pragma once
// The request sender: every call to the backend leaves through the one RestApiManager
// on the data holder's object. One call is one request against the base address,
// retried after a network error (Config::MAX_RETRY attempts in all, half a second of
// real time apart), and ends in exactly one of its two callbacks: onSuccess for any
// HTTP reply, whatever its status, onError when the last attempt got none. Nothing
// here reads the replies. When the backend hands out a token (header X-Auth-Token),
// the sender repeats it on its later requests to that backend, and only then.

#include "platform/core/component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace http {

/// The two outcomes of one request; built by the caller for each request.
class ApiCallback {
public:
    /// The reply body, the HTTP status and the fraction of the body received (1 when whole).
    using SuccessCreater =
        std::function<void(const std::string& response, std::int64_t responseCode, float downloadProgress)>;
    /// What the failed last attempt left: a description of the failure and its status (0).
    using ErrorCreater = std::function<void(const std::string& error, std::int64_t responseCode)>;

    SuccessCreater onSuccess;
    ErrorCreater onError;
};

class RestApiManager : public mq::Component {
public:
    static constexpr const char* kTokenHeader = "X-Auth-Token";
    static constexpr const char* kPurchaseHeader = "X-Purchase-Id";
    /// The pause before a new attempt, in real seconds, so that a request sent while
    /// the game is paused still ends.
    static constexpr float kRetryPauseSeconds = 0.5f;
    static constexpr float kTimeoutSeconds = 60;
    static constexpr int kMaxRedirects = 3;

    /// Copied from Config::API_BASE_URL when the component is created.
    std::string baseUrl;

    /// Registers itself with the data holder on its object.
    void onCreate() override;

    /// Starts the request and returns at once; `method` is a Constants::MethodType text
    /// ("GET" for anything else) and `apiPath` is appended to the base address as it stands.
    /// `headers` go with every attempt.
    void send(const std::string& method, const std::string& apiPath, const std::string& data, ApiCallback apiCallback,
              std::vector<std::pair<std::string, std::string>> headers = {});

    /// Whether a token is held for the backend (tests).
    bool hasToken() const { return !token_.empty(); }

private:
    /// One attempt; its completion hands the reply on, or retries after the pause.
    using Headers = std::vector<std::pair<std::string, std::string>>;
    void sendRequest(std::string method, std::string url, std::string data, ApiCallback apiCallback, int _retryCount,
                     Headers headers);
    mq::Task retryAfterPause(std::string method, std::string url, std::string data, ApiCallback apiCallback,
                             int _retryCount, Headers headers);

    std::string token_;
    /// The base address the token came from; it goes nowhere else.
    std::string tokenBase_;
};

} // namespace http
