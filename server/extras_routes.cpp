// The player's recent matches against other players' squads, both ways, and a new match
// against a squad of that list.

#include "accounts.h"
#include "routes.h"

#include "foundation/config.h"
#include "online/model/matchmaking_models.h"
#include "platform/core/record_json.h"

#include <cstdint>
#include <string>

namespace server {

namespace {

/// Rows of each list, newest first.
constexpr std::int64_t kHistoryRows = 10;

Text present(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

/// The viewer's matches: those he played against another squad, and those that others
/// played against his. Each row is seen from his side: his win, and what it paid him
/// (nothing when his squad was the one played against).
Reply matchHistory(Context& ctx, const Request& request) {
    model::User viewer = authorisedUser(ctx, request, request.captures.at(0));
    const std::string viewerId = textOr(viewer.id);
    model::MatchHistory history;
    history.playedbyme.emplace();
    history.playedagainstme.emplace();
    {
        Statement select(ctx.db,
                         "SELECT r.defender_id, r.defender_name, r.challenger_won, r.coins, r.experience,"
                         " COALESCE(json_extract(u.record, '$.gravatarURL'), ''),"
                         " COALESCE(json_extract(u.record, '$.experience'), json_extract(s.record, '$.teamrating'), 0)"
                         " FROM versus_results r LEFT JOIN users u ON u.id = r.defender_id"
                         " LEFT JOIN seeded_players s ON s.id = r.defender_id"
                         " WHERE r.challenger_id = ? ORDER BY r.id DESC LIMIT ?");
        select.bind(viewerId).bind(kHistoryRows);
        while (select.step()) {
            model::MatchHistory::PlayedByMe row;
            row.challengerid = viewerId;
            row.defenderid = select.text(0);
            row.defendername = present(select.text(1));
            row.winstatus = select.number(2) != 0;
            row.coins = static_cast<int>(select.number(3));
            row.experience = static_cast<int>(select.number(4));
            row.defendergravatar = present(select.text(5));
            row.defendertotalexperience = static_cast<int>(select.number(6));
            history.playedbyme->push_back(std::move(row));
        }
    }
    {
        Statement select(ctx.db, "SELECT r.challenger_id, COALESCE(json_extract(u.record, '$.username'), ''),"
                                 " r.challenger_won, COALESCE(json_extract(u.record, '$.gravatarURL'), ''),"
                                 " COALESCE(json_extract(u.record, '$.experience'), 0)"
                                 " FROM versus_results r LEFT JOIN users u ON u.id = r.challenger_id"
                                 " WHERE r.defender_id = ? ORDER BY r.id DESC LIMIT ?");
        select.bind(viewerId).bind(kHistoryRows);
        while (select.step()) {
            model::MatchHistory::PlayedAgainstMe row;
            row.challengerid = select.text(0);
            row.defenderid = viewerId;
            row.challengername = present(select.text(1));
            row.challengerwinstatus = select.number(2) == 0;
            row.challengergravatar = present(select.text(3));
            row.challengertotalexperience = static_cast<int>(select.number(4));
            history.playedagainstme->push_back(std::move(row));
        }
    }
    return json(mq::toJsonText(history));
}

/// Another match against the squad of this id: nothing is charged here, the stake (if
/// any) is deducted as for every match.
Reply rematch(Context& ctx, const Request& request) {
    model::User caller = tokenUser(ctx, request);
    const std::string& opponentId = request.captures.at(0);
    if (opponentId == textOr(caller.id)) throw HttpError(status::kBadRequest, "a player cannot play his own squad");
    auto reply = squadOpponentReply(ctx, opponentId);
    if (!reply) throw HttpError(status::kNotFound, "no such squad");
    return json(std::move(*reply));
}

} // namespace

void addHistoryRoutes(Routes& routes) {
    routes.push_back({Verb::Get, std::string(Config::MATCH_HISTORY_FETCH) + "([^/]+)", matchHistory});
    routes.push_back({Verb::Get, std::string(Config::REMATCH) + "([^/]+)", rematch});
}

} // namespace server
