#include "match/bowling/ball_spin.h"

#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace match {

void BallSpin::update() {
    float dt = world().clock().deltaTime();
    // The y and z turns follow the ball's own rotation, the z one unscaled by time, so a
    // ball that starts square spins about x alone.
    mq::Quat q = object().rotation();
    object().rotate({rotspeed_x * dt, q.y * dt, q.z}, false);
}

void BallSpin::describe(mq::Fields& f) { f("rotspeed_x", rotspeed_x); }

} // namespace match
