// Matches against another player's squad: the opponent of a wager, a friend's squad,
// the record against a friend, a player's recent results, and the results of a chase
// and of a score innings. A result closes the match that its deduction opened: one
// result per paid match, credited once under its id, and a wager's prize no more than
// the bet table gives for the stake that was taken.

#include "accounts.h"
#include "competitions.h"
#include "database.h"
#include "routes.h"
#include "versus_log.h"

#include "foundation/config.h"
#include "foundation/json_parser.h"
#include "modes/online/model/league_models.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/online/model/wager_bets.h"
#include "online/model/leaderboard_models.h"
#include "online/model/matchmaking_models.h"
#include "online/model/result_models.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

namespace {

constexpr std::size_t kElevenSize = 11;
/// The opponent is drawn from this many accounts nearest the caller's squad points.
constexpr std::size_t kNearestOpponents = 5;
/// A short chase: 12 to 18 balls with 3 to 5 wickets in hand.
constexpr std::uint32_t kFewestBalls = 12;
// The spread is exclusive: a draw below 7 adds 0 to 6 balls, so the longest chase is 12 + 6 = 18.
// The wickets work the same way, 3 + 2 = 5 at most.
constexpr std::uint32_t kBallsSpread = 7;
constexpr std::uint32_t kFewestWickets = 3;
constexpr std::uint32_t kWicketsSpread = 3;
constexpr int kShortChase = 1;
/// Runs a ball to chase, by difficulty (easy, medium, hard).
constexpr std::array<double, 3> kRunsPerBall{1.2, 1.5, 1.8};
// An index into kRunsPerBall: a chase against a friend is always of medium difficulty, 1.5 runs a
// ball.
constexpr int kFriendDifficulty = 1;
constexpr std::size_t kRecentResults = 5;

// Runs include those from boundaries, so the rates add up: a four earns 4 * 2 + 4 = 12 coins and a
// six 6 * 2 + 6 = 18.
constexpr int kCoinsPerRun = 2;
constexpr int kCoinsPerFour = 4;
constexpr int kCoinsPerSix = 6;
/// A won chase's bonus, by difficulty.
constexpr std::array<int, 3> kWinBonus{150, 250, 400};
constexpr int kWinExperience = 30;
constexpr int kLossExperience = 10;
constexpr int kHighScoreBonus = 500;
/// A chase or a score innings is at most a limited-overs innings: 50 overs of sixes.
constexpr int kMaxBalls = 300;
// 300 * 6 = 1800, the bound that checkInnings holds the runs of a result to.
constexpr int kMaxRuns = kMaxBalls * 6;
constexpr int kMaxWickets = 10;
constexpr std::size_t kMaxResultIdLength = 64;

// Both ends count as within, and a negative value fails; the result checks lean on this to refuse
// negative counts before any arithmetic is done with them.
bool within(int value, int most) { return value >= 0 && value <= most; }

/// True when the eleven is eleven cards that the catalogue holds.
bool legalEleven(const Context& ctx, const std::vector<model::Deck>& eleven) {
    // Without a catalogue no eleven is legal, so no squad can be matched at all.
    if (eleven.size() != kElevenSize || !ctx.catalogue) return false;
    return std::all_of(eleven.begin(), eleven.end(), [&](const model::Deck& entry) {
        // A card may lack its id; that is tested first because the id is dereferenced for the
        // lookup.
        return entry.cid && ctx.catalogue->dictCards.count(*entry.cid) > 0;
    });
}

// The deck is tested before it is dereferenced: an account may have none.
bool hasLegalEleven(const Context& ctx, const model::User& user) { return user.deck && legalEleven(ctx, *user.deck); }

// Reads and parses the whole record of each other account, so its cost grows with the number of
// users. A record that does not parse, or whose eleven is not legal, is passed over rather than
// failing the caller's match.
std::vector<model::User> otherUsers(Context& ctx, const std::string& callerId) {
    std::vector<model::User> users;
    Statement select(ctx.db, "SELECT record FROM users WHERE id != ?");
    select.bind(callerId);
    while (select.step()) {
        model::User user;
        if (mq::fromJsonText(select.text(0), user) && hasLegalEleven(ctx, user)) users.push_back(std::move(user));
    }
    return users;
}

/// The account that signed in with this social id, if any.
std::optional<model::User> userBySocialId(Context& ctx, const std::string& socialId) {
    // An empty id must not reach the query, where it would match an account stored with an empty
    // fbid.
    if (socialId.empty()) return std::nullopt;
    Statement select(ctx.db, "SELECT record FROM users WHERE json_extract(record, '$.fbid') = ? LIMIT 1");
    select.bind(socialId);
    if (!select.step()) return std::nullopt;
    model::User user;
    // A record that cannot be read counts as no account, and friendBySocialId then goes on to the
    // seeded players.
    if (!mq::fromJsonText(select.text(0), user)) return std::nullopt;
    return user;
}

/// What the face-off shows of an account. The social id stays on its own device.
model::MatchMakingOpponentResponse::Opponent opponentOf(const model::User& user) {
    model::MatchMakingOpponentResponse::Opponent o;
    o._id = user.id;
    o.level = user.level;
    o.experience = user.experience;
    o.fbid = "";
    o.username = user.username;
    o.wins = user.wins;
    o.loses = user.loses;
    o.gravatarURL = user.gravatarURL;
    o.jersey_pattern = user.jersey_pattern;
    o.jersey_pattern_type = user.jersey_pattern_type;
    o.ball_pattern = user.ball_pattern;
    o.ball_pattern_type = user.ball_pattern_type;
    o.bat_pattern = user.bat_pattern;
    o.bat_pattern_type = user.bat_pattern_type;
    o.logo = user.logo;
    o.logo_type = user.logo_type;
    o.slogan = user.slogan;
    o.slogan_type = user.slogan_type;
    o.flag = user.flag;
    o.flag_type = user.flag_type;
    o.deck = user.deck;
    o.squadpoints = user.squadpoints;
    o.createdAt = user.createdAt;
    return o;
}

/// The same of a seeded player, whose TR points are his rating.
model::MatchMakingOpponentResponse::Opponent opponentOf(const SeededPlayer& p) {
    // Fills the same fields as the overload for accounts except gravatarURL, which keeps its
    // default. A field added to the face-off needs a line in both.
    model::MatchMakingOpponentResponse::Opponent o;
    o._id = p.id;
    o.level = p.level;
    o.experience = p.teamrating;
    o.fbid = "";
    o.username = p.username;
    o.wins = p.wins;
    o.loses = p.loses;
    o.jersey_pattern = p.jersey_pattern;
    o.jersey_pattern_type = p.jersey_pattern_type;
    o.ball_pattern = p.ball_pattern;
    o.ball_pattern_type = p.ball_pattern_type;
    o.bat_pattern = p.bat_pattern;
    o.bat_pattern_type = p.bat_pattern_type;
    o.logo = p.logo;
    o.logo_type = p.logo_type;
    o.slogan = p.slogan;
    o.slogan_type = p.slogan_type;
    o.flag = p.flag;
    o.flag_type = p.flag_type;
    o.deck = p.eleven;
    o.squadpoints = p.squadpoints;
    o.createdAt = p.createdAt;
    return o;
}

/// Every squad that the caller can be matched against: the other accounts with a legal
/// eleven, and the seeded players.
std::vector<model::MatchMakingOpponentResponse::Opponent> opponentsFor(Context& ctx, const std::string& callerId) {
    // Accounts go in before seeded players. The stable sort in wagerMatch keeps that order between
    // equals, so at the same distance in squad points an account is preferred.
    std::vector<model::MatchMakingOpponentResponse::Opponent> all;
    for (const auto& user : otherUsers(ctx, callerId)) all.push_back(opponentOf(user));
    for (const auto& seeded : seededPlayers(ctx))
        if (legalEleven(ctx, seeded.eleven)) all.push_back(opponentOf(seeded));
    return all;
}

/// A friend found by social id: an account that signed in with it, or a seeded friend.
std::optional<model::MatchMakingOpponentResponse::Opponent> friendBySocialId(Context& ctx,
                                                                             const std::string& socialId) {
    if (auto user = userBySocialId(ctx, socialId)) {
        // The account settles the search: when its eleven is not legal, no seeded player with the
        // same id is tried.
        if (!hasLegalEleven(ctx, *user)) return std::nullopt;
        return opponentOf(*user);
    }
    // Seeded players may have an empty fbid too, so an empty id has to stop here before the
    // comparison below.
    if (socialId.empty()) return std::nullopt;
    for (const auto& seeded : seededPlayers(ctx))
        if (seeded.fbid == socialId && legalEleven(ctx, seeded.eleven)) return opponentOf(seeded);
    return std::nullopt;
}

// Draws a fresh chase for each call, its target worked out from the balls drawn. At medium, 14
// balls ask 14 * 1.5 = 21 runs; at hard, 13 balls give 23.4, rounded to 23. A half rounds up: 17
// balls at medium give 25.5, so 26.
model::MatchMakingOpponentResponse::Challenge chaseFor(Context& ctx, int difficulty) {
    // The difficulty may come straight from a request body and is an index below, so it is forced
    // into 0 to 2: -1 becomes 0 and 7 becomes 2.
    difficulty = std::clamp(difficulty, 0, static_cast<int>(kRunsPerBall.size()) - 1);
    model::MatchMakingOpponentResponse::Challenge challenge;
    challenge._id = ctx.randomHex(8);
    challenge.balls = static_cast<int>(kFewestBalls + ctx.randomBelow(kBallsSpread));
    challenge.runs =
        static_cast<int>(std::lround(challenge.balls * kRunsPerBall[static_cast<std::size_t>(difficulty)]));
    challenge.wickets = static_cast<int>(kFewestWickets + ctx.randomBelow(kWicketsSpread));
    challenge.difficulty = difficulty;
    challenge.length = kShortChase;
    return challenge;
}

// The one shape of answer for a wager, a friend's squad and squadOpponentReply, so the three
// cannot drift apart.
Reply opponentReply(model::MatchMakingOpponentResponse::Opponent opponent,
                    model::MatchMakingOpponentResponse::Challenge challenge) {
    model::MatchMakingOpponentResponse reply;
    reply.opponent = std::move(opponent);
    reply.challenge = std::move(challenge);
    return json(mq::toJsonText(reply));
}

/// A wager's opponent: one of the squads whose squad points are nearest the caller's.
Reply wagerMatch(Context& ctx, const Request& request) {
    auto ask = parseBody<model::WagerMatchMakingRequest>(request);
    model::User caller = authorisedUser(ctx, request, textOr(ask.id));
    auto squads = opponentsFor(ctx, textOr(caller.id));
    // Refused here because the draw below needs at least one squad to choose from.
    if (squads.empty()) throw HttpError(status::kNotFound, "no opponent to be found");
    using Opponent = model::MatchMakingOpponentResponse::Opponent;
    // Sorted by distance from the caller, above or below alike. For a caller at 70, squads at 68,
    // 75 and 71 lie 2, 5 and 1 away and come out as 71, 68, 75.
    std::stable_sort(squads.begin(), squads.end(), [&](const Opponent& a, const Opponent& b) {
        return std::fabs(a.squadpoints - caller.squadpoints) < std::fabs(b.squadpoints - caller.squadpoints);
    });
    // With fewer than five squads the draw is over all of them; the index must stay below the
    // number of squads.
    const std::size_t pool = std::min(squads.size(), kNearestOpponents);
    return opponentReply(squads[ctx.randomBelow(static_cast<std::uint32_t>(pool))],
                         chaseFor(ctx, ask.challengeDifficulty));
}

/// A friend's squad, found by the social id the friend signed in with.
Reply friendMatch(Context& ctx, const Request& request) {
    model::User caller = tokenUser(ctx, request);
    auto found = friendBySocialId(ctx, request.captures.at(0));
    // The caller's own social id finds his own account, which is answered as if no friend were
    // there.
    if (!found || found->_id == caller.id) throw HttpError(status::kNotFound, "no such friend's squad");
    return opponentReply(*found, chaseFor(ctx, kFriendDifficulty));
}

/// The caller's wins and losses against a friend, and the friend's TR points.
Reply friendWinStatus(Context& ctx, const Request& request) {
    model::User caller = tokenUser(ctx, request);
    auto found = friendBySocialId(ctx, request.captures.at(0));
    if (!found || found->_id == caller.id) throw HttpError(status::kNotFound, "no such friend");
    model::FacebookFriendData record;
    // For a seeded friend this is his team rating, which opponentOf put into experience.
    record.experience = found->experience;
    // A defender wins what his challenger loses.
    Statement count(ctx.db,
                    "SELECT "
                    "SUM((challenger_id = ?1 AND challenger_won = 1) OR (defender_id = ?1 AND challenger_won = 0)),"
                    "SUM((challenger_id = ?1 AND challenger_won = 0) OR (defender_id = ?1 AND challenger_won = 1))"
                    " FROM versus_results WHERE (challenger_id = ?1 AND defender_id = ?2)"
                    " OR (challenger_id = ?2 AND defender_id = ?1)");
    // The numbered parameters recur in the query, so two binds fill them all. Say the caller
    // challenged three times and won two, and the friend challenged twice and won one: the
    // caller's wins are 2 + 1 = 3 and his losses 1 + 1 = 2.
    count.bind(textOr(caller.id)).bind(textOr(found->_id));
    // A sum without grouping yields one row even when the two have not met, with NULL in place of
    // the sums.
    if (count.step()) {
        record.wins = static_cast<int>(count.number(0));
        record.loses = static_cast<int>(count.number(1));
    }
    return json(mq::toJsonText(record));
}

/// A player's last results, newest first, each won or lost as that player saw it.
Reply recentResults(Context& ctx, const Request& request) {
    // The user returned is not used: the rows belong to the id in the path, which need not be the
    // caller's.
    tokenUser(ctx, request);
    const std::string& id = request.captures.at(0);
    // Comparing the two truth values turns the result to the asked player's side. As challenger he
    // won when challenger_won is 1 (1 = 1); as defender he won when it is 0 (0 = 0). This holds
    // only while the column stores exactly 0 or 1, as logVersusResult writes it.
    Statement select(ctx.db, "SELECT challenger_id, defender_id, defender_name, challenger_won = (challenger_id = ?1)"
                             " FROM versus_results WHERE challenger_id = ?1 OR defender_id = ?1"
                             " ORDER BY id DESC LIMIT ?2");
    select.bind(id).bind(static_cast<std::int64_t>(kRecentResults));
    std::vector<model::OpponentRecentData> rows;
    while (select.step()) rows.push_back({select.text(0), select.text(1), select.text(2), select.number(3) != 0});
    return json(parser::JsonParser::convertListToJson(rows));
}

/// The user's latest paid match while no result has closed it: its row and its stakes.
struct OpenMatch {
    std::int64_t row = 0;
    int coins = 0, cash = 0;
};

// Looks at the newest fee row alone. If that one is closed, an older row still open is not tried,
// and the result is refused just as when the user has paid for no match.
OpenMatch openMatch(Context& ctx, const std::string& userId) {
    Statement select(ctx.db,
                     "SELECT id, coins, cash, closed FROM match_fees WHERE user_id = ? ORDER BY id DESC LIMIT 1");
    select.bind(userId);
    if (!select.step() || select.number(3) != 0) throw HttpError(status::kConflict, "no paid match awaits a result");
    return {select.number(0), static_cast<int>(select.number(1)), static_cast<int>(select.number(2))};
}

// Both result handlers call this after their checks have passed, so a refused result leaves the
// paid match open for another try.
void closeMatch(Context& ctx, const OpenMatch& match) {
    Statement close(ctx.db, "UPDATE match_fees SET closed = 1 WHERE id = ?");
    close.bind(match.row).run();
}

// A missing id is let through as empty: such a result can be credited, but creditedReply and
// keepReply both pass it over, so a retry is not recognised. An id of 64 bytes passes and one of
// 65 is refused.
std::string checkedResultId(const Text& id) {
    const std::string resultId = textOr(id);
    if (resultId.size() > kMaxResultIdLength) throw HttpError(status::kBadRequest, "a result id too long");
    return resultId;
}

// The lookup is by user and id together, so two users who send the same result id do not get each
// other's reply.
std::optional<std::string> creditedReply(Context& ctx, const std::string& userId, const std::string& resultId) {
    if (resultId.empty()) return std::nullopt;
    Statement select(ctx.db, "SELECT reply FROM credited_results WHERE user_id = ? AND result_id = ?");
    select.bind(userId).bind(resultId);
    if (!select.step()) return std::nullopt;
    return select.text(0);
}

// A plain insert is enough, because a handler that finds an earlier reply under this id returns
// before it gets here.
void keepReply(Context& ctx, const std::string& userId, const std::string& resultId, const std::string& reply) {
    if (resultId.empty()) return;
    Statement insert(ctx.db, "INSERT INTO credited_results (user_id, result_id, reply) VALUES (?, ?, ?)");
    insert.bind(userId).bind(resultId).bind(reply).run();
}

// Rebuilds the first answer from its stored text and marks it as repeated, crediting nothing.
// Response must be the type that the handler stored, or its figures would not be read back.
template <class Response>
Reply repeatOf(const std::string& earlier) {
    Response repeat;
    mq::fromJsonText(earlier, repeat);
    repeat.repeated = true;
    return json(mq::toJsonText(repeat));
}

// For 40 runs with 3 fours and 2 sixes: 80 + 12 + 12 = 104 coins. checkInnings must have bounded
// the counts first, as it does in both handlers, so that the products stay small.
int battingReward(int runs, int fours, int sixes) {
    return runs * kCoinsPerRun + fours * kCoinsPerFour + sixes * kCoinsPerSix;
}

// Beyond the bounds of each count, the counts must agree with each other. Boundaries cannot
// outnumber the balls, and their runs cannot exceed the total: 3 fours and 2 sixes need at least
// 12 + 12 = 24 runs, so a total of 23 is refused. The single bounds come first, which keeps the
// sums from overflowing.
void checkInnings(int runs, int fours, int sixes) {
    if (!within(runs, kMaxRuns) || !within(fours, kMaxBalls) || !within(sixes, kMaxBalls) ||
        fours + sixes > kMaxBalls || 4 * fours + 6 * sixes > runs)
        throw HttpError(status::kBadRequest, "a count no innings can have");
}

/// A chase against another player's squad: the batting reward, a win's bonus and TR
/// points, and a wager's prize on a win.
Reply challengeResult(Context& ctx, const Request& request) {
    auto result = parseBody<model::ChallengeModeResultRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(result.userId));
    const std::string userId = textOr(user.id);
    const std::string resultId = checkedResultId(result.resultId);
    // This must come before openMatch: the first credit closed the match, so a retry that got that
    // far would be refused with a conflict instead of receiving its answer.
    if (auto earlier = creditedReply(ctx, userId, resultId))
        return repeatOf<model::ChallengeModeResultResponse>(*earlier);
    checkInnings(result.totalRuns, result.currentFours, result.currentSixes);
    // The difficulty is checked, not clamped as in chaseFor, because it picks the win bonus: only
    // 0 to 2 are indexes of kWinBonus.
    if (!within(result.wicketsLeft, kMaxWickets) ||
        !within(result.difficulty, static_cast<int>(kWinBonus.size()) - 1) || result.betWinAmount < 0)
        throw HttpError(status::kBadRequest, "a count no chase can have");
    const OpenMatch match = openMatch(ctx, userId);
    int prize = 0;
    // On a loss the claimed prize is ignored, not refused, and pays nothing.
    if (result.isWin && result.betWinAmount > 0) {
        // The limit comes from the stake stored with the fee, not from the body. With no bet
        // table, or a stake the table does not know, it is 0 and every prize claimed is refused.
        // An amount below the limit is paid as claimed.
        const int most = ctx.bets ? ctx.bets->prizeForStake(match.coins, match.cash).value_or(0) : 0;
        if (result.betWinAmount > most) throw HttpError(status::kBadRequest, "a prize above what the stake wins");
        prize = result.betWinAmount;
    }

    model::ChallengeModeResultResponse reward;
    reward.battingPerformanceReward = battingReward(result.totalRuns, result.currentFours, result.currentSixes);
    reward.winBonus = result.isWin ? kWinBonus[static_cast<std::size_t>(result.difficulty)] : 0;
    reward.betWinAmount = prize;
    reward.experience = result.isWin ? kWinExperience : kLossExperience;
    // A medium win with 40 runs, 3 fours, 2 sixes and a prize of 1000 pays 104 + 250 + 1000 = 1354
    // coins and 30 experience. A loss with the same innings pays 104 coins and 10 experience.
    credit(user.coins, reward.battingPerformanceReward + reward.winBonus + reward.betWinAmount);
    credit(user.experience, reward.experience);
    if (result.cup) {
        // Works on the same user object that is saved below, so it has to stay ahead of saveUser.
        // What the cup paid is reported in fields of its own and is not part of the coins logged
        // for the match.
        const CupPaid cup = payCupChallenge(ctx, user, *result.cup, result.isWin);
        reward.cupCoins = cup.coins;
        reward.cupCash = cup.cash;
    }
    countMatch(user, result.isWin, result.currentFours, result.currentSixes, result.totalRuns);
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    closeMatch(ctx, match);

    // Logged with what was credited above. logVersusResult itself drops a result with no defender
    // or with the user as his own, so no test is needed here.
    logVersusResult(ctx, userId, textOr(result.defenderId), result.isWin,
                    reward.battingPerformanceReward + reward.winBonus + reward.betWinAmount, reward.experience);
    // A league match's runs are those of its credited chase.
    Statement runs(ctx.db, "UPDATE league_matches SET runs = ? WHERE id = (SELECT MAX(id) FROM league_matches "
                           "WHERE user_id = ?) AND counted = 1 AND runs IS NULL");
    // Reaches the newest league match only if it is already counted, so leaguePost has to come
    // before the chase's result. Runs once stored are kept: a later chase finds them not NULL and
    // changes no row.
    runs.bind(std::int64_t{result.totalRuns}).bind(userId).run();
    const std::string reply = mq::toJsonText(reward);
    // The very text answered is stored, so a retry returns the figures of this credit even if the
    // rates have changed since.
    keepReply(ctx, userId, resultId, reply);
    return json(reply);
}

/// A score innings: the performance reward, and a bonus when the runs beat the best
/// that the server holds for the user.
Reply scoreResult(Context& ctx, const Request& request) {
    auto result = parseBody<model::ScoreModeResultRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(result.userId));
    const std::string userId = textOr(user.id);
    const std::string resultId = checkedResultId(result.resultId);
    // As in challengeResult, the retry is answered before the open match is looked for, since the
    // first credit closed it.
    if (auto earlier = creditedReply(ctx, userId, resultId)) return repeatOf<model::ScoreModeResultResponse>(*earlier);
    checkInnings(result.totalRuns, result.currentFours, result.currentSixes);
    const OpenMatch match = openMatch(ctx, userId);

    // Without a stored row the best is 0, so a first innings earns the bonus from one run up.
    // Equalling the best does not earn it: with a best of 52, an innings of 52 gets nothing extra
    // and one of 53 gets 500.
    std::int64_t best = 0;
    Statement select(ctx.db, "SELECT best FROM score_bests WHERE user_id = ?");
    select.bind(userId);
    if (select.step()) best = select.number(0);
    model::ScoreModeResultResponse reward;
    reward.performanceReward = battingReward(result.totalRuns, result.currentFours, result.currentSixes);
    reward.highScoreBonus = result.totalRuns > best ? kHighScoreBonus : 0;
    credit(user.coins, reward.performanceReward + reward.highScoreBonus);
    // The user's counters are raised directly here instead of through countMatch, as a score
    // innings is neither won nor lost.
    credit(user.fours, result.currentFours);
    credit(user.sixes, result.currentSixes);
    credit(user.runs, result.totalRuns);
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    closeMatch(ctx, match);
    // The best can only rise, while the last innings is overwritten each time, even by a poorer
    // one. The boards read those last figures, so they must be what was just credited.
    Statement keep(ctx.db, "INSERT INTO score_bests (user_id, best, last_runs, last_fours, last_sixes)"
                           " VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT(user_id) DO UPDATE SET best = MAX(best, ?2),"
                           " last_runs = ?3, last_fours = ?4, last_sixes = ?5");
    keep.bind(userId)
        .bind(std::max<std::int64_t>(best, result.totalRuns))
        .bind(std::int64_t{result.totalRuns})
        .bind(std::int64_t{result.currentFours})
        .bind(std::int64_t{result.currentSixes})
        .run();
    // Both flags are raised again by each credited innings. Each board clears its own, so the two
    // posts may come in either order.
    Statement pending(ctx.db, "INSERT INTO score_posts (user_id, board_pending, weekly_pending) VALUES (?, 1, 1) "
                              "ON CONFLICT(user_id) DO UPDATE SET board_pending = 1, weekly_pending = 1");
    pending.bind(userId).run();
    const std::string reply = mq::toJsonText(reward);
    keepReply(ctx, userId, resultId, reply);
    return json(reply);
}

// With no innings credited both flags stay false, which the board handlers take as nothing to do.
struct LastInnings {
    int runs = 0, fours = 0, sixes = 0;
    bool boardPending = false, weeklyPending = false;
};

// The join needs a row in both tables; scoreResult writes the two together, so a missing one means
// that no innings was credited.
LastInnings lastInnings(Context& ctx, const std::string& userId) {
    LastInnings last;
    Statement select(ctx.db, "SELECT b.last_runs, b.last_fours, b.last_sixes, p.board_pending, p.weekly_pending "
                             "FROM score_bests b JOIN score_posts p ON p.user_id = b.user_id WHERE b.user_id = ?");
    select.bind(userId);
    if (!select.step()) return last;
    last = {static_cast<int>(select.number(0)), static_cast<int>(select.number(1)), static_cast<int>(select.number(2)),
            select.number(3) != 0, select.number(4) != 0};
    return last;
}

// Also the answer when there was nothing to count, so a post sent again looks to the caller like
// the first.
Reply done() { return json("{}"); }

/// The score board takes the caller's last credited innings, once: never the body's figures.
Reply scoreBoard(Context& ctx, const Request& request) {
    // Of the body only the user id is used; the figures come from lastInnings.
    auto post = parseBody<model::ScoreLeaderboardRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(post.userid));
    const std::string userId = textOr(user.id);
    const LastInnings last = lastInnings(ctx, userId);
    if (!last.boardPending) return done();
    BoardTotals totals = loadTotals(ctx, userId);
    credit(totals.scoreruns, last.runs);
    credit(totals.scorefours, last.fours);
    credit(totals.scoresixes, last.sixes);
    // The total adds up while the high score is a maximum: totals of 300 runs with a high score of
    // 80 become 345 and still 80 after an innings of 45.
    totals.highscore = std::max(totals.highscore, last.runs);
    saveTotals(ctx, userId, totals);
    // Clears the board's flag alone and leaves the weekly one for scoreWeekly. Without this step
    // each repeated post would add the same innings again.
    Statement mark(ctx.db, "UPDATE score_posts SET board_pending = 0 WHERE user_id = ?");
    mark.bind(userId).run();
    return done();
}

/// The weekly score board adds the last credited innings once, for a caller registered in
/// the live window; anyone else's post counts nothing.
Reply scoreWeekly(Context& ctx, const Request& request) {
    auto post = parseBody<model::ScoreWeeklyLeaderboardRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(post.userid));
    const std::string userId = textOr(user.id);
    const LastInnings last = lastInnings(ctx, userId);
    if (!last.weeklyPending) return done();
    const CompetitionWindow window = windowAt(ctx, Competition::Score, ctx.now());
    // scoreid holds the window the user registered for, so one left from an earlier window does
    // not match the live one.
    if (textOr(user.scoreid) == window.id) addWeeklyPoints(ctx, Competition::Score, window.id, userId, last.runs);
    // Cleared even when no points were added: registering afterwards does not bring this innings
    // in.
    Statement mark(ctx.db, "UPDATE score_posts SET weekly_pending = 0 WHERE user_id = ?");
    mark.bind(userId).run();
    return done();
}

// The league's chain: a match begun, counted, on the league board and on the week's.

struct LeagueMatch {
    // One row of the chain. counted opens the way to the other two steps, and boarded and weekly
    // each mark a step as done so that it is not repeated. won is meaningful once counted is set.
    std::int64_t row = 0;
    std::string window;
    bool counted = false, won = false, boarded = false, weekly = false;
    std::optional<int> runs;
};

std::optional<LeagueMatch> lastLeagueMatch(Context& ctx, const std::string& userId) {
    Statement select(ctx.db, "SELECT id, window_id, counted, won, runs, boarded, weekly FROM league_matches "
                             "WHERE user_id = ? ORDER BY id DESC LIMIT 1");
    select.bind(userId);
    if (!select.step()) return std::nullopt;
    // The order is that of the struct, not of the query: column 4, the runs, is left out here and
    // filled in below.
    LeagueMatch m{select.number(0),      select.text(1),        select.number(2) != 0, select.number(3) != 0,
                  select.number(5) != 0, select.number(6) != 0, std::nullopt};
    // The text tells a match whose runs are not stored yet from one of no runs: a stored 0 reads
    // as "0", is not empty, and sets runs to 0.
    if (!select.text(4).empty()) m.runs = static_cast<int>(select.number(4));
    return m;
}

/// Begins a league match: only a caller registered in the live league may.
Reply leagueNextMatch(Context& ctx, const Request& request) {
    model::User user = authorisedUser(ctx, request, request.captures.at(0));
    const CompetitionWindow window = windowAt(ctx, Competition::League, ctx.now());
    if (textOr(user.leagueid) != window.id) throw HttpError(status::kConflict, "not registered in the live league");
    // A match begun and never counted is begun once.
    if (auto last = lastLeagueMatch(ctx, textOr(user.id)); last && !last->counted && last->window == window.id)
        return done();
    // Reached also when an uncounted match is left from an earlier window: that one is abandoned,
    // and the new row becomes the latest, which the later steps work on.
    Statement begin(ctx.db, "INSERT INTO league_matches (user_id, window_id) VALUES (?, ?)");
    begin.bind(textOr(user.id)).bind(window.id).run();
    return done();
}

/// Counts the begun league match played, and won or lost, once; answers the user record.
Reply leaguePost(Context& ctx, const Request& request) {
    auto post = parseBody<model::LeagueResult>(request);
    model::User user = authorisedUser(ctx, request, textOr(post.userid));
    auto last = lastLeagueMatch(ctx, textOr(user.id));
    if (!last) throw HttpError(status::kConflict, "no league match was begun");
    // A repeated post skips all of this and answers the record as it stands, whatever winstatus it
    // carries.
    if (!last->counted) {
        ++user.leaguematchplayed;
        if (post.winstatus)
            ++user.leaguematchwon;
        else
            ++user.leaguematchlost;
        user.updatedAt = isoTime(ctx.now());
        saveUser(ctx, user);
        // The outcome is kept in the row because both boards take it from there, not from their
        // own request.
        Statement count(ctx.db, "UPDATE league_matches SET counted = 1, won = ? WHERE id = ?");
        count.bind(std::int64_t{post.winstatus ? 1 : 0}).bind(last->row).run();
    }
    return json(userJson(user));
}

/// The league board's totals grow by the counted match, once, from the stored record.
Reply leagueBoard(Context& ctx, const Request& request) {
    auto post = parseBody<model::LeagueLeaderboardRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(post.userid));
    auto last = lastLeagueMatch(ctx, textOr(user.id));
    // The match must be counted first. A post that comes too early is answered like any other but
    // marks nothing, so it can be sent again after leaguePost.
    if (!last || !last->counted || last->boarded) return done();
    BoardTotals totals = loadTotals(ctx, textOr(user.id));
    credit(totals.totalleaguematchplayed, 1);
    credit(totals.totalleaguematchwon, last->won ? 1 : 0);
    // Runs not stored yet add 0, and the match is then marked as boarded, so the chase's result
    // has to come before this post for its runs to count.
    credit(totals.totalleagueruns, last->runs.value_or(0));
    saveTotals(ctx, textOr(user.id), totals);
    Statement mark(ctx.db, "UPDATE league_matches SET boarded = 1 WHERE id = ?");
    mark.bind(last->row).run();
    return done();
}

// A loss takes a point away: three wins and two losses make 15 - 2 = 13 for the week.
constexpr int kLeagueWinPoints = 5, kLeagueLossPoints = -1;

/// The week's league points: 5 for a counted win, -1 for a counted loss, once a match.
Reply leagueWeekly(Context& ctx, const Request& request) {
    auto post = parseBody<model::LeagueWeeklyLeaderboardRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(post.userid));
    auto last = lastLeagueMatch(ctx, textOr(user.id));
    if (!last || !last->counted || last->weekly) return done();
    const CompetitionWindow window = windowAt(ctx, Competition::League, ctx.now());
    // The match must have been begun in the live window and the user still be registered in it, so
    // a match carried over from an ended week gives no points in the new one.
    if (last->window == window.id && textOr(user.leagueid) == window.id)
        addWeeklyPoints(ctx, Competition::League, window.id, textOr(user.id),
                        last->won ? kLeagueWinPoints : kLeagueLossPoints);
    // Marked whether or not points were given, which settles the match for good. The flag is
    // separate from boarded, so the two league boards may be posted in either order.
    Statement mark(ctx.db, "UPDATE league_matches SET weekly = 1 WHERE id = ?");
    mark.bind(last->row).run();
    return done();
}

} // namespace

// Takes the id of an account or of a seeded player, where friendMatch takes a social id. Returns
// the body text alone for a caller that builds its own reply, or nothing when no legal squad has
// this id.
std::optional<std::string> squadOpponentReply(Context& ctx, const std::string& opponentId) {
    std::optional<model::MatchMakingOpponentResponse::Opponent> found;
    Statement select(ctx.db, "SELECT record FROM users WHERE id = ?");
    select.bind(opponentId);
    if (model::User user; select.step()) {
        // An account with this id rules out the seeded players, even when its record cannot be
        // read or its eleven is not legal.
        if (mq::fromJsonText(select.text(0), user) && hasLegalEleven(ctx, user)) found = opponentOf(user);
    } else if (auto seeded = loadSeededPlayer(ctx, opponentId); seeded && legalEleven(ctx, seeded->eleven))
        found = opponentOf(*seeded);
    if (!found) return std::nullopt;
    return opponentReply(std::move(*found), chaseFor(ctx, kFriendDifficulty)).body;
}

// The paths ending in a group hand their last segment to the handler, which reads it as
// captures.at(0); such a handler cannot be registered without the group. The posts carry the
// user's id in the body instead.
void addVersusRoutes(Routes& routes) {
    routes.push_back({Verb::Post, Config::WAGER_MATCHMAKING, wagerMatch});
    routes.push_back({Verb::Get, std::string(Config::MATCH_FRIEND) + "([^/]+)", friendMatch});
    routes.push_back({Verb::Get, std::string(Config::FB_FRIEND_WINSTATUS) + "([^/]+)", friendWinStatus});
    routes.push_back({Verb::Get, std::string(Config::RECENT_OPPONENT_STATUS) + "([^/]+)", recentResults});
    routes.push_back({Verb::Post, Config::POST_CHALLENGEMODE_RESULT, challengeResult});
    routes.push_back({Verb::Post, Config::POST_SCOREMODE_RESULT, scoreResult});
    routes.push_back({Verb::Post, Config::POST_SCORE_LEADERBOARD, scoreBoard});
    routes.push_back({Verb::Post, Config::POST_WEEKLY_SCORE_LEADERBOARD, scoreWeekly});
    routes.push_back({Verb::Get, std::string(Config::LEAGUE_NEXTMATCH) + "([^/]+)", leagueNextMatch});
    routes.push_back({Verb::Post, Config::LEAGUE_POST, leaguePost});
    routes.push_back({Verb::Post, Config::POST_LEAGUE_LEADERBOARD, leagueBoard});
    routes.push_back({Verb::Post, Config::POST_WEEKLY_LEAGUE_LEADERBOARD, leagueWeekly});
}

} // namespace server
