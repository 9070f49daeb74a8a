#pragma once
// Accounts on the backend: the stored user records, their passwords (kept only as
// salted hashes) and the tokens that a login hands out, which tie later requests to
// their user and outlive a restart (they are kept as hashes too).

#include "routes.h"

#include "foundation/application_config.h"
#include "foundation/user.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The user with this id; 404 when there is none.
model::User loadUser(Context& ctx, const std::string& id);
/// Writes the record back (the password never goes into it).
void saveUser(Context& ctx, const model::User& user);
/// The user a request acts for: 401 unless the request carries a token of that user.
model::User authorisedUser(Context& ctx, const Request& request, const std::string& userId);
/// The user whose token the request carries: 401 without a live one.
model::User tokenUser(Context& ctx, const Request& request);

/// The user whose token the request carries; 401 without a valid one.
std::string tokenOwner(Context& ctx, const Request& request);
/// Makes the request's token act for another user.
void moveToken(Context& ctx, const Request& request, const std::string& toUser);

/// A user update of the account that the caller's last social look-up found (the cloud
/// save the player chose to keep): the device moves to that account (its token, its
/// games-service id and its password), whose stored record stays as it was and is
/// returned. Nothing, for any other update.
std::optional<model::User> moveToFoundAccount(Context& ctx, const Request& request, const std::string& sentId);
/// The social id that an update may store: the one sent, unless another account or a
/// seeded player holds it.
Text socialIdToKeep(Context& ctx, const model::User& stored, const Text& sent);

/// A salted hash of the password (Argon2id). Call it outside the backend's lock: a hash
/// takes tens of milliseconds and much memory, so only a few run at once, and the others
/// wait their turn.
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);
/// Makes a token for the user and keeps its hash; the user's expired tokens go, and so do
/// those beyond the newest five.
std::string issueToken(Context& ctx, const std::string& userId);

/// Failed logins by account, kept in memory (a restart forgets them).
class LoginFailures {
public:
    /// 429 while the account is locked: after five failed logins in a row it takes none for
    /// five minutes from the last, and then one at a time until one succeeds.
    void begin(const std::string& userId, std::int64_t now);
    void end(const std::string& userId, std::int64_t now, bool succeeded);

private:
    struct Account {
        int failures = 0;
        int checking = 0;
        std::int64_t lastFailure = 0;
    };
    std::mutex lock_;
    std::map<std::string, Account> accounts_;
};

/// One password check of a login, counted as a failure unless succeeded() is called.
class LoginAttempt {
public:
    LoginAttempt(Context& ctx, std::string userId);
    ~LoginAttempt();
    LoginAttempt(const LoginAttempt&) = delete;
    LoginAttempt& operator=(const LoginAttempt&) = delete;
    void succeeded() { succeeded_ = true; }

private:
    Context& ctx_;
    std::string userId_;
    bool succeeded_ = false;
};

/// Stores a user record that the client sends whole, as the user update and the custom
/// appearance do: balances, worn items and lists as sent (so a repeat credits nothing
/// twice), a member left out as stored, and what the server owns as stored. 401 unless
/// the request carries a token of the record's user; 400 for a member of a type its field
/// cannot hold, a text too long, a negative balance or an unknown card.
/// Pays for the items that a record adds to its bought lists: lowers `payer`'s balances (the
/// stored ones) by their price, or throws when they are short. Without one the bought lists
/// may only keep, reorder or lose their entries.
using ChargeForItems = std::function<void(const model::User& stored, const model::User& user, model::User& payer)>;
model::User applyUserUpdate(Context& ctx, const Request& request, const ChargeForItems& charge = {});

/// Adds to a balance, never below 0 nor past what the record can hold.
void credit(int& balance, int amount);
/// A credited match in the account's tallies: its win or loss, which starts the other's run
/// afresh, and the fours, sixes and runs that it made.
void countMatch(model::User& user, bool won, int fours, int sixes, int runs);

/// A user record as the backend sends it: the password left out, every list present.
std::string userJson(model::User user);

/// A new account's squad: a legal eleven in batting order (a keeper, five who bowl)
/// and a few reserves, all of the lowest tiers and at level 1.
void dealStarterCards(Context& ctx, model::User& user);

/// Deals one catalogue card of each tier (Constants::TierType values) at random: one the user
/// does not own goes into the reserves at level 1, one he owns into the duplicates. The ids
/// in the order dealt; a tier without cards deals nothing.
std::vector<std::string> dealCards(Context& ctx, model::User& user, const std::vector<int>& tiers);
/// The reply of a grant that deals cards: {user, cardjsonobject}, and `more` members after them
/// (a JSON text of members, or "").
std::string packReply(const model::User& user, const std::vector<std::string>& cards, const std::string& more = "");

/// The reply of the grant that the request's purchase id names: the kept one when the id is
/// known, else `grant`'s, kept under the id. 400 without an id or with one too long.
Reply grantOnce(Context& ctx, const Request& request, const std::string& userId,
                const std::function<std::string()>& grant);
/// Counts a paid advert of the kind now: 429 while the last one's cooldown runs or, with no
/// cooldown, once the day's adverts of the kind are all paid.
void takeAdvertTurn(Context& ctx, const std::string& userId, std::string_view kind, std::int64_t cooldown);

/// A new user's advertisement record.
model::ApplicationConfig::AdServer defaultAdverts(const std::string& userId, std::int64_t now);

/// Refuses (400) a squad that holds a card twice across the eleven and the reserve, an
/// eleven that is not eleven cards obeying the composition rule, or a card whose level
/// is outside 1..its maximum.
void checkSquad(const Context& ctx, const model::User& user);

} // namespace server
