#pragma once
// The flight check beside the test-bowling editor: its "Simulate" button samples the
// editor's two delivery legs again with its own gravity and time step, into two path
// holders that draw them, so the editor's path can be set against an independent
// sampling. BowlingPath holds path markers that can be mirrored across the pitch.

#include "foundation/game_enums.h"
#include "match/bowling/ball_path.h"
#include "platform/core/component.h"

#include <vector>

namespace mq {
class ImmediateGui;
}

namespace tools {

class BowlingEditor;
class BallPhysicsSimulation;

/// The flight check's settings.
struct Locator {
    /// m/s^2.
    float Gravity = -9.8f;
    /// Seconds between samples.
    float iterationTimeInterval = 1;
};

/// One sampled leg, drawn in yellow.
class BallPhysics : public mq::Component {
public:
    std::vector<match::TrajctoryContainer> trajectory;
    float timeProgression = 0, timeProgressionMax = 0;

    BallPhysicsSimulation* Game() const { return game_.get(); }
    void Game(BallPhysicsSimulation& game) { game_ = &game; }
    /// Samples A to B in T every interval of the owner's settings (the fixed physics step
    /// for an interval of 0 or less), then B at T; only B when T is 0 or less.
    void CalculateTrajectory(const mq::Vec3& a, const mq::Vec3& b, float legTime);
    /// The same with the settings given.
    static std::vector<match::TrajctoryContainer> sample(const Locator& locator, const mq::Vec3& a, const mq::Vec3& b,
                                                         float legTime);

    void lateUpdate() override;

private:
    mq::Ref<BallPhysicsSimulation> game_;
};

class BallPhysicsSimulation : public mq::Component {
public:
    static constexpr const char* kName = "BallPhysicsSimulation";
    Locator locator;
    mq::Ref<BallPhysics> ballPhysics_1, ballPhysics_2;
    float time1 = 2, time2 = 2;
    /// km/h.
    float _BallSpeed = 0;
    mq::Ref<BowlingEditor> _BowlingEditor;

    /// What the button does; refused with a log line at a speed of 0 or less.
    void Simulate();

    void onStart() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    mq::Ref<mq::ImmediateGui> gui_;
};

class BowlingPath : public mq::Component {
public:
    std::vector<mq::Ref<mq::Object>> pathObjects;
    float mFlipYFactor = 0.324f;
    // Authored with the markers; no code reads them.
    mq::Vec4 rayColor{1};
    std::vector<mq::Ref<mq::Object>> transformArray;
    float gizmosSize = 0;
    int hitPointIndex = 0;
    BowlingLengthType _BowlingLengthType = BowlingLengthType::SHORT;
    BallDirectionImage _BallDirectionImage = BallDirectionImage::STRAIGHT;
    bool _IsBowled = false, _IsWide = false;
    std::vector<FielderPreset> _FielderPresetList;

    /// Mirrors every marker about x = mFlipYFactor / 2.
    void FlipSpline();

    void describe(mq::Fields& f) override;
};

} // namespace tools
