#include "accounts.h"

#include "foundation/constants.h"
#include "platform/core/record_json.h"

#include <sched.h>
#include <sodium.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <thread>
#include <type_traits>

namespace server {

namespace {

constexpr std::size_t kTokenBytes = 32;
/// A token lasts this long; every start of the game logs in and takes a new one.
constexpr std::int64_t kTokenLifeSeconds = 30 * 86400;
/// The starter squad is drawn from the cards of this tier and below.
constexpr int kStarterTier = static_cast<int>(Constants::TierType::UNCOMMON);
constexpr int kStarterBatsmen = 5;
constexpr int kStarterBowlers = 5;
constexpr int kStarterReserves = 4;
constexpr int kStarterLevel = 1;
/// The newest tokens of a user that stay valid; a login past them revokes the oldest.
constexpr int kTokensKept = 5;
/// Failed logins in a row that lock an account, and for how long after the last.
constexpr int kFreeFailures = 5;
constexpr std::int64_t kLockSeconds = 300;

/// Argon2id with 19 MiB and two passes. A hash is bound by memory traffic rather than by
/// the cores: libsodium's interactive limits (64 MiB) held a machine to some twenty logins
/// a second however many ran at once; these take a third of the time and traffic. A
/// stored hash names its own limits, so older ones still verify.
constexpr unsigned long long kHashPasses = 2;
constexpr std::size_t kHashMemory = std::size_t{19} << 20;

/// The cores this process may run on.
int usableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

/// Password hashes that may run at once, handed out in the order they were asked for (an
/// unfair semaphore lets a waiting login starve behind later ones): half the cores, since
/// more only share the memory traffic and make each one slower.
class HashSlots {
public:
    HashSlots() : free_(std::clamp(usableCores() / 2, 2, 8)) {}
    void acquire() {
        std::unique_lock guard(lock_);
        const std::uint64_t ticket = next_++;
        turn_.wait(guard, [&] { return ticket == serving_ && free_ > 0; });
        ++serving_;
        --free_;
        turn_.notify_all();
    }
    void release() {
        std::lock_guard guard(lock_);
        ++free_;
        turn_.notify_all();
    }

private:
    std::mutex lock_;
    std::condition_variable turn_;
    std::uint64_t next_ = 0, serving_ = 0;
    int free_;
};

HashSlots& hashSlots() {
    static HashSlots slots;
    return slots;
}

/// Holds one of the slots for its lifetime.
struct HashSlot {
    HashSlot() { hashSlots().acquire(); }
    ~HashSlot() { hashSlots().release(); }
    HashSlot(const HashSlot&) = delete;
    HashSlot& operator=(const HashSlot&) = delete;
};

std::string tokenHash(const std::string& token) {
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::optional<std::vector<T>>> : std::true_type {};

template <mq::Record T>
void fillLists(T& record) {
    mq::forEachField(record, [](std::string_view, auto& member) {
        using M = std::decay_t<decltype(member)>;
        if constexpr (IsList<M>::value) {
            if (!member) member.emplace();
        }
    });
}

bool bowls(const model::Card& card) {
    using P = Constants::PlayingType;
    return card.cardtype == static_cast<int>(P::BOWLER) || card.cardtype == static_cast<int>(P::ALLROUNDER);
}

} // namespace

model::User loadUser(Context& ctx, const std::string& id) {
    Statement select(ctx.db, "SELECT record FROM users WHERE id = ?");
    select.bind(id);
    if (!select.step()) throw HttpError(status::kNotFound, "no such user");
    model::User user;
    if (!mq::fromJsonText(select.text(0), user)) throw DatabaseError("a stored user record does not read");
    return user;
}

void saveUser(Context& ctx, const model::User& user) {
    model::User stored = user;
    stored.password.reset();
    Statement update(ctx.db, "UPDATE users SET record = ? WHERE id = ?");
    update.bind(mq::toJsonText(stored)).bind(textOr(stored.id)).run();
    if (ctx.db.changes() != 1) throw HttpError(status::kNotFound, "no such user");
}

model::User authorisedUser(Context& ctx, const Request& request, const std::string& userId) {
    if (request.token.empty() || userId.empty()) throw HttpError(status::kUnauthorised, "a token is needed");
    Statement select(ctx.db, "SELECT user_id FROM tokens WHERE token_hash = ? AND created > ?");
    select.bind(tokenHash(request.token)).bind(ctx.now() - kTokenLifeSeconds);
    if (!select.step() || select.text(0) != userId)
        throw HttpError(status::kUnauthorised, "the token is not this user's");
    return loadUser(ctx, userId);
}

void moveToken(Context& ctx, const Request& request, const std::string& toUser) {
    Statement move(ctx.db, "UPDATE tokens SET user_id = ? WHERE token_hash = ?");
    move.bind(toUser).bind(tokenHash(request.token)).run();
}

model::User tokenUser(Context& ctx, const Request& request) {
    if (request.token.empty()) throw HttpError(status::kUnauthorised, "a token is needed");
    Statement select(ctx.db, "SELECT user_id FROM tokens WHERE token_hash = ? AND created > ?");
    select.bind(tokenHash(request.token)).bind(ctx.now() - kTokenLifeSeconds);
    if (!select.step()) throw HttpError(status::kUnauthorised, "the token is not live");
    return loadUser(ctx, select.text(0));
}

std::string tokenOwner(Context& ctx, const Request& request) { return textOr(tokenUser(ctx, request).id); }

std::string hashPassword(const std::string& password) {
    HashSlot slot;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), kHashPasses, kHashMemory) != 0)
        throw DatabaseError("out of memory while hashing a password");
    return hash;
}

bool passwordMatches(const std::string& hash, const std::string& password) {
    HashSlot slot;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string issueToken(Context& ctx, const std::string& userId) {
    Statement expired(ctx.db, "DELETE FROM tokens WHERE user_id = ? AND created <= ?");
    expired.bind(userId).bind(ctx.now() - kTokenLifeSeconds).run();
    // A token already issued is drawn again: a backend on a seeded source, started afresh
    // on the same database, draws the same tokens as the run before.
    std::string token;
    for (bool taken = true; taken;) {
        token = ctx.randomHex(kTokenBytes);
        Statement existing(ctx.db, "SELECT 1 FROM tokens WHERE token_hash = ?");
        taken = existing.bind(tokenHash(token)).step();
    }
    Statement insert(ctx.db, "INSERT INTO tokens (token_hash, user_id, created) VALUES (?, ?, ?)");
    insert.bind(tokenHash(token)).bind(userId).bind(ctx.now()).run();
    Statement oldest(ctx.db, "DELETE FROM tokens WHERE user_id = ? AND rowid NOT IN "
                             "(SELECT rowid FROM tokens WHERE user_id = ? ORDER BY created DESC, rowid DESC LIMIT ?)");
    oldest.bind(userId).bind(userId).bind(std::int64_t{kTokensKept}).run();
    return token;
}

void LoginFailures::begin(const std::string& userId, std::int64_t now) {
    std::lock_guard guard(lock_);
    Account& account = accounts_[userId];
    const bool locked = account.failures >= kFreeFailures && now - account.lastFailure < kLockSeconds;
    // Checks under way count as failures until they end, so that logins sent at once
    // cannot try more passwords than the limit.
    const bool full = account.checking > 0 && account.failures + account.checking >= kFreeFailures;
    if (locked || full) throw HttpError(status::kTooManyRequests, "too many failed logins; try again later");
    ++account.checking;
}

void LoginFailures::end(const std::string& userId, std::int64_t now, bool succeeded) {
    std::lock_guard guard(lock_);
    auto found = accounts_.find(userId);
    if (found == accounts_.end()) return;
    Account& account = found->second;
    --account.checking;
    if (succeeded) {
        account.failures = 0;
    } else {
        ++account.failures;
        account.lastFailure = now;
    }
    if (account.failures == 0 && account.checking == 0) accounts_.erase(found);
}

LoginAttempt::LoginAttempt(Context& ctx, std::string userId) : ctx_(ctx), userId_(std::move(userId)) {
    ctx_.loginFailures->begin(userId_, ctx_.now());
}

LoginAttempt::~LoginAttempt() { ctx_.loginFailures->end(userId_, ctx_.now(), succeeded_); }

std::string userJson(model::User user) {
    user.password.reset();
    fillLists(user);
    return mq::toJsonText(user);
}

void dealStarterCards(Context& ctx, model::User& user) {
    std::vector<model::CardRef> keepers, bowlers, batsmen;
    if (ctx.catalogue && ctx.catalogue->cards)
        for (const auto& card : *ctx.catalogue->cards) {
            if (!card || !card->id || card->tier > kStarterTier) continue;
            if (card->cardtype == static_cast<int>(Constants::PlayingType::WK))
                keepers.push_back(card);
            else if (bowls(*card))
                bowlers.push_back(card);
            else
                batsmen.push_back(card);
        }
    if (keepers.empty() || static_cast<int>(bowlers.size()) < kStarterBowlers ||
        static_cast<int>(batsmen.size()) < kStarterBatsmen)
        throw DatabaseError("the card catalogue has too few low-tier cards for a starter squad");

    auto draw = [&](std::vector<model::CardRef>& pool) {
        std::size_t index = ctx.randomBelow(static_cast<std::uint32_t>(pool.size()));
        model::CardRef card = pool[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        return card;
    };
    auto entry = [](const model::CardRef& card) { return model::Deck{kStarterLevel, card->tier, card->id}; };

    auto& deck = user.deck.emplace();
    for (int i = 0; i < kStarterBatsmen; ++i) deck.push_back(entry(draw(batsmen)));
    deck.push_back(entry(draw(keepers)));
    for (int i = 0; i < kStarterBowlers; ++i) deck.push_back(entry(draw(bowlers)));

    std::vector<model::CardRef> rest;
    for (auto* pool : {&batsmen, &bowlers, &keepers}) rest.insert(rest.end(), pool->begin(), pool->end());
    auto& inventory = user.inventory.emplace();
    for (int i = 0; i < kStarterReserves && !rest.empty(); ++i) inventory.push_back(entry(draw(rest)));
    user.inventorycount = static_cast<int>(inventory.size());
}

void credit(int& balance, int amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    balance = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void countMatch(model::User& user, bool won, int fours, int sixes, int runs) {
    if (won) {
        ++user.wins;
        ++user.wincounter;
        user.losecounter = 0;
    } else {
        ++user.loses;
        ++user.losecounter;
        user.wincounter = 0;
    }
    credit(user.fours, fours);
    credit(user.sixes, sixes);
    credit(user.runs, runs);
}

} // namespace server
