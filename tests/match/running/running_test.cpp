// Running between the wickets with the real batsmen and clips: runs counted at four
// fifths and finished by the bat drag, the buttons' windows, the turn for a second run,
// the figures kept on their batsmen, run-outs at either end, and the computer's decision
// by the time to the ball.

#include "match/batting/batsman_figure.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/fielding/fielder_manager.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/running/cricket_shots.h"
#include "match/running/runner_clips.h"
#include "match/running/running_between_wickets.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/animation/skeleton.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace match;
using RBW = RunningBeetWeenTheWicket;
using Type = RBW::RBWTargetPositionType;
using Character = RBW::RunBeetWeenTheWicketCharacterType;

namespace {

struct Running : ::testing::Test {
    mq::World world;
    mq::AnimationSystem animation{world};
    mq::Object& match = world.create("match");
    StateController& controller = match.addComponent<StateController>();
    mq::Object& ball = world.create("ball");
    CricketShots& shots = ball.addComponent<CricketShots>();
    mq::Object& striker = runner("striker", {0.29f - 0.45f, 0, -8.6f}, true);
    mq::Object& nonStriker = runner("nonStriker", {0.29f + 0.45f, 0, 8.6f}, false);
    mq::Object& running = world.create("running");
    mq::Object& runButton = world.create("run");
    mq::Object& cancelButton = world.create("cancel");
    mq::Object& diveButton = world.create("dive");
    RBW* rbw = nullptr;
    std::vector<int> taken;
    mq::Subscription takenListener = RBW::OnRunTaken.subscribe([this](int n) { taken.push_back(n); });

    /// A batsman as the match scene has him: his figure, with its animator, inside his object.
    mq::Object& runner(const char* name, mq::Vec3 at, bool isStriker) {
        mq::players::registerPlayerClips();
        mq::Object& o = world.create(name);
        o.setPosition(at);
        auto& figure = o.addComponent<BatsmanFigure>();
        figure.striker = isStriker;
        return o;
    }
    /// How far a batsman's figure has strayed from his object.
    static float figureOffset(const mq::Object& batsman) {
        const auto* figure = batsman.getComponent<BatsmanFigure>();
        return figure && figure->figureObject ? mq::magnitude(figure->figureObject->localPosition()) : 99.f;
    }

    void SetUp() override {
        Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
        Constants::IS_BOWLING_MODE = false;
        rbw = &running.addComponent<RBW>();
        rbw->_RunBeetweenWicketContainerList = {{Character::STRIKER, &striker}, {Character::NONSTRIKER, &nonStriker}};
        rbw->_Run_Button = &runButton;
        rbw->_Cancel_Run_Button = &cancelButton;
        rbw->_Dive_Button = &diveButton;
        rbw->_StateController = &controller;
        Actions::OnSubStateChangedEvent().raise(SubState::INGAME_ThrowBall, SubState::INGAME_OnShoot);
    }
    void TearDown() override { mq::resetProcessState(); }

    void play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.frame(1.f / 60, false);
    }
    /// Plays until the predicate holds (at most `limit` seconds); false when it never does.
    template <class F>
    bool playUntil(F done, float limit = 6) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            world.frame(1.f / 60, false);
        }
        return done();
    }
    float strikerRun() const { return striker.position().z + 8.6f; }

    void runOut(bool keepersEnd, Character expected) {
        int outs = 0;
        auto listener = RBW::OnRunOut.subscribe([&] { ++outs; });
        rbw->CbOnRunButtonClicked();
        play(1);
        rbw->CheckForRunOut(0.5f, keepersEnd);
        EXPECT_EQ(outs, 1);
        EXPECT_FALSE(rbw->mCountRun);
        play(1);
        EXPECT_EQ(rbw->_Curr_Out_RunBeetWeenTheWicketCharacterType, expected);
        EXPECT_EQ(controller.currBallGameEvent, GameEvents::OUT_RUNOUT);
        // Out on the first run: no run completed, so the strike changes.
        EXPECT_EQ(rbw->RunCount(), 0);
    }
};

} // namespace

TEST_F(Running, ARunCountsAtFourFifthsAndTheDragCarriesTheRest) {
    rbw->CbOnRunButtonClicked();
    ASSERT_TRUE(playUntil([&] { return rbw->RunCount() == 1; }));
    // 17.2 m from one end to the other: counted once the striker is 0.8 of the way.
    EXPECT_GE(strikerRun(), 0.8f * 17.2f - 0.2f);
    EXPECT_LT(strikerRun(), 17.2f);
    EXPECT_EQ(taken, std::vector<int>{1});
    play(2);
    // The drag that starts at three quarters takes both runners home.
    EXPECT_NEAR(striker.position().z, 8.6f, 0.05f);
    EXPECT_NEAR(nonStriker.position().z, -8.6f, 0.05f);
    // Over the wicket the striker runs on the left, the non-striker on the right.
    EXPECT_NEAR(striker.position().x, 0.29f - 0.45f, 0.05f);
    EXPECT_NEAR(nonStriker.position().x, 0.29f + 0.45f, 0.05f);
    EXPECT_TRUE(runButton.activeSelf());
}

// Home after one run, the striker stands in his ground until the ball is settled: his drag
// plays once and a throw that arrives while he waits never finds him short.
TEST_F(Running, TheDragPlaysOnceAndARunnerHomeStaysIn) {
    rbw->CbOnRunButtonClicked();
    const mq::Animator* anim = rbw->_RBWinfoContainerList[0]._Anim.get();
    ASSERT_NE(anim, nullptr);
    const auto dragging = [&] { return runner_clips::playing(anim) == "BatDrag"; };
    ASSERT_TRUE(playUntil(dragging));
    ASSERT_TRUE(playUntil([&] { return !dragging(); }, 4));
    int outs = 0;
    auto listener = RBW::OnRunOut.subscribe([&] { ++outs; });
    for (int i = 0; i < 10; ++i) {
        play(0.2f);
        EXPECT_FALSE(dragging()) << i;
    }
    rbw->CheckForRunOut(0.2f, false);
    EXPECT_EQ(outs, 0);
}

TEST_F(Running, TheCancelAndDiveButtonsShowInTheirWindows) {
    rbw->CbOnRunButtonClicked();
    float cancelFrom = 99, cancelTo = -1, diveFrom = 99, diveTo = -1;
    for (int i = 0; i < 4 * 60; ++i) {
        world.frame(1.f / 60, false);
        const float d = strikerRun();
        if (cancelButton.activeSelf()) cancelFrom = std::min(cancelFrom, d), cancelTo = std::max(cancelTo, d);
        if (diveButton.activeSelf()) diveFrom = std::min(diveFrom, d), diveTo = std::max(diveTo, d);
    }
    EXPECT_GT(cancelFrom, 0.4f * 17.2f);
    EXPECT_LT(cancelTo, 0.69f * 17.2f);
    EXPECT_LT(cancelFrom, 0.45f * 17.2f);
    EXPECT_GT(diveFrom, 0.35f * 17.2f);
    EXPECT_LT(diveTo, 0.55f * 17.2f + 0.3f);
}

TEST_F(Running, ASecondRunTurnsAndRunsBackOnTheSameSide) {
    rbw->CbOnRunButtonClicked();
    ASSERT_TRUE(playUntil([&] { return rbw->RunCount() == 1; }));
    play(1.5f);
    rbw->CbOnRunButtonClicked();
    const auto& s = rbw->_RBWinfoContainerList[0];
    EXPECT_EQ(s._Curr_RBWTargetPositionType, Type::BOWLER_LEFT);
    EXPECT_EQ(s._Next_RBWTargetPositionType, Type::WK_LEFT);
    ASSERT_TRUE(playUntil([&] { return rbw->RunCount() == 2; }, 8));
    play(2.5f);
    EXPECT_NEAR(striker.position().z, -8.6f, 0.1f);
    EXPECT_NEAR(striker.position().x, 0.29f - 0.45f, 0.1f);
    EXPECT_EQ(taken, (std::vector<int>{1, 2}));
}

// The turn and the cancel hand the runners to their clips' own motion; the drag that ends
// each run is moved by the running alone. Either way the figure stays on its batsman, so
// that the next ball is batted from the crease where he stands.
TEST_F(Running, TheFiguresStayOnTheirBatsmenThroughTurnsCancelsAndDrags) {
    rbw->CbOnRunButtonClicked();
    ASSERT_TRUE(playUntil([&] { return rbw->RunCount() == 1; }));
    play(1.5f);
    rbw->CbOnRunButtonClicked();
    ASSERT_TRUE(playUntil([&] { return cancelButton.activeSelf(); }, 8));
    rbw->CbOnCancelRunButtonClicked();
    float furthest = 0;
    for (int i = 0; i < 5 * 60; ++i) {
        world.frame(1.f / 60, false);
        furthest = std::max({furthest, figureOffset(striker), figureOffset(nonStriker)});
    }
    EXPECT_LT(furthest, 0.01f) << "a figure strayed from its batsman";
    EXPECT_NEAR(striker.position().z, 8.6f, 0.1f) << "the striker went back to the end he came from";
    EXPECT_NEAR(nonStriker.position().z, -8.6f, 0.1f);
    EXPECT_EQ(taken, std::vector<int>{1});
}

TEST_F(Running, ACancelledRunIsNeverCounted) {
    rbw->CbOnRunButtonClicked();
    ASSERT_TRUE(playUntil([&] { return cancelButton.activeSelf(); }));
    rbw->CbOnCancelRunButtonClicked();
    play(4);
    EXPECT_EQ(rbw->RunCount(), 0);
    EXPECT_TRUE(taken.empty());
}

// The throw reaches an end one second into the first run, both batsmen in mid-pitch:
// the batsman nearest that end is out, whichever of them was running to it.
// The man waiting for the throw at either set of stumps stands a metre from them, wherever
// the ball went, but never in the lane the batsmen run into the crease by, where a run ends
// or where the non-striker waits.
TEST_F(Running, TheThrowsTakerStandsClearOfTheRunnersAtEitherEnd) {
    for (float stumpsZ : {-9.22f, 9.22f}) {
        const mq::Vec3 stumps{0.29f, 0, stumpsZ};
        const float runEndZ = stumpsZ < 0 ? -8.6f : 8.6f, towardsPitch = stumpsZ < 0 ? 1.f : -1.f;
        for (float bearing = -180; bearing < 180; bearing += 10) {
            SCOPED_TRACE(std::to_string(stumpsZ) + " " + std::to_string(bearing));
            const float b = bearing * mq::kDeg2Rad;
            const mq::Vec3 planned = stumps + mq::Vec3(std::sin(b), 0, std::cos(b));
            const mq::Vec3 at = RunningBeetWeenTheWicket::ClearOfTheRunners(planned, stumps);
            EXPECT_NEAR(mq::distance(at, stumps), 1, 1e-3f);
            EXPECT_FALSE((at.z - stumpsZ) * towardsPitch > -0.25f && std::fabs(at.x - 0.29f) < 0.75f) << "in the lane";
            for (float x : {-0.16f, 0.74f}) EXPECT_GT(mq::distance(at, mq::Vec3(x, 0, runEndZ)), 1.2f);
            if (stumpsZ > 0) {
                const auto& g = match::GroundGeometry::shared();
                for (float x : {g.nonStriker.x, 2 * g.pitchLineX - g.nonStriker.x})
                    EXPECT_GT(mq::distance(at, mq::Vec3(x, 0, g.nonStriker.z)), 0.95f) << "non-striker";
            }
        }
    }
}

TEST_F(Running, RunOutAtTheBowlersEnd) { runOut(false, Character::NONSTRIKER); }
TEST_F(Running, RunOutAtTheKeepersEnd) { runOut(true, Character::STRIKER); }

TEST_F(Running, AThrowAfterTheBallIsDecidedRunsNobodyOut) {
    int outs = 0;
    auto listener = RBW::OnRunOut.subscribe([&] { ++outs; });
    rbw->CbOnRunButtonClicked();
    play(1);
    // The keeper took the ball and the ball was scored before the throw reached the stumps.
    shots.CalculateRun(true, false, false, 0, false, true, 0);
    const GameEvents decided = controller.currBallGameEvent;
    rbw->CheckForRunOut(0.5f, true);
    play(1);
    EXPECT_EQ(outs, 0);
    EXPECT_EQ(controller.currBallGameEvent, decided);
}

// Two checks of one ball: the first decides it and the next delivery begins before the second
// ends, which then decides nothing, else its runs would end the new delivery in its set-up.
TEST_F(Running, ACheckThatOutlivesItsBallLeavesTheNextDeliveryAlone) {
    rbw->CbOnRunButtonClicked();
    ASSERT_TRUE(playUntil([&] { return rbw->RunCount() == 1; }));
    play(2);
    rbw->CheckForRunOut(0.2f, false);
    rbw->CheckForRunOut(1.5f, true);
    play(0.5f);
    ASSERT_TRUE(shots.RunCalculated());
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_SetBallResult, SubState::INGAME_TAPTOCONTINUE);
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_TAPTOCONTINUE, SubState::INGAME_SetPitch);
    ASSERT_FALSE(shots.RunCalculated());
    play(2);
    EXPECT_FALSE(shots.RunCalculated()) << "the last ball's check decided the new delivery";
}

TEST_F(Running, ARunnerHomeIsSafeAndTheRunsScore) {
    rbw->CbOnRunButtonClicked();
    ASSERT_TRUE(playUntil([&] { return rbw->RunCount() == 1; }));
    play(2);
    rbw->CbOnRunButtonClicked();
    // Over the crease in the bat drag of the second run: he has made his ground, and the run
    // counts at once.
    ASSERT_TRUE(playUntil([&] { return rbw->_RBWinfoContainerList[0]._Transform->position().z < -8.05f; }, 8));
    int outs = 0;
    auto listener = RBW::OnRunOut.subscribe([&] { ++outs; });
    rbw->CheckForRunOut(0.2f, true);
    EXPECT_EQ(outs, 0);
    EXPECT_EQ(rbw->RunCount(), 2);
    play(0.5f);
    EXPECT_EQ(controller.currBallGameEvent, GameEvents::TWO);
}

// The computer runs once the fielding side has the ball more than 1.5 s after the shot.
TEST_F(Running, TheComputerRunsWhenThePickUpIsLate) {
    struct Case {
        float pickUp;
        int runs;
    };
    for (const Case c : {Case{1.4f, 0}, Case{1.6f, 1}, Case{6.f, 1}}) {
        const auto pick = makeSample({20, 0, 30}, c.pickUp);
        const float t = rbw->timeToBall({true, pick.get(), false}, {});
        EXPECT_NEAR(t, c.pickUp + 1.5f, 1e-4f);
        EXPECT_EQ(rbw->decideAiRuns(t), c.runs) << c.pickUp;
    }
    // An expected boundary reads the time of the first sample beyond the rope.
    TrajctoryList path;
    for (int i = 0; i < 200; ++i) path.push_back(makeSample({0, 0, i * 0.5f}, i * 0.02f));
    KWBBallPhysics::BOUNDRY_INDEX = 165;
    EXPECT_NEAR(rbw->timeToBall({true, nullptr, true}, path), 165 * 0.02f + 1.5f, 1e-4f);
    // One that the path never reaches: no time to run on.
    KWBBallPhysics::BOUNDRY_INDEX = KWBBallPhysics::kBufferSize;
    EXPECT_EQ(rbw->timeToBall({true, nullptr, true}, path), 0.f);
    // Nobody fields the ball: no run.
    EXPECT_EQ(rbw->decideAiRuns(rbw->timeToBall({true, nullptr, false}, path)), 0);
}

// The Run button shows at the stroke; once the fielding side has given the ball up and its
// path first comes down beyond the rope it goes, and stays away after a run completed meanwhile.
TEST_F(Running, TheRunButtonGoesOnceTheBallIsKnownToBeASix) {
    FielderManager& fielders = world.create("fielders").addComponent<FielderManager>();
    // A straight path along +z: 120 samples a metre apart.
    TrajctoryList path;
    for (int i = 0; i < 120; ++i) path.push_back(makeSample({0, 1, float(i)}, i * 0.05f));
    shots.mMainBallTrajoryList = path;
    KWBBallPhysics::MAX_CHECKINDEX = 119;
    const auto pick = makeSample({20, 0, 30}, 2);
    const auto decide = [&](bool decided, bool fielded, int firstBounce) {
        KWBBallPhysics::FIRST_BOUNCE_INDEX = firstBounce;
        fielders._IsCurrPickPointSet = decided;
        fielders.finalFielderContainer = {};
        fielders.finalFielderContainer.isBoundary = !fielded;
        if (fielded) fielders.finalFielderContainer.pickPoint = pick;
    };

    // The batsmen set off at once; the six is known a moment later.
    decide(false, false, -1);
    EXPECT_TRUE(runButton.activeSelf());
    rbw->CbOnRunButtonClicked();
    play(0.3f);
    decide(true, false, 90);
    ASSERT_TRUE(playUntil([&] { return rbw->RunCount() == 1; }));
    play(1);
    EXPECT_FALSE(runButton.activeSelf());
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_OnShoot, SubState::GameDecision_ValidateResult);

    struct Case {
        const char* name;
        bool decided, fielded;
        int firstBounce; // the sample, and the metres from the centre; -1: it never comes down
        bool runShown;
    };
    for (const Case c : {Case{"a six", true, false, 90, false}, Case{"no bounce, beyond", true, false, -1, false},
                         Case{"a four", true, false, 70, true}, Case{"not decided", false, false, 90, true},
                         Case{"fielded", true, true, 90, true}}) {
        SCOPED_TRACE(c.name);
        Actions::OnSubStateChangedEvent().raise(SubState::INGAME_ThrowBall, SubState::INGAME_OnShoot);
        decide(c.decided, c.fielded, c.firstBounce);
        play(0.2f);
        EXPECT_EQ(runButton.activeSelf(), c.runShown);
        EXPECT_EQ(RBW::ClearsTheRope(field_links::decision(), path), !c.runShown);
    }
    // A path that ends inside the rope without coming down, or has no sample, is no six.
    KWBBallPhysics::FIRST_BOUNCE_INDEX = -1;
    KWBBallPhysics::MAX_CHECKINDEX = 60;
    EXPECT_FALSE(RBW::ClearsTheRope({true, nullptr, true}, path));
    EXPECT_FALSE(RBW::ClearsTheRope({true, nullptr, true}, {}));
}
