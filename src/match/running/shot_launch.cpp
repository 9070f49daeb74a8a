/*
 * Stateless arithmetic for a struck ball: power and loft from the quality of the shot, a direction
 * and target point, the launch velocity, and the event to report. gridPower combines the two loft
 * helpers, and ballEvent falls back on runsEvent. Randomness comes only from the caller's
 * generator, so adding or reordering draws changes every later result from a seeded one.
 */
#include "match/running/shot_launch.h"

#include "match/batting/shot_data_container.h"
#include "platform/core/random.h"

#include <cmath>

namespace match::launch {

namespace {
// Both the distance at which the loft cap reaches its upper limit and the one a ball must exceed
// to count as six.
constexpr float kBoundary = 82.f;
}

// Height is the apex above the launch point and gravity must be negative; otherwise the default
// Solution is returned. With gravity -10, height 5 and a level target, up and down are 1 second
// each and the upward speed is 10.
Solution solve(const mq::Vec3& ballPos, const mq::Vec3& targetPos, float gravity, float height) {
    Solution s;
    if (gravity >= 0 || height <= 0) return s;
    const float dy = targetPos.y - ballPos.y;
    const float up = std::sqrt(-2.f * height / gravity);
    // The fall from the apex: a target above the apex cannot be reached on the way
    // down, so the flight ends at the apex.
    const float down = std::sqrt(std::max(0.f, 2.f * (dy - height) / gravity));
    const float t = up + down;
    s.timeToTarget = t;
    s.initialVelocity = {(targetPos.x - ballPos.x) / t, std::sqrt(-2.f * gravity * height),
                         (targetPos.z - ballPos.z) / t};
    return s;
}

float gridLoftHeight(float actualPerc, float pointdiff, const Grid_ActualPowerContainer& g, mq::Random& random) {
    const float base = mq::lerp(g._Normal_Loft_Min_Height, g._Normal_Loft_Max_Height, actualPerc / 100.f);
    // The further pointdiff falls below 100, the wider this range, so a batsman outmatched by the
    // bowler tends to get more extra loft.
    const float r = random.range(0.f, (1.f - mq::inverseLerp(-100.f, 100.f, pointdiff)) * 100.f);
    return base + random.range(0.f, mq::lerp(g._Normal_Loft_Min_Height, g._Normal_Loft_Max_Height, r / 100.f));
}

float gridHeightByClamp(float height, float distance, GridShotOutput output, const LoftClamps& clamps) {
    float lo = 0, hi = 0;
    switch (output) {
    case GridShotOutput::OutsideEdge:
    case GridShotOutput::InsideEdge:
        lo = 2, hi = clamps.insideEdge;
        break;
    case GridShotOutput::TopEdge:
    case GridShotOutput::BottomEdge:
        lo = clamps.minHeight, hi = clamps.topEdge;
        break;
    case GridShotOutput::PerfectShot:
        lo = clamps.minHeight, hi = clamps.maxHeight;
        break;
    default:
        break;
    }
    // The cap grows with distance: with limits 4 and 10, a distance of 41 gives 7, so a height of
    // 9 becomes 7.
    const float cap = mq::lerp(lo, hi, mq::inverseLerp(0, kBoundary, distance));
    // Tested before the cap, so a height under the minimum is raised even where the cap is lower.
    if (height < clamps.minHeight) return clamps.minHeight;
    if (height > cap) return cap;
    return height;
}

GridPower gridPower(const GridShotInput& in, const Grid_ActualPowerContainer& g, const LoftClamps& clamps,
                    mq::Random& random) {
    GridPower p;
    if (in.timing == GridShotTiming::PERFECT && in.selection == ShotSelectionResult::GOOD) {
        p.distance =
            mq::lerp(g._Perfect_Loft_Min_Distance, g._Perfect_Loft_Max_Distance, random.range(0.f, 100.f) / 100.f);
        p.groundPower = mq::lerp(g._Perfect_Ground_Min_Power, g._Perfect_Ground_Max_Power, random.range(0.f, 1.f));
        p.height = mq::lerp(g._Perfect_Loft_Min_Height, g._Perfect_Loft_Max_Height, random.range(0.f, 100.f) / 100.f);
        return p;
    }
    // Power 80 and attribute 60 average 70; selection 50 and timing 80 percent scale that to 28.
    const float x = (in.power + in.attribute) * 0.5f * in.selectionPerc / 100.f * in.actualTimingByPerfectBar / 100.f;
    const float t = mq::inverseLerp(0, g._GridPowerClampfactor, x);
    p.distance = mq::lerp(g._Normal_Loft_Min__Distance, g._Normal_Loft_Max__Distance, t);
    p.groundPower = mq::lerp(g._Ground_Min_Power, g._Ground_Max_Power, t);
    // Needs p.distance already set, since the cap depends on it.
    p.height = gridHeightByClamp(gridLoftHeight(in.actualTimingByPerfectBar, in.power - in.bowlTechnique, g, random),
                                 p.distance, in.output, clamps);
    return p;
}

// Positive degrees turn x towards y: (1, 0) by 90 gives (0, 1).
mq::Vec2 rotated(const mq::Vec2& d, float degrees) {
    const float c = std::cos(degrees * mq::kDeg2Rad), s = std::sin(degrees * mq::kDeg2Rad);
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}

mq::Vec2 adjustedByShotAccuracy(const mq::Vec2& direction, float finalMaxAngle, float timingMinus100To100,
                                bool rightHanded) {
    float a = std::atan2(direction.y, direction.x) * mq::kRad2Deg;
    // The swing is at most half of finalMaxAngle each way: timing 50 with an angle of 20 gives 5
    // degrees, mirrored for a left-hander.
    const float o = timingMinus100To100 / 100.f * finalMaxAngle / 2.f;
    a += rightHanded ? o : -o;
    return {std::cos(a * mq::kDeg2Rad), std::sin(a * mq::kDeg2Rad)};
}

// Walks along dir until the point lies `distance` from the field centre, not from shootPos. From z
// = -8 straight up z with distance 60, the first guess is z = 52 and 16 half steps reach 60.
// Height starts from the ground, as shootPos.y is ignored. If 50 steps are not enough, the result
// is the zero vector.
mq::Vec3 targetPos(const mq::Vec3& shootPos, const mq::Vec3& dir, float distance) {
    auto at = [&](float s) { return mq::Vec3(shootPos.x + dir.x * s, dir.y * s, shootPos.z + dir.z * s); };
    float s = distance;
    const float d0 = mq::magnitude(at(s));
    if (d0 == distance) return at(s);
    const bool out = d0 < distance;
    const float step = out ? 0.5f : -0.5f;
    for (int i = 0; i < 50; ++i) {
        s += step;
        const mq::Vec3 p = at(s);
        const float d = mq::magnitude(p);
        if (out ? d >= distance : d <= distance) return p;
    }
    return mq::Vec3(0);
}

float finalMeter(float battingVal, float loftDecreasePerc, float meter, mq::Random& random) {
    // Maps 80 to 999 onto 0 to 100.
    const float stat = (battingVal - 80.f) * 100.f / 919.f;
    const int roll = random.range(0, 99);
    if (meter < 30.f || stat > static_cast<float>(roll)) return meter;
    const float r = random.range(0.f, std::max(0.f, stat));
    // A better batsman can draw a higher r and lose less: r = 50 with loftDecreasePerc 20 takes 10
    // percent, turning 80 into 72.
    const float reduction = mq::lerp(0, loftDecreasePerc, 1.f - r / 100.f);
    return meter * (1.f - reduction / 100.f);
}

// Early shots cover the half of the arc from minAngle, late ones the half from maxAngle, and both
// meet in the middle as shotPerc nears 100. An unlisted type gives minAngle.
mq::Vec3 aiDirection(float minAngle, float maxAngle, float shotPerc, ShotType shotType, PlayerHandType hand) {
    float r = 0;
    switch (shotType) {
    case ShotType::EARLY:
    case ShotType::TOO_EARLY:
    case ShotType::IDEAL_EARLY:
    case ShotType::GOOD_EARLY:
        r = shotPerc / 2.f;
        break;
    case ShotType::LATE:
    case ShotType::TOO_LATE:
    case ShotType::GOOD_LATE:
    case ShotType::IDEAL_LATE:
        r = 100.f - shotPerc / 2.f;
        break;
    case ShotType::PERFECT:
        r = 50;
        break;
    default:
        break;
    }
    const float t = mq::clamp01(r / 100.f);
    // Blends the end vectors rather than the angles, so the result is shorter than unit length
    // between them: 0 and 90 degrees at the middle give (0.5, 0, 0.5).
    mq::Vec3 d(mq::lerp(std::cos(minAngle * mq::kDeg2Rad), std::cos(maxAngle * mq::kDeg2Rad), t), 0,
               mq::lerp(std::sin(minAngle * mq::kDeg2Rad), std::sin(maxAngle * mq::kDeg2Rad), t));
    if (hand == PlayerHandType::LEFT_HAND) d.x = -d.x;
    return d;
}

GameEvents runsEvent(int runs) {
    if (runs <= 0) return GameEvents::DOT;
    if (runs == 1) return GameEvents::ONE;
    if (runs == 2) return GameEvents::TWO;
    return GameEvents::THREE;
}

GameEvents ballEvent(bool isFielded, bool isFour, bool isSix, bool isBowler, bool isWK, int runs,
                     float fourSixDistance) {
    GameEvents e;
    if (!isFielded)
        e = fourSixDistance > kBoundary ? GameEvents::SIX : runsEvent(runs);
    else if (isFour || isSix)
        e = isFour ? GameEvents::FOUR : GameEvents::SIX;
    else
        e = runsEvent(runs);
    // Overrides the event chosen above, runs and boundaries included.
    return isBowler || isWK ? GameEvents::DOT : e;
}

} // namespace match::launch
