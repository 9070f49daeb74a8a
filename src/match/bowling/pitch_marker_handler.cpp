/*
 * Turns drags on the touch pad into the bowler's choice of length, then of spin, or into the
 * batsman's movement when the user bats. Sub-state changes arm the pad and choose the mode; update
 * then feeds the pad's axes to Step on each frame while mHandlePitchMarkerMove is set. When the
 * user bowls, letting go of the pad confirms the choice and requests the next sub-state, from
 * SetPitch to SetSpin to SetSpinMeter. When the user bats, letting go only ends that drag, and the
 * pad stays live for another until the ball is thrown.
 */
#include "match/bowling/pitch_marker_handler.h"

#include "foundation/constants.h"
#include "match/bowling/ball_follow_path.h"
#include "match/engine/ftue_lessons.h"
#include "match/engine/state_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/ui/tween.h"

#include <algorithm>

namespace match {

PitchMarkerHandler::OnBatsManDragInput PitchMarkerHandler::OnBatsManDragInputEvent;
PitchMarkerHandler::OnDrag PitchMarkerHandler::OnDragEvent;

namespace {
/// The speed drag moves this many times faster than the turn drag.
constexpr float kSpeedDragFactor = 20;
constexpr float kPulseLow = 0.8f, kPulseHigh = 1.2f, kPulseSeconds = 0.5f;
constexpr int kPulseLoops = 5000;
} // namespace

void PitchMarkerTouchPad::onPointerDown(const mq::PointerEvent&) {
    down_ = true;
    axes_ = mq::Vec2(0);
}

void PitchMarkerTouchPad::onPointerUp(const mq::PointerEvent&) { ReleasePointer(); }

void PitchMarkerTouchPad::ReleasePointer() {
    down_ = false;
    axes_ = mq::Vec2(0);
}

// The axes measure the offset from where the press began, not the movement since the last event,
// so a finger held still off-centre keeps steering. With a range of 100, a drag of 50 to the right
// gives 0.5, and 150 is held at 1. The floor of 1 on range avoids a division by zero.
void PitchMarkerTouchPad::follow(const mq::PointerEvent& e) {
    if (!down_) return;
    const mq::Vec2 d = (e.position - e.pressPosition) / std::max(range, 1.f);
    axes_ = {std::clamp(d.x, -1.f, 1.f), std::clamp(d.y, -1.f, 1.f)};
}

void PitchMarkerTouchPad::describe(mq::Fields& f) { f("range", range); }

void PitchMarkerHandler::onCreate() {
    // The pad stays hidden until a sub-state needs it, so that it does not take touches meant for
    // other controls.
    if (_PitchMarkerTouchObject) _PitchMarkerTouchObject->setActive(false);
    if (!mAnim) mAnim = object().getComponentInChildren<mq::Animator>(true);
    if (!mTouchPad && _PitchMarkerTouchObject) mTouchPad = _PitchMarkerTouchObject->getComponent<PitchMarkerTouchPad>();
}

void PitchMarkerHandler::onEnable() {
    if (!_StateControllerRef) _StateControllerRef = world().findComponent<StateController>();
    listen(Actions::OnSubStateChangedEvent(), [this](SubState prev, SubState curr) { OnSubStateChanged(prev, curr); });
}

void PitchMarkerHandler::HandlePitchMarker() {
    if (_PitchMarkerTouchObject) _PitchMarkerTouchObject->setActive(true);
    mHandlePitchMarkerMove = true;
    // Forgets any earlier drag, so that Step cannot take its end for a confirmation in the new
    // sub-state.
    mDragStarted = false;
}

// Copies the path's points as they are now; the line does not follow later changes, so call this
// again after each change of spin.
void PitchMarkerHandler::FillTrajctoryPoint() {
    if (!_TrajctoryLineRender || !_BallFollowPath) return;
    std::vector<mq::Vec3> points;
    points.reserve(_BallFollowPath->mBallTrajoryList.size());
    for (const auto& s : _BallFollowPath->mBallTrajoryList) points.push_back(s->pos);
    _TrajctoryLineRender->setPositions(std::move(points));
}

void PitchMarkerHandler::EnableRender(bool enable) {
    for (auto* r : object().getComponentsInChildren<mq::Renderer>(true))
        if (r != _TrajctoryLineRender.get()) r->setEnabled(enable);
    if (enable && mAnim) mAnim->play("PitchMarkerRotate");
}

void PitchMarkerHandler::PlayScaleAnim() {
    if (mAnim) mAnim->play("PitchMarkerScale");
}

void PitchMarkerHandler::AnimatePitchMarker() {
    // A pulse still running would go on writing the same scale as the new one.
    if (mTweenId) mq::tween::cancel(mTweenId);
    object().setLocalScale(mq::Vec3(kPulseLow));
    mTweenId = mq::tween::scale(object(), mq::Vec3(kPulseHigh), kPulseSeconds)
                   .ease(mq::Ease::Linear)
                   .pingPong()
                   .repeat(kPulseLoops)
                   .id();
}

void PitchMarkerHandler::Stop_AnimatePitchMarker() {
    if (mTweenId) mq::tween::cancel(mTweenId);
    // Zero means that no pulse is running.
    mTweenId = 0;
    object().setLocalScale(mq::Vec3(1));
}

// The last argument of the event tells whether the drag has ended; here it is still going on.
void PitchMarkerHandler::HandleBatsManMove(float h, float v) { OnBatsManDragInputEvent.raise(h, v, false); }

void PitchMarkerHandler::OnSubStateChanged(SubState, SubState curr) {
    const bool userBats = !StateController::IsUserBowling();
    switch (curr) {
    case SubState::INGAME_SetPitch:
        HandlePitchMarker();
        break;
    case SubState::INGAME_SetSpin:
        HandlePitchMarker();
        if (_BallFollowPath) {
            // The loop does not stop at a match, so if two rows share a length type the later one
            // sets the colour.
            for (const auto& row : ballTrajectoryContainerList)
                if (row.bowlingLengthType == _BallFollowPath->mCurrBowlingLengthType && _TrajctoryLineRender)
                    _TrajctoryLineRender->colour = row.trajectoryGradient;
            if (_TrajctoryLineRender) _TrajctoryLineRender->setEnabled(true);
            // The spin goes back to its default and a zero change is applied before the line is
            // refilled, since the refill copies whatever points the path holds at that moment.
            _BallFollowPath->SetDefaultSpinVal();
            _BallFollowPath->OnSpinValChanged(0, 0);
            FillTrajctoryPoint();
        }
        break;
    case SubState::INGAME_StartBowling:
        if (!userBats) break;
        // The tutorial's batsman moves only in the lessons that let him, and otherwise the
        // pad would keep the batting controls from the finger.
        if (const FtueLessons* lessons = FtueLessons::inTutorialMode();
            lessons && !lessons->IsBatsManStopMoveBallFTUE() && !lessons->ISBAtsmNanMove())
            break;
        mDragStarted = false;
        mIsBatsmanMoveDragActivated = true;
        if (_PitchMarkerTouchObject) _PitchMarkerTouchObject->setActive(true);
        mHandlePitchMarkerMove = true;
        break;
    case SubState::INGAME_TAPTOCONTINUE:
        // A new delivery starts with the tap: a pad left up by a delivery that never finished
        // (a match resumed, an innings ended on a wicket) would lie over the tap and take it.
        mHandlePitchMarkerMove = false;
        mIsBatsmanMoveDragActivated = false;
        // Hiding the pad does not itself clear its pressed flag and axes here, so they are reset
        // by hand and an old press cannot count as a drag when the pad returns.
        if (mTouchPad) mTouchPad->ReleasePointer();
        if (_PitchMarkerTouchObject) _PitchMarkerTouchObject->setActive(false);
        break;
    case SubState::INGAME_ThrowBall:
        if (!userBats) break;
        mHandlePitchMarkerMove = false;
        mIsBatsmanMoveDragActivated = false;
        if (mTouchPad) mTouchPad->ReleasePointer();
        // Ends the batsman's movement even if the finger is still down. hor and ver are the values
        // of the last Step; releasing the pad has cleared its own axes but not these.
        OnBatsManDragInputEvent.raise(hor, ver, true);
        if (_PitchMarkerTouchObject) _PitchMarkerTouchObject->setActive(false);
        break;
    default:
        break;
    }
}

void PitchMarkerHandler::update() {
    if (!mHandlePitchMarkerMove) return;
    const bool dragging = mTouchPad && mTouchPad->IsDragging();
    // Without a pad the axes are zero and no drag is ever reported, so Step does nothing new.
    Step(mTouchPad ? mTouchPad->Horizontal() : 0.f, mTouchPad ? mTouchPad->Vertical() : 0.f, dragging,
         world().clock().deltaTime());
}

// Works in three phases: the first dragging frame announces the drag, later ones apply it, and the
// first frame without a finger finishes it. Before any drag has begun it only records the axes, so
// an untouched pad cannot confirm a choice.
void PitchMarkerHandler::Step(float padHor, float padVer, bool padDragging, float dt) {
    hor = padHor;
    ver = padVer;
    if (!mDragStarted && padDragging) {
        OnDragEvent.raise(true);
        mDragStarted = true;
    }
    if (!mDragStarted) return;
    if (mIsBatsmanMoveDragActivated) {
        if (padDragging) {
            HandleBatsManMove(hor, ver);
        } else {
            // mHandlePitchMarkerMove stays set, so the next touch starts a fresh drag.
            mDragStarted = false;
            OnBatsManDragInputEvent.raise(hor, ver, true);
        }
        return;
    }
    // Without a state controller neither branch below matches: a drag moves nothing and its
    // release confirms nothing.
    const SubState now = _StateControllerRef ? _StateControllerRef->CurrentSubState() : SubState::None;
    if (padDragging) {
        if (now == SubState::INGAME_SetSpin && _BallFollowPath) {
            // The axes act as a rate, scaled by the frame time. With trajectorySpeed 1, both axes
            // at 0.5 and a frame of 0.02 s, the changes passed on are 0.01 and 0.2.
            _BallFollowPath->OnSpinValChanged(hor * trajectorySpeed * dt,
                                              ver * kSpeedDragFactor * trajectorySpeed * dt);
            FillTrajctoryPoint();
        } else if (now == SubState::INGAME_SetPitch) {
            mq::Vec3 p = object().position();
            // A positive axis lowers the world coordinate: at speed 5, a full drag over 0.02 s
            // takes 0.1 off x. std::clamp needs each minimum to be no greater than its maximum.
            p.x = std::clamp(p.x - hor * pitchMarketSpeed * dt, _MinX, _MaxX);
            p.z = std::clamp(p.z - ver * pitchMarketSpeed * dt, _MinZ, _MaxZ);
            object().setPosition(p);
        }
        return;
    }
    OnDragEvent.raise(false);
    mDragStarted = false;
    if (now == SubState::INGAME_SetSpin) {
        // Switched off before the request, so that if the new sub-state arms the pad again during
        // that call, nothing here undoes it.
        mHandlePitchMarkerMove = false;
        if (_PitchMarkerTouchObject) _PitchMarkerTouchObject->setActive(false);
        if (_TrajctoryLineRender) _TrajctoryLineRender->setEnabled(false);
        if (_BallFollowPath) _BallFollowPath->SetFinalSpinValInPer();
        RequestSubState(SubState::INGAME_SetSpinMeter);
    } else if (now == SubState::INGAME_SetPitch) {
        mHandlePitchMarkerMove = false;
        if (_PitchMarkerTouchObject) _PitchMarkerTouchObject->setActive(false);
        // Comes before the request because entering SetSpin reads the path's length type to colour
        // the line.
        if (_BallFollowPath) _BallFollowPath->SetBowlingLength();
        RequestSubState(SubState::INGAME_SetSpin);
    }
}

void PitchMarkerHandler::RequestSubState(SubState next) {
    if (_StateControllerRef) _StateControllerRef->RequestSubState(next);
}

void PitchMarkerHandler::describe(mq::Fields& f) {
    f("_PitchMarkerTouchObject", _PitchMarkerTouchObject);
    f("_MinX", _MinX);
    f("_MaxX", _MaxX);
    f("_MinZ", _MinZ);
    f("_MaxZ", _MaxZ);
    f("_TrajctoryLineRender", _TrajctoryLineRender);
    f("_BallFollowPath", _BallFollowPath);
    f("_StateControllerRef", _StateControllerRef);
    f("mTouchPad", mTouchPad);
    f("trajectorySpeed", trajectorySpeed);
    f("pitchMarketSpeed", pitchMarketSpeed);
}

} // namespace match
