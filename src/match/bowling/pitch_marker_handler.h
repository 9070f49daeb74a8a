#pragma once
// The pitch marker and the pad that moves it. When the user bowls, a drag first slides
// the marker over the pitch (where the ball will land), then a second drag sets the
// turn (left and right) and the speed (up and down) while a line previews the path;
// releasing the pad fixes each choice and moves the match on. When the user bats, the
// same pad moves the striker before the delivery and its drags are forwarded as events.

#include "foundation/game_enums.h"
#include "match/engine/sub_state.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"
#include "platform/render/billboards.h"
#include "platform/ui/pointer.h"

#include <vector>

class StateController;
namespace mq {
class Animator;
class LineRenderer;
} // namespace mq

namespace match {

class BallFollowPath;

/// The pad under the marker drags: while a finger is down, its offset from where it
/// went down, each axis in -1..1 at `range` canvas units (y up), and a dragging flag.
class PitchMarkerTouchPad : public mq::Component,
                            public mq::PointerDownHandler,
                            public mq::PointerUpHandler,
                            public mq::DragHandler {
public:
    /// Canvas units of finger travel for a full deflection.
    float range = 160;
    float Horizontal() const { return axes_.x; }
    float Vertical() const { return axes_.y; }
    bool IsDragging() const { return down_; }
    /// Lets go of the pointer as if the finger had lifted.
    void ReleasePointer();

    void onPointerDown(const mq::PointerEvent& e) override;
    void onPointerUp(const mq::PointerEvent& e) override;
    void onBeginDrag(const mq::PointerEvent& e) override { follow(e); }
    void onDrag(const mq::PointerEvent& e) override { follow(e); }
    void onEndDrag(const mq::PointerEvent&) override {}
    void onDisable() override { ReleasePointer(); }
    void describe(mq::Fields& f) override;

private:
    void follow(const mq::PointerEvent& e);
    mq::Vec2 axes_{0};
    bool down_ = false;
};

class PitchMarkerHandler : public mq::Component {
public:
    /// The preview line's colours for a length.
    struct BallTrajectoryColor {
        mq::Gradient trajectoryGradient;
        BowlingLengthType bowlingLengthType = BowlingLengthType::GOOD;
    };

    /// Batsman-move drags: the pad's two axes, and whether the drag has ended.
    using OnBatsManDragInput = mq::StaticEvent<float, float, bool>;
    static OnBatsManDragInput OnBatsManDragInputEvent;
    /// True when a drag starts, false when it ends.
    using OnDrag = mq::StaticEvent<bool>;
    static OnDrag OnDragEvent;

    void SetXMinMax(float min, float max) {
        _MinX = min;
        _MaxX = max;
    }
    /// Shows the touch area and takes input.
    void HandlePitchMarker();
    /// The preview line through every sample of the delivery path.
    void FillTrajctoryPoint();
    void EnableRender(bool enable);
    void PlayScaleAnim();
    void AnimatePitchMarker();
    void Stop_AnimatePitchMarker();
    void HandleBatsManMove(float hor, float ver);
    bool IsTakingInput() const { return mHandlePitchMarkerMove; }

    mq::Ref<mq::Object> _PitchMarkerTouchObject;
    /// Marker limits, metres (x set from the pitch grid).
    float _MinX = -1, _MaxX = 1, _MinZ = -8.4f, _MaxZ = 0.6f;
    mq::Ref<mq::LineRenderer> _TrajctoryLineRender;
    mq::Ref<BallFollowPath> _BallFollowPath;
    bool mHandlePitchMarkerMove = false;
    bool mDragStarted = false;
    mq::Ref<StateController> _StateControllerRef;
    mq::Ref<PitchMarkerTouchPad> mTouchPad;
    bool mIsBatsmanMoveDragActivated = false;
    mq::Ref<mq::Animator> mAnim;
    /// Sensitivity of the turn and speed drag.
    float trajectorySpeed = 15;
    /// Metres a second at full deflection.
    float pitchMarketSpeed = 4;
    float hor = 0, ver = 0;
    int mTweenId = 0;
    std::vector<BallTrajectoryColor> ballTrajectoryContainerList;

    void onCreate() override;
    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

    /// One frame of input from the pad's axes and drag flag (dt: the frame time).
    void Step(float padHor, float padVer, bool padDragging, float dt);

private:
    void OnSubStateChanged(SubState prev, SubState curr);
    void RequestSubState(SubState next);
};

} // namespace match
