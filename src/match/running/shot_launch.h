#pragma once
// The arithmetic of a shot's launch and of its result, apart from the scene: the
// ballistic solver, the grid model's power, carry and height, the accuracy spread, the
// classic landing-target search and carry reduction, and the scoring event of a ball
// from how it ended. CricketShots feeds these from the batsman, the cards and the tables.

#include "foundation/game_enums.h"
#include "match/batting/batting_types.h"
#include "modes/online/model/game_events.h"
#include "platform/core/math.h"

namespace mq {
class Random;
}

namespace match {

struct Grid_ActualPowerContainer;

namespace launch {

struct Solution {
    mq::Vec3 initialVelocity{0};
    float timeToTarget = 0;
};

/// From ballPos to targetPos with the apex `height` above the ball, under gravity alone
/// (negative): the integrator's drag shortens the real carry.
Solution solve(const mq::Vec3& ballPos, const mq::Vec3& targetPos, float gravity, float height);

/// The edge and loft clamps of a grid lofted shot (metres).
struct LoftClamps {
    float insideEdge = 6, topEdge = 8, minHeight = 8, maxHeight = 15;
};

/// Power, carry and height of one grid shot.
struct GridPower {
    float groundPower = 0, distance = 0, height = 0;
};

/// The inputs of the grid model that come from the cards and the timing.
struct GridShotInput {
    GridShotTiming timing = GridShotTiming::MISS;
    ShotSelectionResult selection = ShotSelectionResult::NA;
    GridShotOutput output = GridShotOutput::PerfectShot;
    bool lofted = false;
    /// Card values: power, loft (or ground, for a grounded shot) and the bowler's technique.
    float power = 0, attribute = 0, bowlTechnique = 0;
    /// Percent of the batsman's power the selection grade gives (the grid table).
    float selectionPerc = 0;
    /// 100 at the middle of the perfect window.
    float actualTimingByPerfectBar = 0;
};

/// The grid model's power, carry and height (random draws from `random`).
GridPower gridPower(const GridShotInput& in, const Grid_ActualPowerContainer& g, const LoftClamps& clamps,
                    mq::Random& random);
float gridLoftHeight(float actualPerc, float pointdiff, const Grid_ActualPowerContainer& g, mq::Random& random);
float gridHeightByClamp(float height, float distance, GridShotOutput output, const LoftClamps& clamps);

/// Turns the (x, z) direction by the timing: half the accuracy window at the extremes,
/// towards the off side for a right-hander.
mq::Vec2 adjustedByShotAccuracy(const mq::Vec2& direction, float finalMaxAngle, float timingMinus100To100,
                                bool rightHanded);

/// The point on the ray from shootPos along dir (its y is dir.y * s, not offset) whose
/// distance from the field centre is `distance`; the centre when the search fails.
mq::Vec3 targetPos(const mq::Vec3& shootPos, const mq::Vec3& dir, float distance);
/// A weak batsman may lose part of a loft's carry (never below 30 m).
float finalMeter(float battingVal, float loftDecreasePerc, float meter, mq::Random& random);
/// The classic computer's direction in an angle window, by its timing grade.
mq::Vec3 aiDirection(float minAngle, float maxAngle, float shotPerc, ShotType shotType, PlayerHandType hand);
/// The direction turned about the vertical by `degrees`.
mq::Vec2 rotated(const mq::Vec2& direction, float degrees);

/// The scoring event of a ball from the way it ended: a boundary, fielded with
/// completed runs, or dead. Runs count from 1 to 3; more than 3 completed runs are
/// still THREE.
GameEvents ballEvent(bool isFielded, bool isFour, bool isSix, bool isBowler, bool isWK, int runs,
                     float fourSixDistance);
/// ONE, TWO or THREE for 1, 2 or 3 and more runs; DOT for none.
GameEvents runsEvent(int runs);

} // namespace launch
} // namespace match
