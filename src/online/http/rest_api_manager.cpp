/*
 * Runs each request as a chain of attempts: send builds the full address, sendRequest makes one
 * attempt, and its completion either calls back or goes through retryAfterPause into sendRequest
 * again with a higher count. The token is the state shared between requests: completions store it
 * and later attempts read it. On creation the component also gives the data holder its sender and
 * a way to make user providers.
 */
#include "online/http/rest_api_manager.h"

#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "online/provider/user_provider.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "platform/net/json_body.h"

#include <memory>

namespace http {

void RestApiManager::onCreate() {
    baseUrl = Config::API_BASE_URL();
    if (auto* container = get<model::Container>()) {
        container->apiManager = this;
        // The function is stored in the container, so it captures references instead of raw
        // pointers to the two components.
        mq::Ref<RestApiManager> sender(this);
        mq::Ref<model::Container> holder(container);
        container->createUserProvider = [sender, holder]() -> std::shared_ptr<provider::FoundationBackend> {
            return std::make_shared<provider::UserProvider>(sender, holder);
        };
    }
}

void RestApiManager::send(const std::string& method, const std::string& apiPath, const std::string& data,
                          ApiCallback apiCallback, Headers headers) {
    sendRequest(method, baseUrl + apiPath, data, std::move(apiCallback), 0, std::move(headers));
}

void RestApiManager::sendRequest(std::string method, std::string url, std::string data, ApiCallback apiCallback,
                                 int _retryCount, Headers headers) {
    mq::HttpRequest request;
    request.url = url;
    // Only PUT and POST carry a body; for any other method data is ignored.
    if (method == Constants::MethodType::PUT) {
        request.method = mq::HttpMethod::Put;
        request.body = mq::asciiJson(data);
    } else if (method == Constants::MethodType::POST) {
        request.method = mq::HttpMethod::Post;
        request.body = mq::asciiJson(data);
    }
    request.headers.emplace_back("Content-Type", "application/json");
    // The slash ends the match at the base address, so a token from a base ending in "game" does
    // not go to one ending in "gameplus". It also means apiPath must start with a slash for the
    // token to be sent.
    if (!token_.empty() && url.starts_with(tokenBase_ + "/")) request.headers.emplace_back(kTokenHeader, token_);
    for (const auto& header : headers) request.headers.push_back(header);
    request.timeoutSeconds = kTimeoutSeconds;
    request.maxRedirects = kMaxRedirects;

    auto attempt = [this, method = std::move(method), url = std::move(url), data = std::move(data),
                    apiCallback = std::move(apiCallback), _retryCount,
                    headers = std::move(headers)](const mq::HttpResponse& response) mutable {
        if (response.networkError) {
            // With MAX_RETRY at 3, failures give retries of 1, 2 and 3; the first two start a new
            // attempt and the third ends in onError.
            const int retries = _retryCount + 1;
            if (retries < Config::MAX_RETRY) {
                run(retryAfterPause(std::move(method), std::move(url), std::move(data), std::move(apiCallback), retries,
                                    std::move(headers)));
                return;
            }
            if (apiCallback.onError)
                apiCallback.onError(response.body.empty() ? response.error : response.body, response.status);
            return;
        }
        // Stored before onSuccess runs, so a request sent from that callback already carries the
        // new token. A reply without the header leaves the old one in place.
        if (std::string token = response.header(kTokenHeader); !token.empty()) {
            token_ = std::move(token);
            tokenBase_ = baseUrl;
        }
        if (apiCallback.onSuccess) apiCallback.onSuccess(response.body, response.status, response.downloadProgress);
    };
    mq::HttpClient::current().send(std::move(request), std::move(attempt), this);
}

mq::Task RestApiManager::retryAfterPause(std::string method, std::string url, std::string data, ApiCallback apiCallback,
                                         int _retryCount, Headers headers) {
    co_await mq::realSeconds(kRetryPauseSeconds);
    // The address is already complete, so a change of baseUrl during the pause does not redirect
    // the retry; the token header is decided anew.
    sendRequest(std::move(method), std::move(url), std::move(data), std::move(apiCallback), _retryCount,
                std::move(headers));
}

} // namespace http
