// The struck ball in flight on the ball's own integrator: sixes, fours and dead balls
// decided by the per-step watch, the first ground contact cleared for every delivery,
// the wagon wheel's end point, and one decision a ball.

#include "match/bowling/ball_follow_path.h"
#include "match/bowling/delivery_peers.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/venue.h"
#include "match/running/cricket_shots.h"
#include "match/running/running_module.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace match;

namespace {

const mq::Vec3 kContact{0.29f, 0.8f, -8.0f};

struct HitBall : ::testing::Test {
    mq::World world;
    mq::Object& match = world.create("match");
    StateController& controller = match.addComponent<StateController>();
    mq::Object& ballObject = world.create("ball");
    KWBBallPhysics& physics = ballObject.addComponent<KWBBallPhysics>();
    BallFollowPath& ball = ballObject.addComponent<BallFollowPath>();
    CricketShots& shots = ballObject.addComponent<CricketShots>();
    std::vector<float> sixes;
    mq::Subscription sixListener = CricketShots::OnSixEvent.subscribe([this](float d) { sixes.push_back(d); });

    void SetUp() override {
        Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
        mq::Physics::setGravity({0, -9.81f, 0});
        world.frame(1.f / 60, false);
        newDelivery();
    }
    void TearDown() override { mq::resetProcessState(); }

    void newDelivery() {
        Actions::OnSubStateChangedEvent().raise(SubState::INGAME_SetBallResult, SubState::INGAME_TAPTOCONTINUE);
        controller.currBallGameEvent = GameEvents::COUNT;
    }
    /// The ball leaves the bat at v: what the launch does once it has its vector.
    void strike(const mq::Vec3& v) {
        ballObject.setPosition(kContact);
        ball.isGrounded = false;
        physics.Velocity(v);
        physics._IsKinematic = false;
        shots._ShotTimeCounter = 0;
        shots.IsShooting(true);
        Actions::OnSubStateChangedEvent().raise(SubState::INGAME_ThrowBall, SubState::INGAME_OnShoot);
    }
    void loft(float target, float height, float degrees) {
        const mq::Vec2 d = CricketShots::GetVectorFromAngel(degrees);
        strike(CricketShots::CalculateLaunchData(kContact, target * mq::Vec3(d.x, 0, d.y), -9.81f, height)
                   .initialVelocity);
    }
    void play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) world.frame(0.02f, false);
    }
};

} // namespace

TEST_F(HitBall, AFirstContactBeyondTheRopeIsASix) {
    loft(130, 12, 100);
    play(8);
    EXPECT_EQ(controller.currBallGameEvent, GameEvents::SIX);
    EXPECT_GT(ball.fourSixDistance, 82.f);
    ASSERT_EQ(sixes.size(), 1u);
    EXPECT_FALSE(shots.IsShooting());
}

TEST_F(HitBall, ABallThatBouncesInsideAndRollsOverIsAFour) {
    strike({0, 0, 40});
    play(8);
    EXPECT_EQ(controller.currBallGameEvent, GameEvents::FOUR);
    EXPECT_LT(ball.fourSixDistance, 82.f);
    EXPECT_TRUE(sixes.empty());
}

// A four decided at the rope still meets the boards behind it, and stops there.
TEST_F(HitBall, TheBoardsStopAFourThatRollsOn) {
    mq::PhysicsSystem physicsSystem{world};
    const GroundGeometry& ground = GroundGeometry::shared();
    mq::Object& board = world.create("board");
    board.setLayer(ground.layers.boundary);
    board.setPosition({0.29f, ground.boards.height / 2, ground.boards.radius + 0.15f});
    board.addComponent<mq::BoxCollider>().setSize({20, ground.boards.height, 0.3f});
    strike({0, 0, 40});
    float farthest = 0;
    for (int i = 0; i < 8 * 50; ++i) {
        world.frame(0.02f, false);
        if (ballObject.position().y < 10) farthest = std::max(farthest, ballObject.position().z);
    }
    EXPECT_EQ(controller.currBallGameEvent, GameEvents::FOUR);
    EXPECT_LT(farthest, ground.boards.radius);
}

TEST_F(HitBall, ABallThatDiesInTheFieldIsADot) {
    strike({6, 0, 8});
    play(12);
    EXPECT_EQ(controller.currBallGameEvent, GameEvents::DOT);
    // Ended because the ball stopped with nobody fielding, before the time-out.
    EXPECT_LT(shots._ShotTimeCounter, CricketShots::kFlightTimeOut);
}

// After a six the next delivery's byes must not score six: the first contact is cleared.
TEST_F(HitBall, TheFirstContactIsClearedForEveryDelivery) {
    loft(130, 12, 80);
    play(8);
    ASSERT_EQ(controller.currBallGameEvent, GameEvents::SIX);
    newDelivery();
    EXPECT_EQ(ball.fourSixDistance, 0.f);
    shots.IsShooting(true);
    shots.CalculateRun(false, false, false, 0, false, false, 0);
    EXPECT_EQ(controller.currBallGameEvent, GameEvents::DOT);
}

TEST_F(HitBall, OneDecisionABall) {
    shots.IsShooting(true);
    shots.CalculateRun(true, false, false, 0, false, false, 2);
    shots.CalculateRun(true, true, false, 0, false, false, 0);
    shots.OnRunOut();
    EXPECT_EQ(controller.currBallGameEvent, GameEvents::TWO);
}

// The wagon wheel reads the last sample of the flight just predicted, not the buffer's
// last entry (left over from an earlier, longer flight or cleared to the centre).
TEST_F(HitBall, TheFinalPointIsTheLastValidSample) {
    physics.GetBallTeajctory(kContact, {0, 20, 30}, 0);
    physics.GetBallTeajctory(kContact, {-8, 3, 5}, 0);
    shots.mMainBallTrajoryList = physics._MainShotTrajctoryContainer;
    const int last = KWBBallPhysics::MAX_CHECKINDEX;
    ASSERT_GT(last, 0);
    ASSERT_LT(last, KWBBallPhysics::kBufferSize - 1);
    const mq::Vec3 end = shots.GetShotTrajctoryFinalPoint();
    EXPECT_EQ(end, physics.sampleAt(last)->pos);
    EXPECT_LT(end.x, 0.f);
    shots.mMainBallTrajoryList.clear();
    EXPECT_EQ(shots.GetShotTrajctoryFinalPoint(), mq::Vec3(0));
}

// A fielder who has the ball in hand resets it: its flight is over, so a ball resting in
// his hand is not a dead ball to be scored while his throw is on its way; and a ball that
// went past the bat tells the fielders the path it goes on along.
TEST_F(HitBall, AResetBallEndsItsFlightAndAPassedBallPublishesItsPath) {
    match::installDeliveryShotLink();
    strike({0, 1, 12});
    play(0.5f);
    ASSERT_TRUE(shots.IsShooting());
    ball.resetBowling(false);
    EXPECT_FALSE(shots.IsShooting());
    play(3);
    EXPECT_EQ(controller.currBallGameEvent, GameEvents::COUNT) << "a ball in hand was scored";

    physics.GetBallTeajctory(kContact, {1, 2, -25}, 0);
    DeliveryShot::get().publishPrediction(physics._MainShotTrajctoryContainer);
    ASSERT_FALSE(shots.MainBallTrajoryList().empty());
    EXPECT_EQ(shots.MainBallTrajoryList().front(), physics._MainShotTrajctoryContainer.front());
    DeliveryShot::install(nullptr);
}

// A six into the crowd comes down on the seats and stays among them, or strikes the front
// of the stand and drops in front of it: it never falls through the stand to roll on
// under it, at grounds of cantilevered tiers and of one deep tier.
TEST_F(HitBall, ASixIntoTheStandsStaysOnTheSeatsNeverUnderThem) {
    mq::PhysicsSystem physicsSystem{world};
    const GroundGeometry& ground = GroundGeometry::shared();
    VenueTable venues = VenueTable::load(std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "venues.json");
    for (StadiumType type : {StadiumType::WANKHEDE, StadiumType::MELBOURNE, StadiumType::DELHI}) {
        const Venue& venue = *venues.find(type);
        mq::Object& stadium = buildStadium(world, ground, venue, {});
        // The stands rise from their front wall, on an oval stretched along the pitch.
        const float front = std::max(ground.boards.radius + venue.standGap, ground.sightScreens.z + 1.5f);
        for (float degrees : {30.f, 150.f, -60.f}) {
            SCOPED_TRACE(std::string(mq::enumName(type)) + " at " + std::to_string(degrees));
            newDelivery();
            loft(190, 34, degrees);
            float deepest = 0, lowestInside = 1e9f;
            for (int i = 0; i < 10 * 50; ++i) {
                world.frame(0.02f, false);
                const mq::Vec3 q = ballObject.position();
                const float into = std::hypot(q.x, q.z / venue.stretch) - front;
                deepest = std::max(deepest, into);
                if (into > 0.5f) lowestInside = std::min(lowestInside, q.y);
            }
            EXPECT_EQ(controller.currBallGameEvent, GameEvents::SIX);
            EXPECT_GT(deepest, 0.f) << "the shot should reach the stand";
            EXPECT_GT(lowestInside, 1.f) << "the ball went under the seats";
        }
        stadium.destroy();
        world.frame(0.02f, false);
    }
}

// A six that comes down on a grass bank lands on the grass and never falls under it.
TEST_F(HitBall, ASixOntoAGrassBankLandsOnTheGrass) {
    mq::PhysicsSystem physicsSystem{world};
    const GroundGeometry& ground = GroundGeometry::shared();
    VenueTable venues = VenueTable::load(std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "venues.json");
    const Venue& venue = *venues.find(StadiumType::DHARAMSHALA);
    buildStadium(world, ground, venue, {});
    const float front = std::max(ground.boards.radius + venue.standGap, ground.sightScreens.z + 1.5f);
    for (float degrees : {40.f, 140.f, -60.f}) {
        SCOPED_TRACE(degrees);
        newDelivery();
        loft(165, 22, degrees);
        float deepest = -100, lowestInside = 1e9f;
        for (int i = 0; i < 10 * 50; ++i) {
            world.frame(0.02f, false);
            const mq::Vec3 q = ballObject.position();
            const float into = std::hypot(q.x, q.z / venue.stretch) - front;
            deepest = std::max(deepest, into);
            if (into > 0.5f) lowestInside = std::min(lowestInside, q.y);
        }
        EXPECT_EQ(controller.currBallGameEvent, GameEvents::SIX);
        EXPECT_GT(deepest, 0.5f) << "the shot should reach the bank";
        EXPECT_GT(lowestInside, 0.f) << "the ball went under the grass";
    }
}

// A six that drops into the gap between two stands, beside a sight screen, stops at the wall
// that closes the ground there instead of rolling on out of the stadium.
TEST_F(HitBall, ASixIntoAGapBetweenTheStandsStopsAtItsWall) {
    mq::PhysicsSystem physicsSystem{world};
    const GroundGeometry& ground = GroundGeometry::shared();
    VenueTable venues = VenueTable::load(std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "venues.json");
    const Venue& venue = *venues.find(StadiumType::WANKHEDE);
    buildStadium(world, ground, venue, {});
    const float front = std::max(ground.boards.radius + venue.standGap, ground.sightScreens.z + 1.5f);
    // Wankhede's stands leave the arcs either side of straight down the ground open; these
    // shots come down in them, wide of the sight screens.
    struct Shot {
        float target, height, degrees;
    };
    for (Shot shot : {Shot{150, 14, 82}, Shot{150, 14, 98}, Shot{125, 10, -82}}) {
        SCOPED_TRACE(shot.degrees);
        newDelivery();
        loft(shot.target, shot.height, shot.degrees);
        float deepest = -100, landed = 100;
        for (int i = 0; i < 10 * 50; ++i) {
            world.frame(0.02f, false);
            const mq::Vec3 q = ballObject.position();
            const float into = std::hypot(q.x, q.z / venue.stretch) - front;
            deepest = std::max(deepest, into);
            if (ball.isGrounded && landed == 100) landed = into;
        }
        EXPECT_EQ(controller.currBallGameEvent, GameEvents::SIX);
        EXPECT_LT(landed, 0.f) << "the shot should come down in the gap";
        EXPECT_LT(deepest, 0.5f) << "the ball left the ground";
    }
}
