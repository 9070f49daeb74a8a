#pragma once
// Small scripts for trying single pieces of maths, input or timers: a throw to a target,
// the spin needle's sweep, a dot product, a body's speed, a fielder's standing place, a
// timer button and the pad's axes. Each reports through the log.

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <optional>

namespace mq {
class Rigidbody;
class Image;
class Button;
class Text;
class Joystick;
} // namespace mq
class Timer;

namespace tools {

class Shoot1 : public mq::Component {
public:
    static constexpr const char* kName = "Shoot1";
    mq::Ref<mq::Rigidbody> ball;
    mq::Ref<mq::Object> targetPosition;
    /// Metres the ball rises above its start.
    int h = 10;
    /// The world's gravity while it throws, m/s^2.
    float gravity = -18;

    /// The velocity that lifts the ball h above `from` and brings it down on `to`; none (no
    /// real flight) when h is 0 or less, gravity 0 or more, or the target more than h above.
    static std::optional<mq::Vec3> calculateThrowVelocity(const mq::Vec3& from, const mq::Vec3& to, float h,
                                                          float gravity);
    /// The W key: the throw, or a log line when there is none.
    void Launch();

    void onStart() override;
    void update() override;
    void onDestroy() override;
    void describe(mq::Fields& f) override;

private:
    /// The world's gravity before the first throw, given back when the tool goes.
    std::optional<mq::Vec3> savedGravity_;
};

class SpinMeterTest : public mq::Component {
public:
    /// Percent of the sweep.
    float _PerVal = 0;
    mq::Ref<mq::Image> _Filler, _RedFiller;

    /// Degrees about z of the needle for the two fills (0..1) and the percentage.
    static float needleDegrees(float redFill, float fill, float percent);

    void update() override;
    void describe(mq::Fields& f) override;
};

class DotPractice : public mq::Component {
public:
    static constexpr const char* kName = "DotPractice";
    mq::Ref<mq::Object> target;

    void update() override;
    void describe(mq::Fields& f) override;

private:
    float last_ = NAN;
};

class TempBounce : public mq::Component {
public:
    static constexpr const char* kName = "TempBounce";
    mq::Ref<mq::Rigidbody> rb;

    /// The parent position that puts the source child on the target child.
    static mq::Vec3 GetRelativeParentPos(const mq::Vec3& source, const mq::Vec3& sourceChild,
                                         const mq::Vec3& targetChild) {
        return targetChild + (source - sourceChild);
    }

    void onStart() override;
    void fixedUpdate() override;
    void describe(mq::Fields& f) override;
};

class TempRotaionPosTest : public mq::Component {
public:
    mq::Ref<mq::Object> _LoaclaTemp, _FielderTemp, _PositionWork_Fielder, _PositionWork_Fielder_Root, mTempObjectHolder;
    float angle = 0;
    mq::Vec3 _TargetVector{0};
    mq::Vec3 mLivePosition{0};

    /// The world point of the negated local offset in a frame at the destination facing the origin.
    mq::Vec3 GetFinalRelativeVector(const mq::Vec3& destination, const mq::Vec3& localOffset);

    void lateUpdate() override;
    void describe(mq::Fields& f) override;
};

class TimerTest : public mq::Component {
public:
    static constexpr const char* kName = "TimerTest";
    /// Seconds the button's timer runs.
    static constexpr int kSeconds = 30;
    mq::Ref<Timer> timer;
    mq::Ref<mq::Button> timerTestButton;

    void Button1Click();

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    int listener_ = -1;
};

class TouchDemo : public mq::Component {
public:
    static constexpr const char* kName = "TouchDemo";
    /// The on-screen pad whose axes are written.
    mq::Ref<mq::Joystick> pad;

    void update() override;
    void describe(mq::Fields& f) override;

private:
    mq::Vec2 last_{NAN};
};

/// Empty components, kept with the scripts.
class sc : public mq::Component {};
class offlineSuperBats : public mq::Component {};

} // namespace tools
