#include "match/running/shot_launch.h"

#include "../engine/match_fixture.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "match/running/batting_tables.h"

#include "match/batting/shot_data_container.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/running/cricket_shots.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace match;

namespace {

constexpr float kGravity = -9.81f;
/// Where the ball meets the bat: in front of the striker's crease.
const mq::Vec3 kContact{0.29f, 0.8f, -8.0f};

struct Flight : ::testing::Test {
    mq::World world;
    mq::Object& object = world.create("ball");
    KWBBallPhysics& physics = object.addComponent<KWBBallPhysics>();

    void SetUp() override { mq::Physics::setGravity({0, kGravity, 0}); }

    mq::Vec3 dir(float degrees) const {
        const mq::Vec2 v = CricketShots::GetVectorFromAngel(degrees);
        return {v.x, 0, v.y};
    }
    /// Distance from the centre of the first ground contact of a loft at `target` m, or -1.
    float loftCarry(float target, float height, float degrees) {
        const mq::Vec3 t = target * dir(degrees);
        const auto v = CricketShots::CalculateLaunchData(kContact, t, kGravity, height).initialVelocity;
        physics.GetBallTeajctory(kContact, v, 0);
        const auto* first = physics.sampleAt(KWBBallPhysics::FIRST_BOUNCE_INDEX);
        return first ? mq::magnitude(first->pos) : -1.f;
    }
    /// Whether a grounded shot of `power` m/s aimed at the rope reaches it.
    bool groundReachesRope(float power, float degrees) {
        const mq::Vec3 aim = CricketShots::kBoundaryRadius * dir(degrees);
        const mq::Vec3 v = power * mq::normalized(mq::Vec3(aim.x - kContact.x, 0, aim.z - kContact.z));
        physics.GetBallTeajctory(kContact, v, 0);
        return KWBBallPhysics::BOUNDRY_INDEX < KWBBallPhysics::kBufferSize;
    }
};

} // namespace

// With drag a loft carries well short of its target: the targets that make a six.
TEST_F(Flight, LoftTargetsThatClearTheRope) {
    struct Case {
        float target, height;
        bool six;
    };
    const Case cases[] = {
        {100, 8, false}, {116, 8, true},  {116, 16, false}, {125, 12, true},
        {135, 16, true}, {130, 12, true}, {110, 12, false}, {90, 15, false},
    };
    for (const auto& c : cases)
        for (float degrees : {90.f, 45.f, 0.f, 135.f, 200.f, 270.f}) {
            const float carry = loftCarry(c.target, c.height, degrees);
            EXPECT_EQ(carry > CricketShots::kBoundaryRadius, c.six)
                << "target " << c.target << " height " << c.height << " at " << degrees << " carried " << carry;
            if (carry > 0) {
                EXPECT_GT(carry / c.target, 0.6f);
                EXPECT_LT(carry / c.target, 0.76f);
            }
        }
}

// The shipped ranges: every perfect loft is a six, every perfect ground shot a four,
// and the weakest shots stay inside the field.
TEST_F(Flight, ShippedPowerRanges) {
    const auto& g = ShotDataContainer::shared()._Grid_ActualPowerContainer;
    for (float degrees : {90.f, 60.f, 0.f, 150.f, 180.f}) {
        for (float target : {g._Perfect_Loft_Min_Distance, g._Perfect_Loft_Max_Distance})
            for (float height : {g._Perfect_Loft_Min_Height, g._Perfect_Loft_Max_Height}) {
                const float carry = loftCarry(target, height, degrees);
                EXPECT_TRUE(carry < 0 || carry > CricketShots::kBoundaryRadius) << target << " " << height;
            }
        EXPECT_LT(loftCarry(g._Normal_Loft_Min__Distance, g._Normal_Loft_Max_Height, degrees),
                  CricketShots::kBoundaryRadius);
        for (float power : {g._Perfect_Ground_Min_Power, g._Perfect_Ground_Max_Power, g._Ground_Max_Power})
            EXPECT_TRUE(groundReachesRope(power, degrees)) << power << " at " << degrees;
        EXPECT_FALSE(groundReachesRope(g._Ground_Min_Power, degrees));
    }
    // 30-32 m/s is a four square of the wicket.
    EXPECT_TRUE(groundReachesRope(30, 0));
    EXPECT_TRUE(groundReachesRope(32, 180));
}

TEST(ShotLaunch, SolverReachesItsTargetUnderGravity) {
    const mq::Vec3 from{0, 1, 0}, to{30, 0, 40};
    const auto s = launch::solve(from, to, kGravity, 6);
    const float t = s.timeToTarget;
    const mq::Vec3 at = from + s.initialVelocity * t + 0.5f * mq::Vec3(0, kGravity, 0) * t * t;
    EXPECT_NEAR(at.x, to.x, 1e-3f);
    EXPECT_NEAR(at.y, to.y, 1e-3f);
    EXPECT_NEAR(at.z, to.z, 1e-3f);
    // The apex is `height` above the ball.
    EXPECT_NEAR(s.initialVelocity.y * s.initialVelocity.y / (-2 * kGravity), 6.f, 1e-3f);
}

TEST(ShotLaunch, AnglesAndVectors) {
    EXPECT_FLOAT_EQ(CricketShots::GetAngelFromVector(0, -1), 270.f);
    EXPECT_FLOAT_EQ(CricketShots::GetAngelFromVector(1, 0), 0.f);
    const mq::Vec2 up = CricketShots::GetVectorFromAngel(90);
    EXPECT_NEAR(up.x, 0, 1e-6f);
    EXPECT_NEAR(up.y, 1, 1e-6f);
}

TEST(ShotLaunch, LandingTargetIsMeasuredFromTheCentre) {
    const mq::Vec3 p = launch::targetPos(kContact, {0, 0, 1}, 70);
    EXPECT_NEAR(mq::magnitude(p), 70.f, 0.6f);
    EXPECT_GE(mq::magnitude(p), 70.f);
    // Aimed so that no point of the search reaches the distance: the centre.
    EXPECT_EQ(launch::targetPos({0, 0, 0}, {0, 0, 0}, 70), mq::Vec3(0));
}

TEST(ShotLaunch, CarryReductionSparesShortShotsAndStrongBatsmen) {
    mq::Random random(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(launch::finalMeter(100, 50, 29, random), 29.f);
        EXPECT_EQ(launch::finalMeter(999, 50, 120, random), 120.f);
        const float weak = launch::finalMeter(80, 50, 120, random);
        EXPECT_LE(weak, 120.f);
        EXPECT_GE(weak, 60.f);
    }
}

TEST(ShotLaunch, GridHeightsAreClampedByContact) {
    const launch::LoftClamps c;
    EXPECT_EQ(launch::gridHeightByClamp(3, 80, GridShotOutput::PerfectShot, c), c.minHeight);
    EXPECT_NEAR(launch::gridHeightByClamp(30, 82, GridShotOutput::PerfectShot, c), c.maxHeight, 1e-4f);
    // An edge never goes higher than its clamp, however far it carries.
    EXPECT_LE(launch::gridHeightByClamp(30, 82, GridShotOutput::InsideEdge, c), c.insideEdge);
}

TEST(ShotLaunch, AccuracySpreadTurnsByHand) {
    const mq::Vec2 straight{0, 1};
    const mq::Vec2 right = launch::adjustedByShotAccuracy(straight, 40, 100, true);
    const mq::Vec2 left = launch::adjustedByShotAccuracy(straight, 40, 100, false);
    EXPECT_NEAR(CricketShots::GetAngelFromVector(right.x, right.y), 110.f, 1e-3f);
    EXPECT_NEAR(CricketShots::GetAngelFromVector(left.x, left.y), 70.f, 1e-3f);
    const mq::Vec2 same = launch::adjustedByShotAccuracy(straight, 40, 0, true);
    EXPECT_NEAR(same.x, 0, 1e-5f);
}

TEST(ShotLaunch, ComputerDirectionFollowsTheTiming) {
    const mq::Vec3 early = launch::aiDirection(0, 90, 0, ShotType::EARLY, PlayerHandType::RIGHT_HAND);
    const mq::Vec3 perfect = launch::aiDirection(0, 90, 0, ShotType::PERFECT, PlayerHandType::RIGHT_HAND);
    const mq::Vec3 lefty = launch::aiDirection(0, 90, 0, ShotType::PERFECT, PlayerHandType::LEFT_HAND);
    EXPECT_NEAR(early.x, 1, 1e-5f);
    EXPECT_NEAR(perfect.x, 0.5f, 1e-5f);
    EXPECT_NEAR(perfect.z, 0.5f, 1e-5f);
    EXPECT_NEAR(lefty.x, -0.5f, 1e-5f);
}

TEST(ShotLaunch, ScoringEventOfABall) {
    struct Case {
        bool fielded, four, six, bowler, keeper;
        int runs;
        float firstContact;
        GameEvents expected;
    };
    const Case cases[] = {
        {false, false, true, false, false, 0, 82.1f, GameEvents::SIX},
        {true, true, false, false, false, 0, 60, GameEvents::FOUR},
        {false, false, false, false, false, 0, 30, GameEvents::DOT},
        {true, false, false, false, true, 2, 30, GameEvents::DOT},
        {true, false, false, false, false, 1, 30, GameEvents::ONE},
        {true, false, false, false, false, 2, 30, GameEvents::TWO},
        {true, false, false, false, false, 3, 30, GameEvents::THREE},
        // Four or more completed runs are still three, never a dot.
        {true, false, false, false, false, 4, 30, GameEvents::THREE},
        {true, false, false, false, false, 5, 30, GameEvents::THREE},
        // A dead ball after a first contact beyond the rope: a six.
        {false, false, false, false, false, 0, 90, GameEvents::SIX},
        // A forced end is a dot whatever came before.
        {false, false, false, false, true, 0, 90, GameEvents::DOT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launch::ballEvent(c.fielded, c.four, c.six, c.bowler, c.keeper, c.runs, c.firstContact), c.expected)
            << c.runs << " runs, contact " << c.firstContact;
}

// In an exhibition a classic shot loses power all through the power play, however many
// balls the striker has faced, and afterwards only for his first balls.
using PowerPlayCut = MatchFixture;

TEST_F(PowerPlayCut, AnExhibitionCutsEveryShotOfThePowerPlayAndAfterItOnlyANewBatsmans) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Gamedata& g = newInnings(30, 0);
    mq::Object& ball = world.create("Ball");
    ball.addComponent<KWBBallPhysics>();
    ball.addComponent<BallFollowPath>();
    auto& shots = ball.addComponent<CricketShots>();
    const int newBatsman = battingTables().classic.PowerPlayReduce_GetBallFaced(5);
    ASSERT_GT(newBatsman, 0);
    ASSERT_TRUE(BowlerDataScriptable::shared().IsPowerPlayOn(5, 0));
    g.striker().ball = newBatsman + 10;
    EXPECT_TRUE(shots.IsPowerReduceRequire()) << "the power play's first ball";
    g.RemainingBalls = 30 - 20;
    ASSERT_FALSE(BowlerDataScriptable::shared().IsPowerPlayOn(5, 20));
    EXPECT_FALSE(shots.IsPowerReduceRequire()) << "a set batsman after the power play";
    g.striker().ball = newBatsman;
    EXPECT_TRUE(shots.IsPowerReduceRequire()) << "a new batsman after the power play";
}
