// The keeping as authored in the match scene: the keeper takes every delivery the batsman
// missed that comes within his reach, his gloves meeting the ball, and leaves what never
// comes to his depth; his takes cover every height he can reach; the review's stump test
// and its lines; the over's title; the stumps stand ready for every ball.

#include "foundation/constants.h"
#include "match/batting/batsman_controller.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/bowler_controller.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/bowling/pitch_marker_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/keeping/drs_script.h"
#include "match/keeping/hawk_eye.h"
#include "match/keeping/keeping_module.h"
#include "match/keeping/review_links.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/keeping/wicket_script.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/running/cricket_shots.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/skeleton.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_module.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_module.h"
#include "ui/match/review_panels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using mq::Vec3;

constexpr float kFrame = 1.f / 60;

class Keeping : public ::testing::Test {
protected:
    void SetUp() override {
        mq::resetProcessState();
        Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
        mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
        mq::registerSceneModule();
        mq::registerAnimationModule();
        mq::registerPhysicsModule();
        mq::registerRenderModule();
        mq::registerUiModule();
        mq::players::registerPlayerClips();
        registerKeepingModule();
        registerReviewPanels();
        mq::theme::load(std::filesystem::path(MQ_CONTENT_DIR) / "theme" / "theme.xml");
        root = &mq::Template::get("match/keeping").instantiate(nullptr);
        keeper = root->getComponentInChildren<WicketKeeperScript>();
        stumps = root->find("StrikerStumps")->getComponent<WicketScript>();
        review = root->getComponentInChildren<DRSScript>();
        ASSERT_TRUE(keeper && stumps && review);
        ball = &world.create("Ball");
    }
    void TearDown() override { mq::resetProcessState(); }

    void step(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.frame(kFrame, false);
    }

    /// The nearer glove's distance to a point.
    float gloveDistance(const Vec3& p) const {
        auto* skeleton = keeper->object().getComponentInChildren<mq::Skeleton>();
        float l = mq::distance(skeleton->bone(mq::HumanBone::PropL)->position(), p);
        float r = mq::distance(skeleton->bone(mq::HumanBone::PropR)->position(), p);
        return std::min(l, r);
    }

    mq::World world;
    mq::AnimationSystem animation{world};
    mq::PhysicsSystem physics{world};
    mq::Object* root = nullptr;
    mq::Object* ball = nullptr;
    WicketKeeperScript* keeper = nullptr;
    WicketScript* stumps = nullptr;
    DRSScript* review = nullptr;
};

/// The continuation of a delivery past the batsman: a straight flight from z = -8.5 at
/// `speed` m/s that crosses the keeper's depth at (x, height), timed on from `start`.
match::TrajctoryList pastTheBatsman(float start, float speed, float x, float height, float keeperZ, float endZ) {
    match::TrajctoryList path;
    Vec3 from{0.29f, 0.5f, -8.5f};
    Vec3 at{x, height, keeperZ};
    Vec3 dir = mq::normalized(at - from);
    float length = (from.z - endZ) / -dir.z;
    for (float d = 0, t = start; d <= length; d += speed * 0.02f, t += 0.02f)
        path.push_back(match::makeSample(from + dir * d, t));
    return path;
}

struct MissedBall {
    BowlerType type;
    PlayerHandType hand;
    float speed;
    /// Sideways from the keeper's stance, and the height, where the ball reaches his depth.
    float dx, height;
};

TEST_F(Keeping, TheKeeperTakesEveryMissedDeliveryWithinHisReachWithHisGloves) {
    std::vector<MissedBall> cases;
    const std::pair<BowlerType, float> styles[] = {{BowlerType::FAST, 38},
                                                   {BowlerType::MEDIUM_FAST, 34},
                                                   {BowlerType::Medium, 30},
                                                   {BowlerType::OFF_SPIN, 22},
                                                   {BowlerType::LEG_SPIN, 21}};
    for (auto [type, speed] : styles)
        for (auto hand : {PlayerHandType::RIGHT_HAND, PlayerHandType::LEFT_HAND})
            for (float dx : {-1.6f, -0.4f, 0.f, 0.35f, 1.5f})
                for (float h : {0.15f, 0.6f, 1.1f, 1.9f}) {
                    // A dive is for balls below his waist.
                    if (std::fabs(dx) > 1 && h > 0.9f) continue;
                    cases.push_back({type, hand, speed, dx, h});
                }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(mq::enumName(c.type)) + " " + std::string(mq::enumName(c.hand)) +
                     " dx=" + std::to_string(c.dx) + " h=" + std::to_string(c.height));
        keeper->InitWK(c.hand, c.type);
        step(0.2f);
        Vec3 stance = keeper->object().position();
        auto path = pastTheBatsman(0.6f, c.speed, stance.x + c.dx, c.height, stance.z, -22);
        keeper->OnBallForceAply(path, {}, ball, c.type, path.front()->time, nullptr);
        ASSERT_TRUE(keeper->IsWKCollectingBall());
        // He takes it as the ball reaches the point he chose, and his gloves are there.
        float takenAt = -1, gloveToPick = 1e9f;
        float t = path.front()->time;
        for (std::size_t i = 0; !keeper->mBallCollected && i + 1 < path.size();) {
            t += kFrame;
            while (i + 1 < path.size() && path[i + 1]->time <= t) ++i;
            ball->setPosition(path[i]->pos);
            world.frame(kFrame, false);
            if (keeper->mBallCollected) {
                takenAt = t;
                gloveToPick = gloveDistance(keeper->mCurrPickPoint.pos);
            }
        }
        ASSERT_TRUE(keeper->mBallCollected);
        EXPECT_NEAR(takenAt, keeper->mCurrPickPoint.time, 2.5f * kFrame);
        EXPECT_LT(gloveToPick, 0.35f);
        keeper->StopWK();
    }
}

// A dive is timed on the frame time: at any frame rate he lands with the ball.
TEST_F(Keeping, HisDiveTakesTheBallOnTimeAtAnyFrameRate) {
    for (float fps : {24.f, 60.f, 144.f}) {
        SCOPED_TRACE(fps);
        keeper->InitWK(PlayerHandType::RIGHT_HAND, BowlerType::Medium);
        step(0.2f);
        const Vec3 stance = keeper->object().position();
        // A slow ball wide of him, well over half a second from the batsman to his gloves.
        auto path = pastTheBatsman(0.6f, 12, stance.x + 1.5f, 0.3f, stance.z, -22);
        keeper->OnBallForceAply(path, {}, ball, BowlerType::Medium, path.front()->time, nullptr);
        ASSERT_EQ(keeper->mCurrWKState, WKState::GOING_TO_DIVE);
        ASSERT_GT(keeper->mCurrPickPoint.time - path.front()->time, 0.4f);
        const float frame = 1.f / fps;
        float t = path.front()->time, takenAt = -1;
        for (std::size_t i = 0; !keeper->mBallCollected && i + 1 < path.size();) {
            t += frame;
            while (i + 1 < path.size() && path[i + 1]->time <= t) ++i;
            ball->setPosition(path[i]->pos);
            world.frame(frame, false);
            if (keeper->mBallCollected) takenAt = t;
        }
        ASSERT_TRUE(keeper->mBallCollected);
        EXPECT_NEAR(takenAt, keeper->mCurrPickPoint.time, 2.5f * frame);
        keeper->StopWK();
    }
}

TEST_F(Keeping, TheKeeperLeavesABallOutOfReachOrThatNeverComesToHisDepth) {
    keeper->InitWK(PlayerHandType::RIGHT_HAND, BowlerType::FAST);
    Vec3 stance = keeper->object().position();
    // Too wide even for a dive.
    auto wide = pastTheBatsman(0.6f, 36, stance.x + 3.2f, 0.6f, stance.z, -22);
    keeper->OnBallForceAply(wide, {}, ball, BowlerType::FAST, 0.6f, nullptr);
    EXPECT_FALSE(keeper->IsWKCollectingBall());
    // Over his head.
    auto high = pastTheBatsman(0.6f, 36, stance.x, 3.0f, stance.z, -22);
    keeper->OnBallForceAply(high, {}, ball, BowlerType::FAST, 0.6f, nullptr);
    EXPECT_FALSE(keeper->IsWKCollectingBall());
    // The path stops short of him: no sample near his depth, and he stays where he is.
    auto shortPath = pastTheBatsman(0.6f, 36, stance.x, 0.6f, stance.z, -12);
    keeper->OnBallForceAply(shortPath, {}, ball, BowlerType::FAST, 0.6f, nullptr);
    EXPECT_FALSE(keeper->IsWKCollectingBall());
    EXPECT_EQ(keeper->mCurrWKState, WKState::IDLE01);
    step(0.3f);
    EXPECT_FLOAT_EQ(keeper->object().position().x, stance.x);
}

TEST_F(Keeping, OnlyABallOffTheBatCountsAsHit) {
    keeper->InitWK(PlayerHandType::RIGHT_HAND, BowlerType::FAST);
    Vec3 stance = keeper->object().position();
    auto path = pastTheBatsman(0.6f, 36, stance.x + 3.2f, 0.6f, stance.z, -22);
    // Announced again as it goes on past a keeper who lets it go: still not off the bat.
    keeper->OnBallForceAply(path, {}, ball, BowlerType::FAST, 0.6f, nullptr);
    match::CricketShots::OnBallShootEvent.raise(Vec3(0, 0, -30), path.front()->pos, 30, path, 100);
    EXPECT_FALSE(keeper->mIsBatHit);
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_SetBallResult, SubState::INGAME_TAPTOCONTINUE);
    match::CricketShots::OnBallShootEvent.raise(Vec3(10, 5, 10), Vec3(0, 1, -8.6f), 30, path, 100);
    EXPECT_TRUE(keeper->mIsBatHit);
}

// Waiting at the stumps for the throw, wherever the ball went, he stands a metre from them,
// clear of the striker, of where a run ends at his end and of the lane a batsman runs into
// the crease by, facing the ball.
TEST_F(Keeping, HeWaitsForTheThrowClearOfTheBatsmen) {
    const Vec3 stumps{0.29f, 0, -9.22f};
    const Vec3 batsmen[] = {{-0.2f, 0, -8.6f}, {-0.16f, 0, -8.6f}, {0.74f, 0, -8.6f}};
    for (float bearing = -180; bearing < 180; bearing += 15) {
        SCOPED_TRACE("ball towards " + std::to_string(bearing) + " degrees");
        const float b = bearing * mq::kDeg2Rad;
        const Vec3 rest = stumps + 40.f * Vec3(std::sin(b), 0, std::cos(b));
        match::TrajctoryList path{match::makeSample(rest, 3)};
        keeper->InitWK(PlayerHandType::RIGHT_HAND, BowlerType::FAST);
        keeper->CbCricketShots_OnBallShootEvent(rest - stumps, {0.29f, 1, -8.6f}, 20, path, 0);
        keeper->SetWkState(WKState::RUN);
        const Vec3 at = keeper->RuntargetPos;
        EXPECT_NEAR(mq::distance(at, stumps), 1, 0.05f);
        for (const Vec3& b : batsmen) EXPECT_GT(mq::distance(at, b), 1.2f);
        EXPECT_FALSE(at.z > stumps.z - 0.25f && std::fabs(at.x - stumps.x) < 0.75f) << "in the running lane";
        const Vec3 facing = keeper->mRunFacing * mq::axis::forward;
        EXPECT_GT(glm::dot(facing, mq::normalized(rest - at)), 0.9f);
    }
}

// A throw is worked out by its time, and the ball comes by physics steps a little before or
// after it: he takes it in his glove as it reaches him, neither from short of him nor after
// it has gone through his hands.
TEST_F(Keeping, HeTakesAThrowAsItReachesHisGlove) {
    auto& playback = ball->addComponent<match::BallFollowPath>();
    (void)playback;
    for (float early : {-0.05f, 0.f, 0.05f}) {
        SCOPED_TRACE("the ball " + std::to_string(early) + " s before its time");
        ball->setParent(nullptr, true);
        keeper->object().setPosition({0.8f, 0, -10.2f});
        keeper->SetWkState(WKState::COLLECT_THROW);
        step(0.3f);
        const Vec3 glove = keeper->wrist->position();
        const Vec3 from = glove + Vec3(-30, 0, 30);
        const float flight = 1.2f;
        keeper->StartCollectThrowTimer(flight - early);
        float lastGap = -1;
        for (float t = 0; t < 2 && !ball->isChildOf(keeper->object()); t += kFrame) {
            const Vec3 at = mq::lerp(from, glove, std::min((t + kFrame) / flight, 1.3f));
            lastGap = mq::distance(at, glove);
            ball->setPosition(at);
            world.frame(kFrame, false);
        }
        ASSERT_TRUE(ball->isChildOf(keeper->object()));
        EXPECT_LT(lastGap, 0.5f) << "metres from his glove as he took it";
    }
}

TEST_F(Keeping, HisStancesAreBackToPaceAndUpToSpinForBothHands) {
    for (auto hand : {PlayerHandType::RIGHT_HAND, PlayerHandType::LEFT_HAND}) {
        keeper->InitWK(hand, BowlerType::FAST);
        float pace = keeper->object().position().z;
        keeper->InitWK(hand, BowlerType::LEG_SPIN);
        float spin = keeper->object().position().z;
        EXPECT_NEAR(pace, -16.5f, 1);
        EXPECT_NEAR(spin, -11, 0.5f);
    }
    // No row for the pair: he keeps his place.
    keeper->object().setPosition({1, 0, -13});
    keeper->InitWK(PlayerHandType::RIGHT_HAND, BowlerType::WK);
    EXPECT_EQ(keeper->object().position(), Vec3(1, 0, -13));
}

TEST_F(Keeping, HisTakesCoverEveryHeightFromTheGroundToAboveHisHead) {
    // A bouncer still climbing past the batsman's head comes to him at up to about 2.6 m.
    for (float h = 0; h <= 2.8f; h += 0.01f) {
        match::TrajctoryContainer pick(Vec3(0.3f, h, -16), 1);
        EXPECT_TRUE(keeper->GetPlaybaleYCatchAniamtion(pick)) << h;
    }
    match::TrajctoryContainer above(Vec3(0.3f, 2.85f, -16), 1);
    EXPECT_FALSE(keeper->GetPlaybaleYCatchAniamtion(above));
    // Each take's glove is where its clip puts the gloves: in front of him, at its band's height.
    for (const auto& row : keeper->_WKcatchTypeContainerList) {
        if (row->_WKCatchType == WKCatchType::LEFTDIVE || row->_WKCatchType == WKCatchType::RIGHTDIVE) continue;
        Vec3 glove = row->LocalPosition();
        EXPECT_GT(glove.z, 0.1f) << row->_Name;
        EXPECT_GT(glove.y, row->_MinY - 0.25f) << row->_Name;
        EXPECT_LT(glove.y, row->_MaxY + 0.25f) << row->_Name;
        EXPECT_GT(row->_AnimationPickPointTimeInPer, 0) << row->_Name;
    }
}

TEST_F(Keeping, TheStumpTestSweepsEverySegmentButTheRelease) {
    step(0.05f);
    const Vec3 middle{0.29f, 0.3f, -9.22f};
    auto line = [](std::vector<Vec3> points) {
        match::TrajctoryList out;
        float t = 0;
        for (auto& p : points) out.push_back(match::makeSample(p, t += 0.02f));
        return out;
    };
    struct Case {
        const char* name;
        match::TrajctoryList path;
        bool hitting;
    };
    const Case cases[] = {
        {"through the stumps in the middle", line({{0.29f, 2, 8}, {0.29f, 0.4f, -7}, middle, {0.29f, 0.2f, -11}}),
         true},
        {"into the stumps on the last segment",
         line({{0.29f, 2, 8}, {0.29f, 0.3f, -4}, {0.29f, 0.3f, -8.4f}, {0.29f, 0.3f, -9.6f}}), true},
        {"only the release reaches them", line({{0.29f, 0.3f, -8.8f}, {0.29f, 0.3f, -9.8f}, {0.29f, 0.3f, -11}}),
         false},
        {"past off stump", line({{0.29f, 2, 8}, {0.29f, 0.4f, -7}, {0.75f, 0.3f, -9.22f}, {0.9f, 0.3f, -11}}), false},
        {"over the top", line({{0.29f, 2, 8}, {0.29f, 1.3f, -7}, {0.29f, 1.2f, -9.22f}, {0.29f, 1.1f, -11}}), false},
        {"two samples", line({{0.29f, 0.3f, -8}, {0.29f, 0.3f, -10}}), false},
        {"rising over",
         line({{0.29f, 2.1f, 8},
               {0.29f, 0.9f, 0},
               {0.29f, 0.02f, -4},
               {0.29f, 0.3f, -7.5f},
               {0.29f, 1.4f, -9.22f},
               {0.29f, 1.4f, -10.5f}}),
         false},
    };
    for (const auto& c : cases) {
        review->_Curr_DRSContainer._BallTrajctooryList = c.path;
        EXPECT_EQ(review->IsWicketHittiing(), c.hitting) << c.name;
    }
}

TEST_F(Keeping, PitchingAndImpactAreJudgedByTheStumpsLineAndTheHand) {
    float lo = review->_Pitching_MinX, hi = review->_Pitching_MaxX;
    EXPECT_FALSE(review->IsPitching(lo));
    EXPECT_FALSE(review->IsPitching(hi));
    EXPECT_TRUE(review->IsPitching((lo + hi) / 2));
    struct Case {
        PlayerHandType hand;
        float x;
        bool allowed;
        const char* text;
    };
    const Case cases[] = {
        {PlayerHandType::RIGHT_HAND, (lo + hi) / 2, true, "IN LINE"},
        {PlayerHandType::RIGHT_HAND, hi + 0.2f, true, "OUTSIDE OFF"},
        {PlayerHandType::RIGHT_HAND, lo, false, "OUTSIDE LEG"},
        {PlayerHandType::LEFT_HAND, lo - 0.2f, true, "OUTSIDE OFF"},
        {PlayerHandType::LEFT_HAND, hi, false, "OUTSIDE LEG"},
    };
    for (const auto& c : cases) {
        match::BatsmanController::CURR_PLAYERHANDTYPE = c.hand;
        EXPECT_EQ(review->IsOutsidePitching(c.x), c.allowed) << c.x;
        EXPECT_EQ(review->_Pitching_Text, c.text) << c.x;
    }
}

/// A review from the call to its verdict: what it cost and how the ball ended.
TEST_F(Keeping, AReviewCostsTheSideThatAskedOnlyWhenTheCallStands) {
    step(0.05f);
    mq::Object& match = world.create("Match");
    auto& controller = match.addComponent<StateController>();
    controller.CurrentState(controller.Machine().inGameState.get());
    controller._GameData = std::make_shared<Gamedata>();
    review->_StateControlleRef = &controller;
    std::vector<SubState> reached;
    auto watch = Actions::OnSubStateChangedEvent().subscribe([&](SubState, SubState s) { reached.push_back(s); });
    auto path = [](float stumpHeight) {
        match::TrajctoryList p;
        const Vec3 points[] = {{0.29f, 2.1f, 8},
                               {0.29f, 0.9f, 0},
                               {0.29f, 0.02f, -4},
                               {0.29f, 0.3f, -7.5f},
                               {0.29f, stumpHeight, -9.22f},
                               {0.29f, stumpHeight, -10.5f}};
        float t = 0;
        for (auto& q : points) p.push_back(match::makeSample(q, t += 0.1f));
        return p;
    };
    struct Case {
        const char* name;
        bool umpireOut;
        float stumpHeight;
        bool review;
        int reviewsLeft;
        SubState end;
    };
    const Case cases[] = {
        {"out upheld on review", true, 0.3f, true, 0, SubState::INGAME_OUT},
        {"out overturned: the ball misses", true, 1.4f, true, 1, SubState::INGAME_MISS},
        {"not out overturned", false, 0.3f, true, 1, SubState::INGAME_OUT},
        {"not out stands", false, 1.4f, true, 0, SubState::INGAME_MISS},
        {"out, no review", true, 0.3f, false, 1, SubState::INGAME_OUT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reached.clear();
        controller.currBallGameEvent = GameEvents::COUNT;
        controller._GameData->_CurrUserDRSCount = 1;
        auto& rc = review->_Curr_DRSContainer;
        rc._BallTrajctooryList = path(c.stumpHeight);
        rc._PitchingPointinex = DRSScript::GetPitchingointIndex(rc._BallTrajctooryList);
        rc._HittingpointTrajTime = 0.4f;
        rc._OrgDecision = c.umpireOut;
        review->HandleDRS();
        review->ShowChallengeUI();
        step(0.5f);
        review->CbOnChallenegClicked(c.review);
        step(16);
        ASSERT_FALSE(reached.empty());
        EXPECT_EQ(reached.back(), c.end);
        EXPECT_EQ(controller._GameData->_CurrUserDRSCount, c.reviewsLeft);
        EXPECT_EQ(controller.currBallGameEvent == GameEvents::OUT_CAUGHT, c.end == SubState::INGAME_OUT);
    }
    // Unanswered: the window closes and the call stands.
    reached.clear();
    review->_Curr_DRSContainer._OrgDecision = false;
    review->ShowChallengeUI();
    step(12);
    ASSERT_FALSE(reached.empty());
    EXPECT_EQ(reached.back(), SubState::INGAME_MISS);
}

// Every bowler, over or round the wicket with either arm, runs in beside his stumps and the
// umpire behind them, not through them, and the non-striker waits wide of his run-up.
TEST_F(Keeping, TheBowlerRunsInPastHisStumpsTheUmpireAndTheNonStrikerNotThroughThem) {
    const auto& g = match::GroundGeometry::shared();
    const float middle = g.pitchLineX;
    EXPECT_FLOAT_EQ(root->find("Umpire")->position().x, middle) << "the umpire stands behind the stumps";
    const float nonStrikerOver = g.nonStriker.x, nonStrikerRound = 2 * middle - g.nonStriker.x;
    for (const match::BowlerStyle& style : match::buildBowlerStyles()) {
        SCOPED_TRACE(style.name);
        for (float x : {style.overTheWicketBowlerPos.x, style.roundTheWicketBowlerPos.x})
            EXPECT_GE(std::fabs(x - middle), 0.45f) << "the bowler runs over his stumps and through the umpire";
        EXPECT_GE(std::fabs(nonStrikerOver - style.overTheWicketBowlerPos.x), 0.8f);
        EXPECT_GE(std::fabs(nonStrikerRound - style.roundTheWicketBowlerPos.x), 0.8f);
    }
}

TEST(OverTitle, TakesTheEnglishOrdinal) {
    const std::pair<int, const char*> ordinals[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},   {11, "th"},
                                                    {12, "th"}, {13, "th"}, {21, "st"}, {22, "nd"},  {23, "rd"},
                                                    {32, "nd"}, {43, "rd"}, {50, "th"}, {101, "st"}, {111, "th"}};
    for (auto [n, suffix] : ordinals) EXPECT_EQ(HawkEye::OrdinalSuffix(n), suffix) << n;
    std::string title = HawkEye::GetFinalOverText(120, 120 - 6 * 21);
    EXPECT_NE(title.find(">21<"), std::string::npos) << title;
    EXPECT_NE(title.find(">st </color>"), std::string::npos) << title;
}

TEST(OverStrip, ShowsEachBallsOutcome) {
    const std::pair<GameEvents, const char*> texts[] = {
        {GameEvents::DOT, "0"},        {GameEvents::MISS, "0"},       {GameEvents::ONE, "1"},
        {GameEvents::THREE, "3"},      {GameEvents::FOUR, "4"},       {GameEvents::SIX, "6"},
        {GameEvents::OUT_BOWLED, "W"}, {GameEvents::OUT_RUNOUT, "W"}, {GameEvents::WIDE, "NA"}};
    for (auto [e, text] : texts) EXPECT_EQ(HawkEye::RunText(e), text) << mq::enumName(e);
}

TEST_F(Keeping, TheStumpsStandReadyForEveryBall) {
    step(0.05f);
    // Broken by a delivery that did not count (a no-ball): the next ball may bowl him again.
    stumps->_isColliding = true;
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_SetBallResult, SubState::INGAME_TAPTOCONTINUE);
    EXPECT_FALSE(stumps->_isColliding);
    // A break at the bowler's end lights those stumps, and standing up puts every light out.
    keeper->FireStumpWicketEvent(true);
    EXPECT_TRUE(stumps->mIsBowlerSideStumpHit);
    EXPECT_TRUE(stumps->IsLit(true));
    EXPECT_FALSE(stumps->IsLit(false));
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_OnShoot, SubState::INGAME_SetBallResult);
    EXPECT_FALSE(stumps->IsLit(true));
    EXPECT_FALSE(stumps->IsLit(false));
}

// The tracking sequence puts the ball back and hides the pitch marker; when the user bowls
// the next ball, the marker must still take his drag.
TEST_F(Keeping, TheReviewHidesThePitchMarkerButTheNextDeliveryCanStillPitchIt) {
    mq::Object& markerObject = world.create("PitchMarker");
    auto& marker = markerObject.addComponent<match::PitchMarkerHandler>();
    ball->addComponent<match::KWBBallPhysics>();
    auto& delivery = ball->addComponent<match::BallFollowPath>();
    delivery.m_iPitchMarker = &markerObject;
    step(0.05f);
    review_links::resetBallToStart(world);
    step(0.05f);
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_ShowPitch, SubState::INGAME_SetPitch);
    EXPECT_TRUE(marker.IsTakingInput());

    // A delivery left unfinished (a resumed match, an innings ended on a wicket) must not
    // leave the pad over the next tap to continue.
    mq::Object& pad = world.create("Pad");
    marker._PitchMarkerTouchObject = &pad;
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_ShowPitch, SubState::INGAME_SetPitch);
    ASSERT_TRUE(pad.activeSelf());
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_SetPitch, SubState::INGAME_TAPTOCONTINUE);
    EXPECT_FALSE(pad.activeSelf());
    EXPECT_FALSE(marker.IsTakingInput());
}

} // namespace
