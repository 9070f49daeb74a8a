#pragma once
// What the delivery asks of the parts it meets on its way: the striker (his timing
// check each step, his leave, whether he is about to hit the ball or played a shot, the
// ball meeting his body), the keeper (his cue, whether he is collecting the ball) and
// the ball's shot (its flags, the keeper's deflection, the predicted continuation).
// Each installs its side when it starts; until then a side answers "no" and does
// nothing, so the delivery runs alone too.

#include "foundation/game_enums.h"
#include "match/bowling/ball_path.h"

#include <string>

namespace mq {
class Object;
}

namespace match {

class DeliveryStriker {
public:
    virtual ~DeliveryStriker() = default;
    /// One playback step, with the index of the sample about to be shown.
    virtual void checkShotTiming(int /*frame*/) {}
    /// The leave for a ball not played at.
    virtual void playLeave() {}
    /// The bat is about to meet the ball: wides and the hand-off wait for it.
    virtual bool isBallGoingToHitBat() const { return false; }
    /// The batsman played a shot at this ball.
    virtual bool isShotPlayed() const { return false; }
    /// Whether a collider's object is part of the striker's body, and the ball meeting it at a bone.
    virtual bool isBody(const mq::Object& /*o*/) const { return false; }
    virtual void bodyHit(const std::string& /*boneName*/) {}

    static DeliveryStriker& get();
    /// Installs a side (null puts back the one that does nothing); the caller keeps it alive.
    static void install(DeliveryStriker* striker);
};

class DeliveryKeeper {
public:
    virtual ~DeliveryKeeper() = default;
    /// The ball is on its way down the pitch: the keeper gets ready behind the stumps.
    virtual void behindTheWicket() {}
    virtual bool isCollectingBall() const { return false; }

    static DeliveryKeeper& get();
    static void install(DeliveryKeeper* keeper);
};

class DeliveryShot {
public:
    virtual ~DeliveryShot() = default;
    /// Between deliveries: no shot, and the ball's integrator stopped.
    virtual void reset() {}
    /// The bat met the ball.
    virtual void markShot() {}
    /// The ball went past the bat at velocity v (m/s) and the keeper is not taking it.
    virtual void keeperBallShoot(const mq::Vec3& /*v*/) {}
    /// The predicted continuation of the delivery past the stumps (the integrator's shared buffer).
    virtual void publishPrediction(const TrajctoryList& /*path*/) {}
    /// The computer batsman's shot: its direction (grid), or its angle range, the place
    /// of its timing in its grade's band, the grade (a ShotType value) and the hand (classic).
    virtual void setShotDirection(const mq::Vec3& /*direction*/) {}
    virtual void battingAISetDirection(float /*minAngle*/, float /*maxAngle*/, float /*shotPerc*/, int /*grade*/,
                                       PlayerHandType /*hand*/) {}

    static DeliveryShot& get();
    static void install(DeliveryShot* shot);
};

} // namespace match
