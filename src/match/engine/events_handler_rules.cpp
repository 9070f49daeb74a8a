/*
 * Answers questions about the state of play from the live Gamedata counters and builds the over
 * text, without changing the score; one call raises the game-over event. The challenge checks
 * choose their rule by the global game mode, and scenario mode passes both of them to its own
 * methods. Their wicket limit comes from challengeData when that is present and from
 * kWicketsInInnings otherwise.
 */
#include "foundation/constants.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"

#include <string>

namespace {
bool isExhibition() { return Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH; }
} // namespace

// The innings with index 0 ends when the balls run out or ten wickets fall; a later one also ends
// once the chase is won.
bool EventsHandler::IsExhibitionInningOver() const {
    const Gamedata& g = gameDataRef();
    const bool ended = g.RemainingBalls <= 0 || g.TeamWickets > 9;
    if (Constants::INNING_INDEX == 0) return ended;
    return ended || IsExhibitionMatchWon();
}

bool EventsHandler::IsExhibitionMatchWon() const {
    const Gamedata& g = gameDataRef();
    return g.TeamRuns >= g.TotalChallengeRuns + 1;
}

bool EventsHandler::IsExhibitnonAllOut() const { return gameDataRef().TeamWickets >= kWicketsInInnings; }

// Exhibition needs one run more than TotalChallengeRuns: with 150 stored it passes at 151, while
// the other non-scenario modes pass at 150.
bool EventsHandler::IsChallenegePass() const {
    if (Constants::CURR_GAME_MODE == GameMode::SCENARIO) return IsScenarionPrimaryChallengePass();
    const Gamedata& g = gameDataRef();
    if (isExhibition()) return g.TeamRuns >= g.TotalChallengeRuns + 1;
    return g.TeamRuns >= g.TotalChallengeRuns;
}

bool EventsHandler::IsChallenegeFail() const {
    if (Constants::CURR_GAME_MODE == GameMode::SCENARIO) return IsScenarionPrimaryChallengeFail();
    const Gamedata& g = gameDataRef();
    const int wickets = challengeData ? challengeData->wickets : kWicketsInInnings;
    return static_cast<int>(g.TeamWickets) == wickets || g.RemainingBalls <= 0;
}

void EventsHandler::FireGameOVerEvent(GamePlayStatus gamePlayStatus_) { OnGameOverEvent().raise(gamePlayStatus_); }

int EventsHandler::GetRemainingWikets() const {
    const int wickets = challengeData ? challengeData->wickets : kWicketsInInnings;
    return wickets - static_cast<int>(gameDataRef().TeamWickets);
}

int EventsHandler::getTotalRuns() const { return gameDataRef().TeamRuns; }

bool EventsHandler::isLastOverAndBelow() const { return gameDataRef().RemainingBalls < 7; }

namespace {
int inningsBalls(const Gamedata& g) { return isExhibition() ? g.TOTAL_OVERS * 6 : g.TotalChallengeBalls; }
} // namespace

bool EventsHandler::IsFirstHalfOffinning() const {
    const Gamedata& g = gameDataRef();
    return g.RemainingBalls > inningsBalls(g) / 2;
}

// Exactly half the balls left counts as neither half: with 120 balls, 60 remaining makes this and
// IsFirstHalfOffinning both false.
bool EventsHandler::IsSecondHalfOffinning() const {
    const Gamedata& g = gameDataRef();
    return g.RemainingBalls < inningsBalls(g) / 2;
}

// Completed overs, a dot, then the balls since: 17 gives 2.5 and 18 gives 3.0.
std::string EventsHandler::GetOverTextByBall(int balls) {
    return std::to_string(balls / 6) + "." + std::to_string(balls % 6);
}

std::string EventsHandler::GetCurrentoverText() const { return GetoverText(GetCurrentBall()); }

std::string EventsHandler::GetoverText(int balls) const {
    std::string text = GetOverTextByBall(balls);
    if (!isExhibition()) return text;
    const Gamedata& g = gameDataRef();
    text += "(" + std::to_string(g.TOTAL_OVERS) + ")";
    const int totalOvers = g.exhibitionChallengeData ? g.exhibitionChallengeData->totalOvers : g.TOTAL_OVERS;
    // An unset isPowerPlayOn leaves the mark out.
    if (isPowerPlayOn && isPowerPlayOn(totalOvers, GetCurrentBall())) text += " P";
    return text;
}

// Compares addresses, so the argument must point into batsmanContainerList; a copy of the
// striker's record gives false.
bool EventsHandler::IsThisCardiSonStrike(const BatsmanScoreContainer* BatsmanScoreContainer_) const {
    if (!BatsmanScoreContainer_) return false;
    const Gamedata& g = gameDataRef();
    const int striker = g.strikerBatsmanIndex;
    return striker >= 0 && striker < static_cast<int>(g.batsmanContainerList.size()) &&
           &g.batsmanContainerList[striker] == BatsmanScoreContainer_;
}
