#pragma once
// What a route of the backend sees and answers. Each request runs inside one
// transaction: a route that throws HttpError (or anything else) changes nothing.
// Routes are grouped by family, each family registering its own paths; a path that
// no family registered is answered 404.

#include "database.h"

#include "foundation/card.h"
#include "platform/core/record.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace model {
struct CustomisationCatalogue;
}

namespace server {

/// Ends a request with this status and a short JSON error body.
struct HttpError : std::runtime_error {
    HttpError(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}
    int status;
};

namespace status {
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnauthorised = 401;
constexpr int kNotFound = 404;
constexpr int kConflict = 409;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;
} // namespace status

/// The backend's state that routes share: the database, the card catalogue and
/// the injected clock and random source.
struct Context {
    Database& db;
    std::shared_ptr<const model::RootCard> catalogue;
    /// Unix seconds.
    std::function<std::int64_t()> now;
    /// Fills the buffer with unpredictable bytes.
    std::function<void(unsigned char*, std::size_t)> randomBytes;
    /// The content folder (team sheets).
    std::string contentRoot;
    /// The items that a user can own.
    std::shared_ptr<const model::CustomisationCatalogue> customisation;

    /// `bytes` random bytes as lower-case hex.
    std::string randomHex(std::size_t bytes) const;
    /// A uniform number in [0, bound).
    std::uint32_t randomBelow(std::uint32_t bound) const;
};

struct Request {
    std::string body;
    /// The path's captured parts, in order.
    std::vector<std::string> captures;
    /// The X-Auth-Token header; empty when absent.
    std::string token;
};

struct Reply {
    int status = status::kOk;
    std::string body;
    std::string contentType = "application/json";
    /// Sent as X-Auth-Token when not empty.
    std::string token;
};

enum class Verb { Get, Post, Put };

using Handler = std::function<Reply(Context&, const Request&)>;

struct Route {
    Verb verb;
    /// A regular expression that must match the whole path.
    std::string pattern;
    Handler handler;
};

using Routes = std::vector<Route>;

/// The families of endpoints.
void addAccountRoutes(Routes& routes);
void addRewardRoutes(Routes& routes);
void addMatchRoutes(Routes& routes);
void addTeamSheetRoutes(Routes& routes);
void addCustomisationRoutes(Routes& routes);

/// A JSON reply.
Reply json(std::string body);

/// The request's body as a record; 400 when it is not a JSON object.
template <class T>
T parseBody(const Request& request) {
    T record;
    if (!mq::fromJsonText(request.body, record)) throw HttpError(status::kBadRequest, "the body is not a JSON object");
    return record;
}

/// A time stamp as the records carry it (ISO 8601, UTC).
std::string isoTime(std::int64_t unixSeconds);

} // namespace server
