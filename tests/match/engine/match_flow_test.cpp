#include "match_fixture.h"

#include "match/engine/match_actions.h"

using E = GameEvents;

namespace {
/// Plays scripted balls through the match machine the way the ball, bat and screen
/// parts drive it: a tap at the pause before each ball, the run-up, and the ball's
/// result reported when it is known. Everything that follows is the machine's.
class MachineRun : public MatchFixture {
protected:
    void start() {
        controller->UseStates(makeMatchStates());
        controller->mIsGameLoaded = true;
        controller->TransitionToState(controller->Machine().inGameState.get());
        sub_ = Actions::OnSubStateChangedEvent().subscribe([this](SubState, SubState to) { seen.push_back(to); });
        over_ = EventsHandler::OnGameOverEvent().subscribe([this](GamePlayStatus s) { results.push_back(s); });
    }
    bool waitingForTap() const {
        return controller->CurrentState() == controller->Machine().inGameState.get() &&
               controller->CurrentSubState() == SubState::INGAME_TAPTOCONTINUE;
    }
    /// Runs frames until the next ball can be bowled, the match ends or the machine stops.
    void settle() {
        for (int i = 0; i < 600 && !waitingForTap() && controller->mIsGameLoaded &&
                        controller->CurrentState() != controller->_GameOverState;
             ++i)
            world.frame(1 / 30.f);
    }
    void bowl(const Ball& ball) {
        ASSERT_TRUE(waitingForTap());
        controller->RequestSubState(SubState::INGAME_ShowPitch);
        for (int i = 0; i < 10 && controller->CurrentSubState() == SubState::INGAME_ShowPitch; ++i)
            world.frame(1 / 30.f);
        if (controller->CurrentSubState() == SubState::INGAME_SetPitch) {
            // The user bowls: the pitch marker, then the spin, then the meters.
            controller->RequestSubState(SubState::INGAME_SetSpin);
            controller->RequestSubState(SubState::INGAME_SetSpinMeter);
            controller->RequestSubState(SubState::INGAME_StartBowling);
        }
        ASSERT_EQ(controller->CurrentSubState(), SubState::INGAME_StartBowling);
        g().IsNoBall = ball.extra == Extra::NoBall;
        events->facts = BallFacts{};
        events->facts.isBallWide = ball.extra == Extra::Wide;
        events->facts.isShotPlayed = ball.shot;
        events->facts.runCount = ball.runsCompleted;
        events->facts.isStrikerRunOut = ball.strikerRunOut;
        controller->currBallGameEvent = ball.event;
        controller->RequestSubState(SubState::INGAME_ThrowBall);
        controller->RequestSubState(isWicketEvent(ball.event) ? SubState::INGAME_OUT
                                    : ball.event == E::WIDE   ? SubState::INGAME_WIDE
                                                              : SubState::INGAME_SetBallResult);
        settle();
        g().IsNoBall = false;
    }
    void bowl(const std::vector<Ball>& balls) {
        for (const auto& ball : balls) {
            bowl(ball);
            if (HasFatalFailure() || !waitingForTap()) return;
        }
    }

    std::vector<SubState> seen;
    std::vector<GamePlayStatus> results;

private:
    mq::Subscription sub_, over_;
};
} // namespace

// A wager chase from the first ball to the result: each ball is scored once, the
// computer's bowler changes after every over (also when its last ball took a wicket),
// and reaching the target wins the match.
TEST_F(MachineRun, AChaseIsPlayedToItsResult) {
    newInnings(18, 20, 3);
    start();
    settle();
    ASSERT_TRUE(waitingForTap());
    bowl({{E::FOUR}, {E::ONE}, {E::DOT}, {E::TWO}, {E::WIDE, Extra::Wide, false}, {E::DOT}, {E::OUT_CAUGHT}});
    Gamedata& g1 = g();
    EXPECT_EQ(g1.TeamRuns, 8);
    EXPECT_EQ(g1.TeamWickets, 1u);
    EXPECT_EQ(g1.oppBowlerIndex, 9) << "the over ended with a wicket, and the bowler still changed";
    EXPECT_EQ(g1.bowlerContainerList[9].bowlingQuota, 1);
    EXPECT_TRUE(g1.batsmanContainerList[0].isout || g1.batsmanContainerList[1].isout);
    EXPECT_TRUE(g1.batsmanContainerList[2].isOnField) << "the next batsman came in";
    EXPECT_NE(std::find(seen.begin(), seen.end(), SubState::GameDecision_SelectBatsman), seen.end());

    bowl({{E::SIX}, {E::SIX}});
    ASSERT_EQ(controller->CurrentState(), controller->_GameOverState);
    EXPECT_EQ(g().TeamRuns, 20);
    EXPECT_TRUE(g().isGameOver);
    EXPECT_EQ(results, (std::vector<GamePlayStatus>{GamePlayStatus::WIN}));
    EXPECT_NE(std::find(seen.begin(), seen.end(), SubState::GameDecision_WinningCutScene), seen.end());
}

TEST_F(MachineRun, RunningOutOfBallsLosesTheChase) {
    newInnings(6, 30, 10);
    start();
    settle();
    bowl(std::vector<Ball>(6, Ball{E::ONE}));
    EXPECT_EQ(controller->CurrentState(), controller->_GameOverState);
    EXPECT_EQ(results, (std::vector<GamePlayStatus>{GamePlayStatus::LOST}));
}

// An exhibition's first innings, bowled by the user: the computer's batsmen come in
// after each wicket, and when the overs are done the chase is prepared in the save
// and this scene's machine stops for the reload.
TEST_F(MachineRun, AnExhibitionInningsEndsInTheInningsBreak) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::IS_BOWLING_MODE = true;
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    Gamedata& first = newInnings(12, 0);
    first.exhibitionChallengeData->myDeck = side("User");
    events->UpdateBowlerList(events->FieldingDeck());
    container->exhibitionData = first.exhibitionChallengeData;
    bool relaunched = false;
    controller->presentation.chooseNextBowler = [&] {
        g().UpdateBowlerIndex(9);
        controller->RequestSubState(SubState::GameDecision_ShowBowlerCard);
    };
    controller->presentation.relaunchScene = [&] { relaunched = true; };
    start();
    settle();
    bowl({{E::FOUR}, {E::OUT_BOWLED}, {E::ONE}, {E::DOT}, {E::SIX}, {E::TWO}});
    EXPECT_EQ(g().oppBowlerIndex, 9) << "the player's choice bowls the second over";
    EXPECT_EQ(g().bowlerContainerList[9].bowlingQuota, 1);
    bowl({{E::DOT}, {E::DOT}, {E::OUT_RUNOUT, Extra::None, true, 1, false}, {E::ONE}, {E::ONE}, {E::FOUR}});
    EXPECT_TRUE(relaunched);
    EXPECT_FALSE(controller->mIsGameLoaded) << "the old machine stops at the innings break";
    EXPECT_EQ(Constants::INNING_INDEX, 1);
    EXPECT_FALSE(Constants::IS_BOWLING_MODE) << "the user bats in the chase";
    ExhibitionMatchData* saved = handler->exhibitionMatchData();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->innings.size(), 2u);
    EXPECT_EQ(saved->innings[0].TeamRuns, 20);
    EXPECT_EQ(saved->innings[0].TeamWickets, 2u);
    EXPECT_EQ(saved->innings[1].TotalChallengeRuns, 20);
    EXPECT_EQ(saved->innings[1].strikerBatsmanIndex, -1);
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_FALSE(seen[i] == SubState::GameDecision_SelectBatsman) << "the computer batted: no screen choice";
}
