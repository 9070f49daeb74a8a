#pragma once
// What a route of the backend sees and answers. Each request runs inside one
// transaction: a route that throws HttpError (or anything else) changes nothing. A
// route with slow work (a password hash) does it outside the lock, between
// transactions of its own.
// Routes are grouped by family, each family registering its own paths; a path that
// no family registered is answered 404.

#include "database.h"
#include "transactions.h"

#include "foundation/card.h"
#include "platform/core/record.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace model {
struct CupChallengePlayed;
struct CustomisationCatalogue;
struct IPLT20DataContainer;
struct StoreTable;
struct User;
struct WagerBetTable;
} // namespace model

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
constexpr int kForbidden = 403;
constexpr int kConflict = 409;
constexpr int kTooLarge = 413;
constexpr int kTooManyRequests = 429;
constexpr int kServerError = 500;
} // namespace status

class LoginFailures;

/// What the content allows a match result to hold.
struct ResultBounds {
    /// Balls of the longest innings that an exhibition offers.
    int longestInningsBalls = 300;
    /// The most that the rain rule can add to a first innings' total.
    int rainRevisionRuns = 201;
};
/// The bounds from the content folder's tables (the defaults where a table does not read).
ResultBounds resultBoundsIn(const std::string& contentRoot);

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
    /// The products on sale.
    std::shared_ptr<const model::StoreTable> store;

    /// The backend's one lock and its shared commits.
    Transactions* transactions = nullptr;
    /// The accounts' recent failed logins.
    LoginFailures* loginFailures = nullptr;
    ResultBounds resultBounds;
    /// The length of a competition window in seconds (a week unless set).
    std::int64_t competitionSeconds = 7 * 86400;
    /// The wager's bets: no result wins more than the row of the stake that was deducted.
    std::shared_ptr<const model::WagerBetTable> bets;

    /// `bytes` random bytes as lower-case hex.
    std::string randomHex(std::size_t bytes) const;
    /// A uniform number in [0, bound).
    std::uint32_t randomBelow(std::uint32_t bound) const;

    /// Runs `work` as one transaction under the backend's lock, for a route that does slow
    /// work outside it: kept when it returns (and on the disk before this returns), undone
    /// when it throws.
    template <class F>
    std::invoke_result_t<F&> transaction(F&& work) {
        using Result = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<Result>) {
            transactions->run([&] {
                work();
                return true;
            });
        } else {
            std::optional<Result> result;
            transactions->run([&] {
                result.emplace(work());
                return true;
            });
            return std::move(*result);
        }
    }
};

struct Request {
    std::string body;
    /// The path's captured parts, in order.
    std::vector<std::string> captures;
    /// The X-Auth-Token header; empty when absent.
    std::string token;
    /// The X-Purchase-Id header of a grant (the order or the client's own id); empty when absent.
    std::string purchaseId;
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
    /// False for a handler that runs outside the lock and opens its own transactions
    /// (Context::transaction), so that its slow work holds up no other request.
    bool locked = true;
};

using Routes = std::vector<Route>;

/// The families of endpoints.
void addAccountRoutes(Routes& routes);
void addRewardRoutes(Routes& routes);
void addMatchRoutes(Routes& routes);
void addTeamSheetRoutes(Routes& routes);
void addCustomisationRoutes(Routes& routes);
void addStoreRoutes(Routes& routes);
void addAdvertRoutes(Routes& routes);
void addTournamentRoutes(Routes& routes);
void addCompetitionRoutes(Routes& routes);
void addSocialRoutes(Routes& routes);
void addVersusRoutes(Routes& routes);
void addHistoryRoutes(Routes& routes);
void addCupRoutes(Routes& routes);

/// The cup event's three match days around `now` (yesterday, today, tomorrow, UTC), each a
/// page of the authored cycle with its date, window and event id filled in.
std::vector<model::IPLT20DataContainer> cupSchedule(const std::vector<model::IPLT20DataContainer>& cycle,
                                                    std::int64_t now);
/// What a won cup challenge paid.
struct CupPaid {
    int coins = 0;
    int cash = 0;
};
/// Pays a cup challenge's reward into `user` (not saved here) when the chase was won and the
/// challenge is the next of the match's side in order, the side being the one first played
/// for that match; then counts it won. 400 for a day not yet begun or a match, side or
/// challenge that the day does not hold.
CupPaid payCupChallenge(Context& ctx, model::User& user, const model::CupChallengePlayed& played, bool won);
void addProgressionRoutes(Routes& routes);

/// The match-making reply against the squad of this id (an account or a seeded player,
/// with eleven catalogue cards) and a fresh chase; nullopt when there is no such squad.
std::optional<std::string> squadOpponentReply(Context& ctx, const std::string& opponentId);

/// A JSON reply.
Reply json(std::string body);

/// The longest text a member may hold, in characters: names 32, the password and the
/// identity text 99, ids and every other text 64.
std::size_t textLimit(std::string_view member);
/// Characters (code points) of UTF-8 text.
std::size_t characters(std::string_view utf8);

/// 400 when a text of the value, under the member of that name, is longer than its kind allows.
template <class T>
void refuseLongTexts(const T& value, std::string_view member = {}) {
    if constexpr (mq::Record<T>) {
        mq::forEachField(value, [](std::string_view name, const auto& item) { refuseLongTexts(item, name); });
    } else if constexpr (mq::IsOptional<T>::value || mq::IsShared<T>::value) {
        if (value) refuseLongTexts(*value, member);
    } else if constexpr (mq::IsVector<T>::value) {
        for (const auto& element : value) refuseLongTexts(element, member);
    } else if constexpr (mq::IsMap<T>::value) {
        for (const auto& [key, item] : value) {
            refuseLongTexts(key, member);
            refuseLongTexts(item, member);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (characters(value) > textLimit(member))
            throw HttpError(status::kBadRequest, "the member " + std::string(member) + " is too long");
    }
}

/// The request's body as a record; 400 when it is not a JSON object or a text of it is
/// too long.
template <class T>
T parseBody(const Request& request) {
    T record;
    if (!mq::fromJsonText(request.body, record)) throw HttpError(status::kBadRequest, "the body is not a JSON object");
    refuseLongTexts(record);
    return record;
}

/// A time stamp as the records carry it (ISO 8601, UTC).
std::string isoTime(std::int64_t unixSeconds);

} // namespace server
