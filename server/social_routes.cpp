// The social account endpoints: the look-up of the account that holds a social id, and
// the delete of that account when the player keeps the local one. Both act for the
// caller's token alone. A seeded player is no account: its social id looks up as
// "null", and nothing deletes it. A social id is known only to its own device, so the
// look-up is how a second device finds the account of the same person; the delete
// takes only the account that the caller's own last look-up found, and moving the
// device to that account (a user update of its record) needs the same look-up. An
// account whose look-up found no other is paid the first social login's cash, once.

#include "accounts.h"
#include "competitions.h"
#include "routes.h"

#include "foundation/config.h"
#include "online/model/account_models.h"
#include "platform/core/record_json.h"

namespace server {

namespace {

std::optional<std::string> accountWithSocialId(Context& ctx, const std::string& fbid) {
    if (fbid.empty()) return std::nullopt;
    Statement select(ctx.db, "SELECT id FROM users WHERE json_extract(record, '$.fbid') = ? ORDER BY rowid LIMIT 1");
    select.bind(fbid);
    if (!select.step()) return std::nullopt;
    return select.text(0);
}

struct Lookup {
    std::string fbid, found;
};

std::optional<Lookup> lastLookup(Context& ctx, const std::string& userId) {
    Statement select(ctx.db, "SELECT fbid, found_id FROM social_lookups WHERE user_id = ?");
    select.bind(userId);
    if (!select.step()) return std::nullopt;
    return Lookup{select.text(0), select.text(1)};
}

void forgetLookup(Context& ctx, const std::string& userId) {
    Statement forget(ctx.db, "DELETE FROM social_lookups WHERE user_id = ?");
    forget.bind(userId).run();
}

Reply lookUpSocial(Context& ctx, const Request& request) {
    const std::string caller = tokenOwner(ctx, request);
    const std::string& fbid = request.captures.at(0);
    std::optional<std::string> found;
    if (!isSeededSocialId(ctx, fbid)) found = accountWithSocialId(ctx, fbid);
    Statement keep(ctx.db, "INSERT INTO social_lookups (user_id, fbid, found_id) VALUES (?, ?, ?) "
                           "ON CONFLICT (user_id) DO UPDATE SET fbid = excluded.fbid, found_id = excluded.found_id");
    keep.bind(caller).bind(fbid).bind(found.value_or("")).run();
    if (!found) return json("null");
    return json(userJson(loadUser(ctx, *found)));
}

/// Deletes the account that the caller's last look-up found, and gives its social id to
/// the caller.
Reply deleteAccount(Context& ctx, const Request& request) {
    const std::string caller = tokenOwner(ctx, request);
    const std::string& id = request.captures.at(0);
    const auto lookup = lastLookup(ctx, caller);
    if (!lookup || lookup->found.empty() || lookup->found != id || id == caller)
        throw HttpError(status::kForbidden, "only the account that this player's look-up found can be deleted");
    loadUser(ctx, id);

    std::vector<std::string> tables;
    {
        Statement select(ctx.db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'users'");
        while (select.step()) tables.push_back(select.text(0));
    }
    for (const auto& table : tables) {
        bool holdsUsers = false;
        {
            Statement columns(ctx.db, "SELECT 1 FROM pragma_table_info(?) WHERE name = 'user_id'");
            holdsUsers = columns.bind(table).step();
        }
        if (!holdsUsers) continue;
        // The table's name is the schema's own, quoted as an identifier.
        Statement remove(ctx.db, "DELETE FROM \"" + table + "\" WHERE user_id = ?");
        remove.bind(id).run();
    }
    {
        Statement others(ctx.db, "DELETE FROM social_lookups WHERE found_id = ?");
        others.bind(id).run();
        Statement remove(ctx.db, "DELETE FROM users WHERE id = ?");
        remove.bind(id).run();
    }
    model::User user = loadUser(ctx, caller);
    user.fbid = lookup->fbid;
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    forgetLookup(ctx, caller);
    return json("{}");
}

/// The first social login's cash: paid once to an account whose last look-up found no
/// other account for its social id.
Reply payFirstSocialLogin(Context& ctx, const Request& request) {
    constexpr int kFirstLoginCash = 10;
    auto claim = parseBody<model::SocialBonusClaim>(request);
    const std::string id = textOr(claim.userid);
    model::User user = authorisedUser(ctx, request, id);
    return grantOnce(ctx, request, id, [&] {
        const auto lookup = lastLookup(ctx, id);
        if (!lookup || !lookup->found.empty()) throw HttpError(status::kConflict, "no first social login to pay");
        Statement paid(ctx.db, "INSERT INTO social_bonuses (user_id) VALUES (?) ON CONFLICT DO NOTHING");
        paid.bind(id).run();
        if (ctx.db.changes() == 0) throw HttpError(status::kConflict, "the first social login is paid");
        credit(user.cash, kFirstLoginCash);
        user.updatedAt = isoTime(ctx.now());
        saveUser(ctx, user);
        return userJson(user);
    });
}

} // namespace

std::optional<model::User> moveToFoundAccount(Context& ctx, const Request& request, const std::string& sentId) {
    if (request.token.empty() || sentId.empty()) return std::nullopt;
    const std::string caller = tokenOwner(ctx, request);
    if (caller == sentId) return std::nullopt;
    const auto lookup = lastLookup(ctx, caller);
    if (!lookup || lookup->found.empty() || lookup->found != sentId) return std::nullopt;

    model::User cloud = loadUser(ctx, sentId);
    std::string gid, passwordHash;
    {
        Statement select(ctx.db, "SELECT gid, password_hash FROM users WHERE id = ?");
        select.bind(caller);
        if (!select.step()) throw HttpError(status::kNotFound, "no such user");
        gid = select.text(0);
        passwordHash = select.text(1);
    }
    // The local account keeps its record; its games-service id goes with the device.
    Statement release(ctx.db, "UPDATE users SET gid = ? WHERE id = ?");
    release.bind("moved-" + caller).bind(caller).run();
    Statement take(ctx.db, "UPDATE users SET gid = ?, password_hash = ? WHERE id = ?");
    take.bind(gid).bind(passwordHash).bind(sentId).run();
    cloud.gid = gid;
    cloud.updatedAt = isoTime(ctx.now());
    saveUser(ctx, cloud);
    moveToken(ctx, request, sentId);
    forgetLookup(ctx, caller);
    return cloud;
}

Text socialIdToKeep(Context& ctx, const model::User& stored, const Text& sent) {
    const std::string wanted = textOr(sent);
    if (wanted.empty() || wanted == textOr(stored.fbid)) return sent;
    if (isSeededSocialId(ctx, wanted)) return stored.fbid;
    if (auto holder = accountWithSocialId(ctx, wanted); holder && *holder != textOr(stored.id)) return stored.fbid;
    return sent;
}

void addSocialRoutes(Routes& routes) {
    routes.push_back({Verb::Get, std::string(Config::USER_FB) + "([^/]+)", lookUpSocial});
    routes.push_back({Verb::Put, std::string(Config::USER_DELETE) + "([^/]+)", deleteAccount});
    routes.push_back({Verb::Post, Config::SOCIALBONUS, payFirstSocialLogin});
}

} // namespace server
