#pragma once
// The league and the score competition on the backend: their windows, which roll with
// new ids at a length that is a setting of the backend; their reward blocks; the weekly
// boards with their registrations and claims; the all-time totals behind the boards;
// and the seeded players who fill the boards beside the real ones.
//
// The seeded players are made once, when a database has none: invented names, elevens,
// ratings and all-time figures, and the friends of the social table under their social
// ids. They are no accounts: nobody logs in as one, and no reply about one carries its
// social id. Each new window draws their points on its boards afresh.

#include "routes.h"

#include "foundation/application_config.h"
#include "foundation/card.h"
#include "foundation/user.h"
#include "platform/core/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// One seeded player as the database keeps it (a JSON record, so members can be added
/// without a change of the table).
struct SeededPlayer {
    std::string id;
    /// The social id of a friend of the social table; empty for the others.
    std::string fbid;
    std::string username;
    int teamrating = 0;
    float squadpoints = 0;
    /// A legal eleven in batting order.
    std::vector<model::Deck> eleven;
    // All-time figures.
    int runs = 0, fours = 0, sixes = 0, wicketstaken = 0, wins = 0, loses = 0;
    int totalleaguewon = 0, totalleaguematchplayed = 0, totalleaguematchwon = 0, totalleagueruns = 0;
    int highscore = 0, scoreruns = 0, scorefours = 0, scoresixes = 0;
    // What a face-off shows of the player: a level inside the experience table, the day the
    // account was made, and a look of items inside their sets (0 standard, 1 premium).
    int level = 1;
    std::string createdAt;
    int jersey_pattern = 0, jersey_pattern_type = 0, ball_pattern = 0, ball_pattern_type = 0;
    int bat_pattern = 0, bat_pattern_type = 0, logo = 0, logo_type = 0, slogan = 0, slogan_type = 0;
    int flag = 0, flag_type = 0;
    MQ_RECORD(SeededPlayer, id, fbid, username, teamrating, squadpoints, eleven, runs, fours, sixes, wicketstaken, wins,
              loses, totalleaguewon, totalleaguematchplayed, totalleaguematchwon, totalleagueruns, highscore, scoreruns,
              scorefours, scoresixes, level, createdAt, jersey_pattern, jersey_pattern_type, ball_pattern,
              ball_pattern_type, bat_pattern, bat_pattern_type, logo, logo_type, slogan, slogan_type, flag, flag_type)
};

/// A real player's all-time league and score totals (the rest of the figures are in the
/// user record).
struct BoardTotals {
    int totalleaguewon = 0, totalleaguematchplayed = 0, totalleaguematchwon = 0, totalleagueruns = 0;
    int highscore = 0, scoreruns = 0, scorefours = 0, scoresixes = 0;
    MQ_RECORD(BoardTotals, totalleaguewon, totalleaguematchplayed, totalleaguematchwon, totalleagueruns, highscore,
              scoreruns, scorefours, scoresixes)
};

/// Makes the seeded players when the database has none (inside a transaction of the caller).
void seedPlayers(Database& db, const std::string& contentRoot, const model::RootCard& catalogue, std::int64_t now);
/// The social ids and names of the social table, in its order.
std::vector<std::pair<std::string, std::string>> socialFriends(const std::string& contentRoot);

std::vector<SeededPlayer> seededPlayers(Context& ctx);
std::optional<SeededPlayer> loadSeededPlayer(Context& ctx, const std::string& id);
void saveSeededPlayer(Context& ctx, const SeededPlayer& player);
/// Whether a seeded player holds this social id.
bool isSeededSocialId(Context& ctx, const std::string& fbid);

BoardTotals loadTotals(Context& ctx, const std::string& userId);
void saveTotals(Context& ctx, const std::string& userId, const BoardTotals& totals);

enum class Competition { League, Score };

struct CompetitionWindow {
    std::string id;
    /// Unix seconds; live strictly between them.
    std::int64_t start = 0, end = 0;
};

/// The window that holds `now`: windows of the backend's length follow one another from
/// Monday 00:00 UTC.
CompetitionWindow windowAt(const Context& ctx, Competition competition, std::int64_t now);
/// The reward blocks of every window of either competition, best places first.
std::vector<model::ApplicationConfig::Blockreward> competitionBlocks(const Context& ctx);
/// What registering costs, in coins.
int entryFee(Competition competition);

/// Adds to a player's points on the board of a window that the player registered for;
/// false when the player is not on it.
bool addWeeklyPoints(Context& ctx, Competition competition, const std::string& windowId, const std::string& userId,
                     int points);

} // namespace server
