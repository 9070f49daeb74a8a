#pragma once
// Ties the markers that help the player judge a hit ball (the BallBoundSystem on the same
// object) to the match: the sub-states, a fielder's catch or throw, and the keeper's take
// of a throw. It gives both markers their ring, turns the ball's marker red once a shot
// is played, and keeps the ground marker on the grass under the ball.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace match {

class BallBoundSystem;

class BallMarkerLinks : public mq::Component {
public:
    /// Metres above the grass at which the ground marker lies.
    float groundLift = 0.03f;
    /// The ball marker's colour once a shot is played.
    mq::Vec4 shotColour{1, 0.3f, 0.2f, 1};

    void onCreate() override;
    void onEnable() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    mq::Ref<BallBoundSystem> markers_;
};

} // namespace match
