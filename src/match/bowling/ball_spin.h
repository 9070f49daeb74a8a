#pragma once
// The ball's visible spin: while enabled, the ball turns in its own frame every frame,
// rotspeed_x degrees a second about its x axis. The delivery's reactions switch it on
// and off, and a fielder collecting the ball switches it off.

#include "platform/core/component.h"

namespace match {

class BallSpin : public mq::Component {
public:
    /// Degrees a second about the ball's own x axis.
    float rotspeed_x = 100;

    void update() override;
    void describe(mq::Fields& f) override;
};

} // namespace match
