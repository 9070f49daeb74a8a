/*
 * Runs the league and score-chase windows and the all-time leaderboards, where a fixed field of
 * seeded players competes beside the accounts. windowAt turns the clock into a numbered window;
 * liveWindow stores it on first use with the seeded players' points, registerUser enters an
 * account at 0 points, addWeeklyPoints adds to them, and claimWeekly pays by rank once the window
 * has ended. The all-time boards gather everyone's figures and rank them anew for each request.
 * The state is in the database, so seedPlayers must have run before the first window is stored, or
 * that window gets no seeded rows.
 */
#include "competitions.h"

#include "accounts.h"

#include "economy/model/required_xp.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "modes/online/model/league_models.h"
#include "online/model/leaderboard_models.h"
#include "platform/core/record_json.h"
#include "teams/model/customisation.h"
#include "teams/model/squad_point_model.h"
#include "teams/model/squad_points_logic.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>

// Both types are kept in the database as JSON text, in the record columns of seeded_players and
// board_totals, so a renamed field would no longer match the rows already written.
MQ_RECORD_IMPL(server::SeededPlayer)
MQ_RECORD_IMPL(server::BoardTotals)

namespace server {

namespace {

constexpr std::int64_t kDaySeconds = 86400;
/// 1970-01-05 was the first Monday.
constexpr std::int64_t kFirstMonday = 4 * kDaySeconds;
// The default window length. windowAt also compares against it to choose the form of the window
// id.
constexpr std::int64_t kWeekSeconds = 7 * kDaySeconds;
/// The most players of a board list.
constexpr std::size_t kBoardRows = 100;
// Must stay above 1, because seedPlayers divides by this count less one, and below 100, because
// the two-digit ids sort as text.
constexpr int kSeededPlayers = 40;
/// The seeded players are the same on every database: their generator has a fixed seed.
constexpr std::uint32_t kSeedOfPlayers = 16'2026;
constexpr const char* kSeededPrefix = "seed-";

// With 32 first and 20 last names there are 640 pairs for at most 40 players. seedPlayers draws
// until it finds an unused pair, so the lists must leave far more pairs than players.
constexpr const char* kFirstNames[] = {"Aarav", "Dhruv", "Eshan",  "Farhan", "Gaurav", "Harsh",  "Jatin",  "Kunal",
                                       "Laksh", "Manav", "Nikhil", "Omkar",  "Pranav", "Rahul",  "Sahil",  "Tejas",
                                       "Uday",  "Varun", "Yash",   "Zubin",  "Aditi",  "Bhavna", "Chitra", "Deepa",
                                       "Gauri", "Jyoti", "Kavya",  "Leela",  "Nisha",  "Pooja",  "Riya",   "Sneha"};
constexpr const char* kLastNames[] = {"Ambekar", "Bhosle",   "Chitnis", "Deshmane", "Gadre", "Hirve",  "Jambhale",
                                      "Karnik",  "Lokhande", "Mahajan", "Naik",     "Oak",   "Pendse", "Rane",
                                      "Sathe",   "Tambe",    "Ubale",   "Vaidya",   "Wagle", "Yadav"};

// The text is part of the window ids, the database keys and the seed of the weekly points.
// Changing it would cut off the stored windows and entries from their competition.
const char* competitionName(Competition c) { return c == Competition::League ? "league" : "score"; }

// Turns a text into a generator seed. std::hash would not do here, since its values may differ
// between standard libraries.
std::uint32_t textSeed(std::string_view text) {
    // FNV-1a: the same on every machine and build.
    std::uint32_t hash = 2166136261u;
    // The bytes are read as unsigned, so that one above 127 is not sign-extended into the hash,
    // and the product wraps modulo 2^32 as the algorithm expects.
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

// A number from low to high, both included; high must not be below low. The remainder is taken
// straight from mt19937, whose output the standard fixes, while a standard distribution may give
// other numbers with another library.
int between(std::mt19937& random, int low, int high) {
    // For 20 to 60 the remainder is taken by 41, giving 0 to 40, and so 20 to 60 after the
    // addition.
    return low + static_cast<int>(random() % static_cast<std::uint32_t>(high - low + 1));
}

/// A legal eleven (five batsmen, a keeper, five who bowl) of cards up to the tier.
std::vector<model::Deck> drawEleven(std::mt19937& random, const model::RootCard& catalogue, int topTier) {
    std::vector<model::CardRef> keepers, bowlers, batsmen;
    using P = Constants::PlayingType;
    if (catalogue.cards)
        for (const auto& card : *catalogue.cards) {
            // A card without an id could not be named in the eleven, which refers to its cards by
            // id.
            if (!card || !card->id || card->tier > topTier) continue;
            if (card->cardtype == static_cast<int>(P::WK))
                keepers.push_back(card);
            else if (card->cardtype == static_cast<int>(P::BOWLER) || card->cardtype == static_cast<int>(P::ALLROUNDER))
                bowlers.push_back(card);
            else
                batsmen.push_back(card);
        }
    std::vector<model::Deck> eleven;
    // Too few cards give an empty eleven, and this is decided before anything is drawn, so the
    // generator has not moved. One keeper is enough, as one is drawn.
    if (keepers.empty() || bowlers.size() < 5 || batsmen.size() < 5) return eleven;
    // Takes a random card out of the pool. Erasing it keeps the same card from being drawn twice,
    // and the size is read anew each time because the pool shrinks by one.
    auto draw = [&](std::vector<model::CardRef>& pool) {
        const std::size_t index = random() % pool.size();
        model::CardRef card = pool[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        eleven.push_back(model::Deck{1, card->tier, card->id});
    };
    // The order of the draws is the batting order of the result: batsmen at 0 to 4, the keeper at
    // 5, bowlers and all-rounders at 6 to 10.
    for (int i = 0; i < 5; ++i) draw(batsmen);
    draw(keepers);
    for (int i = 0; i < 5; ++i) draw(bowlers);
    return eleven;
}

/// An eleven's squad points, measured as a player's own are.
float squadPointsOf(const std::vector<model::Deck>& eleven, const model::RootCard& catalogue,
                    const model::SquadPointModel& settings) {
    // The cards are gathered in the order of the eleven, since the number of batsmen is passed
    // along with the list. An entry whose id is not in the catalogue is left out.
    std::vector<model::CardRef> cards;
    if (catalogue.cards)
        for (const auto& entry : eleven)
            for (const auto& card : *catalogue.cards)
                if (card && card->id == entry.cid) {
                    cards.push_back(card);
                    break;
                }
    return SquadPointsLogic::squadPointsOfEleven(cards, settings.numberOfBatsman, settings.dividend);
}

/// The figures of one seeded player of the strength (1 the best, 0 the weakest).
SeededPlayer seededFigures(std::mt19937& random, double strength) {
    // Each figure takes the next numbers of the shared generator, so adding, removing or
    // reordering a draw changes this player and those made after it.
    SeededPlayer p;
    // The strongest player gets 6000 to 6150 and the weakest 400 to 550.
    p.teamrating = static_cast<int>(400 + 5600 * strength) + between(random, 0, 150);
    // Rounded to one decimal: 9.5 to 10.0 for the strongest, 2.0 to 2.5 for the weakest.
    // seedPlayers replaces it when the squad point settings can be read.
    p.squadpoints = static_cast<float>(std::round((2.0 + 7.5 * strength) * 10 + between(random, 0, 5)) / 10);
    const int matches = between(random, 20, 60) + static_cast<int>(140 * strength);
    p.wins = static_cast<int>(matches * (0.3 + 0.4 * strength));
    // Taken as the difference, so that wins and losses add up to the matches; the boards show that
    // sum as the matches played.
    p.loses = matches - p.wins;
    p.runs = matches * between(random, 45, 95);
    p.fours = p.runs / between(random, 9, 14);
    p.sixes = p.runs / between(random, 22, 40);
    p.wicketstaken = matches * between(random, 2, 5);
    p.totalleaguematchplayed = between(random, 0, 40) + static_cast<int>(60 * strength);
    p.totalleaguematchwon = static_cast<int>(p.totalleaguematchplayed * (0.3 + 0.45 * strength));
    p.totalleaguewon = p.totalleaguematchwon / between(random, 8, 14);
    p.totalleagueruns = p.totalleaguematchplayed * between(random, 50, 110);
    const int innings = between(random, 5, 30) + static_cast<int>(40 * strength);
    p.highscore = between(random, 60, 140) + static_cast<int>(160 * strength);
    // The average innings has to stay within the best one. A best of 60 to 80 limits the average
    // to 60, and a higher best limits it to 80.
    p.scoreruns = innings * between(random, 40, p.highscore > 80 ? 80 : 60);
    p.scorefours = p.scoreruns / between(random, 8, 13);
    p.scoresixes = p.scoreruns / between(random, 20, 35);
    return p;
}

/// A seeded player's level, account date and look, from a generator of their own so that
/// the figures above stay as they were drawn.
void dressSeeded(SeededPlayer& p, std::mt19937& random, double strength, const model::CustomisationCatalogue* items,
                 int levels, std::int64_t seededAt) {
    constexpr int kRatingPerLevel = 400;
    constexpr std::int64_t kDay = 86400;
    // One level for each 400 of rating, starting at 1: a rating of 6100 gives 1 + 15 = 16. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    p.level = std::clamp(1 + p.teamrating / kRatingPerLevel, 1, std::max(1, levels));
    p.createdAt = isoTime(seededAt - kDay * between(random, 30, 700));
    // One item of a set: premium now and then for the stronger players, when the set has any.
    auto pick = [&](int standard, int premium, int& index, int& itemClass) {
        // The draw comes last in the condition, so the generator moves for it only when the set
        // has premium items and the player is in the stronger half. The chance is then one in
        // three.
        const bool rich = premium > 0 && strength > 0.5 && between(random, 0, 2) == 0;
        itemClass = rich ? 1 : 0;
        const int size = rich ? premium : standard;
        // An empty set leaves index 0, as between needs at least one item to choose from.
        index = size > 0 ? between(random, 0, size - 1) : 0;
    };
    // Without the customisation catalogue the look keeps its default values; level and account
    // date are already set above.
    if (!items) return;
    pick(sizeOf(items->jerseys.standard.jerseyPattern), sizeOf(items->jerseys.premium.jerseyPattern), p.jersey_pattern,
         p.jersey_pattern_type);
    pick(sizeOf(items->balls.standard.ballContainer), sizeOf(items->balls.premium.ballContainer), p.ball_pattern,
         p.ball_pattern_type);
    pick(sizeOf(items->bats.standard.batContainer), sizeOf(items->bats.premium.batContainer), p.bat_pattern,
         p.bat_pattern_type);
    pick(sizeOf(items->squads.standard.logoContainer), sizeOf(items->squads.premium.logoContainer), p.logo,
         p.logo_type);
    pick(sizeOf(items->squads.standard.sloganContainer), sizeOf(items->squads.premium.sloganContainer), p.slogan,
         p.slogan_type);
    pick(sizeOf(items->flags.standard.flagContainer), sizeOf(items->flags.premium.flagContainer), p.flag, p.flag_type);
}

// One player's line for the all-time boards, whether an account or a seeded player, so that both
// are ranked by the same code. everyone fills it by position, so the order of the fields matters.
struct Figures {
    std::string userid, username;
    int teamrating = 0;
    float squadpoints = 0;
    int wins = 0, played = 0, runs = 0, fours = 0, sixes = 0, wickets = 0;
    BoardTotals totals;
};

/// Every player's figures: the accounts and the seeded players.
std::vector<Figures> everyone(Context& ctx) {
    std::vector<Figures> all;
    // Totals are collected by user id first and joined to the accounts below, which saves a query
    // for each account.
    std::map<std::string, BoardTotals> totals;
    {
        Statement select(ctx.db, "SELECT user_id, record FROM board_totals");
        while (select.step()) mq::fromJsonText(select.text(1), totals[select.text(0)]);
        // The score chase keeps each player's best innings of its own.
        Statement best(ctx.db, "SELECT user_id, best FROM score_bests");
        while (best.step()) {
            // The index operator makes an entry for a player who has a best innings but no totals
            // row, so the innings still counts. The higher of the two stored values wins.
            int& high = totals[best.text(0)].highscore;
            high = std::max(high, static_cast<int>(best.number(1)));
        }
    }
    Statement users(ctx.db, "SELECT id, record FROM users");
    while (users.step()) {
        model::User user;
        // An account whose record cannot be read is left off the boards, and the others are still
        // shown.
        if (!mq::fromJsonText(users.text(1), user)) continue;
        // The account's experience is what the boards show as its team rating, and matches played
        // are wins plus losses.
        Figures f{users.text(0),
                  textOr(user.username),
                  user.experience,
                  user.squadpoints,
                  user.wins,
                  user.wins + user.loses,
                  user.runs,
                  user.fours,
                  user.sixes,
                  user.wicketstaken,
                  {}};
        // An account with no stored totals keeps zeros, and board then leaves it off the league
        // and score lists.
        if (auto it = totals.find(f.userid); it != totals.end()) f.totals = it->second;
        all.push_back(std::move(f));
    }
    for (const auto& p : seededPlayers(ctx)) {
        Figures f{p.id,   p.username, p.teamrating, p.squadpoints,  p.wins, p.wins + p.loses,
                  p.runs, p.fours,    p.sixes,      p.wicketstaken, {}};
        // Filled by position, so these values must follow the order in which BoardTotals declares
        // its fields.
        f.totals = {p.totalleaguewon,      p.totalleaguematchplayed,
                    p.totalleaguematchwon, p.totalleagueruns,
                    p.highscore,           p.scoreruns,
                    p.scorefours,          p.scoresixes};
        all.push_back(std::move(f));
    }
    return all;
}

/// The best players by a figure, those above 0 only, at most kBoardRows.
template <class Row, class Value, class Fill>
std::vector<Row> board(const std::vector<Figures>& all, Value value, Fill fill) {
    // Pointers are sorted instead of the figures, which are large and are shared by the four lists
    // of a reply. They stay valid because the vector behind them is const here.
    std::vector<const Figures*> ranked;
    for (const auto& f : all)
        if (value(f) > 0) ranked.push_back(&f);
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Figures* a, const Figures* b) {
        if (value(*a) != value(*b)) return value(*a) > value(*b);
        // Equal values are ordered by user id, so that two requests over the same data give the
        // same ranking.
        return a->userid < b->userid;
    });
    if (ranked.size() > kBoardRows) ranked.resize(kBoardRows);
    std::vector<Row> rows;
    for (const Figures* f : ranked) {
        Row row;
        row.userid = f->userid;
        row.username = f->username;
        row.teamrating = f->teamrating;
        row.squadpoints = f->squadpoints;
        // The row's own id repeats the user id, as a board holds a player at most once.
        row.id = f->userid;
        fill(row, *f);
        rows.push_back(std::move(row));
    }
    return rows;
}

// A template because the four global lists have row types of their own with the same field names.
template <class Row>
void fillGlobal(Row& row, const Figures& f) {
    row.challengewon = f.wins;
    row.challengeplayed = f.played;
    row.six = f.sixes;
    row.four = f.fours;
    row.totalruns = f.runs;
    row.wicketstaken = f.wickets;
}

void fillLeague(model::LeagueLeaderboardTotalLeagueWonData& row, const Figures& f) {
    row.totalleaguewon = f.totals.totalleaguewon;
    row.totalleaguematchplayed = f.totals.totalleaguematchplayed;
    row.totalleaguematchwon = f.totals.totalleaguematchwon;
    row.totalleagueruns = f.totals.totalleagueruns;
}

void fillScore(model::ScoreLeaderboardSixData& row, const Figures& f) {
    row.four = f.totals.scorefours;
    row.six = f.totals.scoresixes;
    row.runs = f.totals.scoreruns;
    row.score = f.totals.highscore;
}

// The figures are read once and ranked four times, so the four lists of one reply agree with each
// other.
Reply globalBoard(Context& ctx, const Request&) {
    const auto all = everyone(ctx);
    model::GlobalLeaderboardResponse reply;
    reply.GlobalLeaderboardSixData = board<model::GlobalLeaderboardSixData>(
        all, [](const Figures& f) { return f.sixes; }, fillGlobal<model::GlobalLeaderboardSixData>);
    reply.GlobalLeaderboardFourData = board<model::GlobalLeaderboardFourData>(
        all, [](const Figures& f) { return f.fours; }, fillGlobal<model::GlobalLeaderboardFourData>);
    reply.GlobalLeaderboardWicketsTakenData = board<model::GlobalLeaderboardWicketstakenData>(
        all, [](const Figures& f) { return f.wickets; }, fillGlobal<model::GlobalLeaderboardWicketstakenData>);
    reply.GlobalLeaderboardTotalrunsData = board<model::GlobalLeaderboardTotalrunsData>(
        all, [](const Figures& f) { return f.runs; }, fillGlobal<model::GlobalLeaderboardTotalrunsData>);
    return json(mq::toJsonText(reply));
}

// All four lists use the same row type, named after the leagues won; they differ just in the
// figure that ranks them.
Reply leagueBoard(Context& ctx, const Request&) {
    const auto all = everyone(ctx);
    using Row = model::LeagueLeaderboardTotalLeagueWonData;
    model::LeagueLeaderboardResponse reply;
    reply.LeagueLeaderboardTotalLeagueWonData = board<Row>(
        all, [](const Figures& f) { return f.totals.totalleaguewon; }, fillLeague);
    reply.LeagueLeaderboardTotalLeagueMatchWonData = board<Row>(
        all, [](const Figures& f) { return f.totals.totalleaguematchwon; }, fillLeague);
    reply.LeagueLeaderboardTotalLeagueMatchPlayed = board<Row>(
        all, [](const Figures& f) { return f.totals.totalleaguematchplayed; }, fillLeague);
    reply.LeagueLeaderboardTotalLeagueRunsData = board<Row>(
        all, [](const Figures& f) { return f.totals.totalleagueruns; }, fillLeague);
    return json(mq::toJsonText(reply));
}

Reply scoreBoard(Context& ctx, const Request&) {
    const auto all = everyone(ctx);
    using Row = model::ScoreLeaderboardSixData;
    model::ScoreLeaderboardResponse reply;
    reply.ScoreLeaderboardSixData = board<Row>(
        all, [](const Figures& f) { return f.totals.scoresixes; }, fillScore);
    reply.ScoreLeaderboardFourData = board<Row>(
        all, [](const Figures& f) { return f.totals.scorefours; }, fillScore);
    reply.ScoreLeaderboardRunsData = board<Row>(
        all, [](const Figures& f) { return f.totals.scoreruns; }, fillScore);
    reply.ScoreLeaderboardScoreData = board<Row>(
        all, [](const Figures& f) { return f.totals.highscore; }, fillScore);
    return json(mq::toJsonText(reply));
}

// --- Windows and their boards ---

struct StoredWindow {
    // Both ends belong to the window, in Unix seconds: end is its last second.
    std::int64_t start = 0, end = 0;
};

// Finds a window that was in use at some time. One that nobody opened or entered while it ran was
// not stored, and gives nullopt.
std::optional<StoredWindow> storedWindow(Context& ctx, Competition c, const std::string& id) {
    Statement select(ctx.db, "SELECT starts, ends FROM competition_windows WHERE competition = ? AND window_id = ?");
    select.bind(competitionName(c)).bind(id);
    if (!select.step()) return std::nullopt;
    return StoredWindow{select.number(0), select.number(1)};
}

/// The live window, kept with the seeded players' points of it on first use.
CompetitionWindow liveWindow(Context& ctx, Competition c) {
    // The first caller in a window writes it, so even a GET of a weekly board can change the
    // database.
    const CompetitionWindow window = windowAt(ctx, c, ctx.now());
    if (storedWindow(ctx, c, window.id)) return window;
    Statement insert(ctx.db,
                     "INSERT INTO competition_windows (competition, window_id, starts, ends) VALUES (?, ?, ?, ?)");
    insert.bind(competitionName(c)).bind(window.id).bind(window.start).bind(window.end).run();
    // The seed is made from the competition and the window id, for instance "league/league-7". The
    // seeded points of a window are therefore the same on every database with the same seeded
    // players, and differ from window to window.
    std::mt19937 random(textSeed(std::string(competitionName(c)) + "/" + window.id));
    // Numbers the entries in the order they were made. It settles ties on the weekly board, and
    // registered players continue after the last number given here.
    std::int64_t seq = 0;
    for (const auto& player : seededPlayers(ctx)) {
        // League points are 5 a win less 1 a loss; the score chase's are runs.
        const int points = c == Competition::League ? between(random, 1, 60) : between(random, 20, 640);
        Statement entry(ctx.db, "INSERT INTO weekly_entries (competition, window_id, user_id, points, seq) "
                                "VALUES (?, ?, ?, ?, ?)");
        entry.bind(competitionName(c)).bind(window.id).bind(player.id).bind(std::int64_t{points}).bind(seq++).run();
    }
    return window;
}

struct WeeklyRow {
    std::string userid, username;
    int points = 0, teamrating = 0;
    float squadpoints = 0;
};

/// The rows of a window's board, best first; a player with no points yet after those with.
std::vector<WeeklyRow> weeklyRows(Context& ctx, Competition c, const std::string& windowId) {
    // Seeded players are looked up by id before the account record is tried, since their names and
    // figures are in a table of their own.
    std::map<std::string, SeededPlayer> seeded;
    for (auto& p : seededPlayers(ctx)) seeded.emplace(p.id, std::move(p));
    // The left join keeps the seeded players' entries, which have no row in users; an inner join
    // would drop them. Among equal points the earlier entry ranks higher.
    Statement select(ctx.db, "SELECT e.user_id, e.points, u.record FROM weekly_entries e "
                             "LEFT JOIN users u ON u.id = e.user_id WHERE e.competition = ? AND e.window_id = ? "
                             "ORDER BY e.points DESC, e.seq ASC");
    select.bind(competitionName(c)).bind(windowId);
    std::vector<WeeklyRow> rows;
    while (select.step()) {
        WeeklyRow row{select.text(0), {}, static_cast<int>(select.number(1)), 0, 0};
        if (auto it = seeded.find(row.userid); it != seeded.end()) {
            row.username = it->second.username;
            row.teamrating = it->second.teamrating;
            row.squadpoints = it->second.squadpoints;
        } else {
            model::User user;
            // An entry whose account record cannot be read is skipped, and the players below it
            // move up one rank. claimWeekly counts ranks from this same list, so the payment
            // follows the board as shown.
            if (!mq::fromJsonText(select.text(2), user)) continue;
            row.username = textOr(user.username);
            row.teamrating = user.experience;
            row.squadpoints = user.squadpoints;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Fills the fields that the league and score entries share; the caller adds the points, whose
// field has a different name in each.
template <class Entry>
Entry weeklyEntry(const WeeklyRow& row) {
    Entry entry;
    entry.userid = row.userid;
    entry.username = row.username;
    entry.squadpoints = row.squadpoints;
    entry.teamrating = row.teamrating;
    entry.id = row.userid;
    return entry;
}

Reply showLeagueWeekly(Context& ctx, const Request&) {
    const auto window = liveWindow(ctx, Competition::League);
    std::vector<model::LeagueWeeklyLeaderboardDataResponse> list;
    for (const auto& row : weeklyRows(ctx, Competition::League, window.id)) {
        auto entry = weeklyEntry<model::LeagueWeeklyLeaderboardDataResponse>(row);
        entry.leaguepoints = row.points;
        list.push_back(std::move(entry));
    }
    // The reply is a bare array. The replace handler puts a substitute character where a name is
    // not valid UTF-8; the default handler would throw and fail the whole board.
    return json(mq::toJson(list).dump(-1, ' ', false, mq::Json::error_handler_t::replace));
}

Reply showScoreWeekly(Context& ctx, const Request&) {
    const auto window = liveWindow(ctx, Competition::Score);
    std::vector<model::ScoreWeeklyLeaderboardResponse> list;
    for (const auto& row : weeklyRows(ctx, Competition::Score, window.id)) {
        auto entry = weeklyEntry<model::ScoreWeeklyLeaderboardResponse>(row);
        entry.score = row.points;
        list.push_back(std::move(entry));
    }
    return json(mq::toJson(list).dump(-1, ' ', false, mq::Json::error_handler_t::replace));
}

// Tells whether the player has an entry in the window. `claimed` may be null when the caller does
// not need it, and is left untouched when there is no entry.
bool onBoard(Context& ctx, Competition c, const std::string& windowId, const std::string& userId, bool* claimed) {
    Statement select(ctx.db,
                     "SELECT claimed FROM weekly_entries WHERE competition = ? AND window_id = ? AND user_id = ?");
    select.bind(competitionName(c)).bind(windowId).bind(userId);
    if (!select.step()) return false;
    if (claimed) *claimed = select.number(0) != 0;
    return true;
}

/// Registers for the live window only; a second registration changes nothing.
Reply registerUser(Context& ctx, const Request& request, Competition c) {
    std::string userId, windowId;
    if (c == Competition::League) {
        auto post = parseBody<model::LeaguePost>(request);
        userId = textOr(post.userid);
        windowId = textOr(post.leagueid);
    } else {
        auto post = parseBody<model::ScorePost>(request);
        userId = textOr(post.userid);
        windowId = textOr(post.scoreid);
    }
    // The token is checked before the window is looked up, so an unauthorised call does not store
    // a new window.
    model::User user = authorisedUser(ctx, request, userId);
    const auto window = liveWindow(ctx, c);
    // The window may have changed between the client's reading of its id and this request; the
    // player must not be entered into a competition they did not choose.
    if (windowId != window.id) throw HttpError(status::kConflict, "that competition is not the running one");
    // Has to come before the fee and the resets below. Otherwise a repeated request would charge
    // again and clear the league results of the running window.
    if (onBoard(ctx, c, window.id, userId, nullptr)) return json(userJson(user));
    const int fee = entryFee(c);
    if (user.coins < fee) throw HttpError(status::kConflict, "not enough coins to enter");
    user.coins -= fee;
    if (c == Competition::League) {
        // The match counts belong to one league window, so they start from zero with the new id.
        user.leagueid = window.id;
        user.leaguematchplayed = 0;
        user.leaguematchwon = 0;
        user.leaguematchlost = 0;
    } else {
        user.scoreid = window.id;
    }
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    // The next number after the highest: with 40 seeded entries numbered 0 to 39 the first account
    // gets 40, and an empty window gives 0. An aggregate without grouping always returns one row,
    // so the step needs no check.
    Statement seq(ctx.db, "SELECT COALESCE(MAX(seq), -1) + 1 FROM weekly_entries WHERE competition = ? AND "
                          "window_id = ?");
    seq.bind(competitionName(c)).bind(window.id);
    seq.step();
    const std::int64_t next = seq.number(0);
    // The entry starts at 0 points and with the largest number, so it ranks last until points are
    // added.
    Statement insert(ctx.db, "INSERT INTO weekly_entries (competition, window_id, user_id, points, seq) "
                             "VALUES (?, ?, ?, 0, ?)");
    insert.bind(competitionName(c)).bind(window.id).bind(userId).bind(next).run();
    return json(userJson(user));
}

/// A finished window's stored bounds; 404 for one that is unknown or still running.
void requireFinished(Context& ctx, Competition c, const std::string& windowId) {
    const auto stored = storedWindow(ctx, c, windowId);
    if (!stored) throw HttpError(status::kNotFound, "no such competition");
    // The end is the window's last second, so a window ending at 1555199 is still running at that
    // second and finished at 1555200.
    if (stored->end >= ctx.now()) throw HttpError(status::kNotFound, "the competition has not ended");
}

template <class Block>
std::vector<Block> rewardBlocks(const Context& ctx) {
    std::vector<Block> blocks;
    for (const auto& b : competitionBlocks(ctx)) {
        Block block;
        block.minvalue = b.minvalue;
        block.maxvalue = b.maxvalue;
        block.coins = b.coins;
        block.cash = b.cash;
        // The list is made even when the block has no cards, so the reply holds an empty list and
        // not a missing one.
        auto& cards = block.cards.emplace();
        if (b.cards)
            for (const auto& card : *b.cards) cards.push_back({card.id, card.tier});
        blocks.push_back(std::move(block));
    }
    return blocks;
}

Reply leagueRewardDetails(Context& ctx, const Request& request) {
    // The part of the path matched by the group in the route's pattern, which addCompetitionRoutes
    // appends to the address.
    const std::string& id = request.captures.at(0);
    requireFinished(ctx, Competition::League, id);
    model::LeagueRewardDetails reply;
    reply.leagueReward = rewardBlocks<model::LeagueRewardDetails::LeagueReward>(ctx);
    auto& rows = reply.leagueWeeklyLeaderboard.emplace();
    for (const auto& row : weeklyRows(ctx, Competition::League, id)) {
        model::LeagueRewardDetails::LeagueWeeklyLeaderboard entry;
        entry.userid = row.userid;
        entry.leaguepoints = row.points;
        entry.username = row.username;
        entry.squadpoints = row.squadpoints;
        entry.leagueid = id;
        entry.teamrating = row.teamrating;
        entry.id = row.userid;
        rows.push_back(std::move(entry));
    }
    return json(mq::toJsonText(reply));
}

Reply scoreRewardDetails(Context& ctx, const Request& request) {
    const std::string& id = request.captures.at(0);
    requireFinished(ctx, Competition::Score, id);
    model::ScoreRewardDetails reply;
    reply.scoreReward = rewardBlocks<model::ScoreRewardDetails::ScoreReward>(ctx);
    auto& rows = reply.scoreWeeklyLeaderboard.emplace();
    for (const auto& row : weeklyRows(ctx, Competition::Score, id)) {
        model::ScoreRewardDetails::ScoreWeeklyLeaderboard entry;
        entry.userid = row.userid;
        entry.score = row.points;
        entry.username = row.username;
        entry.squadpoints = row.squadpoints;
        entry.scoreid = id;
        entry.teamrating = row.teamrating;
        entry.id = row.userid;
        rows.push_back(std::move(entry));
    }
    return json(mq::toJsonText(reply));
}

/// The block of a rank: the leader takes the first block, any other rank the first block
/// that holds it; -1 with none.
int blockOf(const std::vector<model::ApplicationConfig::Blockreward>& blocks, int rank) {
    // A rank of 0 stands for a player who was not found on the board, and gets no block.
    if (blocks.empty() || rank <= 0) return -1;
    if (rank == 1) return 0;
    // Rank 7 falls within 4 to 10 and gives index 1, while rank 101 is beyond the last block and
    // gives -1.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].minvalue <= rank && rank <= blocks[i].maxvalue) return static_cast<int>(i);
    return -1;
}

// Looks in both the deck and the inventory, as a card in either counts as owned. A list the
// account does not have is passed over.
bool owns(const model::User& user, const std::string& cardId) {
    for (const auto* list : {&user.deck, &user.inventory})
        if (*list)
            for (const auto& entry : **list)
                if (textOr(entry.cid) == cardId) return true;
    return false;
}

/// Pays a finished window's block once; the body's block is not trusted.
Reply claimWeekly(Context& ctx, const Request& request, Competition c) {
    std::string userId, windowId;
    if (c == Competition::League) {
        auto claim = parseBody<model::LeagueWeeklyClaimReward>(request);
        userId = textOr(claim.userid);
        windowId = textOr(claim.leagueid);
    } else {
        auto claim = parseBody<model::ScoreWeeklyClaimReward>(request);
        userId = textOr(claim.userid);
        windowId = textOr(claim.scoreid);
    }
    model::User user = authorisedUser(ctx, request, userId);
    // While a window runs its ranks can still change, so nothing is paid before its end.
    requireFinished(ctx, c, windowId);
    bool claimed = false;
    if (!onBoard(ctx, c, windowId, userId, &claimed))
        throw HttpError(status::kNotFound, "the player did not take part in that competition");
    // A repeated claim gets a successful answer with the account as it is, so a client that lost
    // the first reply can ask again without being paid twice.
    if (claimed) return json(userJson(user));

    const auto rows = weeklyRows(ctx, c, windowId);
    // The rank is the place in the sorted rows, counted from 1. It stays 0 if the player is not
    // among them, and blockOf then finds no block.
    int rank = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].userid == userId) {
            rank = static_cast<int>(i) + 1;
            break;
        }
    const auto blocks = competitionBlocks(ctx);
    if (const int block = blockOf(blocks, rank); block >= 0) {
        const auto& reward = blocks[static_cast<std::size_t>(block)];
        user.coins += reward.coins;
        user.cash += reward.cash;
        if (reward.cards)
            for (const auto& card : *reward.cards) {
                const std::string id = textOr(card.id);
                // A reward card that the catalogue does not hold is skipped; the check also makes
                // the at() call below certain to find its entry.
                if (id.empty() || !ctx.catalogue || !ctx.catalogue->dictCards.count(id)) continue;
                // An owned card goes to the duplicates and is not added a second time to the
                // inventory. The test sees the cards added earlier in this loop, so a block naming
                // one card twice gives one copy and one duplicate.
                if (owns(user, id)) {
                    if (!user.duplicatecardinventory) user.duplicatecardinventory.emplace();
                    user.duplicatecardinventory->push_back(id);
                } else {
                    if (!user.inventory) user.inventory.emplace();
                    user.inventory->push_back(model::Deck{1, ctx.catalogue->dictCards.at(id)->tier, id});
                }
            }
        // The stored count has to follow the list, which may have grown above.
        user.inventorycount = sizeOf(user.inventory);
    }
    // The id is cleared only if it still names the claimed window. A player who has already
    // entered a newer one keeps that registration.
    if (c == Competition::League && textOr(user.leagueid) == windowId) user.leagueid.reset();
    if (c == Competition::Score && textOr(user.scoreid) == windowId) user.scoreid.reset();
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    // Reached without a reward too, so a rank outside the blocks is settled as well. The mark must
    // be committed together with the saved account: either one alone would allow a second payment
    // or lose the reward.
    Statement mark(ctx.db,
                   "UPDATE weekly_entries SET claimed = 1 WHERE competition = ? AND window_id = ? AND user_id = ?");
    mark.bind(competitionName(c)).bind(windowId).bind(userId).run();
    return json(userJson(user));
}

} // namespace

// Reads the pairs of id and name from the content folder, in file order. A missing or malformed
// file gives an empty list, and the seeded players are then made without friends.
std::vector<std::pair<std::string, std::string>> socialFriends(const std::string& contentRoot) {
    std::vector<std::pair<std::string, std::string>> friends;
    std::ifstream in(std::filesystem::path(contentRoot) / "tables" / "social" / "Friends.json");
    // With exceptions turned off, a parse error gives a discarded value, which is not an object
    // and so fails the next test just as a missing file does.
    const auto table = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!table.is_object() || !table.contains("friends") || !table["friends"].is_array()) return friends;
    for (const auto& row : table["friends"])
        if (row.is_object() && row.value("id", "") != "" && row.value("name", "") != "")
            friends.emplace_back(row.value("id", ""), row.value("name", ""));
    return friends;
}

// Fills the table once for each database. A single row counts as done, so the caller has to run
// this in a transaction: a partly filled table would never be completed. Later changes to the
// content do not reach players already stored.
void seedPlayers(Database& db, const std::string& contentRoot, const model::RootCard& catalogue, std::int64_t now) {
    {
        Statement count(db, "SELECT COUNT(*) FROM seeded_players");
        if (count.step() && count.number(0) > 0) return;
    }
    // One generator makes figures, names and elevens, the other the looks. Each runs on through
    // all the players, so the order of the calls in the loop is part of the result.
    std::mt19937 random(kSeedOfPlayers);
    std::mt19937 looks(kSeedOfPlayers + 1);
    const auto items = model::CustomisationCatalogue::load(contentRoot);
    const auto xp = model::RequiredXpRule::load(contentRoot);
    // Without the experience rule every seeded player is held at level 1.
    const int levels = xp ? xp->levels : 1;
    const std::int64_t seededAt = now;
    const auto friends = socialFriends(contentRoot);
    const auto points = model::SquadPointModel::load(contentRoot);
    // The friends' names are taken first, so that no drawn name repeats one of them, even a friend
    // placed later in the field.
    std::set<std::string> names;
    for (const auto& [fbid, name] : friends) names.insert(name);
    for (int i = 0; i < kSeededPlayers; ++i) {
        // The strongest first; friends are spread through the field.
        const double strength = 1.0 - static_cast<double>(i) / (kSeededPlayers - 1);
        SeededPlayer player = seededFigures(random, strength);
        char id[16];
        // The zero padding makes text order equal to number order, so seededPlayers, which sorts
        // by id, returns the strongest first, from seed-01 to seed-40.
        std::snprintf(id, sizeof id, "%s%02d", kSeededPrefix, i + 1);
        player.id = id;
        // The third of every five players is a friend: i = 2 takes friend 0, i = 7 friend 1, up to
        // i = 37 with friend 7. At most eight friends are placed, and with fewer the remaining
        // places get drawn names.
        const std::size_t friendIndex = static_cast<std::size_t>(i / 5);
        if (i % 5 == 2 && friendIndex < friends.size()) {
            player.fbid = friends[friendIndex].first;
            player.username = friends[friendIndex].second;
        } else {
            do {
                player.username = std::string(kFirstNames[random() % std::size(kFirstNames)]) + " " +
                                  kLastNames[random() % std::size(kLastNames)];
            } while (!names.insert(player.username).second);
        }
        // With 40 players each step covers ten: i = 0 to 9 may use legendary cards, 10 to 19 epic,
        // 20 to 29 rare, and 30 to 39 uncommon at most.
        const int topTier = strength > 0.75   ? static_cast<int>(Constants::TierType::LEGENDARY)
                            : strength > 0.5  ? static_cast<int>(Constants::TierType::EPIC)
                            : strength > 0.25 ? static_cast<int>(Constants::TierType::RARE)
                                              : static_cast<int>(Constants::TierType::UNCOMMON);
        player.eleven = drawEleven(random, catalogue, topTier);
        // Squad points on the players' own scale, so that a search near the caller's finds a fair match.
        if (points) player.squadpoints = squadPointsOf(player.eleven, catalogue, *points);
        dressSeeded(player, looks, strength, items.get(), levels, seededAt);
        // The social id is stored in a column of its own beside the record, so that
        // isSeededSocialId can search for it without reading any JSON.
        Statement insert(db, "INSERT INTO seeded_players (id, fbid, record) VALUES (?, ?, ?)");
        insert.bind(player.id).bind(player.fbid).bind(mq::toJsonText(player)).run();
    }
}

// Returns the players in id order. liveWindow deals out its points in this order, so another order
// would give the players different points for the same window.
std::vector<SeededPlayer> seededPlayers(Context& ctx) {
    std::vector<SeededPlayer> players;
    Statement select(ctx.db, "SELECT record FROM seeded_players ORDER BY id");
    while (select.step()) {
        SeededPlayer player;
        if (mq::fromJsonText(select.text(0), player)) players.push_back(std::move(player));
    }
    return players;
}

// An unknown id and an unreadable record both give nullopt, so a caller cannot tell them apart.
std::optional<SeededPlayer> loadSeededPlayer(Context& ctx, const std::string& id) {
    Statement select(ctx.db, "SELECT record FROM seeded_players WHERE id = ?");
    select.bind(id);
    if (!select.step()) return std::nullopt;
    SeededPlayer player;
    if (!mq::fromJsonText(select.text(0), player)) return std::nullopt;
    return player;
}

// Writes the social id to both the column and the record, which must agree. It updates an existing
// row; for an id that is not stored nothing is written.
void saveSeededPlayer(Context& ctx, const SeededPlayer& player) {
    Statement update(ctx.db, "UPDATE seeded_players SET fbid = ?, record = ? WHERE id = ?");
    update.bind(player.fbid).bind(mq::toJsonText(player)).bind(player.id).run();
}

bool isSeededSocialId(Context& ctx, const std::string& fbid) {
    // Seeded players who are no friends keep the field's default, so a blank id is turned away
    // before the search.
    if (fbid.empty()) return false;
    Statement select(ctx.db, "SELECT 1 FROM seeded_players WHERE fbid = ?");
    return select.bind(fbid).step();
}

// A player without a row gets default totals, so callers need no separate case for the first
// match.
BoardTotals loadTotals(Context& ctx, const std::string& userId) {
    BoardTotals totals;
    Statement select(ctx.db, "SELECT record FROM board_totals WHERE user_id = ?");
    if (select.bind(userId).step()) mq::fromJsonText(select.text(0), totals);
    return totals;
}

// Replaces the whole record, so the caller must start from loadTotals and change that, or the
// other totals are lost.
void saveTotals(Context& ctx, const std::string& userId, const BoardTotals& totals) {
    Statement upsert(ctx.db, "INSERT INTO board_totals (user_id, record) VALUES (?, ?) "
                             "ON CONFLICT (user_id) DO UPDATE SET record = excluded.record");
    upsert.bind(userId).bind(mq::toJsonText(totals)).run();
}

// Works out the window from the time alone and stores nothing. Windows follow each other without
// gaps, counted from the first Monday, or in steps of the configured length.
CompetitionWindow windowAt(const Context& ctx, Competition c, std::int64_t now) {
    const std::int64_t length = ctx.competitionSeconds > 0 ? ctx.competitionSeconds : kWeekSeconds;
    const std::int64_t since = now - kFirstMonday;
    // Rounds down for times before the first Monday as well, where plain division would round
    // towards zero. At time 0, `since` is -345600, which gives index -1 and a window that ends at
    // 345599.
    const std::int64_t index = since >= 0 ? since / length : (since - length + 1) / length;
    CompetitionWindow window;
    window.start = kFirstMonday + index * length;
    // The last second inside the window. At time 1000000 the index is 1, and the week runs from
    // 950400 to 1555199, with 1555200 opening the next.
    window.end = window.start + length - 1;
    // Weekly windows keep the ids they always had; windows of another length name it.
    window.id = std::string(competitionName(c)) + "-" +
                (length == kWeekSeconds ? std::string() : std::to_string(length) + "s-") + std::to_string(index);
    return window;
}

// Built anew from the catalogue at each call, both for showing the rewards and for paying them.
// The cards depend on catalogue order, so reordering it changes the rewards of finished windows
// not yet claimed.
std::vector<model::ApplicationConfig::Blockreward> competitionBlocks(const Context& ctx) {
    using Card = model::ApplicationConfig::Card;
    std::vector<Card> rare, epic;
    if (ctx.catalogue && ctx.catalogue->cards)
        for (const auto& card : *ctx.catalogue->cards) {
            if (!card || !card->id) continue;
            if (card->tier == static_cast<int>(Constants::TierType::RARE)) rare.push_back({card->id, card->tier});
            if (card->tier == static_cast<int>(Constants::TierType::EPIC)) epic.push_back({card->id, card->tier});
        }
    // The first block gets the first epic and the first rare card, the second block the second
    // rare one. A catalogue without them leaves the lists shorter, and the coins and cash are
    // still paid.
    std::vector<Card> first, second;
    if (!epic.empty()) first.push_back(epic.front());
    if (!rare.empty()) first.push_back(rare.front());
    if (rare.size() > 1) second.push_back(rare[1]);
    // The ranges must stay in rising order, without gaps or overlaps: blockOf takes the first that
    // fits and gives the leader the first block unseen.
    return {
        {1, 3, 3, first, 5000, 50},
        {4, 10, 6, second, 2500, 25},
        {11, 25, 10, std::vector<Card>{}, 1200, 10},
        {26, 50, 15, std::vector<Card>{}, 600, 5},
        {51, 100, 20, std::vector<Card>{}, 300, 0},
    };
}

// Entry is free in both competitions. registerUser still checks and takes this amount, so a fee
// set here would be charged at once.
int entryFee(Competition) { return 0; }

// The sum is made inside the UPDATE, so there is no earlier reading of the points to go stale. It
// does not check that the window is still running; that is for the caller.
bool addWeeklyPoints(Context& ctx, Competition c, const std::string& windowId, const std::string& userId, int points) {
    Statement update(ctx.db, "UPDATE weekly_entries SET points = points + ? WHERE competition = ? AND window_id = ? "
                             "AND user_id = ?");
    update.bind(std::int64_t{points}).bind(competitionName(c)).bind(windowId).bind(userId).run();
    // False when the player has no entry in that window, in which case nothing was written.
    return ctx.db.changes() == 1;
}

void addCompetitionRoutes(Routes& routes) {
    routes.push_back({Verb::Get, Config::GLOBAL_LEADERBOARD, globalBoard});
    routes.push_back({Verb::Get, Config::GET_LEAGUE_LEADERBOARD, leagueBoard});
    routes.push_back({Verb::Get, Config::GET_SCORE_LEADERBOARD, scoreBoard});
    routes.push_back({Verb::Get, Config::SHOW_WEEKLY_LEAGUE_LEADERBOARD, showLeagueWeekly});
    routes.push_back({Verb::Get, Config::SHOW_WEEKLY_SCORE_LEADERBOARD, showScoreWeekly});
    routes.push_back({Verb::Post, Config::LEAGUE_REGISTER,
                      [](Context& ctx, const Request& r) { return registerUser(ctx, r, Competition::League); }});
    routes.push_back({Verb::Post, Config::SCORE_REGISTER,
                      [](Context& ctx, const Request& r) { return registerUser(ctx, r, Competition::Score); }});
    // The group takes one path segment, the window id, and becomes the request's first capture.
    routes.push_back({Verb::Get, std::string(Config::LEAGUE_CLAIM_REWARD) + "([^/]+)", leagueRewardDetails});
    routes.push_back({Verb::Get, std::string(Config::SCORE_CLAIM_REWARD) + "([^/]+)", scoreRewardDetails});
    routes.push_back({Verb::Post, Config::LEAGUE_FINAL_CLAIM,
                      [](Context& ctx, const Request& r) { return claimWeekly(ctx, r, Competition::League); }});
    routes.push_back({Verb::Post, Config::SCORE_FINAL_CLAIM,
                      [](Context& ctx, const Request& r) { return claimWeekly(ctx, r, Competition::Score); }});
}

} // namespace server
