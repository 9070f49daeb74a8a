/*
 * Plays out an innings ball by ball from two decks of ratings, without showing it. The decks'
 * strength difference gives a target run rate and a number of wickets, which become caps; random
 * balls are then drawn from the tables and passed to the events handler, which keeps the score in
 * a fresh Gamedata. Simulate needs a StateController on the same object, and an EventsHandler
 * either assigned or beside it.
 */
#include "tools/score_simulator.h"

#include "match/batting/over_simulation.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "tools/tool_log.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace tools {

namespace {
/// The ratings of the best five of a side set its strength.
constexpr int kTopPlayers = 5;
constexpr int kBallsInOverHere = 6;
constexpr int kAllOut = 10;
} // namespace

void ScoreSimulator::describe(mq::Fields& f) {
    MQ_FIELDS(f, _BattingDeck, _BowlingDeck, _EventsHandler, _SimulationOvers, _TotalOvers, _CurrentOver,
              _CurrentWicket, _IsFiveOverSimulation);
}

// An assigned _ShotDataContainer takes precedence over the shared tables.
const match::OverSimulationTables& ScoreSimulator::tables() const {
    return _ShotDataContainer ? *_ShotDataContainer : match::OverSimulationTables::shared();
}

// Sorts both arguments in place, highest first, so callers pass copies if deck order matters. The
// sum is always divided by five: top fives adding up to 350 and 300 give 70 - 60 = 10, while a
// list of only three 50s counts as 30.
float ScoreSimulator::GETAveragePP(std::vector<int>& batting, std::vector<int>& bowling) {
    std::sort(batting.begin(), batting.end(), std::greater<>());
    std::sort(bowling.begin(), bowling.end(), std::greater<>());
    auto top = [](const std::vector<int>& v) {
        const auto n = std::min<std::size_t>(kTopPlayers, v.size());
        return static_cast<float>(std::accumulate(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n), 0)) /
               static_cast<float>(kTopPlayers);
    };
    return top(batting) - top(bowling);
}

// In five-over mode the result is the wickets still to fall, and 0 if the side has already lost
// the a expected in total. With a 5 and 3 down, b 2 is returned as it is, but b 3 would pass the
// total and gives 0. Otherwise a is returned and the current over and wickets are ignored.
int ScoreSimulator::GetFinalWicket(const match::OverSimulationTables& tables, float pp, int totalOvers, int currentOver,
                                   int currentWickets, bool fiveOvers) {
    const int a = tables.GetFinaWicket(pp, totalOvers);
    if (!fiveOvers) return a;
    if (currentWickets >= a) return 0;
    const int b = tables.GetFinalWicketToLose(totalOvers, currentOver, currentWickets, pp);
    return a < currentWickets + b ? 0 : b;
}

float ScoreSimulator::GetFinRunRate(float pp, int totalOvers) const { return tables().GetFinaRunRate(pp, totalOvers); }

bool ScoreSimulator::Simulate(int overs, int totalOvers, int currentOver, int currentWickets, bool fiveOvers) {
    // Checked before any state is touched; the fixed indices 0 and kDeckSize - 1 used below rely
    // on it.
    if (static_cast<int>(_BattingDeck.size()) != kDeckSize || static_cast<int>(_BowlingDeck.size()) != kDeckSize) {
        toolError(kName, fmt::format("a deck is eleven ratings: the batting deck has {}, the bowling deck {}",
                                     _BattingDeck.size(), _BowlingDeck.size()));
        return false;
    }
    auto* controller = get<StateController>();
    EventsHandler* events = _EventsHandler ? _EventsHandler.get() : get<EventsHandler>();
    if (!controller || !events) {
        toolError(kName, "a StateController and an EventsHandler are needed beside the simulator");
        return false;
    }
    // Handler, controller and game data are linked before the first ball, because the loop below
    // reads its running totals from this same Gamedata.
    events->_StateControllerRef = controller;
    gameData_ = std::make_shared<Gamedata>();
    controller->_GameData = gameData_;
    Gamedata& g = *gameData_;
    g.TOTAL_OVERS = totalOvers;
    g.OVER_ID = totalOvers;
    g.TotalChallengeBalls = g.RemainingBalls = std::max(overs, 0) * kBallsInOverHere;
    g.CreateScoreRecords();
    mCurStrikerIndex = 0;
    mCurBowlerIndex = kDeckSize - 1;
    g.batsmanContainerList[0].isOnField = g.batsmanContainerList[1].isOnField = true;
    g.UpdateStrikerIndex(0, 1);
    g.UpdateBowlerIndex(mCurBowlerIndex);

    // Both ratings are read once: every ball uses the first batsman's and the last bowler's,
    // whoever is on strike later.
    const float battingValue = static_cast<float>(_BattingDeck[mCurStrikerIndex]);
    const float bowlingValue = static_cast<float>(_BowlingDeck[mCurBowlerIndex]);
    // Copies, because GETAveragePP reorders what it is given and the decks are indexed by player.
    std::vector<int> batting = _BattingDeck, bowling = _BowlingDeck;
    const float pp = GETAveragePP(batting, bowling);
    const float rate = GetFinRunRate(pp, totalOvers);
    const int wickets = GetFinalWicket(tables(), pp, totalOvers, currentOver, currentWickets, fiveOvers);
    // With no balls to bowl the call still succeeds, leaving a newly set up match without a score.
    if (overs * kBallsInOverHere <= 0) return true;
    // The fraction is cut off: a rate of 8.5 over 5 overs allows 42 runs.
    const int runCap = g.TeamRuns + static_cast<int>(rate * static_cast<float>(overs));
    const int wicketCap = static_cast<int>(g.TeamWickets) + wickets;

    int counted = 0;
    while (static_cast<int>(g.TeamWickets) < kAllOut) {
        GameEvents e = tables().GetSimulatedBall(battingValue, bowlingValue, totalOvers, world().random());
        // Wides do not use up a ball, so the loop can draw more balls than overs * 6.
        if (e != GameEvents::WIDE) ++counted;
        if (e == GameEvents::OUT_BOWLED || e == GameEvents::OUT_CAUGHT) {
            // A wicket beyond the cap is not passed on, yet its ball has been counted.
            if (static_cast<int>(g.TeamWickets) + 1 <= wicketCap) events->HandleGameplayScoreEvents(e, true);
        } else {
            // The cap is tested before the ball is scored, so the total can pass it once: at 42
            // with a cap of 42 a six still counts and makes 48, and from then on these balls go in
            // as dots.
            events->HandleGameplayScoreEvents(g.TeamRuns > runCap ? GameEvents::DOT : e, true);
        }
        if (counted >= overs * kBallsInOverHere) break;
    }
    return true;
}

// gameData_ is read only after Simulate returns true, as a refused run may not have created it.
void ScoreSimulator::onStart() {
    if (!Simulate(_SimulationOvers, _TotalOvers, _CurrentOver, _CurrentWicket, _IsFiveOverSimulation)) return;
    toolError(kName, fmt::format("Total Runs {}Total Wickets {}", gameData_->TeamRuns, gameData_->TeamWickets));
}

} // namespace tools
