#pragma once
// What the delivery asks of the parts it meets on its way: the striker (his timing
// check each step, his swipe window, whether he is about to hit the ball), the keeper
// (his cue, whether he is collecting the ball) and the shot (its flags, the keeper's
// deflection, the predicted continuation). Each part installs its side when it starts;
// until then a side answers "no" and does nothing, so the delivery runs alone too.

#include "match/bowling/ball_path.h"

namespace match {

class DeliveryStriker {
public:
    virtual ~DeliveryStriker() = default;
    /// The ball has left the hand: the timing and hit checks start afresh.
    virtual void onRelease() {}
    /// One playback step, with the index of the sample about to be shown.
    virtual void checkShotTiming(int /*frame*/) {}
    /// The shot input is open; closing it; the leave for a ball not played at.
    virtual bool isSwipeOpen() const { return false; }
    virtual void closeSwipe() {}
    virtual void playLeave() {}
    /// The bat is about to meet the ball: wides and the hand-off wait for it.
    virtual bool isBallGoingToHitBat() const { return false; }
    /// The batsman played a shot at this ball.
    virtual bool isShotPlayed() const { return false; }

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
    /// Between deliveries: no shot, and the integrator stopped.
    virtual void reset() {}
    /// The bat met the ball.
    virtual void markShot() {}
    /// The ball went past the bat at velocity v (m/s): the keeper's deflection, if any.
    virtual void keeperBallShoot(const mq::Vec3& /*v*/) {}
    /// The predicted continuation of the delivery past the stumps.
    virtual void publishPrediction(const TrajctoryList& /*path*/) {}

    static DeliveryShot& get();
    static void install(DeliveryShot* shot);
};

/// The tutorial's say on the past-the-stumps event (true outside its lessons' limits).
class DeliveryTutorial {
public:
    virtual ~DeliveryTutorial() = default;
    virtual bool allowsPastTheStumps() const { return true; }
    static DeliveryTutorial& get();
    static void install(DeliveryTutorial* tutorial);
};

} // namespace match
