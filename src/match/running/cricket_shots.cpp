#include "match/running/cricket_shots.h"

#include "match/bowling/kwb_ball_physics.h"
#include "match/running/shot_launch.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"

#include <cmath>

namespace match {

CricketShots::OnBallShoot CricketShots::OnBallShootEvent;
CricketShots::OnSix CricketShots::OnSixEvent;
CricketShots::OnRunCalCaulate CricketShots::OnRunCalCaulateEvent;
mq::Event<> CricketShots::UpdateSpinInputsEvent;

namespace {
const bool kEventsReset = mq::onProcessReset([] {
    CricketShots::OnBallShootEvent.clear();
    CricketShots::OnSixEvent.clear();
    CricketShots::OnRunCalCaulateEvent.clear();
    CricketShots::UpdateSpinInputsEvent.clear();
});
} // namespace

CricketShots::LaunchData CricketShots::CalculateLaunchData(const mq::Vec3& ballPos_, const mq::Vec3& targetPos_,
                                                           float gravity, float height) {
    const auto s = launch::solve(ballPos_, targetPos_, gravity, height);
    return {s.initialVelocity, s.timeToTarget};
}

mq::Vec2 CricketShots::GetVectorFromAngel(float angel) {
    return {std::cos(angel * mq::kDeg2Rad), std::sin(angel * mq::kDeg2Rad)};
}

float CricketShots::GetAngelFromVector(float dir_x, float dir_y) {
    float a = std::atan2(dir_y, dir_x) * mq::kRad2Deg;
    return a < 0 ? a + 360.f : a;
}

KWBBallPhysics* CricketShots::KWBBallPhysicsRef() const { return mKWBBallPhysics.get(); }
BallFollowPath* CricketShots::BallFollowPathRef() const { return ball.get(); }

void CricketShots::describe(mq::Fields& f) {
    f("mIsKWBPhysics", mIsKWBPhysics);
    f("_BoundryLayerMask", _BoundryLayerMask);
}

} // namespace match
