// The replay's recording: the authored entries, the curves of each, the sub-state
// stretches, and the six's figures worked out on every hit.

#include "foundation/constants.h"
#include "foundation/game_utils.h"
#include "match/batting/batsman_figure.h"
#include "match/cameras/camera_feeds.h"
#include "match/cameras/camera_handler.h"
#include "match/cameras/replay_script.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/billboards.h"
#include "platform/render/renderer.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <cmath>

namespace match {

namespace {
// The current script, set in onCreate() and null again once that script is destroyed, so users of
// Instance() have to test it.
ReplayScript* gInstance = nullptr;
/// m/s² down: the gravity the ball's integrator uses.
constexpr float kGravity = 9.81f;

using VT = ReplayScript::ReplayValueType;
using PlayedClip = ReplayScript::PlayedClip;

// Turns a state's normalized time into seconds within the clip. For a clip 1.2 s long, 2.25 on a
// looping clip keeps the fraction 0.25 and gives 0.3 s; 1.4 on one that does not loop is held at
// the end, 1.2 s.
float clipTime(const mq::Animator::ClipWeight& clip, float normalizedTime) {
    if (!clip.clip) return 0;
    float t = normalizedTime;
    if (clip.clip->loop) t -= std::floor(t);
    return mq::lerp(0.f, clip.clip->length, mq::clamp01(t));
}
} // namespace

// The quoted names are the keys of the authored data, so a field may be renamed in code but its
// key has to stay, odd spelling included. The target is not among them: resolveTargets() finds it
// while the game runs.
void ReplayObejctContainer::describe(mq::Fields& f) {
    f("object", objectPath);
    f("isBall", isBall);
    f("_RecordPosition", _RecordPosition);
    f("_RecordRotation", _RecordRotation);
    f("_RecordAnimamation", _RecordAnimamation);
    f("_RecordAllScale", _RecordAllScale);
    f("_RecordScale", _RecordScale);
    f("_RecordEnableObject", _RecordEnableObject);
    f("_IsBowlerObject", _IsBowlerObject);
    f("_IscamObject", _IscamObject);
    f("_RecordHeadLookat", _RecordHeadLookat);
    f("_RecordBatReach", _RecordBatReach);
}

// A null result means the entry does not record this value. The pointer leads into the container's
// own list, so it must not be kept across InitReplayObject(), which rebuilds that list.
const mq::AnimationCurve* ReplayScript::ReplayObejctAnimationPlayableContainer::curve(ReplayValueType type) const {
    for (const auto& c : _ReplayObejctAnimationCurveContainerList)
        if (c._ReplayValueType == type) return &c._AnimationCurve;
    return nullptr;
}

ReplayScript* ReplayScript::Instance() { return gInstance; }

// Asked again at each sub-state change rather than stored, because the mode, the tutorial and the
// setting can change between balls.
bool ReplayScript::switchOn() const {
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice) return false;
    if (auto* holder = world().findComponent<UiScreenHolder>(true); holder && holder->ISIngameFTUEON_New())
        return false;
    return Constants::IS_REPLAY_ON;
}

// The order matters: the device's quality decides the setting before switchOn() reads it, and the
// entries are collected before InitReplayObject() builds a container for each. Quality 0 turns the
// replay off.
void ReplayScript::onCreate() {
    gInstance = this;
    if (DeviceInfo::Instance()) Constants::IS_REPLAY_ON = DeviceInfo::GetQuality() != 0;
    for (auto* child : object().children())
        if (auto* entry = child->getComponent<ReplayObejctContainer>()) _ReplayObejctContainerList.emplace_back(entry);
    if (switchOn()) InitReplayObject();
    // An empty text becomes the bare placeholder, so the label shows the number alone.
    mOrgSixtext = mOrgSixtext.empty() ? "?" : mOrgSixtext;
}

void ReplayScript::onDestroy() {
    // If another instance has registered since, its registration is left in place.
    if (gInstance == this) gInstance = nullptr;
}

// Connects the recorder to the match: sub-state changes drive recording, each hit refreshes the
// six's figures, and two hooks let the controller ask for a replay and start one.
void ReplayScript::onEnable() {
    listen(Actions::OnSubStateChangedEvent(), [this](SubState p, SubState c) { CbOnSubStateChanged(p, c); });
    listen(CameraFeeds::OnBallShoot(), [this](mq::Vec3 force) { OnBallShoot(force); });
    if (!_StateController) _StateController = world().findComponent<StateController>(true);
    if (_StateController) {
        // The hooks are stored in the controller and may be called after this script is gone, so
        // they hold a checked reference instead of a bare pointer.
        mq::Ref<ReplayScript> self(this);
        _StateController->presentation.replayRecorded = [self] { return self && self->ReplayRecorded(); };
        _StateController->presentation.startReplay = [self] {
            if (!self) return;
            // StartReplay() waits for the end of the frame, so the camera handler hears of the
            // replay before the status turns to playing.
            self->StartReplay();
            if (auto* handler = CameraHandler::Instance()) handler->OnReplayStarted();
        };
    }
}

// Takes the hooks back, so the controller does not offer a replay from a disabled script;
// onEnable() installs them again.
void ReplayScript::onDisable() {
    if (!_StateController) return;
    _StateController->presentation.replayRecorded = nullptr;
    _StateController->presentation.startReplay = nullptr;
}

// Builds one container per authored entry, with a curve for each value its flags ask for. sample()
// fills exactly the curves made here, so a new kind of value needs a line here, a case there and a
// reader in poseEntry().
void ReplayScript::InitReplayObject() {
    _ReplayObejctAnimationPlayableContainerList.clear();
    for (const auto& entry : _ReplayObejctContainerList) {
        ReplayObejctAnimationPlayableContainer c;
        auto add = [&c](std::initializer_list<VT> types) {
            for (VT t : types) c._ReplayObejctAnimationCurveContainerList.push_back({t, {}});
        };
        if (entry) {
            if (entry->_RecordPosition) add({VT::POSITION_X, VT::POSITION_Y, VT::POSITION_Z});
            if (entry->_RecordRotation) add({VT::ROTATAION_X, VT::ROTATION_Y, VT::ROTATAION_Z, VT::ROTATION_W});
            if (entry->_RecordScale) add({VT::SCALE_VAL});
            if (entry->_RecordAllScale) add({VT::SCALE_X, VT::SCALE_Y, VT::SCALE_Z});
            if (entry->_RecordAnimamation)
                add({VT::ANIMATION_1_CLIP_DURATION, VT::ANIMATION_1_CLIP_INDEX, VT::ANIMATION_1_CLIP_WEIGHT,
                     VT::ANIMATION_2_CLIP_DURATION, VT::ANIMATION_2_CLIP_INDEX, VT::ANIMATION_2_CLIP_WEIGHT});
            if (entry->_RecordEnableObject) add({VT::ENABLE_OBJECT});
            if (entry->_RecordBatReach)
                add({VT::BAT_REACH_X, VT::BAT_REACH_Y, VT::BAT_REACH_Z, VT::BAT_TURN_X, VT::BAT_TURN_Y,
                     VT::BAT_TURN_Z});
        }
        // Added even for a null entry, because the two lists are matched by index and a gap would
        // shift every later object onto another's curves.
        _ReplayObejctAnimationPlayableContainerList.push_back(std::move(c));
    }
    resolveTargets();
}

// Links each entry to its scene object. It runs again at the start of each ball, so an object that
// was absent earlier can still be picked up. A target already known is kept; otherwise a ball
// entry asks the camera feeds first and the authored path comes second.
void ReplayScript::resolveTargets() {
    for (std::size_t i = 0; i < _ReplayObejctContainerList.size(); ++i) {
        ReplayObejctContainer* entry = _ReplayObejctContainerList[i].get();
        if (!entry || i >= _ReplayObejctAnimationPlayableContainerList.size()) continue;
        if (!entry->target && entry->isBall) entry->target = CameraFeeds::Ball(world());
        if (!entry->target && !entry->objectPath.empty()) entry->target = world().find(entry->objectPath);
        // The missing object is reported once per entry, not at every ball.
        if (!entry->target && !entry->missingReported) {
            entry->missingReported = true;
            mq::log::warn("Replay: \"{}\" is not in the scene; it is not recorded", entry->object().name());
        }
        auto& c = _ReplayObejctAnimationPlayableContainerList[i];
        c._Transform = entry->target;
        c.mAnim = entry->target ? entry->target->getComponentInChildren<mq::Animator>(true) : nullptr;
        if (entry->_RecordAnimamation && entry->target && !c.mAnim)
            mq::log::warn("Replay: \"{}\" records animation but has no animator", entry->object().name());
        c.figure = entry->_RecordBatReach && entry->target ? entry->target->getComponentInChildren<BatsmanFigure>(true)
                                                           : nullptr;
        if (entry->_RecordBatReach && entry->target && !c.figure)
            mq::log::warn("Replay: \"{}\" records the bat's reach but is no batsman", entry->object().name());
    }
}

// Gives the scene back after a replay and empties the recording. Objects whose visibility was
// replayed are all made active, whatever the last shown frame left. The sample times and state
// stretches remain until the next ball starts.
void ReplayScript::ResetReplayObject() {
    releaseHeldAnimators();
    for (std::size_t i = 0; i < _ReplayObejctContainerList.size(); ++i) {
        ReplayObejctContainer* entry = _ReplayObejctContainerList[i].get();
        if (entry && entry->_RecordEnableObject && entry->target) entry->target->setActive(true);
    }
    // The curves keep their room: the next ball records about as many frames again.
    for (auto& c : _ReplayObejctAnimationPlayableContainerList) {
        c._AnimationClipList.clear();
        for (auto& curve : c._ReplayObejctAnimationCurveContainerList) curve._AnimationCurve.clear();
    }
}

// Only animators marked as held are released, and the mark is dropped even if the animator has
// gone, so calling this twice does no harm.
void ReplayScript::releaseHeldAnimators() {
    for (auto& c : _ReplayObejctAnimationPlayableContainerList)
        if (c.held) {
            if (c.mAnim) c.mAnim->hold(false);
            c.held = false;
        }
}

// Both ends of a stretch count, and the first match wins. With bowling from 0 to 1.5 and the throw
// from 1.5 to 2.3, a time of 1.5 is still bowling. A time in no stretch is treated as bowling.
SubState ReplayScript::StateAt(float n) const {
    for (const auto& s : _ReplayStateTimerContainerList)
        if (s._StartTime <= n && n <= s._EndTime) return s._SubState;
    return SubState::INGAME_StartBowling;
}

// Stretches join without gaps: the previous one ends at the very time the new one starts. The new
// end stays 0 until the next change or the ball's result closes it.
void ReplayScript::startStateEntry(SubState state) {
    if (!_ReplayStateTimerContainerList.empty()) _ReplayStateTimerContainerList.back()._EndTime = mReplayCounter;
    _ReplayStateTimerContainerList.push_back({state, mReplayCounter, 0});
}

// Drives one ball's recording, which begins with the bowling and stops at the result or at a
// review. With the replay switched off, sub-state changes have no effect here.
void ReplayScript::CbOnSubStateChanged(SubState, SubState current) {
    if (!switchOn()) return;
    // The sizes differ when the replay was off at creation and has been turned on since; the
    // containers are then built now.
    if (_ReplayObejctAnimationPlayableContainerList.size() != _ReplayObejctContainerList.size()) InitReplayObject();
    switch (current) {
    case SubState::INGAME_StartBowling:
        // The flag goes up as recording begins, not when it ends.
        _ReplayRecorded = true;
        mStartReplayRecording = true;
        mReplayCounter = 0;
        mTimeList.clear();
        _ReplayStateTimerContainerList.clear();
        // A ball bowled again without a tap to continue between starts from clean curves.
        for (auto& c : _ReplayObejctAnimationPlayableContainerList) {
            c._AnimationClipList.clear();
            for (auto& curve : c._ReplayObejctAnimationCurveContainerList) curve._AnimationCurve.clear();
        }
        resolveTargets();
        _ReplayPlayCounter = 0;
        SetPlayState(ReplayPlayStatus::NOT_PLAYING);
        break;
    // Recording is turned off before the check at the end of the method, so the result closes the
    // last stretch and opens none of its own.
    case SubState::INGAME_SetBallResult:
        mStartReplayRecording = false;
        if (!_ReplayStateTimerContainerList.empty()) _ReplayStateTimerContainerList.back()._EndTime = mReplayCounter;
        break;
    // Play moves on to the next ball, so the curves are dropped, the trail may be filled anew and
    // the six's label is hidden.
    case SubState::INGAME_TAPTOCONTINUE:
        ResetReplayObject();
        mIsLineRenderSet = false;
        if (panel_) panel_->SetSixLabel(false, {}, {});
        break;
    case SubState::INGAME_DRS:
        mStartReplayRecording = false;
        break;
    default:
        break;
    }
    // Comes after the switch, so the bowling state opens the first stretch at time 0, with the
    // counter and the old list already cleared.
    if (mStartReplayRecording) startStateEntry(current);
}

// After the frame's updates and animation: a sample of what they did, or the replayed
// frame over whatever they did.
void ReplayScript::lateUpdate() {
    if (mStartReplayRecording)
        sample(world().clock().deltaTime());
    else
        playStep();
}

// Stores one frame: a time stamp, then one key at that time on each curve of each object. With
// frames of 0.02 s the stamps run 0, 0.02, 0.04, and the counter then stands at 0.06.
void ReplayScript::sample(float dt) {
    mTimeList.push_back(mReplayCounter);
    for (std::size_t i = 0; i < _ReplayObejctContainerList.size(); ++i) {
        ReplayObejctContainer* entry = _ReplayObejctContainerList[i].get();
        if (!entry || entry->_IscamObject || i >= _ReplayObejctAnimationPlayableContainerList.size()) continue;
        auto& c = _ReplayObejctAnimationPlayableContainerList[i];
        mq::Object* o = c._Transform.get();
        if (!o) continue;
        std::vector<mq::Animator::ClipWeight> current, next;
        float currentTime = 0, nextTime = 0;
        // With the animator off, both clip lists stay empty. That is recorded as index -1 with
        // weight 0, and playback then leaves the pose alone.
        if (entry->_RecordAnimamation && c.mAnim && c.mAnim->isActiveAndEnabled()) {
            currentTime = c.mAnim->currentState(0).normalizedTime;
            current = c.mAnim->currentClips(0);
            if (c.mAnim->isInTransition(0)) {
                nextTime = c.mAnim->nextState(0).normalizedTime;
                next = c.mAnim->nextClips(0);
            }
        }
        // Gives the clip's place in the object's own list, adding it on first sight. A mirrored
        // clip is an entry apart from the plain one. Only the first clip of each state is kept, so
        // a state that blends several is replayed with that one. The list must not be reordered
        // while curves refer to it.
        auto clipIndex = [&c](const std::vector<mq::Animator::ClipWeight>& clips) -> float {
            if (clips.empty() || !clips.front().clip) return -1;
            auto& list = c._AnimationClipList;
            const PlayedClip played{clips.front().clip, clips.front().mirrored};
            auto it = std::find(list.begin(), list.end(), played);
            if (it != list.end()) return static_cast<float>(it - list.begin());
            list.push_back(played);
            return static_cast<float>(list.size() - 1);
        };
        const mq::Vec3 p = o->position();
        const mq::Quat r = o->rotation();
        const mq::Vec3 s = o->localScale();
        const mq::Vec3 reach = c.figure ? c.figure->BatReach() : mq::Vec3(0);
        const mq::Vec3 turn = c.figure ? c.figure->BatTurn() : mq::Vec3(0);
        for (auto& curve : c._ReplayObejctAnimationCurveContainerList) {
            float v = 0;
            switch (curve._ReplayValueType) {
            case VT::POSITION_X:
                v = p.x;
                break;
            case VT::POSITION_Y:
                v = p.y;
                break;
            case VT::POSITION_Z:
                v = p.z;
                break;
            case VT::ROTATAION_X:
                v = r.x;
                break;
            case VT::ROTATION_Y:
                v = r.y;
                break;
            case VT::ROTATAION_Z:
                v = r.z;
                break;
            case VT::ROTATION_W:
                v = r.w;
                break;
            case VT::ANIMATION_1_CLIP_INDEX:
                v = clipIndex(current);
                break;
            case VT::ANIMATION_2_CLIP_INDEX:
                v = clipIndex(next);
                break;
            case VT::ANIMATION_1_CLIP_WEIGHT:
                v = current.empty() ? 0 : current.front().weight;
                break;
            case VT::ANIMATION_2_CLIP_WEIGHT:
                v = next.empty() ? 0 : next.front().weight;
                break;
            // Despite its name this is the moment within the clip, in seconds, which poseEntry()
            // hands straight to the sampler.
            case VT::ANIMATION_1_CLIP_DURATION:
                v = current.empty() ? 0 : clipTime(current.front(), currentTime);
                break;
            case VT::ANIMATION_2_CLIP_DURATION:
                v = next.empty() ? 0 : clipTime(next.front(), nextTime);
                break;
            // One axis stands for all three, since playback applies this value uniformly. Objects
            // scaled unevenly use the three separate curves.
            case VT::SCALE_VAL:
                v = s.x;
                break;
            case VT::ENABLE_OBJECT: {
                // A bowler entry is judged by whether its first renderer is enabled, because such
                // an object can be active and yet not drawn. Without a renderer, its active state
                // decides.
                bool visible = o->activeInHierarchy();
                if (entry->_IsBowlerObject)
                    if (auto* renderer = o->getComponentInChildren<mq::Renderer>(true)) visible = renderer->enabled();
                v = visible ? 1 : 0;
                break;
            }
            case VT::SCALE_X:
                v = s.x;
                break;
            case VT::SCALE_Y:
                v = s.y;
                break;
            case VT::SCALE_Z:
                v = s.z;
                break;
            case VT::HEADLOOKAT:
                break;
            case VT::BAT_REACH_X:
                v = reach.x;
                break;
            case VT::BAT_REACH_Y:
                v = reach.y;
                break;
            case VT::BAT_REACH_Z:
                v = reach.z;
                break;
            case VT::BAT_TURN_X:
                v = turn.x;
                break;
            case VT::BAT_TURN_Y:
                v = turn.y;
                break;
            case VT::BAT_TURN_Z:
                v = turn.z;
                break;
            }
            curve._AnimationCurve.addKey(mReplayCounter, v);
        }
    }
    // Moved on only after all objects are stored, so the stamp in mTimeList and the keys on the
    // curves are the same number. showFrame() relies on that when it reads values exactly at a
    // sample.
    mReplayCounter += dt;
}

// The index at which the flight is taken to end. On a path of 60 points a bounce at 40 gives 40,
// and no bounce (-1) gives 59. An empty path gives -1, which the caller has to test before
// indexing.
int ReplayScript::FirstBounceOrLast(int firstBounceIndex, int pathSize) {
    if (pathSize <= 0) return -1;
    if (firstBounceIndex < 0 || firstBounceIndex >= pathSize) return pathSize - 1;
    return firstBounceIndex;
}

// Works out the label's two distances at every hit, before it is known whether the ball goes for
// six. mSixDistance is the figure shown; mActualDistance is the ground from striker to bounce,
// against which sixTrailStep() scales it.
void ReplayScript::OnBallShoot(const mq::Vec3& force) {
    mStopSixUpdate = false;
    mStopSixNextFrame = false;
    const TrajctoryList* path = CameraFeeds::MainPath();
    const int size = path ? static_cast<int>(path->size()) : 0;
    const int last = FirstBounceOrLast(CameraFeeds::FirstBounceIndex(), size);
    if (last < 0) {
        mSixDistance = mActualDistance = 0;
        return;
    }
    // Looks for the top of the flight up to the bounce only, so later bounces do not count. Of
    // equal heights the earliest is kept, and empty points are passed over.
    int highest = 0;
    for (int i = 1; i <= last; ++i)
        if ((*path)[i] && (*path)[highest] && (*path)[i]->pos.y > (*path)[highest]->pos.y) highest = i;
    const float t = (*path)[highest] ? (*path)[highest]->time : 0;
    // With the top reached after 2 s and a force of magnitude 30, this gives 60 + 4 * 4.905 =
    // 79.62, shown as 80.
    mSixDistance = t * mq::magnitude(force) + t * t * (0.5f * kGravity);
    const mq::Vec3 bat = CameraFeeds::StrikerPosition();
    // An empty end point counts as the striker's own place, which makes the actual distance 0; the
    // label then shows the full figure without scaling.
    const mq::Vec3 bounce = (*path)[last] ? (*path)[last]->pos : bat;
    mActualDistance = std::hypot(bounce.x - bat.x, bounce.z - bat.z);
}

// The authored settings and the operations that can be called by name. As with the entries, the
// quoted names are what the data refers to and must match it exactly.
void ReplayScript::describe(mq::Fields& f) {
    f("_StateController", _StateController);
    f("lineRenderer", lineRenderer);
    f("_DRS_FirstCut_Transform", _DRS_FirstCut_Transform);
    f("_DRS_SecondCut_Transform", _DRS_SecondCut_Transform);
    f("sixText", mOrgSixtext);
    f("sixEndWait", sixEndWait);
    // The review cuts' time scale over their progress: pairs of progress and scale, "0 1 0.5 0.4 ...".
    auto curve = [&f](const char* name, mq::AnimationCurve& c) {
        std::vector<float> keys;
        f(name, keys);
        // With no pairs given the curve keeps what it had; if it has no keys at all, that cut
        // plays at normal speed.
        if (keys.empty()) return;
        if (keys.size() % 2) {
            f.error(name, "a curve is pairs of progress and value");
            return;
        }
        // The old keys go before the new ones are added, so describing the script a second time
        // replaces the curve instead of mixing two sets.
        c = {};
        for (std::size_t i = 0; i + 1 < keys.size(); i += 2) c.addKey(keys[i], keys[i + 1]);
    };
    curve("_DRS_FirstCut_TimeScale_Curve", _DRS_FirstCut_TimeScale_Curve);
    curve("_DRS_SecondCut_TimeScale_Curve", _DRS_SecondCut_TimeScale_Curve);
    f.operation("CbOnPlayButtonClikced", [this] { CbOnPlayButtonClikced(); });
    f.operation("CbOnSkipButtonClicked", [this] { CbOnSkipButtonClicked(); });
    f.operation("OnFourAndSixReplay", [this] { OnFourAndSixReplay(); });
    f.operation("ShowDrsReplay", [this] { ShowDrsReplay(); });
}

} // namespace match
