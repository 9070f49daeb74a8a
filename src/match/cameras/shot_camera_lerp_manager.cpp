/*
 * Places the shot camera once per hit, then turns and zooms it on the physics steps. A hit clears
 * the shot's flags and starts a task that, after a short wait, picks a track from the ball's
 * velocity, moves the camera and stores the track's tuning row in camValue. That pointer is the
 * gate: while it is null, fixedUpdate does nothing. Catch and sub-state events change flags that
 * the steps read, and the end of the ball clears the row and sends the camera home.
 */
#include "match/cameras/shot_camera_lerp_manager.h"

#include "foundation/constants.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/cameras/camera_feeds.h"
#include "match/cameras/camera_tuning.h"
#include "match/engine/state_machine.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace match {

mq::Object* TrackPoints::at(Tracks track) const {
    switch (track) {
    case Tracks::FRONT:
        return frontPos.get();
    case Tracks::BACK:
        return backPos.get();
    case Tracks::FRONT_LEFT:
        return frontLeftPos.get();
    case Tracks::FRONT_RIGHT:
        return frontRightPos.get();
    case Tracks::BACK_LEFT:
        return backLeftPos.get();
    case Tracks::BACK_RIGHT:
        return backRightPos.get();
    default:
        return nullptr;
    }
}

// The comparisons are strict, so a z of exactly frontShotval counts as back. With the default
// thresholds (0.6, 0, 0.8) gives FRONT_RIGHT and (0.6, 0, -0.8) gives BACK_RIGHT. Height takes its
// share of the unit vector: a steep (0, 0.9, 0.44) gives BACK although the ball moves forward.
Tracks ChooseShotTrack(const mq::Vec3& d, const TrackThresholds& t) {
    if (d.z > t.frontShotval) {
        if (d.x < t.frontLeft) return Tracks::FRONT_LEFT;
        if (d.x > t.frontRight) return Tracks::FRONT_RIGHT;
        return Tracks::FRONT;
    }
    if (d.x < t.backLeft) return Tracks::BACK_LEFT;
    if (d.x > t.backRight) return Tracks::BACK_RIGHT;
    return Tracks::BACK;
}

void ShotCameraLerpManager::onCreate() {
    // The shared tables are taken only when both are empty; filling either one keeps both as they
    // were set.
    if (cameraValues.empty() && groundedCameravalues.empty()) {
        const CameraTuning& tuning = CameraTuning::shared();
        cameraValues = tuning.shotCamera.cameraValues;
        groundedCameravalues = tuning.shotCamera.groundedCameravalues;
    }
}

void ShotCameraLerpManager::onStart() {
    if (!ballFollowPathRef) ballFollowPathRef = CameraFeeds::Ball(world());
    // Remembered as the home to which the camera returns when the ball is over; without a marker
    // the home stays at the origin.
    if (refPosCamera) ballInitialPos = refPosCamera->position();
}

void ShotCameraLerpManager::onEnable() {
    listen(CameraFeeds::OnBallShoot(), [this](mq::Vec3 force) { OnBallShoot(force); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState p, SubState c) { CbOnSubStateChanged(p, c); });
    listen(CameraFeeds::OnFielderGoingToCatch(),
           [this](mq::Vec3 at, bool caught) { OnFielderGoingToCatch(at, caught); });
}

KWBBallPhysics* ShotCameraLerpManager::ballPhysics() const {
    // Once the reference is set, only that object is asked for its physics; the search through the
    // world serves an unset reference.
    if (ballFollowPathRef) return ballFollowPathRef->getComponent<KWBBallPhysics>();
    return world().findComponent<KWBBallPhysics>(true);
}

mq::Vec3 ShotCameraLerpManager::ballPosition() const {
    if (ballFollowPathRef) return ballFollowPathRef->position();
    auto* physics = ballPhysics();
    return physics ? physics->object().position() : mq::Vec3(0);
}

mq::Vec3 ShotCameraLerpManager::ballVelocity() const {
    auto* physics = ballPhysics();
    return physics ? physics->mVelocity : mq::Vec3(0);
}

void ShotCameraLerpManager::OnBallShoot(const mq::Vec3&) {
    // Tries again here, for a ball that was not yet available at the start.
    if (!ballFollowPathRef) ballFollowPathRef = CameraFeeds::Ball(world());
    groundedCameraSwitch = false;
    isLoftShotChanged = false;
    isGoingToCatch = false;
    run(placeAfterHit());
}

mq::Task ShotCameraLerpManager::placeAfterHit() {
    // The direction comes from the ball's velocity after this wait, not from the force passed with
    // the hit.
    co_await mq::seconds(kPlacementDelay);
    startTrack = true;
    const mq::Vec3 d = mq::normalized(ballVelocity());
    // Copied once per shot, so the zoom keeps to the table chosen at placement even if the global
    // flag changes later.
    loftedShot = Constants::IS_LOFTED_SHOT;
    if (loftedShot)
        placeLofted(d);
    else
        placeGrounded(d);
    co_await mq::seconds(camSwitchDelay);
}

// The first row wins if a track appears twice. The result points into the vector and is kept in
// camValue, so the tables must not be resized or replaced while a shot is followed.
const CameraValues* ShotCameraLerpManager::Row(Tracks track, bool lofted) const {
    for (const auto& row : lofted ? cameraValues : groundedCameravalues)
        if (row.track == track) return &row;
    return nullptr;
}

void ShotCameraLerpManager::placeGrounded(const mq::Vec3& d) {
    camTrackPoint = ChooseShotTrack(d, thresholds);
    // Without a point for the track the camera stays where it is, but the row below still sets its
    // zoom.
    if (camera)
        if (mq::Object* point = groundTrackPoints.at(camTrackPoint)) camera->object().setPosition(point->position());
    camValue = Row(camTrackPoint, false);
    if (camValue && camera) camera->fieldOfView = camValue->zoomMin;
}

void ShotCameraLerpManager::placeLofted(const mq::Vec3& d) {
    loftedCameraTrack = ChooseShotTrack(d, thresholds);
    if (camera) {
        // FRONT uses no authored point. With the defaults, d = (0, 0.6, 0.8) puts the camera at
        // (0.29, 12 + 6, 30 + 8) = (0.29, 18, 38).
        if (loftedCameraTrack == Tracks::FRONT)
            camera->object().setPosition(frontCamPosition + d * frontShotScaler);
        else if (mq::Object* point = loftedTrackPoints.at(loftedCameraTrack))
            camera->object().setPosition(point->position());
    }
    camValue = Row(loftedCameraTrack, true);
    if (!camValue || !camera) return;
    // The hit clears this flag, so the catch view applies here when the catch event arrives during
    // the placement delay.
    if (isGoingToCatch) applyCatchView();
    camera->fieldOfView = camValue->zoomMin;
}

void ShotCameraLerpManager::applyCatchView() {
    if (!camera) return;
    mq::Object& cam = camera->object();
    // Steps back from the catch towards the rig's own object. With the rig at the origin, a catch
    // at (30, 0, 40) and normVec 5, u is (-0.6, 0, -0.8) and the camera stands at (27, 6, 36). The
    // x and z of catchCamPosition are then added in the parent's space, while its y is used as a
    // world height.
    const mq::Vec3 u = mq::normalized(object().position() - catchPosition);
    cam.setPosition({catchPosition.x + u.x * normVec, catchCamPosition.y, catchPosition.z + u.z * normVec});
    mq::Vec3 local = cam.localPosition();
    local.x += catchCamPosition.x;
    local.z += catchCamPosition.z;
    cam.setLocalPosition(local);
}

void ShotCameraLerpManager::fixedUpdate() {
    // A catch freezes the camera as it stands, until the sub-state change at the end of the ball
    // clears the flag.
    if (isBallCatught || !camValue || !camera) return;
    aim();
    if (loftedShot) {
        loftedZoom();
        return;
    }
    groundedZoom();
    // Measured from the rig's object, not from the camera, and after the zoom, which therefore
    // works with the previous step's distance.
    groundedDistance = mq::distance(ballPosition(), object().position());
    if (groundedDistance > groundedMaxDistance) moveToStadiumPoint();
}

void ShotCameraLerpManager::aim() {
    if (!startTrack) return;
    mq::Object& cam = camera->object();
    const mq::Quat look = mq::lookRotation(ballPosition() - cam.position());
    // The smooth turn covers a fraction of the remaining angle: speed 10 at a step of 0.02 s
    // closes 0.2 of it. The clamp stops a high speed from turning past the ball.
    if (camValue->followSmooth)
        cam.setRotation(
            mq::slerp(cam.rotation(), look, mq::clamp01(camValue->cameraLerpSpeed * world().clock().fixedDeltaTime())));
    else
        cam.setRotation(look);
}

void ShotCameraLerpManager::groundedZoom() {
    if (groundedDistance > groundTrackStopDistance) return;
    const float step = world().clock().fixedDeltaTime();
    const float toBall = mq::distance(ballPosition(), camera->object().position());
    // With the default row, a ball more than 50 from the camera widens the view towards 60 degrees
    // and a nearer one narrows it towards 15.
    const float target = toBall > camValue->zoomLockInBallDistance ? camValue->zoomMax : camValue->minZoomVal;
    // zoomTime counts physics steps, not seconds: 10 at a step of 0.02 s smooths over 0.2 s.
    camera->fieldOfView = mq::smoothDamp(camera->fieldOfView, target, fovVelocity, camValue->zoomTime * step, step);
}

void ShotCameraLerpManager::loftedZoom() {
    // The fixed angle replaces the height-driven zoom after the move to the stadium point, and
    // during a catch when fovInCatch is off.
    if ((isGoingToCatch && !fovInCatch) || groundedCameraSwitch) {
        camera->fieldOfView = loftCamSwitchFOV;
        return;
    }
    const float step = world().clock().fixedDeltaTime();
    const float dt = world().clock().deltaTime();
    const float smoothTime = (startTrack ? camValue->zoomTime : defZoomTime) * step;
    // The angle follows the ball's height. At height 10, speed 10 and dt 0.02 the target is 2
    // degrees, and the clamp below then holds a default row at its zoomMin of 10.
    const float v =
        mq::smoothDamp(camera->fieldOfView, ballPosition().y * ballYSpeed * dt, fovVelocity, smoothTime, step);
    camFOVVal = mq::clamp(v, camValue->zoomMin, camValue->zoomMax);
    camera->fieldOfView = mq::lerp(camera->fieldOfView, camFOVVal, fovZoomSpeed * dt);
}

void ShotCameraLerpManager::moveToStadiumPoint() {
    // Moves at most once per shot; the next hit rearms it.
    if (groundedCameraSwitch || !camera) return;
    groundedCameraSwitch = true;
    const mq::Vec3 n = mq::normalized(ballVelocity());
    mq::Object& cam = camera->object();
    // Only the x and z of the direction count, scaled from the world's origin: (0.6, 0, 0.8) with
    // the defaults gives (12, 20, 16).
    cam.setPosition({n.x * groundedCameraMultiplier, groundedCameraHeight, n.z * groundedCameraMultiplier});
    cam.lookAt(ballPosition());
}

void ShotCameraLerpManager::ChangeCameraInfirstBounce() {
    const mq::Vec3 b = ballPosition();
    // Horizontal distance from the world's origin; the ball's height is ignored.
    if (std::sqrt(b.x * b.x + b.z * b.z) > loftCamSwitchMaxDistance) moveToStadiumPoint();
}

void ShotCameraLerpManager::OnFielderGoingToCatch(const mq::Vec3& at, bool isCaught) {
    if (isCaught) {
        isBallCatught = true;
        return;
    }
    catchPosition = at;
    isGoingToCatch = true;
}

void ShotCameraLerpManager::CbOnSubStateChanged(SubState, SubState current) {
    // Stops the turning only; the row stays set, so the zoom goes on until the ball is over.
    if (current == SubState::INGAME_SetBallResult) startTrack = false;
    if (current == SubState::INGAME_TAPTOCONTINUE || current == SubState::GameDecision_BonusObjective) {
        isBallCatught = false;
        startTrack = false;
        // Shuts the gate in fixedUpdate, so no later step moves the camera away from its home.
        camValue = nullptr;
        if (camera) {
            mq::Object& cam = camera->object();
            cam.setPosition(ballInitialPos);
            cam.setRotation(mq::kIdentity);
            cam.setActive(false);
        }
    }
}

void ShotCameraLerpManager::describe(mq::Fields& f) {
    f("camera", camera);
    f("ballFollowPathRef", ballFollowPathRef);
    f("refPosCamera", refPosCamera);
    // The points of each set: children of the set's object named after their tracks.
    auto points = [&f](const char* name, TrackPoints& set) {
        mq::Ref<mq::Object> parent;
        f(name, parent);
        if (!parent) return;
        for (auto* child : parent->children()) {
            auto track = mq::enumFromName<Tracks>(child->name());
            mq::Ref<mq::Object>* slot = nullptr;
            if (track == Tracks::FRONT) slot = &set.frontPos;
            if (track == Tracks::BACK) slot = &set.backPos;
            if (track == Tracks::FRONT_LEFT) slot = &set.frontLeftPos;
            if (track == Tracks::FRONT_RIGHT) slot = &set.frontRightPos;
            if (track == Tracks::BACK_LEFT) slot = &set.backLeftPos;
            if (track == Tracks::BACK_RIGHT) slot = &set.backRightPos;
            // Reports a child whose name fits none of the six slots and goes on binding the
            // others.
            if (!slot)
                f.error(name, "a track point is named FRONT, BACK, FRONT_LEFT, FRONT_RIGHT, BACK_LEFT or BACK_RIGHT, "
                              "not \"" +
                                  child->name() + "\"");
            else
                *slot = child;
        }
    };
    points("groundTrackPoints", groundTrackPoints);
    points("loftedTrackPoints", loftedTrackPoints);
    f("frontShotval", thresholds.frontShotval);
    f("frontLeft", thresholds.frontLeft);
    f("frontRight", thresholds.frontRight);
    f("backLeft", thresholds.backLeft);
    f("backRight", thresholds.backRight);
    f("camSwitchDelay", camSwitchDelay);
    f("groundedMaxDistance", groundedMaxDistance);
    f("groundedCameraMultiplier", groundedCameraMultiplier);
    f("groundedCameraHeight", groundedCameraHeight);
    f("groundTrackStopDistance", groundTrackStopDistance);
    f("normVec", normVec);
    f("catchCamPosition", catchCamPosition);
    f("defZoomTime", defZoomTime);
    f("ballYSpeed", ballYSpeed);
    f("loftCamSwitchFOV", loftCamSwitchFOV);
    f("loftCamSwitchMaxDistance", loftCamSwitchMaxDistance);
    f("fovZoomSpeed", fovZoomSpeed);
    f("fovInCatch", fovInCatch);
    f("frontCamPosition", frontCamPosition);
    f("frontShotScaler", frontShotScaler);
    f.operation("ChangeCameraInfirstBounce", [this] { ChangeCameraInfirstBounce(); });
}

} // namespace match
