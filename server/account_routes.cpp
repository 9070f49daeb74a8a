// Start-up and account endpoints: the config, the server time, the account look-up,
// sign-up and login, the two one-time upgrades, the advert record, the user update
// and the deduction of match fees.

#include "accounts.h"
#include "competitions.h"
#include "members.h"
#include "routes.h"

#include "foundation/application_config.h"
#include "foundation/config.h"
#include "online/model/account_models.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

namespace server {

namespace {

constexpr int kStartCoins = 2000;
constexpr int kStartCash = 25;
constexpr int kStartSuperbats = 10;
constexpr int kFullEnergy = 5;
constexpr int kStartLevel = 1;
constexpr const char* kStartTournament = "VAZ_2020";
/// The oldest app version that may sign in.
constexpr int kMinimumVersionCode = 1;
constexpr int kLeagueMatches = 10;
/// A password shorter than this is refused at sign-up.
constexpr std::size_t kMinPasswordLength = 5;
/// Random bytes of a new account's id.
constexpr std::size_t kUserIdBytes = 12;

using model::ApplicationConfig;

void checkCards(Context& ctx, const List<model::Deck>& cards) {
    if (!cards) return;
    for (const auto& entry : *cards)
        if (!ctx.catalogue || !ctx.catalogue->dictCards.count(textOr(entry.cid)) || entry.level < 0)
            throw HttpError(status::kBadRequest, "a card that does not exist");
}

/// The rules a record must obey before it is stored. `sent` holds what the body named
/// (the rest at its defaults), `user` the record as it would be stored.
void validateUpdate(Context& ctx, const model::User& sent, const model::User& user) {
    if (user.coins < 0 || user.cash < 0 || user.superbat < 0 || user.experience < 0)
        throw HttpError(status::kBadRequest, "a negative balance");
    checkCards(ctx, sent.deck);
    checkCards(ctx, sent.inventory);
    checkSquad(ctx, user);
}

/// A balance (and the team rating's points) is only ever lowered by the device (a spend, or a
/// match given up); what it earns is paid by the route that decides the reward. A raise keeps
/// the stored value.
void keepBalancesFromRising(const model::User& stored, model::User& user) {
    user.coins = std::min(user.coins, stored.coins);
    user.cash = std::min(user.cash, stored.cash);
    user.superbat = std::min(user.superbat, stored.superbat);
    user.experience = std::min(user.experience, stored.experience);
}

/// Whether every card of the sent deck and inventory is one of the stored record's:
/// the two lists together may be rearranged or shrink, but never hold a card more.
bool cardsComeFromStored(const model::User& stored, const model::User& user) {
    std::map<std::string, int> owned;
    for (const auto* list : {&stored.deck, &stored.inventory})
        if (*list)
            for (const auto& card : **list) ++owned[textOr(card.cid)];
    for (const auto* list : {&user.deck, &user.inventory})
        if (*list)
            for (const auto& card : **list)
                if (--owned[textOr(card.cid)] < 0) return false;
    return true;
}

/// Whether the sent duplicate cards are some of the stored ones: the list may shrink (a sale
/// the device has mirrored) but never gain a card, which the backend would then pay for.
bool duplicatesComeFromStored(const model::User& stored, const model::User& user) {
    std::map<std::string, int> held;
    if (stored.duplicatecardinventory)
        for (const auto& card : *stored.duplicatecardinventory) ++held[card];
    if (user.duplicatecardinventory)
        for (const auto& card : *user.duplicatecardinventory)
            if (--held[card] < 0) return false;
    return true;
}

/// A card keeps the level and tier that the backend holds for it: its upgrades are paid by
/// routes of their own, and the update may only move it between the eleven and the reserve.
void keepStoredLevels(const model::User& stored, model::User& user) {
    std::map<std::string, model::Deck> held;
    for (const auto* list : {&stored.deck, &stored.inventory})
        if (*list)
            for (const auto& card : **list) held.emplace(textOr(card.cid), card);
    for (auto* list : {&user.deck, &user.inventory})
        if (*list)
            for (auto& card : **list)
                if (auto it = held.find(textOr(card.cid)); it != held.end()) {
                    card.level = it->second.level;
                    card.tier = it->second.tier;
                }
}

/// Every member that the body names takes the value sent; a member it leaves out (or
/// sends as null) keeps the stored one.
void takeSentMembers(const mq::Json& body, model::User& user) {
    mq::forEachField(user, [&](std::string_view name, auto& member) {
        if (const mq::Json* item = mq::detail::findKey(body, name); item && !item->is_null())
            mq::readJson(*item, member);
    });
}

Reply config(Context& ctx, const Request&) {
    const std::int64_t now = ctx.now();
    const CompetitionWindow leagueWindow = windowAt(ctx, Competition::League, now);
    const CompetitionWindow scoreWindow = windowAt(ctx, Competition::Score, now);

    ApplicationConfig config;
    auto& app = config.appConfig.emplace();
    app.minVersion = "1.0";
    app.minAndstableVersion = kMinimumVersionCode;
    app.miniOSstableVersion = "1.0";
    app.staticDataVersion = "1";
    app.currenttime = static_cast<int>(now);
    // The ticker tells of what can be played: the league and the score chase are shown locked.
    app.news = std::vector<std::string>{
        "Welcome to the Moraquil Cricket League!",
        "Take on the computer in an exhibition: two overs a side to fifty, by day, at night or in the rain.",
        "Warm up in the nets before your next match."};

    auto& league = config.leagueDetail.emplace();
    league.leagueid = leagueWindow.id;
    league.leaguename = "Weekly League";
    league.blockrewards = competitionBlocks(ctx);
    league.entryfees = entryFee(Competition::League);
    league.totalmatches = kLeagueMatches;
    league.id = league.leagueid;
    config.leagueDuration = ApplicationConfig::LeagueDuration{league.leagueid,
                                                              league.leaguename,
                                                              league.leagueid,
                                                              static_cast<int>(leagueWindow.start),
                                                              static_cast<int>(leagueWindow.end),
                                                              league.leagueid};

    auto& score = config.scoreDetail.emplace();
    score.scoreid = scoreWindow.id;
    score.scorename = "Weekly Score Chase";
    score.blockrewards = competitionBlocks(ctx);
    score.entryfees = entryFee(Competition::Score);
    score.totalmatches = kLeagueMatches;
    score.id = score.scoreid;
    config.scoreDuration = ApplicationConfig::ScoreDuration{score.scoreid,
                                                            score.scorename,
                                                            score.scoreid,
                                                            static_cast<int>(scoreWindow.start),
                                                            static_cast<int>(scoreWindow.end),
                                                            score.scoreid};

    config.adServer = defaultAdverts("", now);
    return json(mq::toJsonText(config));
}

Reply timeStamp(Context& ctx, const Request&) {
    Reply reply;
    reply.body = std::to_string(ctx.now());
    reply.contentType = "text/plain";
    return reply;
}

/// Only the ids and the name: the rest of the record is for the account's owner.
Reply lookUp(Context& ctx, const Request& request) {
    Statement select(ctx.db, "SELECT id FROM users WHERE gid = ?");
    select.bind(request.captures.at(0));
    if (!select.step()) throw HttpError(status::kNotFound, "no account for this id");
    model::User stored = loadUser(ctx, select.text(0));
    mq::Json found = {{"id", textOr(stored.id)}, {"gid", textOr(stored.gid)}, {"username", textOr(stored.username)}};
    return json(found.dump());
}

/// The password is hashed before the transaction, outside the backend's lock.
Reply signUp(Context& ctx, const Request& request) {
    auto sent = parseBody<model::User>(request);
    const std::string gid = textOr(sent.gid);
    const std::string password = textOr(sent.password);
    if (gid.empty()) throw HttpError(status::kBadRequest, "no games-service id");
    if (password.size() < kMinPasswordLength) throw HttpError(status::kBadRequest, "the password is too short");
    const std::string passwordHash = hashPassword(password);

    return ctx.transaction([&] {
        Statement taken(ctx.db, "SELECT 1 FROM users WHERE gid = ?");
        taken.bind(gid);
        if (taken.step()) throw HttpError(status::kConflict, "this games-service id has an account");

        const std::int64_t now = ctx.now();
        model::User user;
        // An id already taken is drawn again: a backend on a seeded source, started afresh on the
        // same database, draws the ids of the run before.
        for (bool taken = true; taken;) {
            user.id = ctx.randomHex(kUserIdBytes);
            Statement existing(ctx.db, "SELECT 1 FROM users WHERE id = ?");
            taken = existing.bind(textOr(user.id)).step();
        }
        user.gid = gid;
        user.hashid = sent.hashid;
        user.username = sent.username;
        user.nickname = sent.nickname ? sent.nickname : sent.username;
        user.coins = kStartCoins;
        user.cash = kStartCash;
        user.superbat = kStartSuperbats;
        user.level = kStartLevel;
        user.energy = kFullEnergy;
        user.energytimestamp = static_cast<int>(now);
        user.tournamentiap = std::vector<std::string>{kStartTournament};
        user.iscardvaluesupgraded = true;
        user.isdeckupgraded = true;
        user.createdAt = isoTime(now);
        user.updatedAt = user.createdAt;
        dealStarterCards(ctx, user);

        Statement insert(ctx.db, "INSERT INTO users (id, gid, password_hash, record) VALUES (?, ?, ?, ?)");
        insert.bind(textOr(user.id)).bind(gid).bind(passwordHash).bind(mq::toJsonText(user)).run();

        model::SignUpResponse reply{user.id, user.level, user.superbat, user.deck, user.inventory, user.inventorycount};
        return json(mq::toJsonText(reply));
    });
}

/// Checks the password of the account named by id (or else by games-service id)
/// and answers with the whole record and a fresh token. The stored hash is read in one
/// transaction and the token issued in another: the password is checked between them,
/// outside the backend's lock, and only while the account's failed logins allow it.
Reply logIn(Context& ctx, const Request& request) {
    auto sent = parseBody<model::User>(request);
    struct Stored {
        std::string id, passwordHash;
    };
    const auto stored = ctx.transaction([&]() -> std::optional<Stored> {
        Statement select(ctx.db, textOr(sent.id).empty() ? "SELECT id, password_hash FROM users WHERE gid = ?"
                                                         : "SELECT id, password_hash FROM users WHERE id = ?");
        select.bind(textOr(sent.id).empty() ? textOr(sent.gid) : textOr(sent.id));
        if (!select.step()) return std::nullopt;
        return Stored{select.text(0), select.text(1)};
    });
    // One answer for an unknown account and a wrong password.
    if (!stored) throw HttpError(status::kUnauthorised, "wrong account or password");
    LoginAttempt attempt(ctx, stored->id);
    if (!passwordMatches(stored->passwordHash, textOr(sent.password)))
        throw HttpError(status::kUnauthorised, "wrong account or password");
    attempt.succeeded();
    return ctx.transaction([&] {
        Reply reply = json(userJson(loadUser(ctx, stored->id)));
        reply.token = issueToken(ctx, stored->id);
        return reply;
    });
}

/// The one-time rescaling of card levels: the levels that the client computed are
/// taken for the cards the user owns.
Reply upgradeCards(Context& ctx, const Request& request) {
    auto sent = parseBody<model::User>(request);
    model::User user = authorisedUser(ctx, request, textOr(sent.id));
    if (!user.iscardvaluesupgraded) {
        auto relevel = [](List<model::Deck>& owned, const List<model::Deck>& sentList) {
            if (!owned || !sentList) return;
            for (auto& entry : *owned)
                for (const auto& update : *sentList)
                    if (update.cid == entry.cid) entry.level = std::max(update.level, 0);
        };
        relevel(user.deck, sent.deck);
        relevel(user.inventory, sent.inventory);
        user.iscardvaluesupgraded = true;
        user.updatedAt = isoTime(ctx.now());
        saveUser(ctx, user);
    }
    return json(userJson(user));
}

Reply upgradeDeck(Context& ctx, const Request& request) {
    auto sent = parseBody<model::User>(request);
    model::User user = authorisedUser(ctx, request, textOr(sent.id));
    if (!user.isdeckupgraded) {
        user.isdeckupgraded = true;
        user.updatedAt = isoTime(ctx.now());
        saveUser(ctx, user);
    }
    return json(userJson(user));
}

Reply adverts(Context& ctx, const Request& request) {
    const std::string& id = request.captures.at(0);
    authorisedUser(ctx, request, id);
    Statement select(ctx.db, "SELECT record FROM adverts WHERE user_id = ?");
    select.bind(id);
    if (select.step()) return json(select.text(0));
    std::string record = mq::toJsonText(defaultAdverts(id, ctx.now()));
    Statement insert(ctx.db, "INSERT INTO adverts (user_id, record) VALUES (?, ?)");
    insert.bind(id).bind(record).run();
    return json(record);
}

Reply updateUser(Context& ctx, const Request& request) { return json(userJson(applyUserUpdate(ctx, request))); }

/// Takes a match's fees; a fee that is negative or above the balance takes nothing. The
/// deduction opens the match that one result may then close (the user's latest only).
Reply deductCurrency(Context& ctx, const Request& request) {
    auto fee = parseBody<model::DeductCurrencyRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(fee.userid));
    if (fee.ingameBetAmount < 0 || fee.premiumBetAmount < 0 || fee.stadiumNormalCost < 0 || fee.stadiumPremiumCost < 0)
        throw HttpError(status::kBadRequest, "a negative fee");
    const std::int64_t coins = std::int64_t{fee.ingameBetAmount} + fee.stadiumNormalCost;
    const std::int64_t cash = std::int64_t{fee.premiumBetAmount} + fee.stadiumPremiumCost;
    if (coins > user.coins || cash > user.cash) throw HttpError(status::kConflict, "not enough to pay the fee");
    user.coins -= static_cast<int>(coins);
    user.cash -= static_cast<int>(cash);
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    Statement open(ctx.db, "INSERT INTO match_fees (user_id, coins, cash) VALUES (?, ?, ?)");
    open.bind(textOr(user.id)).bind(std::int64_t{fee.ingameBetAmount}).bind(std::int64_t{fee.premiumBetAmount}).run();
    return json(userJson(user));
}

} // namespace

/// The client's record as absolute values, except what the server owns. A member the
/// client left out keeps its stored value, so that repeating the update changes nothing;
/// a member of a type its field cannot hold refuses the whole update. Balances may only
/// fall, the cards only move between deck and inventory (each keeping its stored level) and
/// the duplicates only go: a raise or a card the user did not own keeps the stored value and
/// the rest of the update still applies.
model::User applyUserUpdate(Context& ctx, const Request& request) {
    const mq::Json body = bodyObject(request);
    refuseMistypedMembers<model::User>(body);
    model::User sent;
    mq::readJson(body, sent);
    refuseLongTexts(sent);
    if (auto moved = moveToFoundAccount(ctx, request, textOr(sent.id))) return *moved;
    model::User stored = authorisedUser(ctx, request, textOr(sent.id));

    model::User user = stored;
    takeSentMembers(body, user);
    // What the server owns.
    user.id = stored.id;
    user.gid = stored.gid;
    user.hashid = stored.hashid;
    user.password.reset();
    user.fbid = socialIdToKeep(ctx, stored, user.fbid);
    user.wins = stored.wins;
    user.loses = stored.loses;
    user.wincounter = stored.wincounter;
    user.losecounter = stored.losecounter;
    user.leagueid = stored.leagueid;
    user.scoreid = stored.scoreid;
    user.leaguename = stored.leaguename;
    user.leaguematchplayed = stored.leaguematchplayed;
    user.leaguematchwon = stored.leaguematchwon;
    user.leaguematchlost = stored.leaguematchlost;
    user.energy = stored.energy;
    user.energytimestamp = stored.energytimestamp;
    user.iscardvaluesupgraded = stored.iscardvaluesupgraded;
    user.isdeckupgraded = stored.isdeckupgraded;
    user.stadiumsiap = stored.stadiumsiap;
    user.classicteamiap = stored.classicteamiap;
    user.tournamentiap = stored.tournamentiap;
    user.createdAt = stored.createdAt;
    user.updatedAt = isoTime(ctx.now());
    validateUpdate(ctx, sent, user);
    keepBalancesFromRising(stored, user);
    if (!cardsComeFromStored(stored, user)) {
        user.deck = stored.deck;
        user.inventory = stored.inventory;
    }
    keepStoredLevels(stored, user);
    if (!duplicatesComeFromStored(stored, user)) user.duplicatecardinventory = stored.duplicatecardinventory;
    user.inventorycount = sizeOf(user.inventory);
    saveUser(ctx, user);
    return user;
}

void addAccountRoutes(Routes& routes) {
    routes.push_back({Verb::Get, Config::CONFIG, config});
    routes.push_back({Verb::Get, Config::CURRENT_TIMESTAMP, timeStamp});
    routes.push_back({Verb::Get, std::string(Config::USER_GOOGLEPLAY) + "([^/]+)", lookUp});
    // Both hash a password, which they do outside the lock.
    routes.push_back({Verb::Post, Config::USER_SIGNUP, signUp, false});
    routes.push_back({Verb::Put, Config::USER_LOGIN, logIn, false});
    routes.push_back({Verb::Post, Config::UPGRADEEXISTINGCARD, upgradeCards});
    routes.push_back({Verb::Post, Config::UPGRADEEXISTINGDECK, upgradeDeck});
    routes.push_back({Verb::Get, std::string(Config::GETADDATA) + "([^/]+)", adverts});
    routes.push_back({Verb::Post, Config::USER_UPDATE, updateUser});
    routes.push_back({Verb::Post, Config::DEDUCT_CURRENCY, deductCurrency});
}

model::ApplicationConfig::AdServer defaultAdverts(const std::string& userId, std::int64_t now) {
    model::ApplicationConfig::AdServerToggle toggle;
    toggle.ExhibitionAds.emplace();
    toggle.WagerAds.emplace();
    toggle.ScoreAds.emplace();
    toggle.MySquadAds.emplace();
    toggle.SpecialOfferAds.emplace();
    toggle.NetPracticeAds.emplace();
    toggle.LeagueAds.emplace();
    model::ApplicationConfig::AdServer record;
    record.userid = userId;
    // Forced adverts only on leaving a store tab: no match section is switched on.
    toggle.MainAdSwitch = true;
    toggle.ShopOnBack = true;
    record.AdServerToggle = toggle;
    record.createdAt = isoTime(now);
    record.updatedAt = record.createdAt;
    return record;
}

} // namespace server
