/*
 * Expands the record macros for the league, matchmaking and score-mode models, and works out which
 * reward bracket a user's place on a weekly leaderboard falls in. The two public overloads pass
 * their lists to one template, so league and score-mode rewards follow the same rule. The result
 * is an index into the bracket list, or -1.
 */
#include "modes/online/model/league_models.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/online/model/score_mode_data.h"

#include "foundation/json_parser.h"
#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::MatchMakingOpponentResponse)
MQ_RECORD_IMPL(model::ScoreModeDataContainer)
MQ_RECORD_IMPL(model::MatchMakingOpponentResponse::Challenge)
MQ_RECORD_IMPL(model::LeaguePost)
MQ_RECORD_IMPL(model::LeagueResult)
MQ_RECORD_IMPL(model::LeagueLeaderboardRequest)
MQ_RECORD_IMPL(model::LeagueWeeklyLeaderboardRequest)
MQ_RECORD_IMPL(model::LeagueWeeklyClaimReward)
MQ_RECORD_IMPL(model::LeagueFinalPost)
MQ_RECORD_IMPL(model::LeagueLeaderboardResponse)
MQ_RECORD_IMPL(model::LeagueWeeklyLeaderboardDataResponse)
MQ_RECORD_LIST_IMPL(model::LeagueWeeklyLeaderboardDataResponse)
MQ_RECORD_IMPL(model::LeagueRewardDetails)
MQ_RECORD_IMPL(model::ScoreRewardDetails)
MQ_RECORD_IMPL(model::LeagueLeaderBoardWeeklyBlockResponse)

namespace model {

namespace {
// Rank is the 1-based position in the board's own order, so the rows must arrive best first. With
// brackets 1-1, 2-10 and 11-50, the fifth row has rank 5 and gives block 1.
template <class Rows, class Brackets>
int blockOf(const Rows& board, const Brackets& brackets, const std::string& userId) {
    if (!board || !brackets || brackets->empty()) return -1;
    int rank = 0;
    for (std::size_t i = 0; i < board->size(); ++i)
        if (textOr((*board)[i].userid) == userId) {
            rank = static_cast<int>(i) + 1;
            break;
        }
    if (rank == 0) return -1;
    // The top rank takes block 0 whatever limits that bracket carries; the range search serves the
    // other ranks.
    if (rank == 1) return 0;
    for (std::size_t b = 0; b < brackets->size(); ++b)
        if ((*brackets)[b].minvalue <= rank && rank <= (*brackets)[b].maxvalue) return static_cast<int>(b);
    return -1;
}
} // namespace

int rewardBlockOf(const List<LeagueRewardDetails::LeagueWeeklyLeaderboard>& board,
                  const List<LeagueRewardDetails::LeagueReward>& brackets, const std::string& userId) {
    return blockOf(board, brackets, userId);
}
int rewardBlockOf(const List<ScoreRewardDetails::ScoreWeeklyLeaderboard>& board,
                  const List<ScoreRewardDetails::ScoreReward>& brackets, const std::string& userId) {
    return blockOf(board, brackets, userId);
}

} // namespace model
