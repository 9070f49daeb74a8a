/*
 * Unrelated trial scripts that share no state with each other; most work in their update methods
 * and report to the log. Shoot1 reaches furthest, as a throw changes the gravity of the whole
 * physics world until the script is destroyed. DotPractice and TouchDemo remember the last value
 * written and log again when it differs. TimerTest keeps its listener's id from onEnable to
 * onDisable so that the two stay paired.
 */
#include "tools/small_scripts.h"

#include "foundation/timer.h"
#include "foundation/timer_utility.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "tools/tool_log.h"

#include <cmath>

namespace tools {

namespace {
/// Degrees of the needle's sweep for each percent of a fill.
constexpr float kDegreesPerPercent = 3.2f;
// The needle's sweep in degrees when both fills are empty.
constexpr float kHalfTurn = 180;
constexpr float kMarkerRadius = 0.2f;
} // namespace

void Shoot1::describe(mq::Fields& f) { MQ_FIELDS(f, ball, targetPosition, h, gravity); }

std::optional<mq::Vec3> Shoot1::calculateThrowVelocity(const mq::Vec3& from, const mq::Vec3& to, float h,
                                                       float gravity) {
    const float rise = to.y - from.y;
    // Each root below must be of a number of 0 or more, and the flight time above 0.
    if (h <= 0 || gravity >= 0 || rise > h) return std::nullopt;
    // The speed that gravity uses up over a climb of h: with h 10 and gravity -18 it is the root
    // of 360, about 18.97 m/s.
    const float up = std::sqrt(-2 * gravity * h);
    // The time up to the peak plus the time down from it to the target. For a target level with
    // the ball, h 10 and gravity -18 give 1.054 + 1.054 = 2.108 s, so 20 m across needs about 9.49
    // m/s.
    const float time = std::sqrt(-2 * h / gravity) + std::sqrt(2 * (rise - h) / gravity);
    const mq::Vec3 across = mq::Vec3(to.x - from.x, 0, to.z - from.z) / time;
    return across + mq::Vec3(0, up, 0);
}

void Shoot1::onStart() {
    // Keeps the ball from falling until Launch turns its gravity on.
    if (ball) ball->setUseGravity(false);
}

void Shoot1::Launch() {
    if (!ball || !targetPosition) {
        toolError(kName, "a ball and a target are needed");
        return;
    }
    const mq::Vec3 from = ball->object().position(), to = targetPosition->position();
    const auto v = calculateThrowVelocity(from, to, static_cast<float>(h), gravity);
    // Worked out before anything is changed, so a refused throw leaves the world's gravity and the
    // ball as they were.
    if (!v) {
        toolError(kName, fmt::format("no throw: the target is {:.2f} m above the ball, h is {}, gravity {}",
                                     to.y - from.y, h, gravity));
        return;
    }
    // Saved on the first throw alone; a later throw would save the tool's own gravity, and
    // onDestroy would give that back.
    if (!savedGravity_) savedGravity_ = mq::Physics::gravity();
    // The velocity was worked out for this gravity, so the flight meets the target only under it.
    // Other bodies that use gravity feel it too.
    mq::Physics::setGravity({0, gravity, 0});
    ball->setUseGravity(true);
    ball->setKinematic(false);
    ball->setVelocity(*v);
    toolLog(kName, fmt::format("thrown at ({:.3f}, {:.3f}, {:.3f}) m/s", v->x, v->y, v->z));
}

void Shoot1::update() {
    if (mq::UiSystem::exists() && mq::UiSystem::current().keyDown('w')) Launch();
}

void Shoot1::onDestroy() {
    // Nothing that runs after the tool in the same process falls at the tool's gravity.
    if (savedGravity_) mq::Physics::setGravity(*savedGravity_);
}

void SpinMeterTest::describe(mq::Fields& f) { MQ_FIELDS(f, _PerVal, _Filler, _RedFiller); }

float SpinMeterTest::needleDegrees(float redFill, float fill, float percent) {
    // Each fill takes its part off the half turn. Fills of 0.25 and 0.125 take 80 and 40 degrees
    // and leave 60, so 50 percent puts the needle at -30. The sweep is 0 when the fills add up to
    // 0.5625, and beyond that its sign turns.
    const float sweep =
        kHalfTurn - mq::clamp01(redFill) * 100 * kDegreesPerPercent - mq::clamp01(fill) * 100 * kDegreesPerPercent;
    return -sweep * mq::clamp01(percent / 100);
}

void SpinMeterTest::update() {
    if (!_Filler || !_RedFiller) return;
    const float z = needleDegrees(_RedFiller->fillAmount, _Filler->fillAmount, _PerVal);
    // Replaces the whole local rotation, so a tilt about x or y is not kept.
    _Filler->object().setLocalRotation(mq::euler(0, 0, z));
}

void DotPractice::describe(mq::Fields& f) { MQ_FIELDS(f, target); }

void DotPractice::update() {
    if (!target) return;
    // 1 when the target is straight ahead, 0 when it is square to the side and -1 when it is
    // straight behind.
    const float dot = glm::dot(object().forward(), mq::normalized(target->position() - object().position()));
    // Written as it changes: a still scene says it once.
    if (dot == last_) return;
    last_ = dot;
    toolError(kName, fmt::format("DOt{}", dot));
}

void TempBounce::describe(mq::Fields& f) { MQ_FIELDS(f, rb); }

void TempBounce::onStart() {
    // A body set in the scene wins over the one on this object.
    if (!rb) rb = get<mq::Rigidbody>();
}

void TempBounce::fixedUpdate() {
    if (!rb) return;
    const mq::Vec3 v = rb->velocity();
    // A body at rest writes nothing; a moving one writes a line at each fixed step.
    if (v == mq::Vec3(0)) return;
    toolError(kName, fmt::format("rb.velocity ({:.3f}, {:.3f}, {:.3f})rb.velocity.magnitude{:.3f}", v.x, v.y, v.z,
                                 mq::magnitude(v)));
}

void TempRotaionPosTest::describe(mq::Fields& f) {
    MQ_FIELDS(f, _LoaclaTemp, _FielderTemp, _PositionWork_Fielder, _PositionWork_Fielder_Root, mTempObjectHolder, angle,
              _TargetVector);
}

void TempRotaionPosTest::lateUpdate() {
    if (_LoaclaTemp && _FielderTemp) {
        // The negated local position is turned about the vertical. A local position of (0, 0, 2)
        // stands the fielder at z -2 from the target at 0 degrees and at z +2 at 180.
        const mq::Vec3 offset = mq::angleAxis(angle, mq::axis::up) * -_LoaclaTemp->localPosition();
        _FielderTemp->setPosition(_TargetVector + offset);
        _FielderTemp->lookAt(_TargetVector);
    }
    if (_PositionWork_Fielder && _PositionWork_Fielder_Root)
        mLivePosition = _PositionWork_Fielder_Root->position() - _PositionWork_Fielder->localPosition();
    mq::DebugDraw::sphere(mLivePosition, kMarkerRadius, mq::DebugDraw::kGreen);
    mq::DebugDraw::sphere(_TargetVector, kMarkerRadius, mq::DebugDraw::kGreen);
}

mq::Vec3 TempRotaionPosTest::GetFinalRelativeVector(const mq::Vec3& destination, const mq::Vec3& localOffset) {
    // Made on the first call as a child of this object, then used again by later calls.
    if (!mTempObjectHolder) mTempObjectHolder = &world().create("TempObjectHolder", &object());
    mTempObjectHolder->setPosition(destination);
    // The holder must be placed and turned before transformPoint, which reads the frame these two
    // calls set.
    mTempObjectHolder->lookAt(mq::Vec3(0));
    return mTempObjectHolder->transformPoint(-localOffset);
}

void TimerTest::describe(mq::Fields& f) {
    MQ_FIELDS(f, timer, timerTestButton);
    f.operation("Button1Click", [this] { Button1Click(); });
}

void TimerTest::onEnable() {
    toolLog(kName, "On Enable : Timer Test");
    if (timer) listener_ = timer->AddListener([] {});
}

void TimerTest::onDisable() {
    if (timer && listener_ >= 0) timer->RemoveListener(listener_);
    // -1 marks that no listener is held, so a second disable removes nothing.
    listener_ = -1;
}

void TimerTest::Button1Click() {
    if (!timer || timer->IsRunning()) return;
    toolLog(kName, "timer clikced");
    timer->SetTotalDuration(kSeconds);
    // The duration is set before the start. The button is switched off only after a start that
    // worked, so a refused one can be pressed again.
    if (!timer->StartTimer()) {
        toolError(kName, "the timer did not start: the server clock is not set");
        return;
    }
    if (timerTestButton) timerTestButton->interactable = false;
}

void TimerTest::update() {
    if (!timer || !timerTestButton) return;
    if (auto* label = timerTestButton->object().getComponentInChildren<mq::Text>()) {
        std::string shown = TimerUtility::GetFormattedTime(timer->TimesInSec());
        // The text is set only when it differs, so frames within the same second leave the label
        // alone.
        if (label->source() != shown) label->setText(std::move(shown));
    }
}

void TouchDemo::describe(mq::Fields& f) { MQ_FIELDS(f, pad); }

void TouchDemo::update() {
    // A missing pad counts as axes of 0, which is written once and then stays quiet.
    const mq::Vec2 axes = pad ? pad->value() : mq::Vec2(0);
    if (axes == last_) return;
    last_ = axes;
    toolError(kName, fmt::format("{}", axes.x));
    toolError(kName, fmt::format("{}", axes.y));
}

} // namespace tools
