/*
 * Turns match events into camera cuts. Each driver subscribes when it is enabled; a hit starts
 * coroutines that wait before they cut, while the per-frame updates handle what depends on where
 * the ball is. The drivers meet through CameraFeeds, through the shot driver's switch delay and
 * through references to the same cameras. The sub-states that end a ball put every driver's camera
 * back, which the next ball relies on.
 */
#include "match/cameras/purpose_camera_drivers.h"

#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace match {

namespace {
/// Metres behind the striker at which a ball has passed the bat.
constexpr float kPastTheBat = 0.3f;

// The sub-states on which all four drivers reset; a driver that missed them would carry one ball's
// state into the next.
bool isBallReset(SubState s) {
    return s == SubState::INGAME_TAPTOCONTINUE || s == SubState::GameDecision_ValidateResult;
}

void switchCamera(mq::Ref<mq::Camera>& camera, bool on) {
    if (camera) camera->setEnabled(on);
}

// A reference that is already set is kept; the world is searched only when it is empty.
void findController(mq::Component& c, mq::Ref<StateController>& ref) {
    if (!ref) ref = c.world().findComponent<StateController>(true);
}
} // namespace

// The bowling driver.

void Camera_BowlingInGame::onCreate() { ToggleControlMode(Constants::GetCurrentControlModeType()); }

void Camera_BowlingInGame::onEnable() {
    findController(*this, stateController);
    listen(CameraFeeds::OnBallShoot(), [this](mq::Vec3 force) { OnBallShoot(force); });
    listen(CameraFeeds::OnLBWAppeal(), [this] { OnLBWAppeal(); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState p, SubState c) { CbOnSubStateChanged(p, c); });
    listen(CameraFeeds::OnCameraModeClicked(), [this](Constants::ControlModeType mode) { ToggleControlMode(mode); });
}

void Camera_BowlingInGame::ToggleControlMode(Constants::ControlModeType mode) {
    auto apply = [this](bool animator, bool physical, bool pro) {
        if (proModeAnim) proModeAnim->setEnabled(animator);
        if (camera_Bowling) camera_Bowling->setEnabled(physical);
        isProModeEnabled = pro;
    };
    // While the user bowls, the mode asked for is ignored and the current set-up stays, except in
    // net practice, where both the animator and the bowling camera component go off.
    if (StateController::IsUserBowling()) {
        if (Constants::CURR_GAME_MODE == GameMode::NetPractice) apply(false, false, false);
        return;
    }
    if (mode == Constants::ControlModeType::PRO)
        apply(true, false, true);
    else
        apply(false, true, false);
}

void Camera_BowlingInGame::OnBallShoot(const mq::Vec3&) {
    if (!camera_Bowling) return;
    // The shot driver waits for the same keeper check and the same delay, so the bowling view ends
    // about when the shot view begins. The fallback equals that driver's default delay.
    const float delay = camera_ShotPlayedInGame ? camera_ShotPlayedInGame->CameraSwitchDelay() : 0.7f;
    run(camera_Bowling->DisableBowlingCamera(delay));
}

void Camera_BowlingInGame::CbOnSubStateChanged(SubState, SubState current) {
    subState = current;
    if (!isBallReset(current)) return;
    isLbwAppeal = false;
    if (camera_Bowling) camera_Bowling->ResetBowlingCamera();
}

SubState Camera_BowlingInGame::current() const {
    // Until the first sub-state event arrives the controller is asked instead, so a driver enabled
    // in mid-match still knows where it is.
    return subState != SubState::None || !stateController ? subState : stateController->CurrentSubState();
}

void Camera_BowlingInGame::update() {
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice || !camera_Bowling) return;
    const SubState s = current();
    // Runs in each frame until the ball is reset. ThrowBall is held back below meanwhile, because
    // both set the same lens and rotation.
    if (isLbwAppeal) camera_Bowling->OnLbwAppeal();
    if (s == SubState::INGAME_TAPTOCONTINUE) switchCamera(bowlingCamera, true);
    if (s == SubState::INGAME_OnShoot)
        if (mq::Object* ball = CameraFeeds::Ball(world())) camera_Bowling->FollowHitBall(*ball);
    // In pro mode the animator is enabled in place of the bowling camera component, so the run-up
    // and delivery steps below are skipped; the appeal and the hit ball above are still handled.
    if (isProModeEnabled) return;
    if (s == SubState::INGAME_StartBowling)
        camera_Bowling->StartBowling();
    else if (s == SubState::INGAME_ThrowBall && !isLbwAppeal)
        camera_Bowling->ThrowBall();
    else if (isBallReset(s)) {
        isLbwAppeal = false;
        camera_Bowling->ResetBowlingCamera();
    }
}

void Camera_BowlingInGame::describe(mq::Fields& f) {
    f("stateController", stateController);
    f("camera_ShotPlayedInGame", camera_ShotPlayedInGame);
    f("camera_Bowling", camera_Bowling);
    f("bowlingCamera", bowlingCamera);
    f("proModeAnim", proModeAnim);
}

// The shot driver.

mq::StaticEvent<>& Camera_ShotPlayedInGame::OnSwitchCollectCamera() {
    // Built on first use, so a subscriber can't reach it before it exists, whatever the order of
    // static initialisation.
    static mq::StaticEvent<> event;
    return event;
}

void Camera_ShotPlayedInGame::onEnable() {
    findController(*this, stateController);
    listen(CameraFeeds::OnBallShoot(), [this](mq::Vec3 force) { OnBallShoot(force); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState p, SubState c) { CbOnSubStateChanged(p, c); });
}

void Camera_ShotPlayedInGame::OnBallShoot(const mq::Vec3& force) { run(SwitchCameraDelayed(force)); }

// Chooses the view after a hit. The keeper's decision comes first, since a ball he takes belongs
// to the edge driver; then the delay; then edges are left to that driver too. What remains goes to
// the collect camera or the shot-played camera.
mq::Task Camera_ShotPlayedInGame::SwitchCameraDelayed(mq::Vec3 force) {
    auto decided = [] { return CameraFeeds::KeeperCheckDone(); };
    co_await mq::until(decided);
    if (CameraFeeds::KeeperCollecting()) co_return;
    co_await mq::seconds(cameraSwitchDelay);
    // Kept in a member because update tests it in later frames.
    gridShotOutput = CameraFeeds::GridShotOutput();
    if (gridShotOutput == EdgeKind::OutsideEdge || gridShotOutput == EdgeKind::InsideEdge) co_return;
    const FielderChoice choice = CameraFeeds::Fielder();
    if (choice.any()) {
        const mq::Vec3 pick = choice.pickPoint ? *choice.pickPoint : choice.fielder->position();
        // Measured over the ground from the origin, ignoring height. With the default of 20
        // metres, a pick-up at x 12, z 9 is 15 away and brings the collect camera at once; one at
        // x 30, z 40 is 50 away and starts on the shot-played camera.
        initialDistance = std::hypot(pick.x, pick.z);
        // Without a fielder to frame, the shot-played camera follows the ball instead.
        if (initialDistance < cameraSwitchDistance && useCollectCamera && choice.fielder) {
            switchToCollect(choice.fielder);
            co_return;
        }
    }
    switchCamera(shotPlayedCamera, true);
    switchCamera(bowlingCamera, false);
    if (camera_ShotPlayed) {
        // The inverse of the force's magnitude is passed on as the speed, so a force of 20 gives
        // 0.05; a zero force gives 0 rather than a division by zero.
        const float speed = mq::magnitude(force);
        camera_ShotPlayed->PlayCamera(CameraFeeds::Ball(world()), force, speed > 0 ? 1 / speed : 0,
                                      Constants::IS_LOFTED_SHOT);
    }
    // A ball that is already as near its pick-up point as the late cut asks goes to the collect
    // camera in this same frame, instead of after a glimpse from the shot-played camera.
    update();
}

void Camera_ShotPlayedInGame::switchToCollect(mq::Object* fielder) {
    // Blocks a second cut in update until the next reset.
    canSwitchCamera = false;
    switchCamera(collectCamera, true);
    switchCamera(bowlingCamera, false);
    switchCamera(shotPlayedCamera, false);
    if (camera_Collect) camera_Collect->PlayCamera(fielder);
    // Stops the shot-played camera from following, as its picture is no longer shown.
    if (camera_ShotPlayed) camera_ShotPlayed->ResetCamera();
}

void Camera_ShotPlayedInGame::update() {
    if (gridShotOutput == EdgeKind::OutsideEdge || gridShotOutput == EdgeKind::InsideEdge) return;
    // The distance is 0 between balls, which keeps this idle before a hit. It also rules out a
    // late cut for a near pick-up that stayed with the shot-played camera.
    if (initialDistance < cameraSwitchDistance || !canSwitchCamera) return;
    const FielderChoice choice = CameraFeeds::Fielder();
    if (!choice.fielder) return;
    const mq::Vec3 pick = choice.pickPoint ? *choice.pickPoint : choice.fielder->position();
    mq::Object* ball = CameraFeeds::Ball(world());
    if (!ball) return;
    // At the default 50 percent, a pick-up 50 metres out brings the cut once the ball is within 50
    // * (1 - 0.5) = 25 metres of it; at 80 percent it would be 10 metres.
    if (mq::distance(ball->position(), pick) > initialDistance * (1 - cameraTriggerPerc / 100)) return;
    switchToCollect(choice.fielder);
    // Raised for the late cut only; the immediate cut in SwitchCameraDelayed goes through
    // switchToCollect without it.
    OnSwitchCollectCamera().raise();
}

void Camera_ShotPlayedInGame::CbOnSubStateChanged(SubState, SubState current) {
    if (!isBallReset(current)) return;
    initialDistance = 0;
    gridShotOutput = EdgeKind::None;
    // The bowling camera is not switched on here: the bowling driver's own reset does that.
    switchCamera(shotPlayedCamera, false);
    switchCamera(collectCamera, false);
    if (camera_ShotPlayed) camera_ShotPlayed->ResetCamera();
    if (camera_Collect) camera_Collect->ResetCamera();
    // Allows the late cut again for the next ball.
    canSwitchCamera = true;
}

void Camera_ShotPlayedInGame::describe(mq::Fields& f) {
    f("stateController", stateController);
    f("camera_ShotPlayed", camera_ShotPlayed);
    f("shotPlayedCamera", shotPlayedCamera);
    f("camera_Collect", camera_Collect);
    f("collectCamera", collectCamera);
    f("bowlingCamera", bowlingCamera);
    f("cameraSwitchDelay", cameraSwitchDelay);
    f("cameraTriggerPerc", cameraTriggerPerc);
    f("cameraSwitchDistance", cameraSwitchDistance);
    f("cameraSwitchDistanceRotation", cameraSwitchDistanceRotation);
    f("useCollectCamera", useCollectCamera);
}

// The edge driver.

void Camera_EdgesInGame::onEnable() {
    findController(*this, stateController);
    listen(CameraFeeds::OnBallShoot(), [this](mq::Vec3 force) { OnBallShoot(force); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState p, SubState c) { CbOnSubStateChanged(p, c); });
}

void Camera_EdgesInGame::OnBallShoot(const mq::Vec3&) { run(SwitchCameraDelayed()); }

mq::Task Camera_EdgesInGame::SwitchCameraDelayed() {
    co_await mq::seconds(camera_ShotPlayedInGame ? camera_ShotPlayedInGame->CameraSwitchDelay() : 0.7f);
    const EdgeKind kind = CameraFeeds::GridShotOutput();
    // An edge that the keeper takes is left to update, which frames his gloves. PlayCamera
    // switches the edge camera on itself once it has a track point.
    if ((kind == EdgeKind::OutsideEdge || kind == EdgeKind::InsideEdge) && !CameraFeeds::KeeperCollecting() &&
        camera_Edges)
        camera_Edges->PlayCamera(CameraFeeds::Ball(world()), kind);
}

void Camera_EdgesInGame::CbOnSubStateChanged(SubState, SubState current) {
    subState = current;
    if (!isBallReset(current)) return;
    showingKeeper = false;
    if (edgeCamera) edgeCamera->setEnabled(false);
    if (camera_Edges) camera_Edges->ResetCamera();
}

void Camera_EdgesInGame::update() {
    // Once the take is showing, nothing more is done until the reset; playing it again in each
    // frame would restart the camera's motion.
    if (showingKeeper || !camera_Edges || Constants::CURR_GAME_MODE == GameMode::NetPractice) return;
    if (subState != SubState::INGAME_ThrowBall && subState != SubState::INGAME_OnShoot) return;
    // The keeper's catch row is his word that he takes this ball; it counts once the ball
    // is past the bat, so that a row left from an earlier ball never moves the camera.
    mq::Object* ball = CameraFeeds::Ball(world());
    if (!ball || !CameraFeeds::KeeperCollecting()) return;
    // The ball travels towards smaller z. With the striker at z 10, a ball at 9.8 is still too
    // early and one at 9.6 has passed.
    if (ball->position().z > CameraFeeds::StrikerPosition().z - kPastTheBat) return;
    showingKeeper = true;
    // From the side the ball passes the bat, on his gloves.
    mq::Object* glove = CameraFeeds::KeeperGlove();
    // The nearest point from the inside-edge and outside-edge lists together.
    mq::Object* point = camera_Edges->NearestTrackPoint(ball->position());
    // With a glove the camera turns to the glove and sets its lens to keep the ball in the
    // picture; without one it follows the ball itself.
    if (glove)
        camera_Edges->PlayKeeperTake(glove, ball, point);
    else
        camera_Edges->PlayCameraFrom(ball, point);
}

void Camera_EdgesInGame::describe(mq::Fields& f) {
    f("edgeCamera", edgeCamera);
    f("camera_Edges", camera_Edges);
    f("camera_ShotPlayedInGame", camera_ShotPlayedInGame);
    f("stateController", stateController);
}

// The throw driver.

void Camera_ThrowInGame::onEnable() {
    findController(*this, stateController);
    listen(CameraFeeds::OnBallThrow(), [this](mq::Vec3 at) { OnBallThrow(at); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState p, SubState c) { CbOnSubStateChanged(p, c); });
}

void Camera_ThrowInGame::OnBallThrow(const mq::Vec3& at) {
    switchCamera(throwCamera, true);
    switchCamera(collectCamera, false);
    switchCamera(shotPlayedCamera, false);
    switchCamera(edgeCamera, false);
    const FielderChoice choice = CameraFeeds::Fielder();
    // The aim is passed by address, which is enough because PlayCamera copies the point before it
    // returns.
    if (choice.fielder && camera_Throw) camera_Throw->PlayCamera(CameraFeeds::Ball(world()), choice.fielder, &at);
}

void Camera_ThrowInGame::CbOnSubStateChanged(SubState, SubState current) {
    // ResetCamera also switches the throw camera off, so no separate switch is needed here.
    if (isBallReset(current) && camera_Throw) camera_Throw->ResetCamera();
}

void Camera_ThrowInGame::describe(mq::Fields& f) {
    f("stateController", stateController);
    f("camera_Throw", camera_Throw);
    f("shotPlayedCamera", shotPlayedCamera);
    f("throwCamera", throwCamera);
    f("collectCamera", collectCamera);
    f("edgeCamera", edgeCamera);
}

} // namespace match
