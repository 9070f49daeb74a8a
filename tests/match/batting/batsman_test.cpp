// The striker in a world of his own: a delivery path through a chosen point of his
// grid, and the input of both controls from both cameras and with either hand.
#include "foundation/constants.h"
#include "foundation/player_prefs_plus.h"
#include "match/batting/batsman_controller.h"
#include "match/batting/batting_controls.h"
#include "match/batting/gesture_recognition.h"
#include "match/batting/joystick_control_script.h"
#include "match/batting/shot_data_container.h"
#include "match/bowling/ball_follow_path.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/keeping/drs_script.h"
#include "match/keeping/wicket_script.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace match;
using Control = Constants::GameplayControlType;
using Camera = Constants::ControlModeType;
using S = BattingShotType;

namespace {

constexpr float kStrikerZ = -8.6f;

/// A delivery from the bowler's hand to a pitch point and on through `through`, the point
/// where it crosses the striker's crease, to behind his stumps; a sample every 0.02 s.
TrajctoryList delivery(const mq::Vec3& pitch, const mq::Vec3& through, float speed = 33) {
    TrajctoryList path;
    const mq::Vec3 release{0.55f, 2.1f, 8.0f};
    const mq::Vec3 end = through + (through - pitch) * (2.f / std::max(pitch.z - through.z, 0.1f));
    float t = 0;
    auto leg = [&](const mq::Vec3& a, const mq::Vec3& b, bool first) {
        const float length = glm::length(b - a);
        const int steps = std::max(1, int(std::ceil(length / speed / 0.02f)));
        for (int i = first ? 0 : 1; i <= steps; ++i) {
            path.push_back(makeSample(glm::mix(a, b, float(i) / float(steps)), t));
            if (i < steps) t += length / speed / float(steps);
        }
    };
    leg(release, pitch, true);
    leg(pitch, end, false);
    return path;
}

class Batsman : public ::testing::Test {
protected:
    void SetUp() override {
        mq::resetProcessState();
        mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
        Constants::IS_BOWLING_MODE = false;
        Constants::IS_LOFTED_SHOT = false;
        Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
        Constants::SetCurrentControlModeType(int(Camera::PRO));
        Constants::SetCurrentGamePlayControlModeType(int(Control::SWIPE));
        ball = &world.create("Ball").addComponent<BallFollowPath>();
        auto& o = world.create("Striker");
        o.setPosition({-0.2f, 0, kStrikerZ});
        striker = &o.addComponent<BatsmanController>();
        striker->SetBatsMan(PlayerHandType::RIGHT_HAND);
    }
    void TearDown() override { mq::Assets::shared().setRoot(mq::Assets::defaultRoot()); }

    /// Bowls a ball that crosses the crease at world x and height y.
    void bowl(float x, float y, float pitchZ = -3.f) {
        ball->mBallTrajoryList = delivery({x, 0.036f, pitchZ}, {x, y, kStrikerZ});
        ball->_BallTrajFrameCount = 10;
    }
    BattingShotType played() const {
        return striker->mCurrShotDataHolder ? striker->mCurrShotDataHolder->_BattingShotType : S::COUNT;
    }

    mq::World world;
    BallFollowPath* ball = nullptr;
    BatsmanController* striker = nullptr;
};

} // namespace

// A swipe picks the region's shot that meets the ball best from the cell it crosses.
TEST_F(Batsman, SwipePicksTheShotForTheDeliveryAndTheDirection) {
    struct Case {
        const char* what;
        float x, y;
        mq::Vec2 swipe; // screen direction, y up
        bool lofted;
        S shot;
        GridShotOutput output;
    };
    const Case cases[] = {
        {"full on off stump, pushed through cover",
         0.35f,
         0.25f,
         {1, 0.6f},
         false,
         S::CoverDrive_53,
         GridShotOutput::PerfectShot},
        {"a good length, straight back past the bowler",
         0.29f,
         0.6f,
         {0, 1},
         false,
         S::BackfootStraightDrive_51,
         GridShotOutput::PerfectShot},
        {"short, pulled square", 0.29f, 1.15f, {-1, 0.1f}, false, S::FrontFootPull_61, GridShotOutput::PerfectShot},
        {"full, lofted straight", 0.29f, 0.3f, {0, 1}, true, S::LoftedStraightDrive_63, GridShotOutput::PerfectShot},
        {"a short ball driven: the top edge",
         0.29f,
         1.55f,
         {1, 0.6f},
         false,
         S::CoverDrive_53,
         GridShotOutput::TopEdge},
        {"far outside off: no cell, a miss", 2.6f, 0.4f, {1, 0.6f}, false, S::CoverDrive_53, GridShotOutput::MISS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bowl(c.x, c.y);
        Constants::IS_LOFTED_SHOT = c.lofted;
        BatsmanController::HANDLE_SWIPE = true;
        GestureRecognition::OnSwipeDoneEvent().raise(
            GestureRecognition::Get360Angle({500, 500}, mq::Vec2{500, 500} + c.swipe * 200.f,
                                            PlayerHandType::RIGHT_HAND),
            false);
        EXPECT_FALSE(BatsmanController::HANDLE_SWIPE);
        EXPECT_EQ(played(), c.shot);
        EXPECT_EQ(striker->_CurrGridBattingShotContainer._GridShotOutput, c.output);
    }
}

// The same stroke on the screen is the same shot for either hand and from either camera.
TEST_F(Batsman, SwipeAndJoystickMirrorForHandAndCamera) {
    struct Case {
        PlayerHandType hand;
        Camera camera;
        mq::Vec2 swipe; // what the player does on the screen for a cover drive
        float dial;     // the dial's angle for it
    };
    const Case cases[] = {
        {PlayerHandType::RIGHT_HAND, Camera::PRO, {1, 0.6f}, 31},
        {PlayerHandType::LEFT_HAND, Camera::PRO, {-1, 0.6f}, 149},
        {PlayerHandType::RIGHT_HAND, Camera::BOWLER, {-1, -0.6f}, 211},
        {PlayerHandType::LEFT_HAND, Camera::BOWLER, {1, -0.6f}, 329},
    };
    auto& controlsObject = world.create("Controls");
    auto& controls = controlsObject.addComponent<BattingControls>();
    auto& dialObject = world.create("Dial");
    auto& dial = dialObject.addComponent<JoystickControlScript>();
    controls._JoystickControlScript = &dial;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(mq::enumName(c.hand)) + " " + std::string(mq::enumName(c.camera)));
        Constants::SetCurrentControlModeType(int(c.camera));
        striker->SetBatsMan(c.hand);
        // Through the cover drive's cell, whichever side he stands.
        const float x = striker->object().transformPoint({0.45f, 0, 0}).x;
        bowl(x, 0.25f);
        // Swipe.
        Constants::SetCurrentGamePlayControlModeType(int(Control::SWIPE));
        BatsmanController::HANDLE_SWIPE = true;
        GestureRecognition::CbOnFireSwipeDoneEvent(
            GestureRecognition::Get360Angle({300, 300}, mq::Vec2{300, 300} + c.swipe * 150.f, c.hand), false);
        EXPECT_EQ(played(), S::CoverDrive_53);
        EXPECT_EQ(striker->_CurrGridBattingShotContainer._GridShotOutput, GridShotOutput::PerfectShot);
        // Joystick: the grounded button fires the dial's direction.
        Constants::SetCurrentGamePlayControlModeType(int(Control::JOYSTICK));
        striker->mCurrShotDataHolder = nullptr;
        dial._Angle = c.dial;
        BatsmanController::HANDLE_SWIPE = true;
        controls.CbOnJoystickShotButtonClicked_Grounded();
        EXPECT_EQ(played(), S::CoverDrive_53);
        // One stroke a delivery: a second press does nothing.
        striker->mCurrShotDataHolder = nullptr;
        controls.CbOnJoystickShotButtonClicked_Lofted();
        EXPECT_EQ(striker->mCurrShotDataHolder, nullptr);
    }
}

// A defence press offers the two defences wherever the dial points, from either camera.
TEST_F(Batsman, DefencePressTakesTheTwoDefences) {
    auto& controls = world.create("Controls").addComponent<BattingControls>();
    auto& dial = world.create("Dial").addComponent<JoystickControlScript>();
    controls._JoystickControlScript = &dial;
    Constants::SetCurrentGamePlayControlModeType(int(Control::JOYSTICK));
    for (auto camera : {Camera::PRO, Camera::BOWLER})
        for (float height : {0.25f, 0.7f}) {
            Constants::SetCurrentControlModeType(int(camera));
            bowl(0.29f, height);
            dial._Angle = 30;
            BatsmanController::HANDLE_SWIPE = true;
            controls.CbOnDefenceButtonClicked();
            const auto s = played();
            EXPECT_TRUE(s == S::FrontFootDeFence_58 || s == S::BackFootDefence_74) << mq::enumName(s);
            EXPECT_TRUE(striker->IsDefensiveShotPlaying());
            // The front-foot block for the full ball, the back-foot block for the one at the knee.
            EXPECT_EQ(s, height < 0.45f ? S::FrontFootDeFence_58 : S::BackFootDefence_74);
        }
}

// The super bat is taken once a ball, and never while the user bowls: his tap takes nothing.
TEST_F(Batsman, TheSuperBatIsTakenOnlyByTheUserAtTheCrease) {
    auto& controls = world.create("Controls").addComponent<BattingControls>();
    Constants::IS_BOWLING_MODE = true;
    controls.CbOnSuperBatButtonClicked();
    EXPECT_FALSE(Constants::IS_SUPER_BAT_ACTIVATED);
    EXPECT_FALSE(controls.isSuperbatUsing);
    EXPECT_EQ(PlayerPrefs::getInt("THREESUPERBATSINAROW", 0), 0);
    Constants::IS_BOWLING_MODE = false;
    controls.CbOnSuperBatButtonClicked();
    controls.CbOnSuperBatButtonClicked();
    EXPECT_TRUE(Constants::IS_SUPER_BAT_ACTIVATED);
    EXPECT_EQ(PlayerPrefs::getInt("THREESUPERBATSINAROW", 0), 1);
}

// The drag is a speed: the same drag held for the same time moves the striker as far at any
// frame rate, the other way along x from the bowler's camera, and never past his reach.
TEST_F(Batsman, TheDragMovesTheStrikerAsFarAtAnyFrameRate) {
    const float stance = striker->object().position().x;
    auto dragged = [&](float fps, float seconds, float hor) {
        striker->SetBatsMan(PlayerHandType::RIGHT_HAND);
        const int frames = int(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) {
            world.frame(1.f / fps, false);
            striker->OnBatsManDragInput(hor, 0, false);
        }
        striker->OnBatsManDragInput(0, 0, true);
        return striker->object().position().x - stance;
    };
    const float expected = striker->_BatsmanMoveSpeed * 0.2f;
    ASSERT_LT(expected, striker->_MaxBatsmanMove);
    for (float fps : {30.f, 60.f, 120.f}) {
        SCOPED_TRACE(fps);
        EXPECT_NEAR(dragged(fps, 0.2f, 1), expected, 1e-3f);
        EXPECT_NEAR(dragged(fps, 0.2f, -0.5f), -expected / 2, 1e-3f);
        EXPECT_NEAR(dragged(fps, 5, 1), striker->_MaxBatsmanMove, 1e-4f);
    }
    Constants::SetCurrentControlModeType(int(Camera::BOWLER));
    EXPECT_NEAR(dragged(60, 0.2f, 1), -expected, 1e-3f);
}

// A swipe left over from one ball never plays the next, and being bowled ends the input.
TEST_F(Batsman, LateSwipeNeverPlaysTheNextBall) {
    bowl(0.29f, 0.25f);
    striker->mStartGridShotCheck = true;
    striker->mStartShotTimer = true;
    striker->mStartAITimingCheck = true;
    striker->mStartGridAiSwipCheck = true;
    BatsmanController::PlayAnim = true;
    Actions::OnSubStateChangedEvent().raise(SubState::INGAME_TAPTOCONTINUE, SubState::INGAME_StartBowling);
    EXPECT_FALSE(striker->mStartGridShotCheck);
    EXPECT_FALSE(striker->mStartShotTimer);
    EXPECT_FALSE(striker->mStartAITimingCheck);
    EXPECT_FALSE(striker->mStartGridAiSwipCheck);
    EXPECT_FALSE(BatsmanController::PlayAnim);
    for (int frame = 0; frame < 200; ++frame) striker->CheckShotTimingInBowlingState(frame);
    striker->update();
    EXPECT_FALSE(striker->IsShotPlayedByBatsman());

    BatsmanController::HANDLE_SWIPE = true;
    striker->mStartGridShotCheck = true;
    StateController::OnCricketGameDelegateEvent().raise(CricketGameEvent::ONBOWLED);
    EXPECT_FALSE(BatsmanController::HANDLE_SWIPE);
    EXPECT_FALSE(striker->mStartGridShotCheck);
}

// Every grid shot ends its windows with a MISS that starts before the bat, however strong
// the batsman: a swipe once the ball is past the bat cannot hit it.
TEST_F(Batsman, SwipeAfterTheBatIsAMissForEveryShot) {
    const auto& shots = ShotDataContainer::shared();
    const float widest = striker->GetIncremeteTimerTiming(100);
    EXPECT_FLOAT_EQ(striker->GetIncremeteTimerTiming(50), widest / 2); // a real division
    for (const auto& row : shots._ShotdataContainrObjectList) {
        if (int(row._BattingShotType) < 51 || int(row._BattingShotType) > 87) continue;
        for (auto control : {Control::SWIPE, Control::JOYSTICK})
            for (float perc : {kBatReachPerc, 95.f, 100.f}) {
                const auto r = row._ShotDataHolder->GetGridShotTimingContainer(perc, 50, control, widest, 100);
                EXPECT_EQ(r._GridShotTiming, GridShotTiming::MISS) << row.name << " at " << perc;
            }
    }
}

// The true leg-before verdict: pitched in line or outside off, impact in line, hitting.
TEST(LegBefore, VerdictNeedsThePitchTheImpactAndTheStumps) {
    mq::resetProcessState();
    mq::World world;
    mq::PhysicsSystem physics{world};
    auto& stumps = world.create("Stumps");
    stumps.setPosition({0.29f, 0.36f, -9.22f});
    auto& box = stumps.addComponent<mq::BoxCollider>();
    box.setSize({0.23f, 0.72f, 0.05f});
    stumps.addComponent<WicketScript>();
    auto& drs = world.create("Review").addComponent<DRSScript>();
    struct Case {
        const char* what;
        float pitchX, impactX, impactY;
        bool out;
    };
    const Case cases[] = {
        {"in line all the way", 0.29f, 0.29f, 0.4f, true},
        {"pitched outside off, struck in line", 0.6f, 0.3f, 0.4f, true},
        {"pitched outside leg", -0.2f, 0.25f, 0.4f, false},
        {"struck outside the line", 0.29f, 0.6f, 0.4f, false},
        {"going over the top", 0.29f, 0.29f, 1.3f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drs._Curr_DRSContainer = DRSScript::DRSContainer{};
        // Impact at the crease, and on in a straight line to behind the stumps.
        const mq::Vec3 pitch{c.pitchX, 0.036f, -3.f}, impact{c.impactX, c.impactY, kStrikerZ};
        drs._Curr_DRSContainer._BallTrajctooryList = delivery(pitch, impact);
        for (const auto& s : drs._Curr_DRSContainer._BallTrajctooryList)
            if (s->pos.z <= kStrikerZ) {
                drs._Curr_DRSContainer._HittingpointTrajTime = s->time;
                break;
            }
        physics.physicsStep();
        EXPECT_EQ(BatsmanController::LegBeforeVerdict(drs), c.out);
    }
}

// Classic batting: the swipe picks the catalogue's shot by its angle, and the bat's
// recorded poses meet a delivery through the clip's contact point in the perfect frames.
TEST_F(Batsman, ClassicSwipeSweepsTheBatThroughTheDelivery) {
    auto& engine = world.create("Engine");
    auto& sc = engine.addComponent<StateController>();
    sc._UseNewGridBatting = false;
    striker->_StateControllerRef = &sc;
    struct Case {
        float angle;
        S shot;
        bool meets;
    };
    for (const Case c :
         {Case{90, S::STRAIGHT_DRIVE, true}, Case{30, S::COVER_DRIVE, true}, Case{90, S::STRAIGHT_DRIVE, false}}) {
        SCOPED_TRACE(std::string(mq::enumName(c.shot)) + (c.meets ? " meets" : " misses"));
        const auto* holder = ShotDataContainer::shared().GetShotDataHolder(c.shot);
        ASSERT_NE(holder, nullptr);
        mq::Vec3 contact = striker->object().transformPoint(holder->_BatLocalPos_HitPercentage);
        if (!c.meets) contact.x += 1.2f;
        ball->mBallTrajoryList = delivery({contact.x, 0.036f, contact.z + 5.f}, contact);
        ball->mCurrBowlingLengthType = BowlingLengthType::FULL;
        BatsmanController::HANDLE_SWIPE = true;
        BatsmanController::IsBallHitCheck = false;
        GestureRecognition::CbOnFireSwipeDoneEvent(c.angle, false);
        ASSERT_EQ(striker->mAvailbaleCurrShot.size(), 1u);
        EXPECT_EQ(striker->mAvailbaleCurrShot.front()->_BattingShotType, c.shot);
        EXPECT_TRUE(BatsmanController::PlayAnim);
        EXPECT_EQ(striker->IsGoingToHitShot(*striker->mAvailbaleCurrShot.front()), c.meets);
        if (c.meets) {
            const int frame = striker->mHitFrameList.front()._HitFrameIndex;
            EXPECT_GE(frame, 12);
            EXPECT_LE(frame, 14);
        }
    }
}

// Classic batting: whenever in the delivery the swipe comes, the bat meets the ball in the
// playback's own step, with the ball standing on the sample the bat's recorded pose met;
// the frames' clock runs at 60 a second beside the playback's 50 steps.
TEST_F(Batsman, ClassicContactFindsTheBallOnTheSampleTheBatMet) {
    auto& engine = world.create("Engine");
    auto& sc = engine.addComponent<StateController>();
    sc._UseNewGridBatting = false;
    striker->_StateControllerRef = &sc;
    const auto* holder = ShotDataContainer::shared().GetShotDataHolder(S::STRAIGHT_DRIVE);
    ASSERT_NE(holder, nullptr);
    const mq::Vec3 contact = striker->object().transformPoint(holder->_BatLocalPos_HitPercentage);
    // The samples' own times run apart from the playback clock, as they do after a bounce.
    const TrajctoryList path = delivery({contact.x, 0.036f, contact.z + 5.f}, contact, 30);
    world.frame(1.f / 60); // the ball's first frame parks it
    for (const int swipeFrame : {10, 18, 24, 28, 31}) {
        SCOPED_TRACE("swipe in frame " + std::to_string(swipeFrame));
        ball->mBallTrajoryList = path;
        ball->mCurrBowlingLengthType = BowlingLengthType::FULL;
        ball->ballTravelTotalTimer = path.back()->time;
        ball->_TimeCounter = ball->ballTravelTotalTimerCounter = 0;
        ball->_BallTrajFrameCount = 0;
        ball->mTravelBall = true;
        ball->mBallForceApply = false;
        BallFollowPath::isBowling = true;
        BatsmanController::IsBallHitCheck = false;
        striker->mIsShotPlayedByBatsman = striker->mIsBallGoingTohitBat = false;
        std::optional<mq::Vec3> ballAtContact;
        int contactStep = -1;
        for (int frame = 0; frame < 120 && !ballAtContact; ++frame) {
            if (frame == swipeFrame) {
                BatsmanController::HANDLE_SWIPE = true;
                GestureRecognition::CbOnFireSwipeDoneEvent(90, false);
            }
            world.frame(1.f / 60);
            if (striker->IsShotPlayedByBatsman()) {
                ballAtContact = ball->object().position();
                contactStep = ball->_BallTrajFrameCount;
            }
        }
        ASSERT_TRUE(ballAtContact) << "the bat never met the ball";
        ASSERT_FALSE(striker->mHitFrameList.empty());
        const auto& met = striker->mHitFrameList.front();
        EXPECT_LT(glm::length(*ballAtContact - met._HitPoint), 1e-4f)
            << "the ball is " << glm::length(*ballAtContact - met._HitPoint) << " m past the sample the bat met";
        EXPECT_EQ(contactStep, striker->MeetingSample() + 1);
    }
}
