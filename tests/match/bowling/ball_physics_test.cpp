/*
 * Steps a ball by hand and compares its motion with the path predicted for it. GetBallTeajctory
 * fills a buffer of samples and sets static indices for the bounces, the boundary and the last
 * sample, so those indices describe the latest prediction and must be read before the next one.
 * The tests pin the arithmetic of a step, the reuse of the buffer and the values that stand for
 * "none". A last test covers the visible spin.
 */
#include "match/bowling/kwb_ball_physics.h"

#include "match/bowling/ball_spin.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

using namespace match;

namespace {

// The members are initialised in this order, and each reference is made from the member above it.
struct Ball : ::testing::Test {
    mq::World world;
    mq::Object& object = world.create("ball");
    KWBBallPhysics& physics = object.addComponent<KWBBallPhysics>();
};

} // namespace

TEST_F(Ball, OneStepWithDragAndABounce) {
    mq::Vec3 v{0, -5, 10};
    // Gravity comes first, then drag, then the move with the new velocity, and v is updated in
    // place. For y: -5 - 9.81 x 0.02 = -5.1962, times 1 - 0.2 x 0.02 = 0.996 gives -5.1754, and
    // 0.12 - 5.1754 x 0.02 = 0.0165.
    mq::Vec3 p = physics.CalculateNewPoswithDrag(v, {0, 0.12f, 0}, {0, -9.81f, 0}, 0.2f);
    EXPECT_NEAR(v.y, -5.1754f, 1e-4f);
    EXPECT_NEAR(v.z, 9.96f, 1e-4f);
    EXPECT_NEAR(p.y, 0.0165f, 1e-4f);

    // The same step predicted touches the ground and leaves it.
    mq::Physics::setGravity({0, -9.81f, 0});
    physics.GetBallTeajctory({0, 0.12f, 0}, {0, -5, 10}, 0);
    // Index 0 is a real bounce, so "no bounce" has to be -1. Sample 0 is the state after the first
    // step, hence its time of 0.02.
    EXPECT_EQ(KWBBallPhysics::FIRST_BOUNCE_INDEX, 0);
    EXPECT_FLOAT_EQ(physics.sampleAt(0)->pos.y, 0.1f);
    EXPECT_FLOAT_EQ(physics.sampleAt(0)->time, 0.02f);
}

TEST_F(Ball, ThePredictionIsWhatSteppingTheBallDoes) {
    mq::Vec3 start{0.29f, 0.6f, -9.5f}, velocity{3, 4, -22};
    physics.GetBallTeajctory(start, velocity, 0);
    int last = KWBBallPhysics::MAX_CHECKINDEX;
    ASSERT_GT(last, 20);
    ASSERT_GE(KWBBallPhysics::FIRST_BOUNCE_INDEX, 0);
    EXPECT_GT(KWBBallPhysics::SECOND_BOUNCE_INDEX, KWBBallPhysics::FIRST_BOUNCE_INDEX);

    int contacts = 0;
    auto sub = physics.OnFakeGroundCollision.subscribe(physics, std::function<void()>([&] { ++contacts; }));
    int updates = 0;
    auto onUpdate = KWBBallPhysics::OnBallPhysicsUpdateEvent.subscribe(
        physics, std::function<void(mq::Vec3, mq::Vec3)>([&](mq::Vec3, mq::Vec3) { ++updates; }));
    object.setPosition(start);
    physics.Velocity(velocity);
    for (int i = 0; i <= last; ++i) {
        physics.fixedUpdate();
        // Compared for exact equality, so prediction and live stepping must do the same arithmetic
        // in the same order.
        ASSERT_EQ(object.position(), physics.sampleAt(i)->pos) << "step " << i;
    }
    EXPECT_EQ(updates, last + 1);
    EXPECT_GE(contacts, 2);

    // Nearly at rest the ball is no longer moved.
    EXPECT_LE(mq::sqrMagnitude(physics.Velocity()), KWBBallPhysics::kRestSqrSpeed);
    mq::Vec3 still = object.position();
    physics.fixedUpdate();
    EXPECT_EQ(object.position(), still);
    EXPECT_EQ(KWBBallPhysics::BOUNDRY_INDEX, KWBBallPhysics::kBufferSize) << "a ball that never reaches the rope";
}

TEST_F(Ball, TheBufferIsSharedAndItsIndicesMayLieOutsideIt) {
    physics.GetBallTeajctory({0, 1, 0}, {0, 8, -30}, 0);
    // This copies the pointer, not the sample. The next prediction rewrites the sample in place,
    // so anyone who needs the old path must copy its values.
    TrajctoryList held{physics._MainShotTrajctoryContainer[5]};
    mq::Vec3 before = held[0]->pos;
    physics.GetBallTeajctory({0, 1, 0}, {0, 8, 30}, 1);
    EXPECT_NE(held[0]->pos, before) << "a holder sees the next prediction";
    // The start time is 1 and sample 5 follows the sixth step, which gives 1.12.
    EXPECT_FLOAT_EQ(held[0]->time, 1 + 6 * 0.02f);
    EXPECT_EQ(physics._MainShotTrajctoryContainer.size(), 1000u);

    // A ball at rest writes nothing: no samples, no bounces, no boundary.
    physics.GetBallTeajctory({0, 1, 0}, {0.1f, 0.1f, 0.1f}, 0);
    EXPECT_EQ(KWBBallPhysics::MAX_CHECKINDEX, -1);
    EXPECT_EQ(physics.Max_ChkIndex, -1);
    EXPECT_EQ(KWBBallPhysics::FIRST_BOUNCE_INDEX, -1);
    EXPECT_EQ(KWBBallPhysics::SECOND_BOUNCE_INDEX, -1);
    // Without a crossing the boundary index is the buffer size, one past the last sample, unlike
    // the -1 used for bounces. sampleAt answers null and GetDistance 0 for either.
    EXPECT_EQ(KWBBallPhysics::BOUNDRY_INDEX, 1000);
    EXPECT_EQ(physics.lastValidSample(), nullptr);
    EXPECT_EQ(physics.sampleAt(-1), nullptr);
    EXPECT_EQ(physics.sampleAt(1000), nullptr);
    EXPECT_EQ(physics.GetDistance(-1), 0);
    EXPECT_EQ(physics.GetDistance(KWBBallPhysics::BOUNDRY_INDEX), 0);
}

TEST_F(Ball, AHitOverTheRopeMarksTheCrossingAndStopsPastAHundredMetres) {
    // Without drag the ball keeps its pace and carries well beyond the rope.
    physics.SetDrag(0);
    physics.GetBallTeajctory({0, 1, 0}, {0, 22, 40}, 0);
    int boundary = KWBBallPhysics::BOUNDRY_INDEX, last = KWBBallPhysics::MAX_CHECKINDEX;
    ASSERT_GT(boundary, 0);
    ASSERT_LT(boundary, 1000);
    EXPECT_GT(physics.GetDistance(boundary), KWBBallPhysics::kBoundaryDistance);
    // The boundary index is the first sample beyond the rope, so the one before it is still
    // inside. The last sample obeys the same rule at kFarthestDistance.
    EXPECT_LE(physics.GetDistance(boundary - 1), KWBBallPhysics::kBoundaryDistance);
    EXPECT_GT(physics.GetDistance(last), KWBBallPhysics::kFarthestDistance);
    EXPECT_LE(physics.GetDistance(last - 1), KWBBallPhysics::kFarthestDistance);
    EXPECT_EQ(physics.lastValidSample(), physics.sampleAt(last));
}

TEST(BallSpinning, OneFrameTurnsASquareBallAboutItsOwnXAlone) {
    mq::World world;
    mq::Object& ball = world.create("ball");
    ball.addComponent<BallSpin>();
    world.frame(0.02f, false);
    mq::Vec3 e = mq::eulerAngles(ball.rotation());
    EXPECT_NEAR(e.x, 2, 1e-3f);
    EXPECT_NEAR(e.y, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
}
