/*
 * Declares plain data records for the league and score competition services. Each `MQ_RECORD` list
 * names the members that belong to the record, so a new member must be added to the list as well.
 * The reward records pair a finished weekly board with its brackets, and `rewardBlockOf` takes
 * those two lists to find a user's bracket.
 */
#pragma once
// The league's request bodies and the replies of the league boards and of the
// weekly reward claims of the league and the score competition.

#include "foundation/card.h"
#include "foundation/record_types.h"
#include "platform/core/record.h"

namespace model {

struct LeaguePost {
    Text leagueid;
    Text userid;
    MQ_RECORD(LeaguePost, leagueid, userid)
};

struct LeagueResult {
    Text userid;
    // Starts as false, so a result left unfilled reads as a loss.
    bool winstatus = false;
    MQ_RECORD(LeagueResult, userid, winstatus)
};

// Carries the same user figures as a `LeagueLeaderboardTotalLeagueWonData` row, without
// `createdAt`, `updatedAt` and `id`.
struct LeagueLeaderboardRequest {
    Text userid;
    Text username;
    int teamrating = 0;
    float squadpoints = 0;
    int totalleaguewon = 0;
    int totalleaguematchplayed = 0;
    int totalleaguematchwon = 0;
    int totalleagueruns = 0;
    MQ_RECORD(LeagueLeaderboardRequest, userid, username, teamrating, squadpoints, totalleaguewon,
              totalleaguematchplayed, totalleaguematchwon, totalleagueruns)
};

/// Weekly points of one league match: +5 for a win, -1 for a loss.
struct LeagueWeeklyLeaderboardRequest {
    Text userid;
    // Has to stay signed, since a loss is sent as -1.
    int leaguepoints = 0;
    MQ_RECORD(LeagueWeeklyLeaderboardRequest, userid, leaguepoints)
};

struct LeagueWeeklyClaimReward {
    Text userid;
    // The default 0 is also what `rewardBlockOf` gives for the first bracket, so an unset block
    // cannot be told from that one. Its -1 means that no bracket was found.
    int block = 0;
    Text leagueid;
    MQ_RECORD(LeagueWeeklyClaimReward, userid, block, leagueid)
};

struct LeagueFinalPost {
    int coins = 0;
    int superbat = 0;
    int cash = 0;
    // Each `Deck` entry stands for one card, not for a whole deck.
    List<Deck> specialCardList;
    Text userid;
    MQ_RECORD(LeagueFinalPost, coins, superbat, cash, specialCardList, userid)
};

// One row of the all-time boards. The aliases below are this very type, so a member changed here
// changes on all four boards, and functions cannot be overloaded on the alias names.
struct LeagueLeaderboardTotalLeagueWonData {
    Text userid;
    Text username;
    int totalleaguewon = 0;
    int totalleaguematchplayed = 0;
    int totalleaguematchwon = 0;
    int totalleagueruns = 0;
    int teamrating = 0;
    float squadpoints = 0;
    Text createdAt;
    Text updatedAt;
    Text id;
    MQ_RECORD(LeagueLeaderboardTotalLeagueWonData, userid, username, totalleaguewon, totalleaguematchplayed,
              totalleaguematchwon, totalleagueruns, teamrating, squadpoints, createdAt, updatedAt, id)
};

/// The same members as `LeagueLeaderboardTotalLeagueWonData`, sent under its own key.
using LeagueLeaderboardTotalLeagueMatchWonData = LeagueLeaderboardTotalLeagueWonData;

/// The same members as `LeagueLeaderboardTotalLeagueWonData`, sent under its own key.
using LeagueLeaderboardTotalLeagueMatchPlayed = LeagueLeaderboardTotalLeagueWonData;

/// The same members as `LeagueLeaderboardTotalLeagueWonData`, sent under its own key.
using LeagueLeaderboardTotalLeagueRunsData = LeagueLeaderboardTotalLeagueWonData;

// Four boards in one reply, all with the same row type; only the member a list sits in tells which
// board it is.
struct LeagueLeaderboardResponse {
    // The member has the name of its own element type and hides it inside the struct, so the type
    // must be written with `::model::`. The same holds for the three lists below.
    List<::model::LeagueLeaderboardTotalLeagueWonData> LeagueLeaderboardTotalLeagueWonData;
    List<::model::LeagueLeaderboardTotalLeagueMatchWonData> LeagueLeaderboardTotalLeagueMatchWonData;
    List<::model::LeagueLeaderboardTotalLeagueMatchPlayed> LeagueLeaderboardTotalLeagueMatchPlayed;
    List<::model::LeagueLeaderboardTotalLeagueRunsData> LeagueLeaderboardTotalLeagueRunsData;
    MQ_RECORD(LeagueLeaderboardResponse, LeagueLeaderboardTotalLeagueWonData, LeagueLeaderboardTotalLeagueMatchWonData,
              LeagueLeaderboardTotalLeagueMatchPlayed, LeagueLeaderboardTotalLeagueRunsData)
};

// The same row as `LeagueRewardDetails::LeagueWeeklyLeaderboard`, except that it has no
// `leagueid`.
struct LeagueWeeklyLeaderboardDataResponse {
    Text userid;
    int leaguepoints = 0;
    Text username;
    float squadpoints = 0;
    int teamrating = 0;
    Text createdAt;
    Text updatedAt;
    Text id;
    MQ_RECORD(LeagueWeeklyLeaderboardDataResponse, userid, leaguepoints, username, squadpoints, teamrating, createdAt,
              updatedAt, id)
};
// The brackets and the weekly board they apply to, kept together so that a rank read from the
// board can be matched with its prize.
struct LeagueRewardDetails {
    struct Card {
        Text id;
        int tier = 0;
        MQ_RECORD(Card, id, tier)
    };

    /// One reward bracket: ranks minvalue to maxvalue, counted from 1.
    struct LeagueReward {
        // Both ends belong to the bracket: with brackets 1 to 1 and 2 to 5, rank 4 falls in the
        // one at index 1. As ranks start at 1, a bracket left at 0 to 0 covers no rank.
        int minvalue = 0;
        int maxvalue = 0;
        List<LeagueRewardDetails::Card> cards;
        int coins = 0;
        int cash = 0;
        MQ_RECORD(LeagueReward, minvalue, maxvalue, cards, coins, cash)
    };

    struct LeagueWeeklyLeaderboard {
        Text userid;
        int leaguepoints = 0;
        Text username;
        float squadpoints = 0;
        Text leagueid;
        int teamrating = 0;
        Text createdAt;
        Text updatedAt;
        Text id;
        MQ_RECORD(LeagueWeeklyLeaderboard, userid, leaguepoints, username, squadpoints, leagueid, teamrating, createdAt,
                  updatedAt, id)
    };

    List<LeagueRewardDetails::LeagueReward> leagueReward;
    List<LeagueRewardDetails::LeagueWeeklyLeaderboard> leagueWeeklyLeaderboard;
    MQ_RECORD(LeagueRewardDetails, leagueReward, leagueWeeklyLeaderboard)
};

// The score competition's counterpart of `LeagueRewardDetails`. Its nested types are separate ones
// even where the members agree, so lists of the two competitions cannot be mixed by mistake.
struct ScoreRewardDetails {
    struct Card {
        Text id;
        int tier = 0;
        MQ_RECORD(Card, id, tier)
    };

    struct ScoreReward {
        int minvalue = 0;
        int maxvalue = 0;
        List<ScoreRewardDetails::Card> cards;
        int coins = 0;
        int cash = 0;
        MQ_RECORD(ScoreReward, minvalue, maxvalue, cards, coins, cash)
    };

    // Matches the league's weekly row, with `score` and `scoreid` in place of `leaguepoints` and
    // `leagueid`.
    struct ScoreWeeklyLeaderboard {
        Text userid;
        int score = 0;
        Text username;
        float squadpoints = 0;
        Text scoreid;
        int teamrating = 0;
        Text createdAt;
        Text updatedAt;
        Text id;
        MQ_RECORD(ScoreWeeklyLeaderboard, userid, score, username, squadpoints, scoreid, teamrating, createdAt,
                  updatedAt, id)
    };

    List<ScoreRewardDetails::ScoreReward> scoreReward;
    List<ScoreRewardDetails::ScoreWeeklyLeaderboard> scoreWeeklyLeaderboard;
    MQ_RECORD(ScoreRewardDetails, scoreReward, scoreWeeklyLeaderboard)
};

// Brackets for one league without any board rows. `Blockreward` is not `LeagueReward`, so this
// list cannot be passed to `rewardBlockOf` without converting it.
struct LeagueLeaderBoardWeeklyBlockResponse {
    struct Card {
        Text id;
        int tier = 0;
        MQ_RECORD(Card, id, tier)
    };

    /// `cash` is a double here, unlike the other brackets.
    struct Blockreward {
        int minvalue = 0;
        int maxvalue = 0;
        List<LeagueLeaderBoardWeeklyBlockResponse::Card> cards;
        int coins = 0;
        // Converting this to the int `cash` of the other brackets cuts off the fraction: 2.5
        // becomes 2.
        double cash = 0;
        MQ_RECORD(Blockreward, minvalue, maxvalue, cards, coins, cash)
    };

    Text leagueid;
    List<LeagueLeaderBoardWeeklyBlockResponse::Blockreward> blockrewards;
    MQ_RECORD(LeagueLeaderBoardWeeklyBlockResponse, leagueid, blockrewards)
};
/// The index of the reward bracket of the user's rank (from 1) in a finished weekly
/// board: rank 1 takes bracket 0 whenever there is one; -1 without a row or bracket.
int rewardBlockOf(const List<LeagueRewardDetails::LeagueWeeklyLeaderboard>& board,
                  const List<LeagueRewardDetails::LeagueReward>& brackets, const std::string& userId);
// The same lookup for the score competition, chosen by the list types. Callers must test for -1
// before using the result as an index.
int rewardBlockOf(const List<ScoreRewardDetails::ScoreWeeklyLeaderboard>& board,
                  const List<ScoreRewardDetails::ScoreReward>& brackets, const std::string& userId);

} // namespace model
