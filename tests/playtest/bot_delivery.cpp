// The bot's deliveries. Bowling: it drags the pitch marker to the length and line it has
// chosen while watching it move, drags once for turn and speed, and stops each dial when
// it judges the pointer to be in the middle of the green. Batting: it reads where the
// delivery will meet the grid, aims the dial for a stroke and presses the stroke's button
// when it judges the ball to be at the middle of the perfect timing.

#include "playtest/bot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace playtest {

namespace {

/// The length a bowler aims at: shares of good, full, yorker and short.
struct LengthShare {
    const char* length;
    double share;
};
constexpr LengthShare kLengthPlan[] = {{"GOOD", 0.45}, {"FULL", 0.2}, {"YORKER", 0.2}, {"SHORT", 0.15}};

/// Marker error, in metres, at which the bot lets go of the pad.
constexpr float kMarkerTolerance = 0.05f;
/// The bot moves the marker as if to get there in this many seconds, slowing as it nears.
constexpr float kMarkerApproachSeconds = 0.2f;
/// The longest the bot drags the marker before it lets go wherever it is, in frames.
constexpr int kMaxMarkerFrames = 240;
/// Frames of the turn-and-speed drag.
constexpr int kSpinDragFrames = 8;
/// Degrees within which the dial counts as aimed.
constexpr float kAimTolerance = 10;
/// Share of the dial's radius at which the bot touches it.
constexpr float kDialTouchShare = 0.7f;
/// A stroke that meets the ball this badly is not worth playing: the bot defends.
constexpr float kWorthPlaying = 0.2f;
/// What an edge is worth against a clean hit, and a lofted clean hit against a grounded one:
/// the loft risks a catch, so the striker lofts only a ball that suits it clearly better.
constexpr float kEdgeWorth = 0.3f, kLoftWorth = 0.8f;

/// How late, in seconds after the stroke, a fielder may take the ball for one, two and three
/// runs to be safe: a run takes about 3.3 s and the pick-up and throw about 1.5 s.
constexpr double kRunSeconds[] = {2.0, 6.5, 9.5};
/// The striker misjudges the pick-up by this many times his timing error.
constexpr double kRunJudgement = 5;

float angleGap(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.f);
    return std::min(d, 360.f - d);
}

} // namespace

bool Bot::actInMatch(const MatchView& view) {
    const std::string& s = view.subState;
    const bool bowling = !view.score.userBatting;
    if (!look_.popups.empty() && !pitchPressed_) return false;
    if (bowling && (s == "INGAME_SetPitch" || pitchPressed_) && (view.bowling.padTakesInput || pitchPressed_)) {
        setPitch(view);
        return true;
    }
    if (bowling && s == "INGAME_SetSpin" && view.bowling.padTakesInput) {
        setSpin(view);
        return true;
    }
    if (bowling && (s == "INGAME_SetSpinMeter" || s == "INGAME_StartBowling") && view.bowling.dialRunning) {
        stopDial(view);
        return true;
    }
    if (!bowling && s == "INGAME_ThrowBall" && view.batting.ballInFlight) {
        bat(view);
        return true;
    }
    if (!bowling && s == "INGAME_OnShoot" && run(view)) return true;
    return false;
}

void Bot::setPitch(const MatchView& view) {
    const BowlingView& b = view.bowling;
    if (!pitchChosen_) {
        pitchChosen_ = true;
        const LengthZone* zone = nullptr;
        if (!b.lengths.empty()) {
            std::string wanted;
            if (uniform(0, 1) < choiceSkill()) {
                double r = uniform(0, 1);
                for (const auto& l : kLengthPlan) {
                    wanted = l.length;
                    if ((r -= l.share) <= 0) break;
                }
            }
            for (const auto& z : b.lengths)
                if (z.length == wanted) zone = &z;
            if (!zone)
                zone = &b.lengths[size_t(std::uniform_int_distribution<std::size_t>(0, b.lengths.size() - 1)(random_))];
        }
        const float spread = static_cast<float>(1 - choiceSkill());
        float z = zone ? (zone->startZ + zone->endZ) / 2 : (b.minZ + b.maxZ) / 2;
        if (zone) z += static_cast<float>(normal(std::abs(zone->endZ - zone->startZ) * 0.5 * spread));
        // The line: at the stumps, which stand on the middle of the pad's columns.
        const float stumps = (b.minX + b.maxX) / 2;
        const float x = stumps + static_cast<float>(normal((b.maxX - b.minX) * 0.25 * spread));
        pitchTarget_ = {std::clamp(x, b.minX, b.maxX), b.marker.y, std::clamp(z, b.minZ, b.maxZ)};
    }
    if (!pitchPressed_) {
        remember("press pitch pad " + std::to_string(pitchTarget_.x) + " " + std::to_string(pitchTarget_.z));
        driver_.press(b.padCentre);
        pitchPressed_ = true;
        pitchFrames_ = 0;
        observe();
        return;
    }
    const float ex = pitchTarget_.x - b.marker.x, ez = pitchTarget_.z - b.marker.z;
    if ((std::abs(ex) < kMarkerTolerance && std::abs(ez) < kMarkerTolerance) || ++pitchFrames_ > kMaxMarkerFrames ||
        view.subState != "INGAME_SetPitch") {
        remember("release pitch pad");
        driver_.release();
        pitchPressed_ = false;
        observe();
        return;
    }
    // The marker runs against the finger: a finger to the left moves it to larger x, a
    // finger down the screen to larger z.
    const float reach = std::max(b.markerSpeed * kMarkerApproachSeconds, 1e-3f);
    const float hx = std::clamp(ex / reach, -1.f, 1.f), hz = std::clamp(ez / reach, -1.f, 1.f);
    driver_.move(b.padCentre + mq::Vec2(-hx, hz) * b.padRangePixels);
    observe();
}

void Bot::setSpin(const MatchView& view) {
    const BowlingView& b = view.bowling;
    // Turn either way; the better bowler asks for more pace and less wild turn.
    const double turn = uniform(-1, 1) * (1.2 - choiceSkill());
    const double pace = uniform(0.1, 0.3) + 0.4 * choiceSkill();
    drag(b.padCentre, b.padCentre + mq::Vec2(float(turn), float(-pace)) * b.padRangePixels * 0.6f, kSpinDragFrames);
}

void Bot::stopDial(const MatchView& view) {
    if (!dialDrawn_) {
        dialDrawn_ = true;
        dialOffset_ = normal(timingDeviation());
    }
    const double frame = 1.0 / driver_.options().fps;
    if (view.bowling.secondsToGreen <= dialOffset_ + frame / 2) {
        dialDrawn_ = false;
        if (tapTarget("Tap")) return;
    }
    wait(frame);
}

void Bot::aimDial(const BattingView& view, float angle) {
    const float rad = angle * std::numbers::pi_v<float> / 180.f;
    const float r = view.dialRadiusPixels * kDialTouchShare;
    const mq::Vec2 at =
        view.dialCentre + mq::Vec2(std::cos(rad), dialPixelsYDown_ ? -std::sin(rad) : std::sin(rad)) * r;
    drag(at, at + mq::Vec2(1, 0), 1);
    if (const auto after = readMatch(); after && angleGap(after->batting.dialAngle, angle) > kAimTolerance)
        dialPixelsYDown_ = !dialPixelsYDown_;
}

void Bot::bat(const MatchView& view) {
    const BattingView& v = view.batting;
    const double frame = 1.0 / driver_.options().fps;
    if (shotPlayed_ || !v.acceptsShot || v.options.empty()) {
        wait(frame);
        return;
    }
    if (!shotChosen_) {
        shotChosen_ = true;
        shotOffset_ = normal(timingDeviation());
        auto worth = [](const ShotOption& o) {
            return (o.perfectShare + kEdgeWorth * o.edgeShare) * (o.lofted ? kLoftWorth : 1.f);
        };
        const ShotOption* best = nullptr;
        const ShotOption* defence = nullptr;
        for (const auto& o : v.options) {
            if (o.defence)
                defence = &o;
            else if (!best || worth(o) > worth(*best))
                best = &o;
        }
        if (uniform(0, 1) < choiceSkill() && best) {
            shot_ = worth(*best) < kWorthPlaying && defence ? *defence : *best;
        } else {
            shot_ = v.options[size_t(std::uniform_int_distribution<std::size_t>(0, v.options.size() - 1)(random_))];
        }
        if (!shot_.defence && angleGap(v.dialAngle, shot_.dialAngle) > kAimTolerance) {
            aimDial(v, shot_.dialAngle);
            return;
        }
    }
    float due = shot_.secondsToPerfect;
    for (const auto& o : v.options)
        if (o.defence == shot_.defence && o.lofted == shot_.lofted && (o.defence || o.dialAngle == shot_.dialAngle))
            due = o.secondsToPerfect;
    if (due <= shotOffset_ + frame / 2) {
        shotPlayed_ = true;
        if (tapTarget(shot_.defence ? "Defence" : shot_.lofted ? "Lofted" : "Grounded")) return;
    }
    wait(frame);
}

bool Bot::run(const MatchView& view) {
    const RunningView& r = view.running;
    if (!r.decided || r.thrown) return false;
    if (runPlan_ < 0) {
        runPlan_ = 0;
        // A ball to the rope is watched, not run.
        if (!r.boundary && r.pickSeconds > 0) {
            const double judged = r.pickSeconds + normal(timingDeviation() * kRunJudgement);
            for (double late : kRunSeconds) runPlan_ += judged > late;
        }
    }
    return r.runs < runPlan_ && tapTarget("Run");
}

} // namespace playtest
