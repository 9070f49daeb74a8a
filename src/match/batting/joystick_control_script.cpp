/*
 * Holds the aim of the on-screen dial as one angle and converts it into shot directions. While a
 * pointer is down, each update points the dial from the pivot's centre at the stored pointer
 * position and turns the knob to match. GetFinalAngle mirrors the aim for the striker's hand and
 * the camera, and the tutorial step tests that same angle on release.
 */
#include "match/batting/joystick_control_script.h"

#include "match/batting/batsman_controller.h"
#include "match/batting/gesture_recognition.h"
#include "match/engine/ftue_lessons.h"
#include "platform/core/fields.h"
#include "platform/ui/rect_transform.h"

namespace match {

namespace {
/// The step of the tutorial's first joystick ball that waits for the aim.
constexpr int kAimStep = 2;
JoystickControlScript* gCurrent = nullptr;
} // namespace

JoystickControlScript* JoystickControlScript::current() { return gCurrent; }

void JoystickControlScript::onEnable() { gCurrent = this; }
void JoystickControlScript::onDisable() {
    // If another dial has been enabled since, it is the current one and must stay registered.
    if (gCurrent == this) gCurrent = nullptr;
    mStartRotate = false;
}

mq::Vec3 JoystickControlScript::GetFinalDirection(bool) const {
    mq::Vec2 v = BatsmanController::GetVectorFromAngel(_Angle);
    return {v.x, v.y, 0};
}

float JoystickControlScript::GetFinalAngle(PlayerHandType playerHandType_, bool isDefence) const {
    // Defence ignores the dial and uses a fixed 270 degrees, which is still mirrored.
    const float a = isDefence ? 270.f : _Angle;
    return GestureRecognition::MirroredAngle(BatsmanController::GetVectorFromAngel(a), playerHandType_,
                                             Constants::GetCurrentControlModeType());
}

void JoystickControlScript::HandleKnobReset() {
    const PlayerHandType hand = BatsmanController::CURR_PLAYERHANDTYPE;
    // The first call sets a starting aim for the hand. Later calls keep the player's aim and flip
    // it once per change of hand, so repeating the call changes nothing.
    if (!mBatsmanHandSet) {
        mBatsmanHandSet = true;
        mCurrPlayerHandType = hand;
        if (hand == PlayerHandType::LEFT_HAND) _Angle = 0;
        if (hand == PlayerHandType::RIGHT_HAND) _Angle = 180;
    } else if (hand != mCurrPlayerHandType) {
        _Angle = BatsmanController::GetFilpAngle(_Angle);
        mCurrPlayerHandType = hand;
    }
    turnKnob();
}

void JoystickControlScript::PointTo(mq::Vec2 canvas) {
    if (!_Pivot) return;
    const auto r = _Pivot->worldRect();
    const mq::Vec2 d = canvas - r.center();
    // The exact centre gives no direction, so the previous aim stays.
    if (d.x == 0 && d.y == 0) return;
    _Angle = BatsmanController::GetAngelFromVector(d.x, d.y);
    turnKnob();
}

void JoystickControlScript::turnKnob() {
    if (_Knob) _Knob->object().setLocalEulerAngles({0, 0, _Angle});
}

void JoystickControlScript::onPointerDown(const mq::PointerEvent& e) {
    mStartRotate = true;
    pointer_ = e.position;
}

void JoystickControlScript::onPointerUp(const mq::PointerEvent&) {
    mStartRotate = false;
    // The tutorial's first joystick ball waits, at the step that asks for it, for the dial to
    // aim its shot.
    FtueLessons* lessons = FtueLessons::inTutorialMode();
    if (lessons && lessons->IsJoyStickModeFirstBallFTUE() && lessons->ActionCounter() == kAimStep &&
        lessons->IsIsJoyStickModeFirstBallFTUEAngle(GetFinalAngle(BatsmanController::CURR_PLAYERHANDTYPE, false)))
        lessons->UpdateActionCounter();
}

void JoystickControlScript::update() {
    if (mStartRotate) PointTo(pointer_);
}

void JoystickControlScript::describe(mq::Fields& f) {
    f("_Pivot", _Pivot);
    f("_Knob", _Knob);
}

} // namespace match
