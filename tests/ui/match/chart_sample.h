#pragma once
// Innings scored ball by ball through the match's own scorer, for the charts' tests and
// gallery pages: each scoring shot ends at a point of the ground, so the partnerships,
// the worm, the wagon wheel and the spider all read what a played innings leaves.

#include "match/batting/score_strip_tables.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/running/cricket_shots.h"
#include "ui/match/hud_sample.h"

#include <initializer_list>

namespace chart_sample {

/// A ball: its result and, for a stroke, where it ended (metres; the striker bats towards +z,
/// his off side at +x when right-handed).
struct Shot {
    GameEvents event = GameEvents::DOT;
    float x = 0, z = 0;
    bool played = true;
};

inline void play(hud_sample::Match& m, const Shot& s) {
    Gamedata& g = *m.controller->_GameData;
    EventsHandler& events = *m.events;
    const auto& strip = match::ScoreStripTables::shared();
    events.facts = BallFacts{};
    events.facts.isBallWide = s.event == GameEvents::WIDE;
    events.facts.isShotPlayed = s.played && s.event != GameEvents::WIDE;
    events.facts.runCount = runsOfEvent(s.event);
    if (s.event == GameEvents::OUT_CAUGHT) events.facts.catchFielderName = "Sam Okafor";
    events.facts.pickX = s.x;
    events.facts.pickZ = s.z;
    events.facts.wagonWheelSection = strip.GetSectionIdByAngle(match::CricketShots::GetAngelFromVector(s.x, s.z));
    events.facts.wagonWheelSectionCount =
        static_cast<int>(strip._WagonWheel_Batsman_Section_AngleContainer_Lsit.size());
    m.controller->currBallGameEvent = s.event;
    events.HandleGameplayScoreEvents(s.event, false);
    const bool overEnded = events.IsOverLastBall();
    if (isWicketEvent(s.event) && g.TeamWickets < kWicketsInInnings) events.AISelectNextBatsman(*m.controller);
    if (overEnded && g.RemainingBalls > 0) {
        events.UpdateAIBowlercardIndex();
        g.bowler().bowlingQuota += 1;
    }
}

inline void play(hud_sample::Match& m, std::initializer_list<Shot> balls) {
    for (const Shot& s : balls) play(m, s);
}

using E = GameEvents;

/// Five overs of the user's side: 52 for 3, with boundaries all round the ground.
inline void firstInnings(hud_sample::Match& m) {
    m.exhibition();
    Gamedata& g = *m.controller->_GameData;
    g.UpdateStrikerIndex(0, 1);
    g.UpdateBowlerIndex(8);
    play(m, {{E::ONE, 30, 25},
             {E::DOT},
             {E::FOUR, 60, 40},
             {E::FOUR, 45, -50},
             {E::ONE, -20, 15},
             {E::DOT},
             {E::TWO, -40, 30},
             {E::SIX, -30, 90},
             {E::OUT_CAUGHT},
             {E::ONE, 20, 10},
             {E::DOT},
             {E::FOUR, 70, 5},
             {E::THREE, -55, 50},
             {E::WIDE},
             {E::ONE, -10, 35},
             {E::FOUR, 5, 80},
             {E::DOT},
             {E::OUT_BOWLED},
             {E::TWO, 35, 45},
             {E::ONE, -25, -10},
             {E::FOUR, -65, -30},
             {E::DOT},
             {E::ONE, 15, 30},
             {E::SIX, 20, 95},
             {E::OUT_CAUGHT},
             {E::ONE, -15, 20},
             {E::FOUR, 50, -60},
             {E::DOT},
             {E::TWO, -35, 40},
             {E::ONE, 25, 20},
             {E::ONE, -20, 25}});
}

/// The first innings stored, the sides changed over and the chase begun: 31 for 1.
inline void chase(hud_sample::Match& m) {
    firstInnings(m);
    m.handler->UpdateCurrentState(*m.controller, false);
    const int target = m.controller->_GameData->TeamRuns;
    Constants::INNING_INDEX = 1;
    Constants::IS_BOWLING_MODE = true;
    m.handler->UpdateCurrentState(*m.controller, true);
    m.exhibition();
    Constants::INNING_INDEX = 1;
    Constants::IS_BOWLING_MODE = true;
    Gamedata& g = *m.controller->_GameData;
    g.TotalChallengeRuns = target;
    g.UpdateStrikerIndex(0, 1);
    g.UpdateBowlerIndex(9);
    play(m, {{E::FOUR, 55, 45},
             {E::DOT},
             {E::ONE, -30, 20},
             {E::SIX, -40, 88},
             {E::DOT},
             {E::ONE, 10, 40},
             {E::OUT_CAUGHT},
             {E::TWO, 40, -20},
             {E::FOUR, -70, 10},
             {E::ONE, 20, 30},
             {E::FOUR, 10, -75},
             {E::ONE, -15, 15},
             {E::DOT},
             {E::TWO, -30, 50}});
    m.handler->UpdateCurrentState(*m.controller, false);
}

} // namespace chart_sample
