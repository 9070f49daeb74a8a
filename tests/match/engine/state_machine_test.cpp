/*
 * Drives the match state machine frame by frame and request by request, checking when it changes
 * state and in what order sub-state changes are announced and entered. A scripted action writes
 * each entry to a log owned by the test, and a subscriber adds the broadcasts to the same log, so
 * one list shows how the two interleave. The last test sets the decision flags by hand and lets
 * single frames act on them.
 */
#include "match_fixture.h"

#include <string>
#include <vector>

namespace {
/// Records each request it receives and, for some values, chains another at once.
struct ScriptedAction : Actions {
    // Not owned, and used without a null check: set it before the first request reaches this
    // action.
    std::vector<std::string>* log = nullptr;
    // The base call goes first, so a broadcast is logged ahead of its entry. The chained request
    // goes last, so the entry of INGAME_OUT is logged before anything about INGAME_SetBallResult.
    void SetSubStateTransition(SubState value, StateController& controller) override {
        BaseSetSubStateTransition(controller, value);
        log->push_back("entry " + std::string(mq::enumName(value)));
        if (value == SubState::INGAME_OUT) controller.RequestSubState(SubState::INGAME_SetBallResult);
    }
};
} // namespace

using Machine = MatchFixture;

// Sixty frames make one second, too early to load; seventy more reach about 2.17 seconds, a margin
// that keeps rounding of the frame time from deciding the result.
TEST_F(Machine, TheMachineWaitsTwoSecondsThenEntersThePreGameState) {
    std::vector<std::string> log;
    auto pre = std::make_unique<ScriptedAction>();
    pre->log = &log;
    controller->UseStates(
        std::make_unique<MatchStates>(std::move(pre), std::make_unique<Actions>(), std::make_unique<Actions>()));
    controller->InitStatecOntroller();
    for (int i = 0; i < 60; ++i) world.frame(1 / 60.f);
    EXPECT_FALSE(controller->mIsGameLoaded);
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < 70; ++i) world.frame(1 / 60.f);
    EXPECT_TRUE(controller->mIsGameLoaded);
    EXPECT_EQ(log, (std::vector<std::string>{"entry Init"}));
}

// Changes chain inside one request; a request made inside the broadcast runs to its
// end first, and the value stored last is the outer one.
TEST_F(Machine, ChainedAndNestedRequestsRunInOrder) {
    std::vector<std::string> log;
    auto in = std::make_unique<ScriptedAction>();
    in->log = &log;
    // The position of the argument picks the state: the second action serves inGameState, which is
    // made current below so that requests reach the scripted one.
    controller->UseStates(
        std::make_unique<MatchStates>(std::make_unique<Actions>(), std::move(in), std::make_unique<Actions>()));
    controller->CurrentState(controller->Machine().inGameState.get());
    bool nested = false;
    auto sub = Actions::OnSubStateChangedEvent().subscribe([&](SubState from, SubState to) {
        log.push_back(std::string(mq::enumName(from)) + ">" + std::string(mq::enumName(to)));
        // The nested flag lets the subscriber repeat the request once; without it each broadcast
        // would trigger another without end.
        if (to == SubState::INGAME_TAPTOCONTINUE && !nested) {
            nested = true;
            controller->RequestSubState(SubState::INGAME_TAPTOCONTINUE);
        }
    });
    controller->RequestSubState(SubState::INGAME_OUT);
    controller->RequestSubState(SubState::INGAME_TAPTOCONTINUE);
    // Both broadcasts of INGAME_TAPTOCONTINUE start from INGAME_SetBallResult, because the inner
    // request runs before the outer one has stored its value. The two entries then follow, inner
    // first.
    EXPECT_EQ(log, (std::vector<std::string>{"None>INGAME_OUT", "entry INGAME_OUT", "INGAME_OUT>INGAME_SetBallResult",
                                             "entry INGAME_SetBallResult", "INGAME_SetBallResult>INGAME_TAPTOCONTINUE",
                                             "INGAME_SetBallResult>INGAME_TAPTOCONTINUE", "entry INGAME_TAPTOCONTINUE",
                                             "entry INGAME_TAPTOCONTINUE"}));
    EXPECT_EQ(controller->CurrentSubState(), SubState::INGAME_TAPTOCONTINUE);
}

// The one-shot flag leaves the state once however often it was set; the game decision
// returns to the in-game state when the ball is dealt with and stops at game over.
TEST_F(Machine, DecisionsMoveTheMatchThroughItsStates) {
    newInnings(12, 10);
    controller->TransitionToState(controller->initState);
    // Marks loading as done, so the first frame can act on the decision without the two-second
    // wait.
    controller->mIsGameLoaded = true;
    MatchStates& m = controller->Machine();
    m.preGameDecision._ChangeState = true;
    m.preGameDecision._ChangeState = true;
    world.frame(1 / 60.f);
    EXPECT_EQ(controller->CurrentState(), m.inGameState.get());
    EXPECT_FALSE(m.preGameDecision._ChangeState);
    // A second frame shows that setting the flag twice left nothing behind to fire again.
    world.frame(1 / 60.f);
    EXPECT_EQ(controller->CurrentState(), m.inGameState.get());

    controller->currBallGameEvent = GameEvents::FOUR;
    m.inGameDecision._ChangeState = true;
    world.frame(1 / 60.f);
    EXPECT_EQ(controller->CurrentState(), m.gameDecisionState.get());
    controller->_IsGameDecisionCompleted = true;
    world.frame(1 / 60.f);
    EXPECT_EQ(controller->CurrentState(), m.inGameState.get());
    EXPECT_EQ(controller->lastBallGameEvent, GameEvents::FOUR);
    // On the way back the ball's event moves to lastBallGameEvent, and COUNT marks that no new one
    // has come in.
    EXPECT_EQ(controller->currBallGameEvent, GameEvents::COUNT);

    m.inGameDecision._ChangeState = true;
    world.frame(1 / 60.f);
    // Set only after the frame that enters the decision state. The completed flag stays false this
    // time, so game over does not depend on it, and the true from the previous ball has been
    // cleared.
    g().isGameOver = true;
    world.frame(1 / 60.f);
    EXPECT_EQ(controller->CurrentState(), controller->_GameOverState);
    EXPECT_FALSE(controller->_IsGameDecisionCompleted);
}
