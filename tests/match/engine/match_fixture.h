/*
 * Builds the smallest scene on which the scoring code can run and feeds it scripted balls. SetUp
 * wires the components to each other once per test, newInnings then hangs a fresh Gamedata on the
 * controller, and play pushes each Ball through the events handler and makes the follow-up
 * choices. The order matters: newInnings reads the static game mode, and both g() and play need
 * the Gamedata it installs.
 */
#pragma once
// A match scene reduced to what the scoring rules need: the data holder, the
// controller and the scorer on one object, a live score with eleven records a side,
// and a driver that plays scripted balls the way the game-decision flow follows them
// up (the computer's next batsman after a wicket, its next bowler after an over).

#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/dls_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/storage/data_folder.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Wide here only sets a flag in the ball's facts; it is separate from the event GameEvents::WIDE,
// which a Ball can carry without it.
enum class Extra { None, NoBall, Wide };

/// One scripted ball: its result, whether it was a no-ball or flagged wide, whether
/// a shot was played, and for a run-out the runs completed and the end run out.
struct Ball {
    // The defaults describe a legal dot ball with a shot played, so a script names only what
    // differs.
    GameEvents event = GameEvents::DOT;
    Extra extra = Extra::None;
    bool shot = true;
    int runsCompleted = 0;
    bool strikerRunOut = true;
};

// The card model stores both kinds as plain ints, hence the casts; fields not set here keep the
// model's defaults.
inline model::CardRef card(std::string name, Constants::PlayingType type, BowlerType bowler, int bowling) {
    auto c = std::make_shared<model::Card>();
    c->name = std::move(name);
    c->cardtype = static_cast<int>(type);
    c->bowlertype = static_cast<int>(bowler);
    c->bowling = bowling;
    return c;
}

/// Five batsmen, a keeper, two all-rounders and three bowlers, in a batting order.
inline std::vector<model::CardRef> side(const std::string& prefix) {
    using P = Constants::PlayingType;
    using B = BowlerType;
    // A card's position matches the number in its name, and tests pick bowlers by it: 8 is the
    // fast bowler rated 85. No two ratings are equal, so a choice by rating has one answer.
    return {card(prefix + "0", P::BATSMAN, B::Medium, 10),
            card(prefix + "1", P::BATSMAN, B::Medium, 12),
            card(prefix + "2", P::BATSMAN, B::OFF_SPIN, 15),
            card(prefix + "3", P::BATSMAN, B::Medium, 8),
            card(prefix + "4", P::WK, B::WK, 0),
            card(prefix + "5", P::ALLROUNDER, B::MEDIUM_FAST, 60),
            card(prefix + "6", P::ALLROUNDER, B::OFF_SPIN, 55),
            card(prefix + "7", P::BATSMAN, B::LEG_SPIN, 20),
            card(prefix + "8", P::BOWLER, B::FAST, 85),
            card(prefix + "9", P::BOWLER, B::FAST, 80),
            card(prefix + "10", P::BOWLER, B::LEG_SPIN, 75)};
}

class MatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        mq::resetProcessState();
        std::filesystem::remove_all(folder);
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, while TearDown still runs.
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
        // These statics belong to the process, not the fixture, so they are set afresh for each
        // test. A test wanting another mode changes it before newInnings.
        Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
        Constants::IS_BOWLING_MODE = false;
        Constants::INNING_INDEX = 0;
        Constants::PITCH_TYPE = PitchType::GREEN;
        mq::Object& scene = world.create("match");
        container = &scene.addComponent<model::Container>();
        controller = &scene.addComponent<StateController>();
        controller->container = mq::Ref<model::Container>(container);
        events = &scene.addComponent<EventsHandler>();
        controller->_EventsHandler = mq::Ref<EventsHandler>(events);
        handler = &scene.addComponent<ExhibitionMatchHandler>();
        controller->exhibitionMatchHandler = mq::Ref<ExhibitionMatchHandler>(handler);
        rain = &scene.addComponent<DLSScript>();
        controller->_DLSScript = mq::Ref<DLSScript>(rain);
        auto rainTables = RainRuleTables::load(MQ_CONTENT_DIR);
        ASSERT_TRUE(rainTables);
        rain->tables = std::make_shared<RainRuleTables>(std::move(*rainTables));
        container->opponentResponse = std::make_shared<model::MatchMakingOpponentResponse>();
        container->opponentResponse->opponent.emplace();
        container->opponentResponse->opponent->opponentDeck = side("Opp");
        auto table = AIBowlerSelectionDataContainer::load(MQ_CONTENT_DIR);
        ASSERT_TRUE(table);
        events->bowlerSelectionData = std::make_shared<AIBowlerSelectionDataContainer>(std::move(*table));
    }
    void TearDown() override {
        mq::resetProcessState();
        std::filesystem::remove_all(folder);
    }

    /// A fresh innings of so many balls with that target; the deck's first two open.
    Gamedata& newInnings(int balls, int target, int wickets = 10) {
        auto g = std::make_shared<Gamedata>();
        g->TotalChallengeRuns = target;
        g->TotalChallengeBalls = balls;
        g->RemainingBalls = balls;
        g->RemainingScore = target;
        // Whole overs only: 120 balls give 20, and a remainder is dropped.
        g->TOTAL_OVERS = balls / 6;
        g->userDeckList = side("User");
        g->CreateScoreRecords();
        controller->_GameData = g;
        // The mode is read at this moment; switching to an exhibition afterwards leaves its decks
        // and over count unfilled.
        if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH) {
            g->exhibitionChallengeData = std::make_shared<model::ExhibitionChallengeData>();
            g->exhibitionChallengeData->myDeck = g->userDeckList;
            g->exhibitionChallengeData->oppDeck = side("Opp");
            g->exhibitionChallengeData->totalOvers = balls / 6;
            g->OVER_ID = balls / 6;
        }
        model::MatchMakingOpponentResponse::Challenge challenge;
        challenge.balls = balls;
        challenge.runs = target;
        challenge.wickets = wickets;
        events->challengeData = challenge;
        // The list reflects the deck as it stands now, so a test that swaps the deck must call
        // UpdateBowlerList again.
        events->UpdateBowlerList(events->FieldingDeck());
        g->UpdateStrikerIndex(0, 1);
        g->UpdateBowlerIndex(8);
        // An over is charged when it starts, so the opener already has one against his quota
        // before the first ball.
        g->bowler().bowlingQuota = 1;
        return *g;
    }
    // Valid only after newInnings, and each further call replaces the object, so don't keep an
    // older reference.
    Gamedata& g() { return *controller->_GameData; }

    /// Plays one ball and its follow-ups; checks that nobody out is at the crease.
    void play(const Ball& ball) {
        Gamedata& live = g();
        live.IsNoBall = ball.extra == Extra::NoBall;
        // Fresh facts keep the previous ball's details from leaking into this one.
        events->facts = BallFacts{};
        events->facts.isBallWide = ball.extra == Extra::Wide;
        events->facts.isShotPlayed = ball.shot;
        events->facts.runCount = ball.runsCompleted;
        events->facts.isStrikerRunOut = ball.strikerRunOut;
        events->HandleGameplayScoreEvents(ball.event, false);
        // True only for a ball that is neither a no-ball nor wide, whether wide by flag or by
        // event.
        live.UpdateFreeHit(ball.extra == Extra::None && ball.event != GameEvents::WIDE);
        const bool overEnded = events->IsOverLastBall();
        // With ten of eleven out there is nobody left to send in.
        if (isWicketEvent(ball.event) && live.TeamWickets < 10) events->AISelectNextBatsman(*controller);
        // No bowler is chosen once the innings has no balls left; otherwise the new one is charged
        // for his over at once, as in newInnings.
        if (overEnded && live.RemainingBalls > 0) {
            events->UpdateAIBowlercardIndex();
            live.bowler().bowlingQuota += 1;
        }
        live.IsNoBall = false;
        // After the tenth wicket the last man out has no replacement, so the check would fail
        // wrongly.
        if (live.TeamWickets < 10) {
            ASSERT_FALSE(live.striker().isout) << "an out batsman is on strike";
            ASSERT_FALSE(live.nonStriker().isout) << "an out batsman is at the non-striker's end";
            ASSERT_NE(live.strikerBatsmanIndex, live.nonStrikerBatsmanIndex);
        }
    }
    void play(const std::vector<Ball>& balls) {
        for (const auto& ball : balls) {
            play(ball);
            // A fatal assertion returns only from the inner play, so the script has to stop here
            // itself.
            if (HasFatalFailure()) return;
        }
    }

    // The process id keeps parallel test processes apart; tests within one process share the path,
    // which is why it is deleted both before and after each.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("mq_match_" + std::to_string(::getpid()));
    mq::World world;
    // These point to components of the scene object in world and stay null until SetUp has run.
    ExhibitionMatchHandler* handler = nullptr;
    DLSScript* rain = nullptr;
    model::Container* container = nullptr;
    StateController* controller = nullptr;
    EventsHandler* events = nullptr;
};
