// The replay's playback: the frame-by-frame show of the recording, the panel's controls,
// the six's trail and distance label, the single hand-back to the match, and the
// review's two slow-motion cuts.

#include "foundation/constants.h"
#include "match/batting/batsman_figure.h"
#include "match/cameras/camera_feeds.h"
#include "match/cameras/camera_handler.h"
#include "match/cameras/replay_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/state_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/core/world.h"
#include "platform/render/billboards.h"
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

namespace match {

namespace {
using VT = ReplayScript::ReplayValueType;
using PlayedClip = ReplayScript::PlayedClip;
/// Metres from the field's centre beyond which the six's label stops counting.
constexpr float kSixFreezeDistance = 85;
/// The review cuts' field of view, degrees.
constexpr float kReviewFieldOfView = 60;

// Reads one recorded value. A curve the entry does not record, or one that holds no keys yet,
// gives the fallback, so callers pass 1 for scales and for the rotation's w, and -1 for a clip
// index that means no clip.
float at(const ReplayScript::ReplayObejctAnimationPlayableContainer& c, VT type, float time, float fallback = 0) {
    const mq::AnimationCurve* curve = c.curve(type);
    return curve && !curve->empty() ? curve->evaluate(time) : fallback;
}
} // namespace

// The event is a function-local static, built on the first call, so every subscriber and drsReplay
// share the same one whatever the order of set-up.
mq::StaticEvent<>& ReplayScript::OnDrsReplayComplete() {
    static mq::StaticEvent<> event;
    return event;
}

// The stamp of the newest sample. sample() moves mReplayCounter on after stamping, so the counter
// stands one frame time beyond this value once anything is recorded.
float ReplayScript::LastSampleTime() const { return mTimeList.empty() ? mReplayCounter : mTimeList.back(); }

// Keeps status, trail and play button in step. The button gets two flags: whether a replay is on
// at all, and whether it is running rather than paused.
void ReplayScript::SetPlayState(ReplayPlayStatus status) {
    _ReplayPlayStatus = status;
    if (status == ReplayPlayStatus::NOT_PLAYING) ToggleLineRenderer(false);
    if (panel_) panel_->SetPlayButton(status != ReplayPlayStatus::NOT_PLAYING, status == ReplayPlayStatus::PLAYING);
}

void ReplayScript::ToggleLineRenderer(bool visible) {
    if (lineRenderer) lineRenderer->object().setActive(visible);
}

void ReplayScript::StartReplay() { run(startAfterFrame()); }

// Playback starts only after the current frame has ended. The flags left by the previous replay
// are cleared here, mHandingBack above all: while it stays set, handBack() does nothing.
mq::Task ReplayScript::startAfterFrame() {
    co_await mq::endOfFrame();
    mCheckForCount = true;
    mEnding = false;
    mHandingBack = false;
    mHandBacks = 0;
    // The held flag notes which animators were taken over, so that releaseHeldAnimators() lets go
    // of exactly those and none is held twice.
    for (auto& c : _ReplayObejctAnimationPlayableContainerList)
        if (c.mAnim && !c.held) {
            c.mAnim->hold(true);
            c.held = true;
        }
    if (panel_) panel_->ShowPanel(true);
    SetPlayState(ReplayPlayStatus::PLAYING);
}

// One frame of playback, called from lateUpdate() while nothing is being recorded. It shows the
// frame at the counter first and advances afterwards, so the opening frame is seen before time
// moves.
void ReplayScript::playStep() {
    if (_ReplayPlayStatus != ReplayPlayStatus::PLAYING || mEnding) return;
    const float last = LastSampleTime();
    const float t = _ReplayPlayCounter;
    // The counter is clamped to the last sample, so the end is noticed one call after it is
    // reached. With a last sample at 5 s, a counter at 4.99 and a frame of 0.02 s, this call
    // stores 5 and the next one ends the replay.
    if (mCheckForCount && last <= t) {
        _ReplayPlayStatus = ReplayPlayStatus::PAUSE;
        // mEnding keeps endOfReplay() from being started again on each following frame, and locks
        // the slider and the play button during the wait.
        mEnding = true;
        run(endOfReplay());
        return;
    }
    if (t < recordingLength()) {
        showFrame(t);
        if (panel_) panel_->SetSliderValue(t / recordingLength());
    }
    _ReplayPlayCounter = mq::clamp(t + world().clock().deltaTime(), 0.f, last);
}

// Works only while the slider is held by the user, because playStep() also moves the slider on
// each frame and must not pause itself through this callback.
void ReplayScript::CbOnSlideValChanged(float value) {
    if (!panel_ || !panel_->IsSliderSelected() || mEnding || mHandingBack) return;
    SetPlayState(ReplayPlayStatus::PAUSE);
    const float t = mq::lerp(0.f, LastSampleTime(), value);
    // The counter is stored before showFrame(), which takes the camera's percentage from the
    // counter and not from its argument.
    _ReplayPlayCounter = t;
    showFrame(t);
    // The frame jumped: the camera riding with the ball is put with it at once, as play would
    // have brought it there, instead of easing from wherever the last moment left it.
    CameraHandler* handler = CameraHandler::Instance();
    const SubState shown = StateAt(t);
    if (!handler || (shown != SubState::INGAME_ThrowBall && shown != SubState::INGAME_OnShoot)) return;
    const float length = recordingLength();
    const float p = length > 0 ? 100 * t / length : 100;
    // The share of the recording at which the camera stops, turned into a time, so that the ball's
    // place at that moment can be looked up.
    const float stop = handler->cameraStopsInSliderPercent / 100 * length;
    const mq::Object* ball = CameraFeeds::Ball(world());
    // The recorded place comes first, then wherever the ball object is now, and the origin when
    // there is no ball either.
    handler->SnapReplayCamera(p, RecordedBallAt(stop).value_or(ball ? ball->position() : mq::Vec3(0)));
}

// Finds the first ball entry that records its position and reads its curves. The authored entries
// and the recorded containers are parallel lists, so one index serves both. Without such an entry,
// or before any sample, there is no value.
std::optional<mq::Vec3> ReplayScript::RecordedBallAt(float time) const {
    for (std::size_t i = 0;
         i < _ReplayObejctContainerList.size() && i < _ReplayObejctAnimationPlayableContainerList.size(); ++i) {
        const ReplayObejctContainer* entry = _ReplayObejctContainerList[i].get();
        if (!entry || !entry->isBall || !entry->_RecordPosition) continue;
        const auto& c = _ReplayObejctAnimationPlayableContainerList[i];
        const mq::AnimationCurve* x = c.curve(VT::POSITION_X);
        // Testing x alone is enough, since sample() adds a key to all the curves of an entry in
        // the same pass.
        if (!x || x->empty()) return std::nullopt;
        return mq::Vec3(at(c, VT::POSITION_X, time), at(c, VT::POSITION_Y, time), at(c, VT::POSITION_Z, time));
    }
    return std::nullopt;
}

// Toggles between playing and paused. The counter is left alone, so play resumes from the frame
// last shown, including one chosen with the slider.
void ReplayScript::CbOnPlayButtonClikced() {
    // Once the replay has reached its end it only hands back; a press in the wait after
    // a six changes nothing.
    if (mEnding || mHandingBack) return;
    switch (_ReplayPlayStatus) {
    case ReplayPlayStatus::PLAYING:
        SetPlayState(ReplayPlayStatus::PAUSE);
        break;
    case ReplayPlayStatus::PAUSE:
        SetPlayState(ReplayPlayStatus::PLAYING);
        break;
    case ReplayPlayStatus::NOT_PLAYING:
        if (panel_) panel_->SetPlayButton(false, false);
        break;
    }
}

// Also works during the wait after a six: the hand-back happens at once, and when endOfReplay()
// wakes, its own call finds mHandingBack set and returns.
void ReplayScript::CbOnSkipButtonClicked() { handBack(); }

// The common way out for the skip button, the natural end and OnFourAndSixReplay(). The flag is
// set before anything else, so whichever comes first wins and the match is told once per replay.
void ReplayScript::handBack() {
    if (mHandingBack) return;
    mHandingBack = true;
    world().clock().setTimeScale(1);
    if (panel_) panel_->ShowPanel(false);
    run(skipStep());
}

// The time scale is put back before the wait, so the wait does not begin under a scale left by
// something else.
mq::Task ReplayScript::endOfReplay() {
    world().clock().setTimeScale(1);
    const bool six = _StateController && _StateController->currBallGameEvent == GameEvents::SIX;
    if (six) co_await mq::seconds(sixEndWait);
    handBack();
}

// Releases the animators and empties the curves, then lets the rest of this frame and the whole of
// the next pass before the match is told, so the figures have left the replayed pose by then. The
// recording cannot be played again after this.
mq::Task ReplayScript::skipStep() {
    ResetReplayObject();
    SetPlayState(ReplayPlayStatus::NOT_PLAYING);
    co_await mq::endOfFrame();
    co_await mq::nextFrame();
    co_await mq::endOfFrame();
    ++mHandBacks;
    if (_StateController) _StateController->OnReplayEnded();
}

// Goes straight on to choosing the next bowler, or to the ball-tracking view, when the over is
// finished. In the other cases, a missing controller included, it takes the normal hand-back.
void ReplayScript::OnFourAndSixReplay() {
    if (!_StateController || !_StateController->_EventsHandler) {
        handBack();
        return;
    }
    StateController& c = *_StateController;
    if (!c._EventsHandler->IsOverLastBall()) {
        handBack();
        return;
    }
    // The hook may be unset, and calling an empty function would throw, so it is tested before it
    // is called.
    if (c.presentation.wantsHawkEye && c.presentation.wantsHawkEye())
        c.RequestSubState(SubState::GameDecision_HawkEye);
    else
        c.RequestSubState(StateController::IsUserBowling() ? SubState::GameDecision_SelectBowler
                                                           : SubState::GameDecision_SelectAIBowler);
}

void ReplayScript::UpdateReplayObject(float time, bool) { showFrame(time); }

// Lays one moment of the recording over the scene. The objects are posed before the camera and the
// trail are handled, because both depend on where the ball has just been put.
void ReplayScript::showFrame(float t) {
    // The sample at or after t decides the visibility, the pose and the camera's stretch.
    auto it = std::lower_bound(mTimeList.begin(), mTimeList.end(), t);
    // With samples at 0, 0.1 and 0.2, a t of 0.15 gives n = 0.2. The search needs mTimeList in
    // ascending order, which sample() provides by stamping a counter that only moves forward. Past
    // the last sample n is 0.
    const float n = it == mTimeList.end() ? 0 : *it;
    for (std::size_t i = 0; i < _ReplayObejctContainerList.size(); ++i) {
        ReplayObejctContainer* entry = _ReplayObejctContainerList[i].get();
        if (!entry || entry->_IscamObject || i >= _ReplayObejctAnimationPlayableContainerList.size()) continue;
        poseEntry(_ReplayObejctAnimationPlayableContainerList[i], *entry, t, n);
    }
    CameraHandler* handler = CameraHandler::Instance();
    const float length = recordingLength();
    // The percentage follows the playback counter rather than t, so a caller that jumps in time
    // sets the counter first.
    const float p = length > 0 ? 100 * _ReplayPlayCounter / length : 100;
    switch (StateAt(n)) {
    case SubState::INGAME_StartBowling:
        if (handler) handler->UpdateReplayCamera();
        break;
    // A struck ball needs everything the thrown ball needs plus the six's trail, hence the fall
    // through into the next case.
    case SubState::INGAME_OnShoot:
        sixTrailStep();
        [[fallthrough]];
    case SubState::INGAME_ThrowBall:
        if (handler) {
            handler->SetBallOffset();
            handler->FollowReplayCameraCamera(p);
            handler->UpdateReplayCameraMovement(p);
        }
        break;
    default:
        break;
    }
}

// Poses one object from its curves. Values that may be blended between samples are read at t;
// values that make no sense in between, such as clip indices and visibility, are read at the
// sample time n.
void ReplayScript::poseEntry(ReplayObejctAnimationPlayableContainer& c, const ReplayObejctContainer& entry, float t,
                             float n) {
    mq::Object* o = c._Transform.get();
    if (!o) return;
    auto place = [&](float time) {
        if (entry._RecordPosition)
            o->setPosition({at(c, VT::POSITION_X, time), at(c, VT::POSITION_Y, time), at(c, VT::POSITION_Z, time)});
        if (entry._RecordRotation) {
            // The quaternion's constructor takes w first. Its four parts are interpolated
            // separately, so the result is no longer of unit length: halfway between w 1, y 0 and
            // w 0.707, y 0.707 the length is about 0.92. It is divided out below, and a length
            // near zero leaves the rotation as it was.
            const mq::Quat q(at(c, VT::ROTATION_W, time, 1), at(c, VT::ROTATAION_X, time), at(c, VT::ROTATION_Y, time),
                             at(c, VT::ROTATAION_Z, time));
            const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
            if (len > mq::kEpsilon) o->setRotation(q / len);
        }
    };
    place(t);
    if (entry._RecordScale) o->setLocalScale(mq::Vec3(at(c, VT::SCALE_VAL, t, 1)));
    if (entry._RecordEnableObject) {
        // Rounding up makes any value above 0 count as visible. An object without this curve falls
        // back to 1 and stays visible.
        o->setActive(std::ceil(at(c, VT::ENABLE_OBJECT, n, 1)) != 0);
        // Replaces the blended place set above with the exact sample, so that the object appears
        // or vanishes where it was when its visibility was recorded. This has to come after
        // place(t).
        place(n);
    }
    if (entry._RecordAllScale)
        o->setLocalScale({at(c, VT::SCALE_X, n, 1), at(c, VT::SCALE_Y, n, 1), at(c, VT::SCALE_Z, n, 1)});
    if (!entry._RecordAnimamation || !c.mAnim) return;
    // Turns a recorded index back into a clip. The index -1, recorded when no clip was playing,
    // and anything outside the list give null. Indices are read at n because a value blended
    // between 2 and 4 would name clip 3, which may never have played.
    auto clipAt = [&c](float index) -> const PlayedClip* {
        const long i = std::lround(index);
        if (i < 0 || i >= static_cast<long>(c._AnimationClipList.size())) return nullptr;
        return &c._AnimationClipList[static_cast<std::size_t>(i)];
    };
    const PlayedClip* a = clipAt(at(c, VT::ANIMATION_1_CLIP_INDEX, n, -1));
    const PlayedClip* b = clipAt(at(c, VT::ANIMATION_2_CLIP_INDEX, n, -1));
    std::vector<mq::Animator::ClipSample> samples;
    if (a && a->clip)
        samples.push_back({a->clip, at(c, VT::ANIMATION_1_CLIP_DURATION, n),
                           mq::clamp01(at(c, VT::ANIMATION_1_CLIP_WEIGHT, n)), a->mirrored});
    if (b && b->clip)
        samples.push_back({b->clip, at(c, VT::ANIMATION_2_CLIP_DURATION, n),
                           mq::clamp01(at(c, VT::ANIMATION_2_CLIP_WEIGHT, n)), b->mirrored});
    // Happens when the animator was off during recording; the object keeps whatever pose it has.
    if (samples.empty()) return;
    c.mAnim->samplePose(samples);
    // The hands carry the bat onto the ball as they did live, over the replayed stroke.
    if (entry._RecordBatReach && c.figure) {
        const mq::Vec3 reach{at(c, VT::BAT_REACH_X, n), at(c, VT::BAT_REACH_Y, n), at(c, VT::BAT_REACH_Z, n)};
        const mq::Vec3 turn{at(c, VT::BAT_TURN_X, n), at(c, VT::BAT_TURN_Y, n), at(c, VT::BAT_TURN_Z, n)};
        // A reach of exactly zero means the bat was not being guided, so the weight is 0 and the
        // sampled stroke stands alone. The reach goes on after samplePose(), since it adjusts the
        // pose just laid down.
        c.figure->ReachBat(reach, reach == mq::Vec3(0) ? 0.f : 1.f, std::nullopt, turn);
        c.mAnim->applyGoalsNow();
    }
}

// Runs on each shown frame of the stroke, but acts only if the ball ended as a six. The trail is
// filled once; the label's number and place are worked out again each time.
void ReplayScript::sixTrailStep() {
    if (!_StateController || _StateController->currBallGameEvent != GameEvents::SIX) return;
    ToggleLineRenderer(true);
    CameraHandler* handler = CameraHandler::Instance();
    mq::Camera* camera = handler ? handler->_ReplayCamera() : nullptr;
    mq::Object* ball = CameraFeeds::Ball(world());
    // Set even if there is no path, so the points are gathered once per ball. The tap to continue
    // clears it.
    if (!mIsLineRenderSet) {
        mIsLineRenderSet = true;
        const TrajctoryList* path = CameraFeeds::MainPath();
        const int size = path ? static_cast<int>(path->size()) : 0;
        const int firstBounce = CameraFeeds::FirstBounceIndex();
        // Up to the sample before the first bounce; a six that does not bounce on the path, all of it.
        const int end = firstBounce >= 0 && firstBounce < size ? firstBounce : size;
        std::vector<mq::Vec3> points;
        for (int i = 0; i < end; ++i)
            if ((*path)[i]) points.push_back((*path)[i]->pos);
        if (lineRenderer) lineRenderer->setPositions(std::move(points));
    }
    if (!ball || !panel_) return;
    // The freeze comes one frame late on purpose of order: the frame that finds the ball too far
    // still updates the label, and the next one stops. Both flags stay set until the next hit.
    if (mStopSixNextFrame) mStopSixUpdate = true;
    const mq::Vec3 b = ball->position();
    const mq::Vec3 bat = CameraFeeds::StrikerPosition();
    bool follow = true;
    float value = mSixDistance;
    if (!mStopSixUpdate) {
        const float d = std::hypot(b.x - bat.x, b.z - bat.z);
        if (std::hypot(b.x, b.z) > kSixFreezeDistance) mStopSixNextFrame = true;
        // The number grows in proportion to the ground covered and meets the full distance at the
        // bounce. With a six of 90 m, a bounce 75 m from the striker and the ball 25 m out, it
        // shows 25 * 90 / 75 = 30.
        value = mActualDistance > 0 ? mq::clamp(d * mSixDistance / mActualDistance, 0.f, mSixDistance) : mSixDistance;
        // Once the ball is farther out than its bounce, the label stays at its last place on
        // screen.
        follow = d <= mActualDistance;
    }
    // Works on a copy, so the placeholder is still there for the next frame. Only the first
    // question mark is replaced, and a text without one is shown as it is.
    std::string text = mOrgSixtext;
    if (auto q = text.find('?'); q != std::string::npos)
        text.replace(q, 1, std::to_string(static_cast<int>(std::lround(value))));
    mq::Vec2 anchored{0};
    if (camera && follow) {
        const mq::Vec3 v = camera->worldToViewport(b);
        const mq::Vec2 size = panel_->PanelSize();
        // Viewport fractions become offsets from the panel's centre: on a panel 1000 wide, 0.75
        // gives 250 and 0.5 gives 0.
        anchored = {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2};
        sixLabelAt = anchored;
    } else {
        anchored = sixLabelAt;
    }
    panel_->SetSixLabel(true, text, anchored);
}

void ReplayScript::ShowDrsReplay() { run(drsReplay()); }

// Plays the recording twice from fixed views with its own loop, not through playStep(). If there
// is no throw on record or no batsman camera, the cuts are skipped, but the completion event is
// still raised so that whoever waits for it can go on.
mq::Task ReplayScript::drsReplay() {
    float start = -1;
    for (const auto& s : _ReplayStateTimerContainerList)
        if (s._SubState == SubState::INGAME_ThrowBall) {
            start = s._StartTime;
            break;
        }
    CameraHandler* handler = CameraHandler::Instance();
    mq::Camera* cam = handler && handler->BatsmanCameraRef()
                          ? handler->BatsmanCameraRef()->getComponentInChildren<mq::Camera>(true)
                          : nullptr;
    if (start >= 0 && cam) {
        for (auto& c : _ReplayObejctAnimationPlayableContainerList)
            if (c.mAnim && !c.held) {
                c.mAnim->hold(true);
                c.held = true;
            }
        // With the throw at 2 s and the hit at 3 s, the first cut runs from 0 to 2.5 s and the
        // second from 2.3 to 3.5 s, so the part from 2.3 to 2.5 is seen from both views.
        const float hit = _DRSBallHitTime;
        const float end1 = start + 0.5f * (hit - start);
        const float begin2 = start + 0.3f * (hit - start);
        const float end2 = hit + 0.5f;
        struct Cut {
            mq::Object* view;
            const mq::AnimationCurve* curve;
            float from, to;
        };
        const Cut cuts[] = {{_DRS_FirstCut_Transform.get(), &_DRS_FirstCut_TimeScale_Curve, 0, end1},
                            {_DRS_SecondCut_Transform.get(), &_DRS_SecondCut_TimeScale_Curve, begin2, end2}};
        for (const Cut& cut : cuts) {
            if (cut.view) {
                cam->object().setPosition(cut.view->position());
                cam->object().setRotation(cut.view->rotation());
            }
            cam->fieldOfView = kReviewFieldOfView;
            const float span = cut.to - cut.from;
            for (float c = cut.from; c <= cut.to;) {
                const float progress = span > 0 ? (c - cut.from) / span : 1;
                const float scale = cut.curve->empty() ? 1 : cut.curve->evaluate(progress);
                // The lower limit of 0.1 keeps the loop going: at a scale of 0 the frame time
                // would be 0 and c would never reach the end of the cut.
                world().clock().setTimeScale(mq::clamp(scale, 0.1f, 1));
                showFrame(c);
                c += world().clock().deltaTime();
                co_await mq::endOfFrame();
                co_await mq::nextFrame();
            }
        }
    }
    // The scene, the clock and the recorded flag are settled before the event is raised, so
    // listeners find normal time and no replay on offer from the emptied curves.
    ResetReplayObject();
    world().clock().setTimeScale(1);
    _ReplayRecorded = false;
    OnDrsReplayComplete().raise();
}

} // namespace match
