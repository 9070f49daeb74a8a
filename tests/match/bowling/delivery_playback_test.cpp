// The delivery played in a world with physics: the fastest ball meets the stumps, the
// wide lines count only the delivery itself, the path's end hands the ball on, the
// over's ball-tracking records start empty, and the four time scales of a delivery.
#include "foundation/constants.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/bowler_controller.h"
#include "match/bowling/bowling_looks.h"
#include "match/bowling/delivery_triggers.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/billboards.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace match;

namespace {

const std::filesystem::path kContent = MQ_CONTENT_DIR;

/// Counts what enters its trigger.
struct Counter : mq::Component, mq::PhysicsListener {
    int enters = 0;
    void onTriggerEnter(mq::Collider&) override { ++enters; }
};

struct Playback : ::testing::Test {
    GroundGeometry ground = GroundGeometry::load(kContent / "tables" / "geometry.json");
    BowlerDataScriptable asset = BowlerDataScriptable::load(kContent / "tables" / "bowling" / "bowling.json", ground);
    mq::World world;
    mq::PhysicsSystem physics{world};
    mq::Object& marker = world.create("marker");
    mq::Object& stumpsMark = world.create("stumps mark");
    mq::Object& ballObject = world.create("ball");
    BallFollowPath* ball = nullptr;
    bool userBowlsBefore = Constants::IS_BOWLING_MODE;
    GameMode modeBefore = Constants::CURR_GAME_MODE;

    void SetUp() override {
        Constants::IS_BOWLING_MODE = false;
        Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
        ballObject.setTag("Ball");
        ballObject.addComponent<mq::SphereCollider>().setRadius(0.036f);
        ballObject.addComponent<mq::Rigidbody>().setKinematic(true);
        ballObject.addComponent<KWBBallPhysics>();
        ball = &ballObject.addComponent<BallFollowPath>();
        ball->_BowlerDataScriptable = &asset;
        ball->m_iPitchMarker = &marker;
        ball->_WicketPos = &stumpsMark;
        stumpsMark.setPosition(ground.middleStump(-1));
        ball->mCurrReleasePos = {ground.pitchLineX + ground.release.overSideX, ground.release.y, ground.release.z};
        world.frame(mq::Clock::kFixedStep); // the first frame: set-up, ball parked
    }
    void TearDown() override {
        Constants::IS_BOWLING_MODE = userBowlsBefore;
        Constants::CURR_GAME_MODE = modeBefore;
    }

    /// Bowls at a pitch point and plays the delivery to its hand-off (or a cap of steps).
    void bowl(const mq::Vec3& pitch, BowlerType type, float speedPerc) {
        marker.setPosition(pitch);
        ball->_BowlerType = type;
        ball->_SpeedInPer = speedPerc;
        ball->_SpinVal = 0;
        ball->StartBowling();
    }
    void playOut(int cap = 400) {
        for (int i = 0; i < cap && ball->mTravelBall; ++i) world.frame(mq::Clock::kFixedStep);
    }
    /// The striker's stumps' bowled trigger, as the ground gives its size.
    Counter& stumpTrigger() {
        mq::Object& s = world.create("stumps");
        s.setPosition(ground.middleStump(-1) + mq::Vec3(0, ground.stumps.trigger[1] / 2, 0));
        auto& box = s.addComponent<mq::BoxCollider>();
        box.setSize({ground.stumps.trigger[0], ground.stumps.trigger[1], 0.04f});
        box.setTrigger(true);
        return s.addComponent<Counter>();
    }
};

} // namespace

TEST_F(Playback, TheFastestBallOnTheStumpsNeverPassesThroughThem) {
    Counter& stumps = stumpTrigger();
    const float halfWidth = ground.stumps.trigger[0] / 2, height = ground.stumps.trigger[1];
    const float stumpsZ = ground.middleStump(-1).z;
    int onTheStumps = 0;
    // Every length on middle, off and leg at the top of the fast range: the ball moves more
    // than half a metre a step, far more than the stumps are deep.
    for (float z = -8.2f; z <= -1.0f; z += 0.4f)
        for (float dx : {-0.12f, 0.f, 0.12f}) {
            bowl({ground.pitchLineX + dx, 0, z}, BowlerType::FAST, 100);
            const auto& path = ball->mBallTrajoryList;
            ASSERT_GE(path.size(), 3u);
            EXPECT_GT(mq::distance(path[1]->pos, path[2]->pos), 0.5f);
            // Where the path crosses the plane of the stumps, from its own samples.
            bool hits = false;
            for (std::size_t i = 1; i < path.size(); ++i) {
                const mq::Vec3 a = path[i - 1]->pos, b = path[i]->pos;
                if (a.z < stumpsZ || b.z >= stumpsZ) continue;
                const mq::Vec3 at = a + (b - a) * ((stumpsZ - a.z) / (b.z - a.z));
                hits = std::fabs(at.x - ground.pitchLineX) < halfWidth - 0.04f && at.y < height - 0.04f;
            }
            const int before = stumps.enters;
            playOut();
            if (hits) {
                ++onTheStumps;
                EXPECT_EQ(stumps.enters - before, 1) << "pitched at " << dx << ", " << z;
            }
        }
    EXPECT_GT(onTheStumps, 5);
}

// The pad takes the pace off the ball: a ball on the stumps that strikes the pad drops at
// the batsman's feet, and only the leg-before appeal can get him out.
TEST_F(Playback, ABallOffThePadDropsThereAndNeverGoesOnToTheStumps) {
    Counter& stumps = stumpTrigger();
    bowl({ground.pitchLineX, 0, -4.0f}, BowlerType::FAST, 100);
    const float padZ = ground.middleStump(-1).z + 0.8f;
    for (int i = 0; i < 400 && ball->mTravelBall && ballObject.position().z > padZ; ++i)
        world.frame(mq::Clock::kFixedStep);
    ASSERT_LE(ballObject.position().z, padZ);
    const mq::Vec3 hit = ballObject.position();
    ball->OnBodyHit();
    for (int i = 0; i < 100; ++i) world.frame(mq::Clock::kFixedStep);
    EXPECT_EQ(stumps.enters, 0);
    EXPECT_LT(std::fabs(ballObject.position().z - hit.z), 0.2f);
    EXPECT_LT(std::fabs(ballObject.position().x - hit.x), 0.2f);
    // It lies on the grass, neither under it nor hanging in the air.
    EXPECT_NEAR(ballObject.position().y, 0.036f, 0.005f);
}

TEST_F(Playback, TheWideLinesCountOnlyWhileTheDeliveryIsPlayed) {
    auto& triggers = ballObject.addComponent<DeliveryBallTriggers>();
    triggers.ball = ball;
    mq::Object& line = world.create("WIDE_OFF_SIDE");
    line.setPosition({ground.pitchLineX - ground.wide.offSide - 1.0f, 0.8f, -8.8f});
    auto& box = line.addComponent<mq::BoxCollider>();
    box.setSize({2.0f, 1.6f, 1.6f});
    box.setTrigger(true);
    int wides = 0;
    auto counted = BallFollowPath::OnWideBall.subscribe(triggers, [&] { ++wides; });

    // A throw from the deep after byes, through the same line: nothing while no delivery plays.
    ball->resetBowling(false);
    ballObject.setPosition({-20, 1, -8.8f});
    for (float x = -20; x < 5; x += 0.5f) {
        ballObject.setPosition({x, 1, -8.8f});
        world.frame(mq::Clock::kFixedStep);
    }
    EXPECT_FALSE(ball->IsBallWide());
    EXPECT_EQ(wides, 0);

    // A delivery well outside off stump crosses the line while it is played: wide, once.
    bowl({ground.pitchLineX - 1.4f, 0, -3.5f}, BowlerType::Medium, 50);
    EXPECT_TRUE(ball->IsBallGoingToWide());
    playOut();
    EXPECT_TRUE(ball->IsBallWide());
    EXPECT_EQ(wides, 1);
    EXPECT_FALSE(ball->IsValideDelivery());
}

TEST_F(Playback, ThePathsEndHandsTheBallToTheIntegratorAtItsFinalPoint) {
    int passed = 0;
    auto& probe = ballObject.addComponent<Counter>();
    auto pastTheStumps = BallFollowPath::OnFakeBallForceApplyEvent.subscribe(
        probe, [&](const TrajctoryList&, const TrajctoryList*, mq::Object&, BowlerType, float, StateController*) {
            ++passed;
        });
    bowl({ground.pitchLineX, 0, -3}, BowlerType::OFF_SPIN, 50);
    EXPECT_TRUE(BallFollowPath::isBowling);
    const float end = ball->ballTravelTotalTimer;
    int steps = 0;
    while (ball->mTravelBall && steps < 400) {
        world.frame(mq::Clock::kFixedStep);
        ++steps;
        // Progress runs with the playback and never passes 100.
        EXPECT_LE(ball->GetCurrentPercTime(), 100.f);
    }
    // The first step whose clock reaches t1 + t2, with the ball exactly on the end point.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(end / mq::Clock::kFixedStep - 1e-4f)));
    EXPECT_TRUE(ball->BallForceApply());
    EXPECT_FALSE(BallFollowPath::isBowling);
    EXPECT_EQ(passed, 1);
    auto* physics = ballObject.getComponent<KWBBallPhysics>();
    EXPECT_FALSE(physics->_IsKinematic);
    const auto& path = ball->mBallTrajoryList;
    const mq::Vec3 along = mq::normalized(path.back()->pos - path[path.size() - 2]->pos);
    EXPECT_NEAR(glm::dot(mq::normalized(physics->Velocity()), along), 1.f, 1e-4f);
    EXPECT_NEAR(glm::length(physics->Velocity()), ball->mActualSpeedVal * Constants::ONE_KMPERHOUR_METERPERSECOND,
                1e-3f);
}

TEST_F(Playback, TheOversBallTrackingRecordsCopyThePathAndLeaveOutWides) {
    bowl({ground.pitchLineX, 0, -3}, BowlerType::FAST, 50);
    const mq::Vec3 firstEnd = ball->mBallTrajoryList.back()->pos;
    ball->UpdateHawkEyeBallList(GameEvents::DOT);
    ball->UpdateHawkEyeBallList(GameEvents::WIDE);
    ASSERT_EQ(ball->_HawkEyeDeliveryConatianerList.size(), 1u);
    // A later delivery does not change the recorded copy.
    bowl({ground.pitchLineX + 0.4f, 0, -5}, BowlerType::FAST, 80);
    EXPECT_EQ(ball->_HawkEyeDeliveryConatianerList[0]._TrajctoryContainerList.back().pos, firstEnd);
    for (int i = 0; i < 5; ++i) ball->UpdateHawkEyeBallList(GameEvents::ONE);
    EXPECT_TRUE(ball->IsShowHawkEye());
    // An over that recorded too many (a resumed match) is emptied before the next over's first ball.
    ball->UpdateHawkEyeBallList(GameEvents::ONE);
    EXPECT_FALSE(ball->IsShowHawkEye());
    auto& match = world.create("match").addComponent<StateController>();
    match._GameData = std::make_shared<Gamedata>();
    ball->_StateController = &match;
    match._GameData->isOverFirstBall = false;
    ball->OnSubStateChanged(SubState::INGAME_SetBallResult, SubState::INGAME_TAPTOCONTINUE);
    EXPECT_EQ(ball->_HawkEyeDeliveryConatianerList.size(), 7u);
    match._GameData->isOverFirstBall = true;
    ball->OnSubStateChanged(SubState::INGAME_SetBallResult, SubState::INGAME_TAPTOCONTINUE);
    EXPECT_TRUE(ball->_HawkEyeDeliveryConatianerList.empty());
}

TEST_F(Playback, FourTimeScalesOfADeliveryStayApart) {
    // Path time: seconds from release in each sample; playback steps: the n-th fixed step
    // shows sample n; travel time: the delivery's own clock; clip time: the release as a
    // share of the bowl clip, which times the dials.
    bowl({ground.pitchLineX, 0, -3}, BowlerType::Medium, 50);
    const auto& path = ball->mBallTrajoryList;
    for (int n = 1; n <= 10; ++n) {
        world.frame(mq::Clock::kFixedStep);
        ASSERT_EQ(ball->_BallTrajFrameCount, n);
        EXPECT_EQ(ballObject.position(), path[static_cast<std::size_t>(n)]->pos);
        EXPECT_NEAR(path[static_cast<std::size_t>(n)]->time, n * mq::Clock::kFixedStep, 1e-4f);
        EXPECT_NEAR(ball->GetCurrentBallTravelTime(), n * mq::Clock::kFixedStep, 1e-4f);
        EXPECT_NEAR(ball->GetTimeForBalltoReach(n + 5), 5 * mq::Clock::kFixedStep, 1e-4f);
    }
    // The clip scale: the release from the "ThrowBall" event, 2 to 2.5 s into the bowl clip.
    for (const BowlerStyle& style : buildBowlerStyles()) {
        ASSERT_TRUE(style.bowlAnimation) << style.name;
        const float release = style.bowlAnimation->length * style.throwTimePercentage / 100.f;
        EXPECT_GE(release, 2.f) << style.name;
        EXPECT_LE(release, 2.5f) << style.name;
    }
}

TEST_F(Playback, TheSpeedsOfEachStyleAndTheirTurn) {
    struct Case {
        BowlerType type;
        float slowest, fastest, turn;
    };
    for (const Case& c : {Case{BowlerType::FAST, 88, 105, 2}, Case{BowlerType::MEDIUM_FAST, 78, 92, 2},
                          Case{BowlerType::Medium, 68, 82, 2}, Case{BowlerType::OFF_SPIN, 50, 62, 6},
                          Case{BowlerType::LEG_SPIN, 50, 62, 6}}) {
        ball->_BowlerType = c.type;
        // Game speeds; the shown speed maps them onto a broadcast's figures.
        EXPECT_FLOAT_EQ(ball->GetActualSpeed(c.type, 0, asset), c.slowest) << mq::enumName(c.type);
        EXPECT_FLOAT_EQ(ball->GetActualSpeed(c.type, 100, asset), c.fastest) << mq::enumName(c.type);
        const auto* spin = asset.New_GetBowlerData(c.type, Constants::PITCH_TYPE, BowlerValueContainerParameter::SPIN);
        ASSERT_TRUE(spin);
        EXPECT_NEAR(std::max(std::fabs(spin->_MinVal), std::fabs(spin->_MaxVal)), c.turn, 0.01f)
            << mq::enumName(c.type);
    }
}

// Turning the ball on (in the bowler's hand, in the keeper's gloves) turns on its body, never
// a trail that would streak from where the ball was parked.
TEST(BallLook, TheBallsRendererIsItsBodyNotATrail) {
    mq::World world;
    mq::Object& ballObject = world.create("ball");
    world.create("NormalTrail", &ballObject).addComponent<mq::TrailRenderer>().setEnabled(false);
    auto& ball = ballObject.addComponent<BallFollowPath>();
    ballObject.addComponent<MatchBallLook>();
    world.frame(mq::Clock::kFixedStep);
    ASSERT_TRUE(ball._ballRenderer);
    EXPECT_TRUE(dynamic_cast<mq::MeshRenderer*>(ball._ballRenderer.get()));
    EXPECT_EQ(ball._ballRenderer->object().name(), "BallMesh");
}

TEST(PitchMarkerLookTest, TheRingShowsThroughTheBowlerAndTheUmpire) {
    mq::World world;
    mq::Object& marker = world.create("PitchMarker");
    marker.addComponent<PitchMarkerLook>();
    const mq::Object* ring = marker.find("MarkerRing");
    ASSERT_TRUE(ring);
    const auto* shape = ring->getComponent<mq::MeshRenderer>();
    ASSERT_TRUE(shape && shape->material);
    EXPECT_FALSE(shape->material->depthTest);
    EXPECT_EQ(shape->material->blend, mq::BlendMode::Transparent);
}
