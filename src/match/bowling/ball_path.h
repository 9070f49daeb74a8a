#pragma once
// The ball's paths and the record of one delivery. Every path of a match (a delivery
// worked out at release, the predicted flight of a struck or unplayed ball, a replay)
// is an ordered list of samples, each a position with the time at which the ball is
// there. Samples are shared: one sample may sit in several lists, and a list that
// holds a sample of the integrator's prediction buffer sees the next prediction's
// values, because that buffer is overwritten in place.
//
// A delivery's time is measured on four different scales, which must not be mixed:
//   - path time: seconds from release, stored in each sample (`TrajctoryContainer::time`);
//   - playback steps: the index of the sample played in the n-th fixed step after
//     release (one sample per `mq::Clock::kFixedStep`);
//   - travel time: the delivery's own counter of scaled frame time since release,
//     which runs with the match clock and its slow motion;
//   - clip time: the bowler's release as a fraction of the bowl clip
//     (`throwTimePercentage`), which times the speed and spin dials.

#include "foundation/game_enums.h"
#include "modes/online/model/game_events.h"
#include "platform/core/math.h"

#include <memory>
#include <vector>

MQ_ENUM(BallDirectionImage, STRAIGHT, LEFT, RIGHT, COUNT)
MQ_ENUM(BatsmanShotTiming, VERY_EARLY, EARLY, PERFECT, LATE, VERY_LATE, COUNT)
/// Where a bowling dial stopped: in the red arc, between the arcs, in the green arc.
MQ_ENUM(SpinMeterResult, RED, NEUTRAL, GREEN)

namespace match {

/// One path sample: where the ball is (world metres) and when (seconds from the start
/// of the path it belongs to). Held by reference; see the file comment.
struct TrajctoryContainer {
    mq::Vec3 pos{0};
    float time = 0;

    TrajctoryContainer() = default;
    TrajctoryContainer(const mq::Vec3& pos_, float time_) : pos(pos_), time(time_) {}
};

using TrajctoryRef = std::shared_ptr<TrajctoryContainer>;
/// A path: samples in time order, the first being the path's start.
using TrajctoryList = std::vector<TrajctoryRef>;

inline TrajctoryRef makeSample(const mq::Vec3& pos, float time) {
    return std::make_shared<TrajctoryContainer>(pos, time);
}

/// What the current delivery came to; the match makes a new one for every ball and the
/// scoring reads it. Speed -1 and the COUNT values mean "not known yet".
struct BallResultContainer {
    GameEvents gameEvent = GameEvents::COUNT;
    /// km/h, as shown to the player.
    float bowlingSpeed = -1;
    BallDirectionImage ballDirection = BallDirectionImage::COUNT;
    BatsmanShotTiming batshmanShotTiming = BatsmanShotTiming::COUNT;
    bool isInValidBall = false;

    BallResultContainer() = default;
    BallResultContainer(GameEvents gameEvents, float bowlingSpeed_, BallDirectionImage ballDirection_,
                        BatsmanShotTiming batshmanShotTiming_, bool IsInValidBall_)
        : gameEvent(gameEvents), bowlingSpeed(bowlingSpeed_), ballDirection(ballDirection_),
          batshmanShotTiming(batshmanShotTiming_), isInValidBall(IsInValidBall_) {}
};

} // namespace match
