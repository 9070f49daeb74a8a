/*
 * Reads the innings the user batted and the one he bowled, one from the live score and the other
 * from the first saved innings, and builds the backend's request from them.
 * Constants::IS_BOWLING_MODE decides which is which, so it must still describe the live innings
 * when these functions run. Match figures are sent without the autoplay's share, and building the
 * request also changes the user's totals.
 */
#include "match/engine/exhibition_result.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "modes/online/model/exhibition_match_data.h"
#include "modes/online/model/matchmaking_reply.h"

namespace {

// Serves the live score and a saved innings alike through their common member names. Counts that
// Gamedata holds unsigned become int, so the differences taken later are signed.
template <class I>
ResultInnings figuresOf(const I& i) {
    ResultInnings n;
    n.TeamRuns = i.TeamRuns;
    n.TeamRunsByAI = i.TeamRunsByAI;
    n.numOfFours = i.numOfFours;
    n.numOfFoursByAI = i.numOfFoursByAI;
    n.numOfSixes = i.numOfSixes;
    n.numOfSixesByAI = i.numOfSixesByAI;
    n.RemainingWickets = static_cast<int>(i.RemainingWickets);
    n.RemainingBallsByAI = i.RemainingBallsByAI;
    n.TeamWickets = static_cast<int>(i.TeamWickets);
    n.TeamWicketsByAI = static_cast<int>(i.TeamWicketsByAI);
    n.TeamWideBalls = static_cast<int>(i.TeamWideBalls);
    n.TeamWideBallsByAI = static_cast<int>(i.TeamWideBallsByAI);
    n.TeamNoBalls = static_cast<int>(i.TeamNoBalls);
    n.TeamNoBallsByAI = static_cast<int>(i.TeamNoBallsByAI);
    // On the live score, false leaves out the autoplay's runs and true counts them all.
    n.runRate = i.GetCurrentRunRate(false);
    n.runRateAll = i.GetCurrentRunRate(true);
    return n;
}

/// The saved first innings when `saved`, else the live score.
std::optional<ResultInnings> innings(const StateController* c, bool saved) {
    if (!c) return std::nullopt;
    if (saved) {
        auto* data = c->exhibitionMatchHandler ? c->exhibitionMatchHandler->exhibitionMatchData() : nullptr;
        if (!data || data->innings.empty()) return std::nullopt;
        return figuresOf(data->innings[0]);
    }
    if (!c->_GameData) return std::nullopt;
    return figuresOf(*c->_GameData);
}

} // namespace

// If the user bowls in the live innings, he batted in the saved one.
std::optional<ResultInnings> battedInnings(const StateController* c) { return innings(c, Constants::IS_BOWLING_MODE); }

std::optional<ResultInnings> bowledInnings(const StateController* c) { return innings(c, !Constants::IS_BOWLING_MODE); }

std::optional<model::ExhibitionResultRequest> buildExhibitionResult(StateController& c, model::Container& holder) {
    auto batted = battedInnings(&c);
    auto bowled = bowledInnings(&c);
    // Tested before anything is changed, so a failed call leaves the user's totals alone.
    if (!holder.user || !batted) return std::nullopt;
    model::User& user = *holder.user;
    // The totals take the whole count, autoplay included, and grow with each successful call, so
    // build the request once per match.
    user.sixes += batted->numOfSixes;
    user.fours += batted->numOfFours;
    auto* data = c.exhibitionMatchHandler ? c.exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    const model::ExhibitionChallengeData* setup = holder.exhibitionData.get();
    const bool tournament = setup && setup->_ExhibitionType == ExhibitionType::TOURNAMENT;
    model::ExhibitionResultRequest r;
    if (!tournament && !Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER && holder.opponentResponse &&
        holder.opponentResponse->opponent)
        r.defenderId = holder.opponentResponse->opponent->_id;
    else
        r.defenderId = std::string();
    model::fillPlayerBlock(r, user);
    r.superbat = user.superbat;
    r.fours = user.fours;
    r.sixes = user.sixes;
    // With 48 runs, 20 of them under autoplay, 28 are sent.
    r.totalRuns = batted->TeamRuns - batted->TeamRunsByAI;
    r.currentFours = batted->numOfFours - batted->numOfFoursByAI;
    r.currentSixes = batted->numOfSixes - batted->numOfSixesByAI;
    r.difficulty = setup ? static_cast<int>(setup->challangeDifficulty) : 0;
    r.isPlayedWithAi = tournament || (data && data->isPlayerVsComputer);
    r.isWin = Constants::EXHIBITION_MATCH_WON == static_cast<int>(Constants::ExhibitionResultType::WIN);
    r.wicketsLeft = batted->RemainingWickets;
    r.runRate = batted->runRate;
    // RemainingBallsByAI counts up: a match of 5 overs with 12 autoplay balls gives 5 * 6 - 12 =
    // 18.
    r.numOfBallsBowled = (data ? data->totalOverMatch : 0) * 6 - batted->RemainingBallsByAI;
    r.wicketsTaken = batted->TeamWickets - batted->TeamWicketsByAI;
    r.numOfWidesBowled = batted->TeamWideBalls - batted->TeamWideBallsByAI;
    r.numOfNoBallsBowled = batted->TeamNoBalls - batted->TeamNoBallsByAI;
    r.opponentRunRate = bowled ? bowled->runRateAll : 0;
    r.isAutoPlay = Constants::ISAUTOPLAY;
    return r;
}
