#pragma once
// Batting input. Both controls end in one event, GestureRecognition::OnSwipeDoneEvent
// (angle, isDefenceShot), to which the striker listens. The angle is measured in a fixed
// frame of the batting side whatever the camera and the striker's hand: from behind a
// right-handed striker, a straight push up the screen is 90 degrees.
//   - GestureRecognition follows one touch on the screen and fires once it has moved far
//     enough, not before a short time has passed since it began.
//   - JoystickControlScript is the on-screen dial that sets the direction; the match
//     screen's stroke buttons fire it (see batting_controls.h).

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "match/batting/batting_types.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_event.h"

namespace match {

class BatsmanController;

class GestureRecognition : public mq::Component {
public:
    using OnSwipeDone = mq::StaticEvent<float /*angle*/, bool /*isDefenceShot*/>;
    static OnSwipeDone& OnSwipeDoneEvent();
    /// Raised on behalf of the match screen's stroke buttons.
    static void CbOnFireSwipeDoneEvent(float angle, bool isDefenceShot_);

    /// Window pixels the touch must move along x or along y.
    float minSwipeDist = 40;
    /// Seconds that must have passed since the touch began.
    float maxSwipeTime = 0.05f;

    mq::Vec2 lastposition{0};
    float startSwipeTime = 0;
    bool isSwipe = false;
    float mSwipeAngle = 0;

    /// The shot angle of a swipe from start to end (screen pixels, y up).
    static float Get360Angle(mq::Vec2 start, mq::Vec2 end, PlayerHandType playerHandType_);
    /// Mirrors a direction in the swipe plane for the camera and the hand, as a 0..360
    /// angle; 0 for a camera or hand without a rule.
    static float MirroredAngle(mq::Vec2 d, PlayerHandType hand, Constants::ControlModeType camera);
    /// Whether the swipe detector reads touches now.
    bool GetInput() const;

    void update() override;
    void describe(mq::Fields& f) override;

private:
    float GetTimeDotTime() const;
    int touchId_ = -1;
};

/// Where a ground direction points on the field: a region R0..R11 of the grid tables.
class GetShotRegion : public mq::Component {
public:
    static float Get360AngleFromVector(float x, float y);
    static mq::Vec3 GetVectorFromAngle(float a);
    PitchShotRegion GetPitchShotRegion(const mq::Vec3& direction) const;
};

} // namespace match
