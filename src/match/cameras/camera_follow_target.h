#pragma once
// A simpler follower of a grounded shot: once the ball is shot it keeps a camera at its
// home height, a fixed offset from the ball along the ground, and takes it home when the
// shot is over. Authored in a scene where wanted; the match works without it.

#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/sub_state.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace match {

class CameraFollowTarget : public mq::Component {
public:
    void InitBallRB(KWBBallPhysics* body) { ballRididBody = body; }
    /// The ball was shot: the camera comes on and follows.
    void OnBallShoot(const mq::Vec3& direction);
    /// Any sub-state but the shot: home and off.
    void CbActions_OnSubStateChangedEvent(SubState previous, SubState current);
    /// One step towards the ball's offset point, at the home height.
    void UpdateCamera();
    bool IsFollowing() const { return followTheBall; }

    mq::Ref<mq::Object> target;
    mq::Vec3 offset{0, 0, -12};
    mq::Ref<mq::Object> shotCam;
    mq::Vec3 defPosition{0};
    float smoothValue = 50;

    void onCreate() override;
    void onEnable() override;
    void update() override { UpdateCamera(); }
    void describe(mq::Fields& f) override;

private:
    mq::Ref<KWBBallPhysics> ballRididBody;
    bool followTheBall = false;
};

} // namespace match
