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
/// The expert's: more yorkers, which take wickets, and few short balls, which go over the
/// striker's head for wides.
constexpr LengthShare kExpertLengthPlan[] = {{"GOOD", 0.4}, {"FULL", 0.2}, {"YORKER", 0.35}, {"SHORT", 0.05}};
/// The length that ends on the stumps below the bails.
constexpr const char* kStumpsLength = "FULL";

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
/// Shares of balls that a player leaves alone, and that the average player bowls down the
/// leg side or wide of off or on which he forgets to stop the last dial.
constexpr double kLeaveShare = 0.1, kWideLineShare = 0.054, kDialForgotShare = 0.04;
/// Chances of calling a run when one is offered, of a second when the first is under way,
/// and of diving when the dive is offered.
constexpr double kRunChance = 0.75, kSecondRunChance = 0.35, kDiveChance = 0.8;
/// Wickets in hand an over left at which a striker who weighs the match lofts all he can.
constexpr double kPlentifulWicketsAnOver = 2;
/// A further run is worth it only while the ball is this far from the pitch (metres): still
/// loose, or already in a fielder's hand. The striker's judgement of it errs by up to
/// kJudgementError metres, less as he gets better.
constexpr float kLooseBallClear = 55, kHeldBallClear = 70, kJudgementError = 25;
/// A review offered to the user is taken, declined or left to run out by these shares.
constexpr double kTakeShare = 0.4, kDeclineShare = 0.3;
/// Pixels of a swipe, and frames that the finger rests before it moves: the swipe counts
/// only after it has lasted a twentieth of a second.
constexpr float kSwipePixels = 90;
constexpr int kSwipeRestFrames = 4;
/// Seconds the bot waits after each touch in the settings.
constexpr double kSettingsPause = 0.5;

float angleGap(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.f);
    return std::min(d, 360.f - d);
}

} // namespace

bool Bot::actInMatch(const MatchView& view) {
    const std::string& s = view.subState;
    const bool bowling = !view.score.userBatting;
    if (chooseSettings()) return true;
    if (!look_.popups.empty() && !pitchPressed_) return false;
    if (answerReview()) return true;
    if (!bowling && callRuns(view)) return true;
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
    return false;
}

void Bot::setPitch(const MatchView& view) {
    const BowlingView& b = view.bowling;
    if (!pitchChosen_) {
        pitchChosen_ = true;
        const LengthZone* zone = nullptr;
        if (!b.lengths.empty()) {
            std::string wanted;
            if (plan_.attackStumps) {
                wanted = kStumpsLength;
            } else if (uniform(0, 1) < choiceSkill()) {
                double r = uniform(0, 1);
                for (const auto& l : skill_ == Skill::Expert ? kExpertLengthPlan : kLengthPlan) {
                    wanted = l.length;
                    if ((r -= l.share) <= 0) break;
                }
            }
            for (const auto& z : b.lengths)
                if (z.length == wanted) zone = &z;
            if (!zone)
                zone = &b.lengths[size_t(std::uniform_int_distribution<std::size_t>(0, b.lengths.size() - 1)(random_))];
        }
        const float spread = plan_.attackStumps ? 0.f : static_cast<float>(1 - choiceSkill());
        float z = zone ? (zone->startZ + zone->endZ) / 2 : (b.minZ + b.maxZ) / 2;
        if (zone) z += static_cast<float>(normal(std::abs(zone->endZ - zone->startZ) * 0.5 * spread));
        // The line: at the stumps, which stand on the middle of the pad's columns.
        float x = (b.minX + b.maxX) / 2 + static_cast<float>(normal((b.maxX - b.minX) * 0.25 * spread));
        // Now and then the line strays to either edge of the strip.
        if (!plan_.attackStumps && uniform(0, 1) < kWideLineShare * errorShare())
            x = uniform(0, 1) < 0.5 ? b.minX : b.maxX;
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
        // The last dial of the run-up, forgotten: it runs out by itself.
        dialLeft_ = view.subState == "INGAME_StartBowling" && uniform(0, 1) < kDialForgotShare * errorShare();
    }
    if (dialLeft_) {
        wait(1.0 / driver_.options().fps);
        return;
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
        // He leaves balls that miss the stumps, the better player above all those that will be
        // called wide; one that would hit them only when he misjudges its line.
        const double leaveChance = v.towardStumps ? kLeaveShare * (1 - choiceSkill())
                                   : v.goingWide  ? leaveWideChance()
                                                  : kLeaveShare;
        if (uniform(0, 1) < leaveChance || (plan_.padUp && v.towardStumps)) {
            // Left alone: no stroke at all.
            shotPlayed_ = leave_ = true;
            wait(frame);
            return;
        }
        // With wickets to spare for the overs left, the striker who weighs the match lofts more.
        const double oversLeft = std::max(view.score.overs * 6 - view.score.legalBalls, 1) / 6.0;
        const double plenty = std::clamp((10 - view.score.wickets) / oversLeft / kPlentifulWicketsAnOver, 0.0, 1.0);
        const float loftWorth = static_cast<float>(kLoftWorth + (plentifulLoftWorth() - kLoftWorth) * plenty);
        auto worth = [loftWorth](const ShotOption& o) {
            return (o.perfectShare + kEdgeWorth * o.edgeShare) * (o.lofted ? loftWorth : 1.f);
        };
        const ShotOption* best = nullptr;
        const ShotOption* defence = nullptr;
        const ShotOption* nick = nullptr;
        for (const auto& o : v.options) {
            if (o.defence)
                defence = &o;
            else if (!best || worth(o) > worth(*best))
                best = &o;
            const auto nicks = [](const ShotOption& a, const ShotOption& b) {
                return std::pair(a.outsideEdgeShare, a.edgeShare) > std::pair(b.outsideEdgeShare, b.edgeShare);
            };
            if (!o.defence && !o.lofted && o.edgeShare > 0 && (!nick || nicks(o, *nick))) nick = &o;
        }
        if (plan_.fish && nick) {
            shot_ = *nick;
        } else if (uniform(0, 1) < choiceSkill() && best) {
            shot_ = worth(*best) < kWorthPlaying && defence ? *defence : *best;
        } else {
            shot_ = v.options[size_t(std::uniform_int_distribution<std::size_t>(0, v.options.size() - 1)(random_))];
        }
        if (v.swipe && !shot_.defence) {
            // The loft switch is set before the ball arrives.
            if (v.lofted != shot_.lofted && tapTarget("Loft")) return;
        } else if (!shot_.defence && angleGap(v.dialAngle, shot_.dialAngle) > kAimTolerance) {
            aimDial(v, shot_.dialAngle);
            return;
        }
    }
    float due = shot_.secondsToPerfect;
    for (const auto& o : v.options)
        if (o.defence == shot_.defence && o.lofted == shot_.lofted && (o.defence || o.dialAngle == shot_.dialAngle))
            due = o.secondsToPerfect;
    // A swipe counts when the finger moves, after it has rested a few frames.
    const double lead = v.swipe && !shot_.defence ? kSwipeRestFrames * frame : 0;
    if (due <= shotOffset_ + lead + frame / 2) {
        shotPlayed_ = true;
        if (shot_.defence) {
            if ((strokeMade_ = tapTarget("Defence"))) return;
        } else if (v.swipe) {
            swipe(v, shot_.dialAngle);
            strokeMade_ = true;
            return;
        } else if ((strokeMade_ = tapTarget(shot_.lofted ? "Lofted" : "Grounded"))) {
            return;
        }
    }
    wait(frame);
}

void Bot::swipe(const BattingView& view, float angle) {
    const float rad = angle * std::numbers::pi_v<float> / 180.f;
    // Window pixels run down the screen; the swipe's angle is read with y up.
    const mq::Vec2 from = view.swipeStart;
    const mq::Vec2 to = from + mq::Vec2(std::cos(rad), -std::sin(rad)) * kSwipePixels;
    remember("swipe " + std::to_string(int(angle)));
    driver_.press(from);
    for (int i = 0; i < kSwipeRestFrames; ++i) driver_.move(from);
    driver_.move(to);
    driver_.release();
    observe();
}

bool Bot::callRuns(const MatchView& view) {
    const bool run = hasTarget("Run"), dive = hasTarget("Dive");
    const bool newRun = run && !runOffered_, newDive = dive && !diveOffered_;
    runOffered_ = run;
    diveOffered_ = dive;
    if (newDive && uniform(0, 1) < kDiveChance) return tapTarget("Dive");
    if (plan_.runOnPickUp) {
        // One run, called the moment a fielder has the ball in his hand.
        if (!run || runsCalled_ > 0 || view.delivery.ballHolder != "fielder") return false;
        ++runsCalled_;
        return tapTarget("Run");
    }
    if (!newRun) return false;
    const double chance = runsCalled_ == 0 ? kRunChance : kSecondRunChance * choiceSkill() * 2;
    if (uniform(0, 1) >= chance) return false;
    if (runsCalled_ > 0) {
        // Another run: he looks where the ball is before he turns for it.
        const mq::Vec3 ball = view.picture.ball;
        const float away =
            std::hypot(ball.x, ball.z) + static_cast<float>(normal(kJudgementError * (1 - choiceSkill())));
        const bool held = view.delivery.ballHolder == "fielder" || view.delivery.ballHolder == "keeper";
        if (away < (held ? kHeldBallClear : kLooseBallClear)) return false;
    }
    ++runsCalled_;
    return tapTarget("Run");
}

bool Bot::answerReview() {
    if (reviewAnswered_ || !hasTarget("Take") || !hasTarget("Decline")) return false;
    reviewAnswered_ = true;
    std::string answer;
    if (!plan_.reviewAnswers.empty()) {
        answer = plan_.reviewAnswers[std::min(reviewsAnswered_, plan_.reviewAnswers.size() - 1)];
    } else {
        const double r = uniform(0, 1);
        answer = r < kTakeShare ? "take" : r < kTakeShare + kDeclineShare ? "decline" : "leave";
    }
    ++reviewsAnswered_;
    if (answer == "take") return tapTarget("Take");
    if (answer == "decline") {
        reviewDeclined_ = true;
        return tapTarget("Decline");
    }
    // Left alone: the countdown answers.
    return false;
}

bool Bot::chooseSettings() {
    if (settingsDone_ || (plan_.control.empty() && plan_.camera.empty())) return false;
    auto step = [&](const std::string& name, const std::string& tapName) {
        if (settingsSteps_.count(name) || !hasTarget(tapName)) return false;
        settingsSteps_.insert(name);
        tapTarget(tapName);
        wait(kSettingsPause);
        return true;
    };
    const bool inSettings =
        std::find(look_.popups.begin(), look_.popups.end(), "PopupGameSetting") != look_.popups.end();
    if (inSettings) {
        if (!plan_.camera.empty() && step("camera", plan_.camera)) return true;
        if (!plan_.control.empty() && step("control", plan_.control)) return true;
        if (step("ok", "Ok")) return true;
        return false;
    }
    if (settingsSteps_.count("ok")) {
        if (look_.popups.empty()) {
            settingsDone_ = true;
            return false;
        }
        return step("resume", "Resume");
    }
    if (!look_.popups.empty()) return step("settings", "Settings");
    // Between balls, by the pause menu.
    const auto view = readMatch();
    if (!view || view->subState != "INGAME_TAPTOCONTINUE") return false;
    return step("pause", "Pause");
}

} // namespace playtest
