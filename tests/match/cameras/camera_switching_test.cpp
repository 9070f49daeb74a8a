// Which match camera is live through a ball: the rigs on the match's sub-states, the
// keeper's take and net practice, cut-scenes, the batsman rig's views, the order of the
// cameras by depth, where the cameras may stand, and the simple follower of a grounded shot.

#include "cameras_fixture.h"

#include "match/cameras/camera_follow_target.h"
#include "match/cameras/camera_tracks.h"
#include "match/engine/ftue_lessons.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "platform/animation/animator.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace cameras_test;
using State = match::CameraHandler::CAMERASTATE;

// Tests here drive the cameras as a match would: enter() broadcasts a sub-state, the feeds answer
// for the other players, and step() or seconds() runs the frames in which the cameras react. The
// helpers below then read which rig is on, while seen() tells which camera is the main one;
// several can be enabled at once, so the two are checked separately.
class CameraSwitching : public CamerasFixture {
protected:
    // Being active in the hierarchy also needs the parents to be on, so with Rigs switched off
    // everything below it reads as not live, whatever its own flag says.
    bool live(const char* path) const { return obj(path)->activeInHierarchy(); }
    bool batsmanRig() const { return live("Rigs/BatsmanRig"); }
    bool shotRig() const { return live("Rigs/ShotRig/ShotCamera"); }
    bool replay() const { return live("Rigs/Replay"); }
    // A std::string makes EXPECT_EQ compare the names as text and print them when they differ.
    std::string view() const { return std::string(handler->BatsmanCameraAnimator()->currentState().name); }
};

TEST_F(CameraSwitching, TheCamerasAreOrderedByDepthAndTheListenersSitOutsideTheRigs) {
    auto depth = [this](const char* path) { return obj(path)->getComponent<mq::Camera>()->depth; };
    // Expected order, lowest first: the batsman and shot rigs, shot-played and edge, collect,
    // throw, replay, cut-scene. Depth can't choose between the two cameras of an equal pair, so
    // within a pair the choice must come from which one is switched on.
    const float rig = depth("Rigs/BatsmanRig/View/Lens");
    EXPECT_EQ(depth("Rigs/ShotRig/ShotCamera"), rig);
    EXPECT_EQ(depth("Rigs/Purpose/ShotPlayed"), depth("Rigs/Purpose/Edge"));
    EXPECT_LT(rig, depth("Rigs/Purpose/ShotPlayed"));
    EXPECT_LT(depth("Rigs/Purpose/ShotPlayed"), depth("Rigs/Purpose/Collect"));
    EXPECT_LT(depth("Rigs/Purpose/Collect"), depth("Rigs/Purpose/Throw"));
    EXPECT_LT(depth("Rigs/Purpose/Throw"), depth("Rigs/Replay"));
    EXPECT_LT(depth("Rigs/Replay"), match::camera_depth::kCutscene);
    // A cut-scene switches Rigs off: what must hear its end sits beside it.
    mq::Object* rigs = obj("Rigs");
    for (const char* listener : {"Drivers", "ReplayDirector"}) EXPECT_FALSE(obj(listener)->isChildOf(*rigs));
    EXPECT_FALSE(handler->object().isChildOf(*rigs));
}

TEST_F(CameraSwitching, EveryCameraPointStandsOnTheFieldInsideTheBoards) {
    const float boards = match::GroundGeometry::shared().boards.radius;
    // A lambda can't call itself by name while it is an auto variable, so the recursive walk is
    // held in a std::function that it captures by reference.
    std::function<void(mq::Object&)> walk = [&](mq::Object& o) {
        const mq::Vec3 p = o.position();
        // Distance is measured on the ground from the world's origin, leaving out the height: a
        // point at x 30, z 40 counts as 50 m out. The last metre before the boards is barred too.
        EXPECT_LT(std::hypot(p.x, p.z), boards - 1) << o.path();
        EXPECT_GE(p.y, 0) << o.path();
        for (auto* child : o.children()) walk(*child);
    };
    // The roots themselves are checked as well as their descendants, camera or not, so an empty
    // parent placed beyond the boards fails too.
    for (const char* points : {"Rigs", "ReplayTracks", "ReplayDirector/ReviewCuts"}) walk(*obj(points));
}

TEST_F(CameraSwitching, ABallGoesFromTheBatsmanRigToTheShotRigAndBack) {
    enter(SubState::INGAME_TAPTOCONTINUE);
    EXPECT_TRUE(batsmanRig());
    EXPECT_FALSE(shotRig());
    enter(SubState::INGAME_StartBowling);
    enter(SubState::INGAME_ThrowBall);
    hit({0, 8, 25});
    // The keeper's decision is made: 0.3 s, then the rig's own second.
    seconds(1.2f);
    // The switch is due 0.3 + 1 = 1.3 s after the hit. This check comes at 1.2 s (72 frames) and
    // the next at 1.4 s (84 frames), so a delay changed by more than a tenth of a second either
    // way shows up.
    EXPECT_TRUE(batsmanRig());
    EXPECT_FALSE(shotRig());
    seconds(0.2f);
    EXPECT_FALSE(batsmanRig());
    EXPECT_TRUE(shotRig());
    EXPECT_EQ(handler->CurrentState(), State::SHOT_CAMERA_GROUNDED);
    enter(SubState::INGAME_SetBallResult);
    enter(SubState::GameDecision_Replay);
    // Entering the replay's sub-state is not enough for this test: the handler is told directly,
    // since no replay is recorded or played here.
    handler->OnReplayStarted();
    EXPECT_TRUE(replay());
    EXPECT_FALSE(batsmanRig());
    // The cut-scene interrupts a running replay. When it finishes, the batsman rig must return and
    // not the replay that was showing before it.
    match::CameraFeeds::OnCutscenePlay().raise(CutsceneType::CAUGHT);
    EXPECT_FALSE(replay() || batsmanRig() || shotRig());
    match::CameraFeeds::OnCutsceneFinished().raise(CutsceneType::CAUGHT);
    EXPECT_TRUE(batsmanRig());
    enter(SubState::INGAME_TAPTOCONTINUE);
    EXPECT_TRUE(batsmanRig());
    EXPECT_FALSE(shotRig() || replay());
}

TEST_F(CameraSwitching, NoShotCameraWhenTheKeeperTakesTheBallOrInTheNets) {
    struct Case {
        const char* name;
        bool keeperTakes;
        GameMode mode;
    } cases[] = {{"net practice", false, GameMode::NetPractice}, {"keeper takes an edge", true, GameMode::WAGER_MATCH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Constants::CURR_GAME_MODE = c.mode;
        // The answer is in place before the ball is bowled, so it already holds when the handler
        // asks about the keeper after the hit.
        match::CameraFeeds::queries().keeperCollecting = [&c] { return c.keeperTakes; };
        enter(SubState::INGAME_TAPTOCONTINUE);
        enter(SubState::INGAME_ThrowBall);
        // Negative z is behind the striker, towards the keeper.
        hit({1, 2, -20});
        // Well past the 1.3 s at which an ordinary hit brings in the shot rig, so a switch that is
        // merely late would still be caught.
        seconds(2.5f);
        EXPECT_TRUE(batsmanRig());
        EXPECT_FALSE(shotRig());
        // Net practice has no take to show; the checks on the edge camera belong to the other
        // case.
        if (!c.keeperTakes) continue;
        // Nor does the shot-played camera take over: the edge camera shows the keeper's take.
        EXPECT_FALSE(obj("Rigs/Purpose/ShotPlayed")->getComponent<mq::Camera>()->enabled());
        EXPECT_EQ(seen(), obj("Rigs/Purpose/Edge")->getComponent<mq::Camera>());
    }
}

// A ball that the keeper takes, a delivery past the bat or an edge, is seen from beside
// him, into his gloves, the ball in the picture all the way; the bowling camera sees him
// only behind the striker. At the take the lens has closed on the gloves.
TEST_F(CameraSwitching, TheKeepersTakeIsSeenCloseFromBesideHim) {
    const mq::Vec3 gloves{0.4f, 0.7f, -16};
    bool takes = false;
    // Captured by reference, so changing the local flag later changes the answer without setting
    // the query again.
    match::CameraFeeds::queries().keeperCollecting = [&takes] { return takes; };
    mq::Object& glove = world.create("Glove");
    glove.setPosition(gloves);
    match::CameraFeeds::queries().keeperGlove = [&glove] { return &glove; };
    for (bool edge : {false, true}) {
        SCOPED_TRACE(edge ? "an edge" : "a delivery past the bat");
        enter(SubState::INGAME_TAPTOCONTINUE);
        takes = true;
        // At z 6 the ball is still on the bowler's side of the bat, which stands near z -8.6. The
        // keeper is already set to take it, yet the bowling camera must stay.
        ball->object().setPosition({0.29f, 1.2f, 6});
        enter(SubState::INGAME_ThrowBall);
        step(2);
        EXPECT_EQ(seen(), obj("Rigs/BatsmanRig/View/Lens")->getComponent<mq::Camera>()) << "before the bat";
        mq::Vec3 at{0.29f, 0.8f, -8.6f};
        // Only an edge raises the shot event. A ball past the bat never enters INGAME_OnShoot, so
        // the edge camera has to come in without it.
        if (edge) hit(gloves - at);
        mq::Camera* edgeCamera = obj("Rigs/Purpose/Edge")->getComponent<mq::Camera>();
        auto inPicture = [](const mq::Vec3& v) { return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1; };
        for (float t = 0; t <= 0.3f; t += kFrame) {
            // The path is placed by hand so that both cases fly alike: halfway, at 0.15 s, the
            // ball is at z -12.3. Setting it again before each frame overrides whatever the
            // integrator did.
            at = mq::lerp(mq::Vec3{0.29f, 0.8f, -8.6f}, gloves, t / 0.3f);
            ball->object().setPosition(at);
            step();
            // Frames before the edge camera takes over are not judged here; the ASSERT after the
            // take makes sure that it did take over.
            if (seen() == edgeCamera) { EXPECT_TRUE(inPicture(edgeCamera->worldToViewport(at))) << t << " s"; }
        }
        // He holds it.
        ball->mVelocity = mq::Vec3(0);
        ball->object().setParent(&glove, false);
        ball->object().setLocalPosition(mq::Vec3(0));
        for (int i = 0; i < 30; ++i) step();
        ASSERT_EQ(seen(), edgeCamera);
        const mq::Vec3 view = edgeCamera->worldToViewport(gloves);
        EXPECT_GT(view.x, 0.35f);
        EXPECT_LT(view.x, 0.65f);
        EXPECT_GT(view.y, 0.35f);
        EXPECT_LT(view.y, 0.65f);
        // Near, and the lens closed: the keeper, not the field, fills the picture.
        const float away = mq::distance(edgeCamera->object().position(), gloves);
        EXPECT_LT(away, 20.f);
        // Height of the picture at a distance is 2 · d · tan(angle / 2). At 15 m a 10 degree lens
        // shows about 2.6 m and passes; at 20 m the limit leaves room for just about 10 degrees.
        const float seenHeight = 2 * away * std::tan(edgeCamera->fieldOfView * 0.5f * mq::kDeg2Rad);
        EXPECT_LT(seenHeight, 3.5f) << "metres of the picture's height at his gloves";
        // Keeping its world position, the ball is freed from the glove, so the next pass can place
        // it in the world again.
        ball->object().setParent(nullptr, true);
        takes = false;
        enter(SubState::GameDecision_ValidateResult);
        EXPECT_FALSE(edgeCamera->enabled());
    }
}

// A fine glance that the keeper dives for and misses: the edge camera leaves his gloves and
// keeps the ball in its picture as it runs on to fine leg.
TEST_F(CameraSwitching, ABallThatBeatsTheKeeperIsFollowedPastHim) {
    const mq::Vec3 gloves{0.4f, 0.7f, -16};
    // It stays true for the whole flight, although the ball gets past: the camera can't rely on
    // this answer to learn of the miss.
    bool takes = true;
    match::CameraFeeds::queries().keeperCollecting = [&takes] { return takes; };
    mq::Object& glove = world.create("Glove");
    glove.setPosition(gloves);
    match::CameraFeeds::queries().keeperGlove = [&glove] { return &glove; };
    enter(SubState::INGAME_TAPTOCONTINUE);
    ball->object().setPosition({0.29f, 1.2f, 6});
    enter(SubState::INGAME_ThrowBall);
    step(2);
    // Off the bat past his right side, three metres wide of his gloves.
    const mq::Vec3 bat{0.29f, 0.8f, -8.6f};
    ball->object().setPosition(bat);
    // The ball covers the 7.4 m to the gloves' z in about 0.23 s and has by then moved some 3.2 m
    // sideways, to x 3.5 against the gloves' 0.4.
    hit({14, 2, -32});
    mq::Camera* edgeCamera = obj("Rigs/Purpose/Edge")->getComponent<mq::Camera>();
    int framesSeen = 0;
    for (float t = 0; t <= 1.2f; t += kFrame) {
        step();
        // Read after the step, because here the integrator moves the ball and the camera has
        // framed its new place.
        const mq::Vec3 at = ball->object().position();
        if (seen() != edgeCamera) continue;
        ++framesSeen;
        const mq::Vec3 v = edgeCamera->worldToViewport(at);
        EXPECT_TRUE(v.z > 0 && v.x > 0.02f && v.x < 0.98f && v.y > 0.02f && v.y < 0.98f)
            << t << " s: (" << v.x << ", " << v.y << ", " << v.z << ")";
    }
    // Frames seen by other cameras were skipped, so without this count the test would pass even if
    // the edge camera never came on. It asks for over 30 of about 72 frames.
    EXPECT_GT(framesSeen, 30);
    takes = false;
    enter(SubState::GameDecision_ValidateResult);
}

TEST_F(CameraSwitching, TheBatsmanRigPlaysTheViewOfTheControlModeHandAndBowler) {
    using CM = Constants::ControlModeType;
    // The broadcast view for the bowling control: pace or spin.
    match::CameraFeeds::OnBowlerSet().raise(BowlerType::LEG_SPIN, BowlingDeliverySide::OverTheWicket);
    EXPECT_EQ(view(), match::CameraHandler::kSpinIdleView);
    match::CameraFeeds::OnBowlerSet().raise(BowlerType::MEDIUM_FAST, BowlingDeliverySide::OverTheWicket);
    EXPECT_EQ(view(), match::CameraHandler::kFastIdleView);
    // The batting view, then its move 1.5 s into the run-up.
    Constants::SetCurrentControlModeType(static_cast<int>(CM::PRO));
    match::CameraFeeds::queries().strikerHand = [] { return PlayerHandType::LEFT_HAND; };
    handler->BatsmanCameraAnimator()->setEnabled(true);
    match::CameraFeeds::OnBowlerSet().raise(BowlerType::OFF_SPIN, BowlingDeliverySide::OverTheWicket);
    match::CameraFeeds::OnBatsmanSet().raise(PlayerHandType::LEFT_HAND);
    EXPECT_EQ(view(), match::CameraHandler::kProLeftView);
    enter(SubState::INGAME_StartBowling);
    // The checks at 1.4 s and 1.6 s bracket the move, due at 1.5 s.
    seconds(1.4f);
    EXPECT_EQ(view(), match::CameraHandler::kProLeftView);
    seconds(0.2f);
    EXPECT_EQ(view(), match::CameraHandler::kProLeftSpinAnimation);
    // A keeper bowling selects no move.
    match::CameraFeeds::OnBatsmanSet().raise(PlayerHandType::RIGHT_HAND);
    match::CameraFeeds::OnBowlerSet().raise(BowlerType::WK, BowlingDeliverySide::OverTheWicket);
    enter(SubState::INGAME_TAPTOCONTINUE);
    enter(SubState::INGAME_StartBowling);
    // Longer than the 1.5 s after which a spinner's move began, so the unchanged view means that
    // none was chosen.
    seconds(2);
    EXPECT_EQ(view(), match::CameraHandler::kProRightView);
}

TEST_F(CameraSwitching, TheSimpleFollowerTracksAGroundedBallAtItsHeightAndGoesHome) {
    mq::Object& follower = world.create("Follower");
    mq::Object& eye = world.create("Eye");
    eye.setPosition({0, 6, -30});
    auto& follow = follower.addComponent<match::CameraFollowTarget>();
    follow.shotCam = &eye;
    follow.target = &ball->object();
    follow.defPosition = eye.position();
    follow.InitBallRB(ball);
    enter(SubState::INGAME_OnShoot);
    ball->mVelocity = {8, 0.5f, 20};
    // The follower is called directly, not through hit(), as it is a component of its own outside
    // the cameras' template.
    follow.OnBallShoot({8, 0, 20});
    seconds(1);
    const mq::Vec3 b = ball->object().position();
    EXPECT_NEAR(eye.position().y, 6, 1e-4f);
    // The eye may trail the ball plus its offset by up to 1.5 m on the ground; its height is held
    // to the starting 6 m, whatever the ball does.
    EXPECT_LT(std::hypot(eye.position().x - (b.x + follow.offset.x), eye.position().z - (b.z + follow.offset.z)), 1.5f);
    enter(SubState::INGAME_SetBallResult);
    EXPECT_FALSE(eye.activeSelf());
    EXPECT_EQ(eye.position(), mq::Vec3(0, 6, -30));
}

/// A lesson of the tutorial that holds the game at the ideal moment of its shot.
struct HeldLesson : FtueLessons {
    // The lesson is current exactly as long as this object lives. The destructor sets none rather
    // than the previous one, so two must not overlap.
    HeldLesson() { setCurrent(this); }
    ~HeldLesson() override { setCurrent(nullptr); }
    void UpdateActionCounter() override {}
    int BallCounter() const override { return 0; }
    int ActionCounter() const override { return 0; }
    const FTUE_BowlingDataContainer& GetCurrentBowlingdataContaier() const override { return delivery; }
    bool IsNormalBallFTUE() const override { return false; }
    bool FreezeInGame() const override { return true; }
    bool IsBowlingFTUE() const override { return false; }
    bool IsSpinMeterFtue() const override { return false; }
    bool IsTryAgainFtue() const override { return false; }
    bool IsBatsManStopMoveBallFTUE() const override { return false; }
    bool IsBatsManStopMoveActionFTUE() const override { return false; }
    bool ISBAtsmNanMove() const override { return false; }
    bool IsJoyStickModeFirstBallFTUE() const override { return true; }
    bool IsIsJoyStickModeFirstBallFTUEAngle(float) const override { return true; }
    FTUE_BowlingDataContainer delivery;
};

// While a lesson of the tutorial holds the game with the ball at the bat, the bowling
// camera still closes on the striker as it does in a match, instead of leaving him small.
TEST_F(CameraSwitching, TheTutorialsHeldBallIsSeenAsCloseAsAMatchsBall) {
    mq::Camera* lens = obj("Rigs/BatsmanRig/View/Lens")->getComponent<mq::Camera>();
    auto focalAtTheBat = [&](bool tutorial) {
        // Built only for the tutorial's run and destroyed when the lambda returns, so no lesson
        // remains current afterwards.
        std::optional<HeldLesson> lesson;
        if (tutorial) lesson.emplace();
        Constants::CURR_GAME_MODE = tutorial ? GameMode::FTUE : GameMode::WAGER_MATCH;
        enter(SubState::INGAME_TAPTOCONTINUE);
        step(2);
        enter(SubState::INGAME_StartBowling);
        seconds(2);
        enter(SubState::INGAME_ThrowBall);
        seconds(0.3f);
        // World time stops but frames go on, so a camera move timed by the scaled clock would
        // freeze 0.3 s into the ball and leave a shorter focal length than the match's.
        if (tutorial) world.clock().setTimeScale(0);
        seconds(1.5f);
        // Restored before returning, since the world and its clock are shared by both runs.
        world.clock().setTimeScale(1);
        return lens->focalLength();
    };
    const float match = focalAtTheBat(false);
    EXPECT_NEAR(focalAtTheBat(true), match, 1.f);
}

TEST_F(CameraSwitching, AThrowIsWatchedDownItsLineFromBehindTheTakerWithNoRandomNumbers) {
    struct Throw {
        const char* from;
        mq::Vec3 thrower, aimedAt;
    };
    const Throw throws[] = {
        {"deep mid-wicket to the keeper", {19, 0, -41.8f}, {1.2f, 1.2f, -10.3f}},
        {"long-on to the keeper", {50, 0, -36}, {0.1f, 1.2f, -10.3f}},
        {"long-off to the bowler's end", {-40, 0, 50}, {0.29f, 1.2f, 9}},
        {"fine leg to the bowler's end", {30, 0, -65}, {0.29f, 1.2f, 9}},
    };
    mq::Object& fielder = world.create("Thrower");
    match::CameraFeeds::queries().fielderChoice = [&fielder] { return match::FielderChoice{&fielder, std::nullopt}; };
    mq::Camera* throwCamera = obj("Rigs/Purpose/Throw")->getComponent<mq::Camera>();
    // The camera gets half a second to settle before its framing is judged; from then on ball and
    // taker must keep 5% away from each edge of the picture.
    constexpr float kFlight = 1.5f, kSettle = 0.5f, kMargin = 0.05f;
    auto inPicture = [&](const mq::Vec3& p) {
        const mq::Vec3 v = throwCamera->worldToViewport(p);
        return v.z > 0 && v.x > kMargin && v.x < 1 - kMargin && v.y > kMargin && v.y < 1 - kMargin;
    };
    for (const Throw& t : throws) {
        SCOPED_TRACE(t.from);
        enter(SubState::INGAME_OnShoot);
        fielder.setPosition(t.thrower);
        fielder.lookAt(t.aimedAt);
        const mq::Vec3 release = t.thrower + mq::Vec3(0, 1.8f, 0);
        ball->mVelocity = mq::Vec3(0);
        ball->object().setPosition(release);
        // A copy of the generator's state, taken before the throw so that it can be compared
        // afterwards.
        const mq::Random before = world.random();
        match::CameraFeeds::OnBallThrow().raise(t.aimedAt);
        const mq::Vec3 taker{t.aimedAt.x, 1, t.aimedAt.z};
        for (float s = 0; s <= kFlight; s += kFrame) {
            const float f = s / kFlight;
            // The added arc is zero at both ends and 2 m at the middle: from 1.8 m to 1.2 m the
            // ball passes 3.5 m halfway.
            ball->object().setPosition(mq::lerp(release, t.aimedAt, f) + mq::Vec3(0, 8 * f * (1 - f), 0));
            step();
            // The throw camera must be the main one from the first frame; only the framing has
            // time to settle.
            ASSERT_EQ(seen(), throwCamera) << s << " s";
            if (s < kSettle) continue;
            EXPECT_TRUE(inPicture(ball->object().position())) << "the ball at " << s << " s";
            EXPECT_TRUE(inPicture(taker)) << "the taker at " << s << " s";
        }
        const mq::Vec3 view = throwCamera->worldToViewport(taker);
        EXPECT_NEAR(view.x, 0.5f, 0.1f);
        EXPECT_NEAR(view.y, 0.5f, 0.1f);
        // Behind the taker: the thrower lies beyond him, in the same direction.
        const mq::Vec3 eye = throwCamera->object().position();
        EXPECT_GT(mq::distance(eye, t.thrower), mq::distance(eye, t.aimedAt));
        // Both numbers are drawn from copies, so the check itself leaves the world's generator
        // alone. Equal next numbers mean that the state did not advance during the throw.
        mq::Random after = world.random();
        mq::Random expected = before;
        EXPECT_EQ(after.next(), expected.next()) << "the camera drew from the match's random numbers";
        // Ends this ball and starts another, so each throw begins from the ordinary cameras and
        // not from the last throw's.
        enter(SubState::INGAME_SetBallResult);
        enter(SubState::INGAME_TAPTOCONTINUE);
        step(2);
    }
    // The query holds a reference to a local of this test and is reached through a shared
    // accessor, so it is dropped before the test ends.
    match::CameraFeeds::queries().fielderChoice = nullptr;
}

} // namespace
