// The cup event's schedule: three match days, yesterday, today and tomorrow by the
// backend's clock. Each UTC day plays one page of the authored cycle of match days
// (tables/cup/CupDays.json) in turn; its window runs from midnight to the last second
// before the next, and its event id names the date, so that a new day starts a new cup.
// The cup's rewards are the backend's: each player's progress in a match of a day (the
// side first played, the challenges won in order, the final reward claimed) is kept here,
// a won challenge pays its own reward once, and a match whose side won every challenge
// pays its final reward once, whatever the device says it has.

#include "accounts.h"
#include "routes.h"

#include "foundation/config.h"
#include "foundation/json_parser.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/events/model/cup_reward_models.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>

namespace server {

namespace {

constexpr std::int64_t kDaySeconds = 86400;

/// The authored cycle of match days, read once per content folder.
std::shared_ptr<const std::vector<model::IPLT20DataContainer>> cupDays(const std::string& contentRoot) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const std::vector<model::IPLT20DataContainer>>> loaded;
    std::lock_guard guard(lock);
    auto& entry = loaded[contentRoot];
    if (!entry) {
        auto text = parser::readTextFile(std::filesystem::path(contentRoot) / "tables/cup/CupDays.json");
        auto days = text ? parser::JsonParser::parseJsonToList<model::IPLT20DataContainer>(*text) : std::nullopt;
        if (!days || days->empty()) throw HttpError(status::kServerError, "the cup's match days do not read");
        entry = std::make_shared<const std::vector<model::IPLT20DataContainer>>(std::move(*days));
    }
    return entry;
}

std::string dateText(std::int64_t unixSeconds, const char* format) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

} // namespace

std::vector<model::IPLT20DataContainer> cupSchedule(const std::vector<model::IPLT20DataContainer>& cycle,
                                                    std::int64_t now) {
    std::vector<model::IPLT20DataContainer> days;
    const std::int64_t today = (now >= 0 ? now : now - kDaySeconds + 1) / kDaySeconds;
    const auto count = static_cast<std::int64_t>(cycle.size());
    for (std::int64_t day = today - 1; day <= today + 1; ++day) {
        const std::int64_t page = ((day % count) + count) % count;
        model::IPLT20DataContainer d = cycle[static_cast<std::size_t>(page)];
        const std::int64_t start = day * kDaySeconds;
        d.eventid = "cup_" + dateText(start, "%Y%m%d");
        d.id = d.eventid;
        d.day = static_cast<int>(page) + 1;
        d.matchdate = dateText(start, "%d %b %Y");
        d.starttime = static_cast<int>(start);
        d.endtime = static_cast<int>(start + kDaySeconds - 1);
        if (d.match) {
            d.matches = static_cast<int>(d.match->size());
            for (std::size_t m = 0; m < d.match->size(); ++m) {
                (*d.match)[m].matchindex = static_cast<int>(m);
                (*d.match)[m].matchid = *d.eventid + "_" + std::to_string(m + 1);
            }
        }
        days.push_back(std::move(d));
    }
    return days;
}

namespace {

Reply schedule(Context& ctx, const Request& request) {
    tokenOwner(ctx, request);
    return json(parser::JsonParser::convertListToJson(cupSchedule(*cupDays(ctx.contentRoot), ctx.now())));
}

/// The day that an event id names ("cup_" and its date), once that day has begun.
model::IPLT20DataContainer dayOf(Context& ctx, const std::string& eventId) {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(eventId.c_str(), "cup_%4d%2d%2d%c", &year, &month, &day, &rest) != 3)
        throw HttpError(status::kBadRequest, "no such cup day");
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    const std::int64_t start = timegm(&date);
    if (start > ctx.now()) throw HttpError(status::kBadRequest, "that cup day has not begun");
    auto days = cupSchedule(*cupDays(ctx.contentRoot), start);
    if (textOr(days[1].eventid) != eventId) throw HttpError(status::kBadRequest, "no such cup day");
    return std::move(days[1]);
}

const model::VAzMatch& matchOf(const model::IPLT20DataContainer& day, int index) {
    if (!day.match || index < 0 || index >= static_cast<int>(day.match->size()))
        throw HttpError(status::kBadRequest, "no such cup match");
    return (*day.match)[static_cast<std::size_t>(index)];
}

/// A player's standing in one match of a day.
struct Progress {
    bool stored = false;
    int side = 0;
    int won = 0;
    bool claimed = false;
};

Progress progressOf(Context& ctx, const std::string& user, const std::string& eventId, int match) {
    Statement select(ctx.db, "SELECT side, won, claimed FROM cup_progress WHERE user_id = ? AND event_id = ? AND "
                             "match_index = ?");
    select.bind(user).bind(eventId).bind(std::int64_t{match});
    if (!select.step()) return {};
    return {true, static_cast<int>(select.number(0)), static_cast<int>(select.number(1)), select.number(2) != 0};
}

void saveProgress(Context& ctx, const std::string& user, const std::string& eventId, int match, const Progress& p) {
    Statement upsert(ctx.db, "INSERT INTO cup_progress (user_id, event_id, match_index, side, won, claimed) VALUES "
                             "(?, ?, ?, ?, ?, ?) ON CONFLICT (user_id, event_id, match_index) DO UPDATE SET side = "
                             "excluded.side, won = excluded.won, claimed = excluded.claimed");
    upsert.bind(user).bind(eventId).bind(std::int64_t{match}).bind(std::int64_t{p.side});
    upsert.bind(std::int64_t{p.won}).bind(std::int64_t{p.claimed ? 1 : 0}).run();
}

const List<model::VAZChallenge>& challengesOf(const model::VAzMatch& match, int side) {
    return side == 0 ? match.team1challenges : match.team2challenges;
}

/// The final reward of a match whose side won every challenge, paid once.
Reply claim(Context& ctx, const Request& request) {
    const auto sent = parseBody<model::CupClaimRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(sent.userId));
    const std::string eventId = textOr(sent.eventid);
    const model::IPLT20DataContainer day = dayOf(ctx, eventId);
    const model::VAzMatch& match = matchOf(day, sent.matchindex);
    Progress progress = progressOf(ctx, textOr(user.id), eventId, sent.matchindex);
    const auto& challenges = challengesOf(match, progress.side);
    if (!progress.stored || !challenges || progress.won < static_cast<int>(challenges->size()))
        throw HttpError(status::kForbidden, "the match is not won");
    model::CupClaimResponse reply;
    reply.repeated = progress.claimed;
    if (!progress.claimed) {
        reply.coins = match.finalrewardcoinamount;
        reply.cash = match.finalrewardcashamount;
        credit(user.coins, reply.coins);
        credit(user.cash, reply.cash);
        user.updatedAt = isoTime(ctx.now());
        saveUser(ctx, user);
        progress.claimed = true;
        saveProgress(ctx, textOr(user.id), eventId, sent.matchindex, progress);
    }
    reply.UserUpdated = std::make_shared<model::User>(std::move(user));
    return json(mq::toJsonText(reply));
}

} // namespace

CupPaid payCupChallenge(Context& ctx, model::User& user, const model::CupChallengePlayed& played, bool won) {
    const std::string eventId = textOr(played.eventid);
    const model::IPLT20DataContainer day = dayOf(ctx, eventId);
    const model::VAzMatch& match = matchOf(day, played.matchindex);
    if (played.side != 0 && played.side != 1) throw HttpError(status::kBadRequest, "no such cup side");
    const auto& challenges = challengesOf(match, played.side);
    const int count = challenges ? static_cast<int>(challenges->size()) : 0;
    if (played.challengeindex < 0 || played.challengeindex >= count)
        throw HttpError(status::kBadRequest, "no such cup challenge");
    if (!won) return {};
    Progress progress = progressOf(ctx, textOr(user.id), eventId, played.matchindex);
    // The side is the one first played for the match; a challenge pays only as the next in order.
    if (progress.stored && progress.side != played.side) return {};
    if (played.challengeindex != progress.won) return {};
    progress.stored = true;
    progress.side = played.side;
    ++progress.won;
    saveProgress(ctx, textOr(user.id), eventId, played.matchindex, progress);
    const model::VAZChallenge& challenge = (*challenges)[static_cast<std::size_t>(played.challengeindex)];
    CupPaid paid;
    (challenge.rewardtype == 0 ? paid.coins : paid.cash) = std::max(challenge.rewardamount, 0);
    credit(user.coins, paid.coins);
    credit(user.cash, paid.cash);
    return paid;
}

void addCupRoutes(Routes& routes) {
    routes.push_back({Verb::Get, Config::VAZ_DATA, schedule});
    routes.push_back({Verb::Post, Config::VAZ_CLAIM, claim});
}

} // namespace server
