// The small tools: the score simulator's strength, caps and refusals, the angle and
// nearest-time helpers, the clip mixer's weights, the throw and its refusals, the debug
// record's bowler choice and the popup queue's head.
#include "foundation/debug_overrides.h"
#include "match/batting/over_simulation.h"
#include "match/bowling/bowler_controller.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/clock.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "tool_lines.h"
#include "tools/animation_tools.h"
#include "tools/popup_testing.h"
#include "tools/score_simulator.h"
#include "tools/shot_demos.h"
#include "tools/small_scripts.h"
#include "ui/framework/popup_handler.h"
#include "ui/framework/shared_popups.h"

#include <gtest/gtest.h>

using namespace tools;

namespace {

// The five best batting ratings are 900, 800, 700, 600 and 500, mean 700; the five best bowling
// ratings are all 400. Taking the first five unsorted would give other means. The sort is done in
// place, so the caller's vectors come back reordered.
TEST(ScoreSimulatorStrength, IsTheTopFivesMeansApart) {
    std::vector<int> batting{100, 900, 50, 800, 700, 20, 600, 500, 10, 30, 40};
    std::vector<int> bowling{400, 1, 400, 2, 400, 3, 400, 4, 400, 5, 6};
    EXPECT_FLOAT_EQ(ScoreSimulator::GETAveragePP(batting, bowling), 700 - 400);
    EXPECT_EQ(batting.front(), 900); // sorted, largest first
}

/// A simulator beside its controller and scorer, on tables where every ball is `ball`
/// (or a wide half the time), `wickets` wickets may fall and six runs an over are allowed.
struct Simulator : ::testing::Test {
    Simulator() { mq::resetProcessState(); }
    mq::World world;
    match::OverSimulationTables tables;
    ScoreSimulator* sim = nullptr;

    // One batting row leaves a single possible outcome for a counted ball, so chance enters only
    // through someWides. The 20 in the rows is the same number the tests pass to Simulate as its
    // second argument.
    void make(GameEvents ball, float wickets, bool someWides = false) {
        tables._BatsmanAutoPlay_Over_ContainerList = {{"20", 20, {{"ball", ball, 100, 100}}}};
        tables._BowlerAutoPlayContainerList = {{"valid", true, 100, 100}};
        if (someWides) tables._BowlerAutoPlayContainerList = {{"valid", true, 50, 50}, {"wide", false, 50, 50}};
        tables._TeamDataOverAutoPlayContainer_RunRate_List = {{"20", 20, 6, 6}};
        tables._TeamDataOverAutoPlayContainer_Wickets_List = {{"20", 20, wickets, wickets}};
        mq::Object& o = world.create("Simulator");
        o.addComponent<StateController>();
        o.addComponent<EventsHandler>();
        sim = &o.addComponent<ScoreSimulator>();
        // The simulator keeps a pointer to the fixture's tables, not a copy, so they must stay in
        // place while it runs.
        sim->_ShotDataContainer = &tables;
        // Eleven ratings a side are what Simulate accepts, and equal ones make the two strengths
        // differ by 0.
        sim->_BattingDeck.assign(11, 500);
        sim->_BowlingDeck.assign(11, 500);
    }
};

// With a cap of 0 the first out is already one too many. Two overs are 2 x 6 = 12 balls, and
// Simulate returning at all shows that its loop counts balls it does not report; a loop waiting
// for RemainingBalls to fall would never end.
TEST_F(Simulator, AnOutPastTheWicketCapLeavesTheScoreYetCountsItsBall) {
    make(GameEvents::OUT_BOWLED, 0);
    ASSERT_TRUE(sim->Simulate(2, 20, 0, 0, false));
    const Gamedata& g = *sim->gameData();
    EXPECT_EQ(g.TeamWickets, 0u);
    EXPECT_EQ(g.TeamRuns, 0);
    EXPECT_EQ(g.RemainingBalls, 12); // nothing reported, yet the twelve balls ended the spell
}

// Five overs are 30 balls and each one is an out, so the tenth wicket falls on ball 10 and 20
// balls stay unbowled.
TEST_F(Simulator, TenWicketsEndTheSpellEarly) {
    make(GameEvents::OUT_BOWLED, 10);
    ASSERT_TRUE(sim->Simulate(5, 20, 0, 0, false));
    EXPECT_EQ(sim->gameData()->TeamWickets, 10u);
    EXPECT_EQ(sim->gameData()->RemainingBalls, 30 - 10);
}

TEST_F(Simulator, RunsPastTheCapAreDotsAndWidesAreReportedWithoutCounting) {
    make(GameEvents::SIX, 0, true);
    ASSERT_TRUE(sim->Simulate(2, 20, 0, 0, false));
    const Gamedata& g = *sim->gameData();
    // The cap is 6 x 2 = 12 runs: once the total has passed it, every ball is a dot.
    EXPECT_GT(g.TeamRuns, 12);
    // A total of exactly 12 has not passed the cap, so one more six may go in: with sixes alone
    // the total runs 6, 12, 18 and then stands still. The last scoring ball starts from 12 at
    // most, which gives the bound of 18.
    EXPECT_LE(g.TeamRuns, 12 + 6);
    // Wides went in as wides while under the cap, and the twelve counted balls were all bowled besides.
    EXPECT_GT(g.TeamWideBalls, 0u);
    // This is the same as asking that RemainingBalls is 0 or less.
    EXPECT_GE(12 - g.RemainingBalls, 12);
}

TEST_F(Simulator, ADeckThatIsNotElevenRatingsIsRefused) {
    make(GameEvents::DOT, 0);
    // The collector hears only what is written after it subscribes, so it has to exist before the
    // refused call.
    tools_test::ToolLines lines;
    sim->_BattingDeck.pop_back();
    EXPECT_FALSE(sim->Simulate(2, 20, 0, 0, false));
    EXPECT_TRUE(lines.has(ScoreSimulator::kName, "eleven ratings"));
    // The refusal comes before a game record is made, so a caller that ignores the false result
    // finds a null record here.
    EXPECT_EQ(sim->gameData(), nullptr);
}

// A min above max means a range through 0: 300 to 20 holds 350 and 10 but not 200. Both ends are
// left out in either kind of range, so 300 and 20 fail in the first, and 10 fails in 10 to 20.
TEST(AnimationHelpers, AngleRangesWrapThroughNothingWithoutTheirEnds) {
    struct Case {
        float angle, min, max;
        bool in;
    };
    for (const Case c :
         {Case{350, 300, 20, true}, Case{10, 300, 20, true}, Case{300, 300, 20, false}, Case{20, 300, 20, false},
          Case{200, 300, 20, false}, Case{20, 10, 20, true}, Case{10, 10, 20, true}, Case{25, 10, 20, false}})
        EXPECT_EQ(AnimationEditor::IsAngleAvailabe(c.angle, c.min, c.max), c.in)
            << c.angle << " in " << c.min << ".." << c.max;
}

TEST(AnimationHelpers, TheNearestTimeIsTheFirstWhoseWholePartIsNearest) {
    std::vector<float> values;
    float v = 0;
    // A running sum of 0.2, 0.4 and so on up to about 120, so five neighbours share each whole
    // part.
    for (int i = 0; i < 600; ++i) values.push_back(v += 0.2f);
    // Whole parts are compared with the full target: 4 is 0.01 away from 3.99 and 3 is 0.99 away,
    // so the values from about 4.0 to 4.8 tie and the first one wins.
    const float nearest = PlayabletestScript::GetNearestTime(values, 3.99f);
    EXPECT_EQ(std::trunc(nearest), 4);
    EXPECT_LT(nearest, 4.1f); // the first of the five whose whole part is 4
    // 2.5 and 2.9 both have the whole part 2, at distance 0, and the earlier one in the list is
    // returned. The list need not be sorted.
    EXPECT_EQ(PlayabletestScript::GetNearestTime({2.5f, 1.5f, 2.9f}, 2), 2.5f);
}

// Input 0 gets no weight, input 1 gets 1 - w and input 2 gets w. A weight of 1.5 is held to 1,
// giving 0 and 1. With two inputs the 0.3 of the missing third is dropped, not shared out, so the
// weights then add up to 0.7 only.
TEST(AnimationHelpers, TheMixerWeighsInputsOneAndTwoAndSkipsMissingOnes) {
    EXPECT_EQ(PlayabletestScript::mixerWeights(3, 0.3f), (std::vector<float>{0, 0.7f, 0.3f}));
    EXPECT_EQ(PlayabletestScript::mixerWeights(4, 1.5f), (std::vector<float>{0, 0, 1, 0}));
    EXPECT_EQ(PlayabletestScript::mixerWeights(2, 0.3f), (std::vector<float>{0, 0.7f}));
    EXPECT_TRUE(PlayabletestScript::mixerWeights(0, 0.3f).empty());
}

TEST(Throw, RisesHAboveTheBallAndComesDownOnTheTarget) {
    const mq::Vec3 from{1, 0.5f, 0}, to{-2, 4, 14};
    const float h = 10, g = -18;
    const auto v = Shoot1::calculateThrowVelocity(from, to, h, g);
    ASSERT_TRUE(v.has_value());
    // The rise ends when v.y + g * t reaches 0. Here v.y is sqrt(2 * 18 * 10), about 18.97, so the
    // top comes after about 1.05 seconds.
    const float apexTime = v->y / -g;
    EXPECT_NEAR(from.y + v->y * apexTime + g * apexTime * apexTime / 2, from.y + h, 1e-3f);
    // Rise time plus fall time. The rise over h = 10 takes sqrt(20 / 18), about 1.05; the fall
    // from 10.5 down to 4 is 6.5 and takes sqrt(13 / 18), about 0.85. Both roots need g below 0,
    // and the second needs a target no higher than h above the ball.
    const float flight = std::sqrt(-2 * h / g) + std::sqrt(2 * (to.y - from.y - h) / g);
    const mq::Vec3 landed = from + *v * flight + mq::Vec3(0, g, 0) * (flight * flight / 2);
    EXPECT_NEAR(mq::distance(landed, to), 0, 1e-3f);
    // Exactly h above: the descent takes no time and the ball tops out on the target.
    EXPECT_TRUE(Shoot1::calculateThrowVelocity(from, from + mq::Vec3(3, h, 0), h, g).has_value());
}

// The first target is 10.5 above the ball with h = 10, so the fall would need the root of a
// negative number. The others have an h of 0 or below, or a gravity that is zero or points up, so
// that nothing brings the ball down.
TEST(Throw, NoRealFlightIsRefused) {
    const mq::Vec3 from{0, 0.5f, 0};
    struct Case {
        mq::Vec3 to;
        float h, g;
    };
    for (const Case c : {Case{{0, 11, 14}, 10, -18}, Case{{0, 2, 14}, 0, -18}, Case{{0, 2, 14}, -3, -18},
                         Case{{0, 2, 14}, 10, 0}, Case{{0, 2, 14}, 10, 9.8f}})
        EXPECT_FALSE(Shoot1::calculateThrowVelocity(from, c.to, c.h, c.g).has_value())
            << c.to.y << " " << c.h << " " << c.g;
}

TEST(Throw, ATargetAboveHLeavesTheBallAndTheWorldAsTheyWereAndAThrowsGravityGoesWithTheTool) {
    mq::resetProcessState();
    // Gravity belongs to the whole process and not to a world, so a throw that left its own value
    // behind would reach later worlds too.
    const mq::Vec3 gravityBefore = mq::Physics::gravity();
    tools_test::ToolLines lines;
    {
        mq::World world;
        mq::PhysicsSystem physics{world};
        auto& ball = world.create("Ball").addComponent<mq::Rigidbody>();
        mq::Object& target = world.create("Target");
        mq::Object& host = world.create("Thrower");
        auto& shoot = host.addComponent<Shoot1>();
        shoot.ball = &ball;
        shoot.targetPosition = &target;
        world.frame(mq::Clock::kFixedStep);
        // A height of 30 is out of reach for the thrower's h, so this launch is refused; the
        // launch at height 2 below goes through.
        target.setPosition({0, 30, 10});
        shoot.Launch();
        EXPECT_TRUE(lines.has(Shoot1::kName, "no throw"));
        EXPECT_EQ(ball.velocity(), mq::Vec3(0));
        EXPECT_FALSE(ball.useGravity());
        // A refused launch must not have set gravity before it found the target too high, as other
        // bodies would then fall differently.
        EXPECT_EQ(mq::Physics::gravity(), gravityBefore);
        target.setPosition({0, 2, 10});
        shoot.Launch();
        EXPECT_EQ(mq::Physics::gravity(), mq::Vec3(0, -18, 0));
        EXPECT_GT(ball.velocity().y, 0);
        host.destroy();
        // The destruction is completed here, and gravity is read while the world and its physics
        // system still live. That shows the thrower puts the old value back itself, not the
        // teardown of the world.
        world.flushDestroyed();
        EXPECT_EQ(mq::Physics::gravity(), gravityBefore);
    }
}

TEST(SwipeDemo, TheSegmentPredictionFollowsTheFlightAndTheBouncePredictionEndsAtTheSecondContact) {
    mq::resetProcessState();
    mq::World world;
    mq::PhysicsSystem physics{world};
    auto& demo = world.create("Launcher").addComponent<DemoShotScript>();
    demo.object().setPosition({0, 1, 0});
    // Eight points two units apart are expected; the spacing check below allows 0.05 of error.
    demo.segmentScale = 2;
    demo.segmentCount = 8;
    const mq::Vec3 u{0, 10, 20};
    const float g = mq::Physics::gravity().y;
    const auto points = demo.simulatePath(u);
    ASSERT_EQ(points.size(), 8u);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The flight's own height at the point's distance down the ground.
        const float t = points[i].z / u.z;
        EXPECT_NEAR(points[i].y, 1 + u.y * t + g * t * t / 2, 0.5f) << i;
        EXPECT_NEAR(mq::distance(points[i - 1], points[i]), 2, 0.05f) << i;
    }
    // Without a ground nothing is met: no contact is recorded.
    EXPECT_TRUE(demo.GetTrajctoryPointWithBounce({0, 1, 0}, u).empty());
    mq::Object& ground = world.create("Ground");
    // The box is 1 thick and centred half a unit down, which puts its top at height 0, where the
    // contacts are expected.
    ground.setPosition({0, -0.5f, 0});
    ground.addComponent<mq::BoxCollider>().setSize({400, 1, 400});
    const auto bounces = demo.GetTrajctoryPointWithBounce({0, 1, 0}, u);
    ASSERT_GE(bounces.size(), 2u);
    EXPECT_NEAR(bounces.front().pos.y, 0, 0.5f); // the first contact, on the ground
    EXPECT_NEAR(bounces.back().pos.y, 0, 0.5f);  // the second contact ends it
    // The last time lies below 499 steps, which shows that the second contact ended the prediction
    // and not its length.
    EXPECT_LT(bounces.back().time, 499 * mq::Clock::kFixedStep);
}

TEST(DebugBowlerChoice, FallsThroughFromTypeToIdToItsOwnStyleToTheFirst) {
    // The debug record later points at an element of this vector, so the vector must not grow once
    // that pointer is set.
    std::vector<match::BowlerStyle> styles(4);
    styles[0].name = "first";
    styles[1].name = "left off spin";
    styles[1].hand = PlayerHandType::LEFT_HAND;
    styles[1].bowlerTypeList = {BowlerType::OFF_SPIN};
    styles[2].name = "by id";
    styles[2].searchByID = true;
    styles[2].playerID = "card-7";
    styles[3].name = "own";
    mq::resetProcessState();
    mq::World world;
    auto& d = world.create("Debug").addComponent<DebugEditorContainer>();
    // Reads the same record anew on each call. Switches set earlier stay on unless a line turns
    // them off, and the order of the steps below depends on that.
    auto pick = [&] { return match::BowlerController::DebugBowlerStyle(d, styles)->name; };
    d.byBowlerType = true;
    d._BowlerType = BowlerType::OFF_SPIN;
    // Only the second style is given both this hand and this bowler type.
    d._BowlerHandType = PlayerHandType::LEFT_HAND;
    EXPECT_EQ(pick(), "left off spin");
    d.byBowlerType = false;
    d.byBowlerID = true;
    d.bowlerID = "card-7";
    EXPECT_EQ(pick(), "by id");
    d.bowlerID = "card-8";
    EXPECT_EQ(pick(), "first"); // an id that no style has picks none: the first
    // byBowlerID is still on here, so it is the empty id alone that lets the choice move on to the
    // record's own style.
    d.bowlerID.clear();
    d.byBowlerStyle = true;
    d.bowlerStyle = &styles[3];
    EXPECT_EQ(pick(), "own"); // an empty id falls through to the record's own style
    d.bowlerStyle = nullptr;
    EXPECT_EQ(pick(), "first");
}

TEST(PopupQueue, ShowsItsHeadAgainUntilTheHeadIsRemoved) {
    mq::resetProcessState();
    // The queue belongs to the process and holds popups of this world, so it is emptied before the
    // test and again at the end, ahead of the world's destruction.
    PopupHandler::Instance().popupQueue.clear();
    mq::World world;
    mq::Object& canvas = world.create("Canvas");
    auto& harness = world.create("Harness").addComponent<PopupTesting>();
    std::vector<mq::Object*> objects;
    for (const char* name : {"First", "Second"}) {
        // Both start inactive, so an active one can only have been shown through the queue.
        mq::Object& o = world.createInactive(name, &canvas);
        harness.popup.emplace_back(&o.addComponent<TournamentSlotPopup>());
        objects.push_back(&o);
    }
    harness.displayPopup();
    EXPECT_TRUE(objects[0]->activeSelf());
    EXPECT_FALSE(objects[1]->activeSelf());
    harness.displayPopup(); // the list queued again; the same head
    // Each call appends the whole list before it shows the head: First, Second, First, Second.
    EXPECT_EQ(PopupHandler::Instance().getPopupQueue().size(), 4u);
    EXPECT_FALSE(objects[1]->activeSelf());
    // This takes the first First off. The next display appends two more, but the head is now
    // Second, and that is what appears.
    harness.removePopup();
    harness.displayPopup();
    EXPECT_TRUE(objects[1]->activeSelf());
    PopupHandler::Instance().popupQueue.clear();
}

} // namespace
