/*
 * Switches between the batsman, shot and replay rigs as the match events arrive, and moves the
 * replay camera. The event callbacks mostly end in SetCamera, which records the state and turns
 * the rigs on or off; the switch to the shot rig goes through timed tasks, so the recorded state
 * runs ahead of the picture. A replay uses UpdateReplayCamera for its opening view and
 * SetBallOffset to fix the distance to the ball, and then the follow and movement methods for each
 * frame. The tap to continue clears that offset and the grid track choice for the next ball.
 */
#include "match/cameras/camera_handler.h"

#include "foundation/constants.h"
#include "match/cameras/camera_feeds.h"
#include "match/cameras/shot_camera_lerp_manager.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

namespace match {

namespace {
CameraHandler* gInstance = nullptr;

// A bowler type that is in neither this group nor the next plays no view, and the animator stays
// on the one it had.
bool isFast(BowlerType t) { return t == BowlerType::FAST || t == BowlerType::MEDIUM_FAST || t == BowlerType::Medium; }
bool isSpin(BowlerType t) { return t == BowlerType::OFF_SPIN || t == BowlerType::LEG_SPIN; }
bool proControl() { return Constants::GetCurrentControlModeType() == Constants::ControlModeType::PRO; }

void setObjectActive(mq::Object* o, bool active) {
    if (o && o->activeSelf() != active) o->setActive(active);
}
} // namespace

CameraHandler* CameraHandler::Instance() { return gInstance; }

void CameraHandler::onCreate() {
    gInstance = this;
    if (batsmanCamera) mBatsmanCamAnim = batsmanCamera->getComponentInChildren<mq::Animator>(true);
    if (shotCamera) {
        shotCameraManager = shotCamera->getComponentInChildren<ShotCameraLerpManager>(true);
        // The manager may sit inside the shot rig or above it; the rig's own children are tried
        // first.
        if (!shotCameraManager) shotCameraManager = shotCamera->getComponentInParent<ShotCameraLerpManager>(true);
    }
    // Kept as the starting point of the zoom, because the replay later overwrites the camera's own
    // field of view.
    if (replayCamera) replayDefaltFOV = replayCamera->fieldOfView;
    if (!mBatsmanCamAnim) mq::log::warn("CameraHandler: the batsman rig has no animator; its views are not played");
    SetCamera(CAMERASTATE::BATSMAN_CAMERA);
}

void CameraHandler::onDestroy() {
    // Only the handler that is still registered clears the pointer, so destroying an older one
    // does not unregister its successor.
    if (gInstance == this) gInstance = nullptr;
}

void CameraHandler::onEnable() {
    listen(Actions::OnSubStateChangedEvent(), [this](SubState p, SubState c) { CbOnSubStateChanged(p, c); });
    // Kept because the grid replay picks its track from the direction of the hit, after the hit
    // itself is over.
    listen(CameraFeeds::OnBallShoot(), [this](mq::Vec3 force) { lastShotForce = force; });
    listen(CameraFeeds::OnBatsmanSet(), [this](PlayerHandType hand) { CbOnBatsmanSet(hand); });
    listen(CameraFeeds::OnBowlerSet(), [this](BowlerType t, BowlingDeliverySide s) { CbOnBowlerSet(t, s); });
    listen(CameraFeeds::OnCutscenePlay(), [this](CutsceneType t) { CbOnCutscenePlay(t); });
    listen(CameraFeeds::OnCutsceneFinished(), [this](CutsceneType t) { CbOnCutsceneFinished(t); });
    listen(CameraFeeds::OnReviewChallengeOpened(), [this] { SetCamera(CAMERASTATE::BATSMAN_CAMERA); });
    listen(CameraFeeds::OnReviewTrackingStarted(), [this] { SetCamera(CAMERASTATE::NONE); });
}

void CameraHandler::onDisable() {}

void CameraHandler::SetCamera(CAMERASTATE state) {
    mCurrCameraState = state;
    switch (state) {
    case CAMERASTATE::BATSMAN_CAMERA:
        setObjectActive(batsmanCamera.get(), true);
        setObjectActive(shotCamera.get(), false);
        if (replayCamera) {
            setObjectActive(&replayCamera->object(), false);
            replayCamera->setEnabled(false);
        }
        // The shot rig has just been switched off, so its move back to the origin is not seen.
        ResetCamera(CAMERASTATE::SHOT_CAMERA_LOFTED);
        ResetCamera(CAMERASTATE::SHOT_CAMERA_GROUNDED);
        break;
    case CAMERASTATE::SHOT_CAMERA_GROUNDED:
    case CAMERASTATE::SHOT_CAMERA_LOFTED:
        setObjectActive(batsmanCamera.get(), true);
        setObjectActive(shotCamera.get(), false);
        // The batsman rig stays live until this task has waited camSwitchDelay, although the
        // recorded state already names the shot camera.
        run(delayedShotSwitch());
        ResetCamera(CAMERASTATE::BATSMAN_CAMERA);
        break;
    case CAMERASTATE::REPLAY_CAMERA:
        setObjectActive(batsmanCamera.get(), false);
        setObjectActive(shotCamera.get(), false);
        if (replayCamera) {
            setObjectActive(&replayCamera->object(), true);
            replayCamera->setEnabled(true);
        }
        break;
    case CAMERASTATE::NONE:
        setObjectActive(batsmanCamera.get(), false);
        setObjectActive(shotCamera.get(), false);
        if (replayCamera) {
            setObjectActive(&replayCamera->object(), false);
            replayCamera->setEnabled(false);
        }
        break;
    // These states are recorded but change no rig, so the live one stays on.
    case CAMERASTATE::IDLE:
    case CAMERASTATE::UMPIRE_CAMERA:
    case CAMERASTATE::BOWLER_CAMERA:
        break;
    }
}

mq::Task CameraHandler::delayedShotSwitch() {
    // This wait comes on top of the one in switchToShotCamera. With the defaults, the shot rig
    // appears 0.3 + 1 = 1.3 seconds after the keeper's decision.
    co_await mq::seconds(camSwitchDelay);
    // Whatever the state has become meanwhile, as the rig's own timing expects.
    setObjectActive(batsmanCamera.get(), false);
    setObjectActive(shotCamera.get(), true);
}

void CameraHandler::ResetCamera(CAMERASTATE state) {
    mq::Object* rig = nullptr;
    if (state == CAMERASTATE::BATSMAN_CAMERA)
        rig = batsmanCamera.get();
    else if (state == CAMERASTATE::SHOT_CAMERA_GROUNDED || state == CAMERASTATE::SHOT_CAMERA_LOFTED)
        rig = shotCamera.get();
    if (!rig) return;
    rig->setPosition(mq::Vec3(0));
    rig->setRotation(mq::kIdentity);
}

// A zero offset means "not taken yet" to SetBallOffset, so this lets the next replay measure it
// afresh.
void CameraHandler::ResetCamera() { ballOffset = mq::Vec3(0); }

mq::Camera* CameraHandler::GetCurrentCamera() const {
    for (auto* camera : object().getComponentsInChildren<mq::Camera>(true))
        if (camera->object().activeInHierarchy()) return camera;
    return batsmanCamera ? batsmanCamera->getComponentInChildren<mq::Camera>(true) : nullptr;
}

bool CameraHandler::isNetPractice() const { return Constants::CURR_GAME_MODE == GameMode::NetPractice; }

void CameraHandler::playView(const char* view) {
    if (!mBatsmanCamAnim) return;
    mBatsmanCamAnim->play(view, 0);
}

// The review is handled first and returns, so nothing below runs on entering it. Leaving the
// review or the ball tracking brings the batsman rig back before the new sub-state is looked at,
// and that sub-state may then choose another rig.
void CameraHandler::CbOnSubStateChanged(SubState previous, SubState current) {
    mq::Animator* rigAnimator = batsmanCamera ? batsmanCamera->getComponent<mq::Animator>() : nullptr;
    if (current == SubState::INGAME_DRS) {
        SetCamera(CAMERASTATE::BATSMAN_CAMERA);
        // The animator is held for the length of the review, so that it does not pose the rig;
        // leaving the review enables it again.
        if (rigAnimator) rigAnimator->setEnabled(false);
        return;
    }
    if (previous == SubState::GameDecision_HawkEye) SetCamera(CAMERASTATE::BATSMAN_CAMERA);
    if (previous == SubState::INGAME_DRS) {
        if (rigAnimator) rigAnimator->setEnabled(true);
        SetCamera(CAMERASTATE::BATSMAN_CAMERA);
    }
    // Lets the grid replay choose a track again for the coming ball.
    if (current == SubState::INGAME_TAPTOCONTINUE) mSetBowlRandom = false;
    const bool net = isNetPractice();
    // The pro view's move is played only when the user is not the one bowling, in pro control and
    // outside net practice.
    if (current == SubState::INGAME_StartBowling && mBatsmanCamAnim && !net && proControl() &&
        !StateController::IsUserBowling())
        run(proViewAfterRunUp());
    switch (current) {
    case SubState::INGAME_TAPTOCONTINUE:
    case SubState::GameDecision_SelectBatsman:
    case SubState::GameDecision_SelectBowler:
    case SubState::GameDecision_ShowBatsmanStats:
    case SubState::GameDecision_BonusObjective:
        if (mBatsmanCamAnim && !net) SetCamera(CAMERASTATE::BATSMAN_CAMERA);
        break;
    case SubState::GameDecision_HawkEye:
        if (mBatsmanCamAnim && !net) SetCamera(CAMERASTATE::NONE);
        break;
    case SubState::INGAME_OnShoot:
        // Lofted or grounded is read now and handed to the task, so a change of the flag during
        // the waits does not alter which state is set.
        if (!net)
            run(switchToShotCamera(Constants::IS_LOFTED_SHOT ? CAMERASTATE::SHOT_CAMERA_LOFTED
                                                             : CAMERASTATE::SHOT_CAMERA_GROUNDED,
                                   kShotCameraWait));
        break;
    default:
        break;
    }
    // The state machine's own entry of the tap to continue: a fresh ball.
    if (current == SubState::INGAME_TAPTOCONTINUE) {
        // Unlike the case in the switch above, this also runs in net practice and for a rig
        // without an animator.
        ResetCamera();
        SetCamera(CAMERASTATE::BATSMAN_CAMERA);
    }
}

mq::Task CameraHandler::proViewAfterRunUp() {
    co_await mq::seconds(kProViewDelay);
    // The mode is checked again because it may have changed during the wait. The striker's hand
    // and the bowler's type are also read only now, so the view suits the players at this moment.
    if (isNetPractice()) co_return;
    const bool right = CameraFeeds::StrikerHand() == PlayerHandType::RIGHT_HAND;
    if (isFast(mCurrBowlerType))
        playView(right ? kProRightAnimation : kProLeftAnimation);
    else if (isSpin(mCurrBowlerType))
        playView(right ? kProRightSpinAnimation : kProLeftSpinAnimation);
}

mq::Task CameraHandler::switchToShotCamera(CAMERASTATE state, float wait) {
    auto decided = [] { return CameraFeeds::KeeperCheckDone(); };
    // The order matters: whether the keeper takes the ball is only asked once he has decided. If
    // he does, the task ends here and the batsman rig stays live.
    co_await mq::until(decided);
    if (CameraFeeds::KeeperCollecting()) co_return;
    co_await mq::seconds(wait);
    SetCamera(state);
}

void CameraHandler::CbOnBatsmanSet(PlayerHandType hand) {
    // Net practice with the user bowling comes before the control mode, so its view is played even
    // in pro control.
    if (isNetPractice() && StateController::IsUserBowling()) {
        playView(kNetPracticeView);
        return;
    }
    if (proControl()) playView(hand == PlayerHandType::RIGHT_HAND ? kProRightView : kProLeftView);
}

void CameraHandler::CbOnBowlerSet(BowlerType type, BowlingDeliverySide) {
    // Stored before the early returns, because in pro control proViewAfterRunUp needs the type to
    // choose between its fast and spin moves.
    mCurrBowlerType = type;
    if (proControl()) return;
    if (isNetPractice()) {
        playView(kNetPracticeView);
        return;
    }
    if (!mBatsmanCamAnim) return;
    // The view is selected on a held animator; the bowling camera drives the lens.
    mBatsmanCamAnim->setEnabled(false);
    if (isFast(type))
        mBatsmanCamAnim->play(kFastIdleView, 0);
    else if (isSpin(type))
        mBatsmanCamAnim->play(kSpinIdleView, 0);
}

void CameraHandler::CbOnCutscenePlay(CutsceneType) { SetCamera(CAMERASTATE::NONE); }
void CameraHandler::CbOnCutsceneFinished(CutsceneType) { SetCamera(CAMERASTATE::BATSMAN_CAMERA); }

void CameraHandler::SetProcamera() { Constants::SetCurrentControlModeType(0); }
void CameraHandler::SetBowlercamera() { Constants::SetCurrentControlModeType(1); }

mq::Object* CameraHandler::replayTrack(Tracks track) const {
    // The first entry for the track that still has its object wins; later duplicates are not
    // reached.
    for (const auto& t : replayCameraTrackList)
        if (t.trackPoint == track && t.trackTrans) return t.trackTrans.get();
    return nullptr;
}

mq::Vec3 CameraHandler::ballPosition() const {
    mq::Object* ball = CameraFeeds::Ball(world());
    return ball ? ball->position() : mq::Vec3(0.29f, 0.1f, 0);
}

void CameraHandler::UpdateReplayCamera() {
    if (!replayCamera) return;
    mq::Object& cam = replayCamera->object();
    mq::Object* point = nullptr;
    if (CameraFeeds::GridBatting()) {
        // The grid track is chosen once per ball. Later calls leave point null, which keeps the
        // camera where it stands and only turns it.
        if (!mSetBowlRandom) {
            mSetBowlRandom = true;
            const mq::Vec3 force = lastShotForce;
            // The angle is measured from +z towards +x and brought into 0 to 360. A force with x =
            // 1, z = 1 gives 45 and BACK_RIGHT; x = -1, z = 1 gives -45, which becomes 315 and
            // SHORT_FRONT_LEFT.
            float a = std::atan2(force.x, force.z) * mq::kRad2Deg;
            if (a < 0) a += 360;
            const Tracks track = a <= 90    ? Tracks::BACK_RIGHT
                                 : a <= 180 ? Tracks::BACK_LEFT
                                 : a <= 270 ? Tracks::SHORT_FRONT_RIGHT
                                            : Tracks::SHORT_FRONT_LEFT;
            point = replayTrack(track);
        }
    } else if (shotCameraManager) {
        point = replayTrack(Constants::IS_LOFTED_SHOT ? shotCameraManager->LoftedCameraTrack()
                                                      : shotCameraManager->CamTrackPoint());
    }
    if (point) cam.setPosition(point->position());
    // The bowler, or the ball in his hand when his part does not say where he is.
    followTarget = CameraFeeds::BowlerPosition().value_or(ballPosition());
    cam.lookAt(followTarget);
}

void CameraHandler::SetBallOffset() {
    // Only the first call after ResetCamera measures the offset. Measuring on each frame would
    // take in the camera's lag behind the ball and let the distance drift.
    if (!replayCamera || ballOffset != mq::Vec3(0)) return;
    ballOffset = replayCamera->object().position() - ballPosition();
}

void CameraHandler::FollowReplayCameraCamera(float p) {
    if (!replayCamera) return;
    const float dt = world().clock().deltaTime();
    if (p > cameraStopsInSliderPercent) {
        // With a stop at 80 and a zoom from 60 to 10 degrees, progress 90 gives t = 0.5 and a
        // target of 35 degrees. The lens then eases towards that target at fovSpeed.
        const float t = mq::inverseLerp(cameraStopsInSliderPercent, 100, p);
        const float f = mq::lerpUnclamped(replayDefaltFOV, fovZoomTo, t);
        replayCamera->fieldOfView = mq::lerp(replayCamera->fieldOfView, f, fovSpeed * dt);
    }
    // The look point trails the ball, and followVelocity carries its speed from one frame to the
    // next, so it must not be changed between frames except on a jump.
    followTarget = mq::smoothDamp(followTarget, ballPosition(), followVelocity, followTargetTime, dt);
    replayCamera->object().lookAt(followTarget);
}

void CameraHandler::UpdateReplayCameraMovement(float p) {
    // Past the stop the camera stands still, and FollowReplayCameraCamera alone goes on turning
    // and zooming it.
    if (!replayCamera || p > cameraStopsInSliderPercent) return;
    mq::Object& cam = replayCamera->object();
    const float dt = world().clock().deltaTime();
    // The limit is applied after the easing, so the camera slides along the boundary while the
    // ball flies on beyond it.
    cam.setPosition(keptInside(mq::lerp(cam.position(), ballPosition() + ballOffset, replayCameraSmooth * dt)));
}

mq::Vec3 CameraHandler::keptInside(mq::Vec3 at) const {
    const float radius = std::hypot(at.x, at.z);
    // Scaling x and z by the same factor keeps the direction from the centre. With a limit of 76,
    // a place at x = 57, z = 76 has radius 95 and is scaled by 0.8 to x = 45.6, z = 60.8.
    if (radius > replayCameraMaxRadius) {
        at.x *= replayCameraMaxRadius / radius;
        at.z *= replayCameraMaxRadius / radius;
    }
    at.y = std::max(at.y, replayCameraMinHeight);
    return at;
}

// Sets outright what the two per-frame methods reach by easing, since a jump leaves no frames to
// ease over. Needs the offset from SetBallOffset; while that is zero, the camera is placed at the
// ball itself, within the limits.
void CameraHandler::SnapReplayCamera(float p, const mq::Vec3& ballAtStop) {
    if (!replayCamera) return;
    const bool travelling = p <= cameraStopsInSliderPercent;
    // Past the stop the camera belongs where it stood when travel ended, so the place comes from
    // ballAtStop, while the look point below still uses the ball's present position.
    replayCamera->object().setPosition(keptInside((travelling ? ballPosition() : ballAtStop) + ballOffset));
    replayCamera->fieldOfView =
        travelling ? replayDefaltFOV
                   : mq::lerpUnclamped(replayDefaltFOV, fovZoomTo, mq::inverseLerp(cameraStopsInSliderPercent, 100, p));
    followTarget = ballPosition();
    // The speed from before the jump would otherwise push the look point off the ball on the next
    // smoothed frame.
    followVelocity = mq::Vec3(0);
    replayCamera->object().lookAt(followTarget);
}

void CameraHandler::describe(mq::Fields& f) {
    f("batsmanCamera", batsmanCamera);
    f("shotCamera", shotCamera);
    f("replayCamera", replayCamera);
    f("stateController", stateController);
    f("camSwitchDelay", camSwitchDelay);
    f("cameraStopsInSliderPercent", cameraStopsInSliderPercent);
    f("fovZoomTo", fovZoomTo);
    f("fovSpeed", fovSpeed);
    f("followTargetTime", followTargetTime);
    f("replayCameraSmooth", replayCameraSmooth);
    f("replayCameraMaxRadius", replayCameraMaxRadius);
    f("replayCameraMinHeight", replayCameraMinHeight);
    // The replay's track points: the children of this object, each named after its track.
    mq::Ref<mq::Object> tracks;
    f("replayCameraTracks", tracks);
    if (tracks) {
        // The list is rebuilt only when a track parent is given; without one the existing entries
        // stay. A child whose name matches no track is reported as an error and left out, and the
        // others are still added.
        replayCameraTrackList.clear();
        for (auto* child : tracks->children())
            if (auto track = mq::enumFromName<Tracks>(child->name()))
                replayCameraTrackList.push_back({*track, mq::Ref<mq::Object>(child)});
            else
                f.error("replayCameraTracks",
                        "a replay track point is named after a track, not \"" + child->name() + "\"");
    }
    f.operation("SetProcamera", [this] { SetProcamera(); });
    f.operation("SetBowlercamera", [this] { SetBowlercamera(); });
}

} // namespace match
