#pragma once
// The on-screen dial of joystick batting: the pointer turns the knob around its pivot,
// and the stroke buttons read its angle. A defence press points straight down the
// screen before the camera and hand mirroring.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/pointer.h"

namespace mq {
class RectTransform;
}

namespace match {

class JoystickControlScript : public mq::Component,
                              public mq::PointerDownHandler,
                              public mq::PointerUpHandler,
                              public mq::DragHandler {
public:
    mq::Ref<mq::RectTransform> _Pivot, _Knob;
    bool mStartRotate = false;
    /// Degrees 0..360 on screen.
    float _Angle = 0;
    PlayerHandType mCurrPlayerHandType = PlayerHandType::RIGHT_HAND;
    bool mBatsmanHandSet = false;

    /// (cos, sin, 0) of the dial's angle.
    mq::Vec3 GetFinalDirection(bool isDefence) const;
    /// The shot angle: 270 for defence, the dial's angle otherwise, mirrored for the
    /// camera and the hand.
    float GetFinalAngle(PlayerHandType playerHandType_, bool isDefence) const;
    /// Sets the dial for the striker's hand: 180 for a first right-hander, 0 for a first
    /// left-hander, mirrored when the hand changes.
    void HandleKnobReset();
    /// Turns the dial toward a canvas point.
    void PointTo(mq::Vec2 canvas);

    void onPointerDown(const mq::PointerEvent& e) override;
    void onPointerUp(const mq::PointerEvent& e) override;
    void onBeginDrag(const mq::PointerEvent& e) override { pointer_ = e.position; }
    void onDrag(const mq::PointerEvent& e) override { pointer_ = e.position; }
    void onEndDrag(const mq::PointerEvent&) override {}
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void describe(mq::Fields& f) override;

    /// The dial of the running match screen, or null.
    static JoystickControlScript* current();

private:
    void turnKnob();
    mq::Vec2 pointer_{0};
};

} // namespace match
