// The test-bowling editor and its flight check: the sampled legs, the bounce and dip
// ranges, a delivery bowled in a world with a ground, and the refusals that keep a step
// or a speed of nothing from hanging the sampling or bowling at an infinite leg time.
#include "match/bowling/bowler_data_scriptable.h"
#include "platform/core/clock.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "tool_lines.h"
#include "tools/ball_physics_simulation.h"
#include "tools/bowling_editor.h"

#include <gtest/gtest.h>

using namespace tools;

namespace {

const mq::Vec3 kA{0.5f, 2.2f, 8.5f}, kB{0.29f, 0, -2};

DeliveryMaths fastMaths() {
    DeliveryMaths m;
    m.minSpeed = 88;
    m.maxSpeed = 105;
    m.minBounceFactor = 2;
    m.maxBounceFactor = 4;
    return m;
}

TEST(DeliveryMaths, ALegIsSampledEveryStepAndEndsOnItsDestination) {
    const DeliveryMaths m = fastMaths();
    const auto leg = m.CalculateTrajectory(kA, kB, 0.5f, 0.125f);
    ASSERT_EQ(leg.size(), 5u); // 0, 0.125, 0.25, 0.375, then the destination at 0.5
    EXPECT_EQ(leg.front().pos, kA);
    EXPECT_FLOAT_EQ(leg[2].time, 0.25f);
    EXPECT_EQ(leg.back().pos, kB);
    EXPECT_FLOAT_EQ(leg.back().time, 0.5f);
    // The points lie on the flight from A to B under gravity: its middle arcs above the straight line.
    const mq::Vec3 mid = m.GetPointAtTime(kA, kB, 0.5f, 0.25f);
    EXPECT_GT(mid.y, (kA.y + kB.y) / 2);
    EXPECT_NEAR(m.GetPointAtTime(kA, kB, 0.5f, 0.5f).y, kB.y, 1e-5f);
}

TEST(DeliveryMaths, AStepOfNothingSamplesAtTheFixedStepAndALegOfNoTimeIsItsDestination) {
    const DeliveryMaths m = fastMaths();
    tools_test::ToolLines lines;
    // A frame of no time (time scale 0) and a negative one both end: at the fixed step, and say so.
    const auto fixed = m.CalculateTrajectory(kA, kB, 0.3f, mq::Clock::kFixedStep).size();
    EXPECT_FALSE(lines.has(BowlingEditor::kName, "never ends"));
    EXPECT_EQ(m.CalculateTrajectory(kA, kB, 0.3f, 0).size(), fixed);
    EXPECT_TRUE(lines.has(BowlingEditor::kName, "a step of 0 s never ends a leg"));
    EXPECT_EQ(m.CalculateTrajectory(kA, kB, 0.3f, -1).size(), fixed);
    for (float legTime : {0.f, -0.5f}) {
        const auto leg = m.CalculateTrajectory(kA, kB, legTime, 0.02f);
        ASSERT_EQ(leg.size(), 1u);
        EXPECT_EQ(leg.front().pos, kB);
    }
    EXPECT_EQ(m.GetPointAtTime(kA, kB, 0, 0.1f), kB);
}

TEST(DeliveryMaths, TheDipAndTheBounceFactorFollowTheLength) {
    const DeliveryMaths m = fastMaths();
    struct Case {
        float z, dip;
    };
    for (const Case c : {Case{-4, 0}, Case{-9, 0}, Case{1.64f, 0.37f}, Case{5, 0.37f}})
        EXPECT_FLOAT_EQ(m.dip({0.29f, 0, c.z}), c.dip) << "z " << c.z;
    // The length range of the asset puts z 0 and behind on the type's least factor, z 1 on its most.
    EXPECT_FLOAT_EQ(m.GetBounceAngel({0.29f, 0, -3}, 100), 2);
    EXPECT_FLOAT_EQ(m.GetBounceAngel({0.29f, 0, -3}, 0), -2);
    EXPECT_FLOAT_EQ(m.GetBounceAngel({0.29f, 0, 1}, 100), 4);
    EXPECT_FLOAT_EQ(m.GetBounceAngel({0.29f, 0, 3}, 50), 0);
    // The speed setting is a percentage of the type's range.
    EXPECT_FLOAT_EQ(m.GetActualSpeed(0), 88);
    EXPECT_FLOAT_EQ(m.GetActualSpeed(100), 105);
    EXPECT_FLOAT_EQ(m.GetActualSpeed(50), 96.5f);
}

TEST(DeliveryMaths, WithoutTurnAStraightDeliveryEndsOnThePitchPointsLine) {
    DeliveryMaths m = fastMaths();
    m.spin = 0;
    const mq::Vec3 release{0.29f, 2.2f, 8.5f}, pitch{0.29f, 0, -2}, stumps{0.29f, 0.35f, -9.22f};
    const mq::Vec3 end = m.GetFinalPoint(release, pitch, stumps, 70, 0);
    EXPECT_NEAR(end.x, pitch.x, 1e-5f);
    EXPECT_LT(end.z, stumps.z); // past the stumps
    m.spin = 5;
    EXPECT_GT(std::fabs(m.GetFinalPoint(release, pitch, stumps, 70, 0).x - pitch.x), 0.1f);
}

TEST(FlightCheck, ALegHoldsItsSamplesAndItsDestination) {
    struct Case {
        float interval, legTime;
        std::size_t points;
    };
    // A leg of 0.4 s at one sample a second: the source at 0 and the destination at 0.4.
    for (const Case c : {Case{1, 0.4f, 2}, Case{1, 0, 1}, Case{1, -1, 1}, Case{0.5f, 1.2f, 4}}) {
        const auto leg = BallPhysics::sample(Locator{-9.8f, c.interval}, kA, kB, c.legTime);
        EXPECT_EQ(leg.size(), c.points) << c.interval << " " << c.legTime;
        EXPECT_EQ(leg.back().pos, kB);
    }
    // An interval of nothing samples at the fixed step instead of never ending, and says so.
    tools_test::ToolLines lines;
    EXPECT_EQ(BallPhysics::sample(Locator{-9.8f, 0}, kA, kB, 0.1f).size(),
              BallPhysics::sample(Locator{-9.8f, mq::Clock::kFixedStep}, kA, kB, 0.1f).size());
    EXPECT_TRUE(lines.has(BallPhysicsSimulation::kName, "an interval of 0 s never ends a leg"));
}

struct EditorWorld : ::testing::Test {
    EditorWorld() { mq::resetProcessState(); }
    mq::World world;
    mq::PhysicsSystem physics{world};
    match::BowlerDataScriptable asset;
    BowlingEditor* editor = nullptr;
    BallPhysicsSimulation* check = nullptr;
    mq::Rigidbody* ball = nullptr;

    void SetUp() override {
        asset._BowlerValueContainerList.push_back({"fast", BowlerType::FAST, 88, 105, 2, 4, -2, 2});
        asset._BowlerValueContainerList.push_back({"still", BowlerType::Medium, 0, 0, 1, 1, 0, 0});
        mq::Object& ground = world.create("Ground");
        ground.setPosition({0, -0.5f, 0});
        ground.addComponent<mq::BoxCollider>().setSize({200, 1, 200});
        mq::Object& b = world.create("Ball");
        b.addComponent<mq::SphereCollider>().setRadius(0.036f);
        ball = &b.addComponent<mq::Rigidbody>();
        ball->setKinematic(true);
        auto point = [&](const char* name, const mq::Vec3& at) {
            mq::Object& o = world.create(name);
            o.setPosition(at);
            return &o;
        };
        mq::Object& host = world.create("Editor");
        editor = &host.addComponent<BowlingEditor>();
        editor->_ReleasePoint = point("Release", kA);
        editor->_PitchPoint = point("Pitch", kB);
        editor->_WicketPos = point("Stumps", {0.29f, 0.35f, -9.22f});
        editor->_Ball = ball;
        editor->_BowlerDataScriptable = &asset;
        editor->_SpeedInPer = 70;
        check = &host.addComponent<BallPhysicsSimulation>();
        check->_BowlingEditor = editor;
        check->ballPhysics_1 = &world.create("Leg1").addComponent<BallPhysics>();
        check->ballPhysics_2 = &world.create("Leg2").addComponent<BallPhysics>();
        world.frame(mq::Clock::kFixedStep);
    }
};

TEST_F(EditorWorld, ADeliveryFliesBothLegsRaisesItsEventOnceAndIsFreeAfter) {
    int passed = 0;
    auto counted = BowlingEditor::OnFakeBallForceApplyEvent().subscribe(
        [&](const TrajctoryList&, const TrajctoryList&, mq::Object&, BowlerType, float) { ++passed; });
    editor->BowlTestDelivery();
    ASSERT_TRUE(editor->InFlight());
    const auto& path = editor->DeliveryPath();
    ASSERT_FALSE(path.empty());
    // The pitch point closes leg one and opens leg two.
    const auto atPitch = std::count_if(path.begin(), path.end(), [](const auto& p) { return p.pos == kB; });
    EXPECT_EQ(atPitch, 2);
    EXPECT_NEAR(path.back().time, editor->LegTime1() + editor->LegTime2(), 1e-4f);
    // The flight after the delivery meets the ground; the roll after it stays inside the boards.
    EXPECT_FALSE(editor->AfterDeliveryPath().empty());
    ASSERT_FALSE(editor->AfterBounceTrajoryList().empty());
    for (const auto& p : editor->AfterBounceTrajoryList()) EXPECT_LE(mq::magnitude(p.pos), 82.f + 5);
    for (int i = 0; i < 120 && editor->InFlight(); ++i) world.frame(mq::Clock::kFixedStep);
    EXPECT_FALSE(editor->InFlight());
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(ball->isKinematic());
    EXPECT_TRUE(ball->useGravity());
}

TEST_F(EditorWorld, ASpeedOfNothingBowlsNothingAndSaysSo) {
    tools_test::ToolLines lines;
    editor->_BowlerType = BowlerType::Medium; // the record whose speeds are 0
    editor->BowlTestDelivery();
    EXPECT_FALSE(editor->InFlight());
    EXPECT_TRUE(editor->DeliveryPath().empty());
    EXPECT_TRUE(lines.has(BowlingEditor::kName, "bowls nothing"));
    // The flight check refuses a speed of nothing the same way, leaving its legs as they were.
    check->_BallSpeed = 0;
    check->Simulate();
    EXPECT_TRUE(check->ballPhysics_1->trajectory.empty());
    EXPECT_TRUE(lines.has(BallPhysicsSimulation::kName, "gives no flight"));
    check->_BallSpeed = 99.9f;
    check->Simulate();
    EXPECT_EQ(check->ballPhysics_2->trajectory.back().pos, editor->GetFinalPoint());
}

TEST_F(EditorWorld, AScalarOfNothingAddsNoRollAfterTheBounce) {
    editor->GetTrajctoryPointOfBounce(kB + mq::Vec3(0, 0.5f, 0), {0, -5, -20}, 0, 0);
    const auto& after = editor->AfterBounceTrajoryList();
    ASSERT_FALSE(after.empty());
    for (const auto& p : after) EXPECT_TRUE(std::isfinite(p.time));
}

TEST(BowlingPathMarkers, FlippingMirrorsAboutTheLineAndTwiceRestores) {
    mq::resetProcessState();
    mq::World world;
    auto& path = world.create("Path").addComponent<BowlingPath>();
    mq::Object& marker = world.create("Marker");
    marker.setPosition({0.5f, 1, -3});
    path.pathObjects.emplace_back(&marker);
    path.FlipSpline();
    EXPECT_FLOAT_EQ(marker.position().x, 0.324f - 0.5f);
    EXPECT_FLOAT_EQ(marker.position().z, -3);
    path.FlipSpline();
    EXPECT_FLOAT_EQ(marker.position().x, 0.5f);
}

} // namespace
