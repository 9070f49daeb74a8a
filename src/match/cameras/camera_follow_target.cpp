/*
 * Trails a grounded shot with one camera: the shot call arms it, each update eases the camera
 * along the ground towards the ball, and any sub-state other than the shot sends it home and
 * switches it off.
 */
#include "match/cameras/camera_follow_target.h"

#include "foundation/constants.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/state_machine.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace match {

// Home is where the camera stands at creation; its y is also the height kept while following.
void CameraFollowTarget::onCreate() {
    if (shotCam) defPosition = shotCam->position();
}

void CameraFollowTarget::onEnable() {
    listen(Actions::OnSubStateChangedEvent(),
           [this](SubState p, SubState c) { CbActions_OnSubStateChangedEvent(p, c); });
}

void CameraFollowTarget::OnBallShoot(const mq::Vec3&) {
    if (shotCam) shotCam->setActive(true);
    followTheBall = true;
}

void CameraFollowTarget::CbActions_OnSubStateChangedEvent(SubState, SubState current) {
    if (current == SubState::INGAME_OnShoot) return;
    followTheBall = false;
    if (!shotCam) return;
    shotCam->setPosition(defPosition);
    shotCam->setActive(false);
}

void CameraFollowTarget::UpdateCamera() {
    if (!followTheBall || Constants::IS_LOFTED_SHOT || !shotCam || !target) return;
    // A ball at rest, or none given through InitBallRB, leaves the camera where it is.
    if (!ballRididBody || mq::sqrMagnitude(ballRididBody->mVelocity) <= 0) return;
    const mq::Vec3 t = target->position();
    const mq::Vec3 goal{t.x + offset.x, defPosition.y, t.z + offset.z};
    // At the default rate of 50, a frame of 0.01 s covers half the remaining way, and one of 0.02
    // s or longer lands on the goal.
    shotCam->setPosition(mq::lerp(shotCam->position(), goal, mq::clamp01(smoothValue * world().clock().deltaTime())));
}

void CameraFollowTarget::describe(mq::Fields& f) {
    f("target", target);
    f("offset", offset);
    f("shotCam", shotCam);
    f("smoothValue", smoothValue);
}

} // namespace match
