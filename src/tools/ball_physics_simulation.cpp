/*
 * Samples a delivery's two legs, release to pitch and pitch to final point, as parabolas under a
 * gravity and interval of its own. Simulate takes the points from the BowlingEditor, turns
 * distance and speed into leg times, and has each BallPhysics sample and keep one leg, which it
 * then draws every frame. The holders read the settings through the owner that onStart gives them,
 * so that must run before Simulate for the locator to count. BowlingPath stands apart and only
 * mirrors markers.
 */
#include "tools/ball_physics_simulation.h"

#include "foundation/constants.h"
#include "platform/core/clock.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/immediate_gui.h"
#include "tools/bowling_editor.h"
#include "tools/tool_log.h"

namespace tools {

namespace {
constexpr mq::PixelRect kSimulateButton{10, 10, 150, 100};
}

std::vector<match::TrajctoryContainer> BallPhysics::sample(const Locator& locator, const mq::Vec3& a, const mq::Vec3& b,
                                                           float legTime) {
    std::vector<match::TrajctoryContainer> out;
    const float g = locator.Gravity;
    if (legTime > 0) {
        // An interval of no time would never end the sampling.
        const float dt = locator.iterationTimeInterval > 0 ? locator.iterationTimeInterval : mq::Clock::kFixedStep;
        if (locator.iterationTimeInterval <= 0)
            toolError(BallPhysicsSimulation::kName,
                      fmt::format("an interval of {} s never ends a leg: it is sampled every {} s",
                                  locator.iterationTimeInterval, dt));
        // Time is worked out from the index rather than summed, so rounding does not build up. A
        // sample that would fall on the leg's end is left to the exact end point added below: with
        // an interval of 1 s, a leg of 0.5 s gives two points, the start and the end.
        for (int i = 0;; ++i) {
            const float t = dt * float(i);
            if (t >= legTime) break;
            // x and z move evenly. The starting vertical speed is chosen so that gravity brings
            // the ball to b.y at legTime: from 2 m to 0 in 0.5 s at -9.8 it is (-2 + 1.225) / 0.5
            // = -1.55 m/s.
            out.emplace_back(mq::Vec3(a.x + (b.x - a.x) / legTime * t,
                                      a.y + (b.y - a.y - g * legTime * legTime / 2) / legTime * t + g * t * t / 2,
                                      a.z + (b.z - a.z) / legTime * t),
                             t);
        }
    }
    out.emplace_back(b, legTime);
    return out;
}

void BallPhysics::CalculateTrajectory(const mq::Vec3& a, const mq::Vec3& b, float legTime) {
    timeProgression = 0;
    timeProgressionMax = legTime;
    // A holder without an owner falls back to the default settings, -9.8 and one sample a second.
    trajectory = sample(game_ ? game_->locator : Locator{}, a, b, legTime);
}

void BallPhysics::lateUpdate() {
    for (std::size_t i = 1; i < trajectory.size(); ++i)
        mq::DebugDraw::line(trajectory[i - 1].pos, trajectory[i].pos, mq::DebugDraw::kYellow);
}

void BallPhysicsSimulation::describe(mq::Fields& f) {
    f("Gravity", locator.Gravity);
    f("iterationTimeInterval", locator.iterationTimeInterval);
    MQ_FIELDS(f, ballPhysics_1, ballPhysics_2, time1, time2, _BallSpeed, _BowlingEditor);
}

void BallPhysicsSimulation::onStart() {
    if (ballPhysics_1) ballPhysics_1->Game(*this);
    if (ballPhysics_2) ballPhysics_2->Game(*this);
    gui_ = world().findComponent<mq::ImmediateGui>();
}

void BallPhysicsSimulation::update() {
    if (gui_ && gui_->button(kSimulateButton, "Simulate")) Simulate();
}

void BallPhysicsSimulation::Simulate() {
    // The points are checked first because both are dereferenced below; the stumps are not, and
    // without them GetFinalPoint returns the point it last worked out.
    if (!_BowlingEditor || !_BowlingEditor->ReleasePoint() || !_BowlingEditor->PitchPoint()) {
        toolError(kName, "no bowling editor with a release point and a pitch point");
        return;
    }
    if (_BallSpeed <= 0) {
        toolError(kName, fmt::format("a speed of {} km/h gives no flight", _BallSpeed));
        return;
    }
    const mq::Vec3 r = _BowlingEditor->ReleasePoint()->position(), p = _BowlingEditor->PitchPoint()->position();
    const mq::Vec3 f = _BowlingEditor->GetFinalPoint();
    const float speed = _BallSpeed * Constants::ONE_KMPERHOUR_METERPERSECOND;
    // Times come from straight-line distance at one constant speed for both legs: 18 m at 20 m/s
    // takes 0.9 s. The curve of the path is not counted.
    time1 = mq::distance(r, p) / speed;
    time2 = mq::distance(p, f) / speed;
    if (ballPhysics_1) ballPhysics_1->CalculateTrajectory(r, p, time1);
    if (ballPhysics_2) ballPhysics_2->CalculateTrajectory(p, f, time2);
    toolLog(kName, fmt::format("legs of {:.3f} s ({} points) and {:.3f} s ({} points)", time1,
                               ballPhysics_1 ? ballPhysics_1->trajectory.size() : 0, time2,
                               ballPhysics_2 ? ballPhysics_2->trajectory.size() : 0));
}

void BowlingPath::describe(mq::Fields& f) {
    MQ_FIELDS(f, pathObjects, mFlipYFactor, rayColor, transformArray, gizmosSize, hitPointIndex, _BowlingLengthType,
              _BallDirectionImage, _IsBowled, _IsWide, _FielderPresetList);
    f.operation("FlipSpline", [this] { FlipSpline(); });
}

void BowlingPath::FlipSpline() {
    for (auto& marker : pathObjects) {
        if (!marker) continue;
        mq::Vec3 p = marker->position();
        // With the factor at 0.324, a marker at x = 1 moves to -0.676, and a second flip brings it
        // back to 1.
        p.x = mFlipYFactor - p.x;
        marker->setPosition(p);
    }
    toolLog("BowlingPath", fmt::format("{} markers flipped", pathObjects.size()));
}

} // namespace tools
