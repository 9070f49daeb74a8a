#pragma once
// The action replay. From the bowler's run-up until the ball's result it samples, once
// per frame, the placement, visibility and animation of an authored list of objects
// (the bowler, the batsmen, the ball, the fielders) into curves, and notes which match
// sub-state was current at which recorded time. After a four, a six or a wicket it
// shows the delivery again on the replay camera, with a panel of a slider, a play/pause
// button and a skip button, and for a six the ball's flight to its first bounce with a
// distance counting up along it. At its end, or on a skip, it drops the recording and
// hands the match back to the state machine exactly once. The same recording feeds the
// leg-before review's two slow-motion cuts.
//
// The panel is screen interface (a higher layer): it attaches itself as a ReplayPanelView
// and calls the three handlers below.

#include "match/bowling/ball_path.h"
#include "match/engine/sub_state.h"
#include "platform/animation/curve.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class Animator;
class AnimationClip;
class Camera;
class LineRenderer;
} // namespace mq

class StateController;

namespace match {

class BatsmanFigure;

/// What the replay shows on the screen; the match screen's replay panel implements it.
class ReplayPanelView {
public:
    virtual ~ReplayPanelView() = default;
    virtual void ShowPanel(bool visible) = 0;
    /// The slider's value, 0..1, as playback moves it.
    virtual void SetSliderValue(float value) = 0;
    /// The play button: hidden, or shown with the pause icon (playing) or the play icon.
    virtual void SetPlayButton(bool visible, bool playing) = 0;
    /// The slider is being dragged by the player (a value change is his, not playback's).
    virtual bool IsSliderSelected() const = 0;
    /// The six's distance label: shown with its text at a point of the panel (its
    /// anchored position, from the panel's centre), or hidden.
    virtual void SetSixLabel(bool visible, const std::string& text, const mq::Vec2& anchoredPosition) = 0;
    /// The panel's size in canvas units.
    virtual mq::Vec2 PanelSize() const = 0;
};

/// One recorded object, authored as a child of the replay's object: the object is found
/// by its path in the world when recording starts.
class ReplayObejctContainer : public mq::Component {
public:
    /// World path (or name) of the recorded object.
    std::string objectPath;
    /// The entry records the ball, whichever object carries it.
    bool isBall = false;
    bool _RecordPosition = true, _RecordRotation = true, _RecordAnimamation = false, _RecordAllScale = false,
         _RecordScale = false, _RecordEnableObject = false, _IsBowlerObject = false, _IscamObject = false,
         _RecordHeadLookat = false;
    /// The entry is a batsman whose hands carry the bat onto the ball at the contact: the
    /// replay records that correction and applies it over the replayed pose.
    bool _RecordBatReach = false;
    /// Set directly (tests, code), or found from objectPath.
    mq::Ref<mq::Object> target;
    /// The log has said once that the object is missing.
    bool missingReported = false;

    void describe(mq::Fields& f) override;
};

class ReplayScript : public mq::Component {
public:
    MQ_NESTED_ENUM(ReplayValueType, POSITION_X, POSITION_Y, POSITION_Z, ROTATAION_X, ROTATION_Y, ROTATAION_Z,
                   ROTATION_W, ANIMATION_1_CLIP_INDEX, ANIMATION_2_CLIP_INDEX, ANIMATION_1_CLIP_WEIGHT,
                   ANIMATION_2_CLIP_WEIGHT, ANIMATION_1_CLIP_DURATION, ANIMATION_2_CLIP_DURATION, SCALE_VAL,
                   ENABLE_OBJECT, SCALE_X, SCALE_Y, SCALE_Z, HEADLOOKAT, BAT_REACH_X, BAT_REACH_Y, BAT_REACH_Z,
                   BAT_TURN_X, BAT_TURN_Y, BAT_TURN_Z)
    MQ_NESTED_ENUM(ReplayPlayStatus, PLAYING, PAUSE, NOT_PLAYING)

    struct ReplayObejctAnimationCurveContainer {
        ReplayValueType _ReplayValueType = ReplayValueType::POSITION_X;
        mq::AnimationCurve _AnimationCurve;
    };
    /// A clip as it was played: a left-hander's stroke is its clip mirrored, and replays so.
    struct PlayedClip {
        std::shared_ptr<const mq::AnimationClip> clip;
        bool mirrored = false;
        bool operator==(const PlayedClip&) const = default;
    };
    /// The recording of one entry (same index as the entries).
    struct ReplayObejctAnimationPlayableContainer {
        mq::Ref<mq::Animator> mAnim;
        mq::Ref<BatsmanFigure> figure;
        mq::Ref<mq::Object> _Transform;
        std::vector<ReplayObejctAnimationCurveContainer> _ReplayObejctAnimationCurveContainerList;
        /// The clips met while recording, in order of first appearance; the clip-index curves index it.
        std::vector<PlayedClip> _AnimationClipList;
        /// Playback holds the animator (its state machine stands still) and poses by hand.
        bool held = false;
        const mq::AnimationCurve* curve(ReplayValueType type) const;
    };
    struct ReplayStateTimerContainer {
        SubState _SubState = SubState::None;
        float _StartTime = 0, _EndTime = 0;
    };

    /// The scene's replay, or null.
    static ReplayScript* Instance();

    // Recording.
    void InitReplayObject();
    void ResetReplayObject();
    /// The ball met the batsman's body now (for the review's cuts).
    void SetDRSBallHitCounter() { _DRSBallHitTime = mReplayCounter; }
    bool ReplayRecorded() const { return _ReplayRecorded; }
    bool IsRecording() const { return mStartReplayRecording; }
    float RecordingLength() const { return mReplayCounter; }
    const std::vector<float>& SampleTimes() const { return mTimeList; }
    const std::vector<ReplayStateTimerContainer>& StateTimes() const { return _ReplayStateTimerContainerList; }
    const std::vector<ReplayObejctAnimationPlayableContainer>& Recordings() const {
        return _ReplayObejctAnimationPlayableContainerList;
    }
    /// The recorded sub-state at a recording time (INGAME_StartBowling outside every stretch).
    SubState StateAt(float time) const;
    /// Where the recorded ball was at a recording time, when the ball is recorded.
    std::optional<mq::Vec3> RecordedBallAt(float time) const;

    // Playback.
    void StartReplay();
    void CbOnSlideValChanged(float value);
    void CbOnPlayButtonClikced();
    void CbOnSkipButtonClicked();
    void OnFourAndSixReplay();
    /// The review's replay in two slow cuts; OnDrsReplayComplete is raised when it is done.
    void ShowDrsReplay();
    static mq::StaticEvent<>& OnDrsReplayComplete();
    void UpdateReplayObject(float time, bool isDrs = false);
    void SetPlayState(ReplayPlayStatus status);
    void ToggleLineRenderer(bool visible);
    ReplayPlayStatus PlayStatus() const { return _ReplayPlayStatus; }
    float PlayPosition() const { return _ReplayPlayCounter; }
    /// The last sample time (the recording length when there are none).
    float LastSampleTime() const;
    /// How many times this replay has handed the match back (0 or 1 per replay).
    int HandBacks() const { return mHandBacks; }

    // The six's figures, worked out on every hit.
    void OnBallShoot(const mq::Vec3& force);
    float SixDistance() const { return mSixDistance; }
    float ActualDistance() const { return mActualDistance; }
    /// The index of the path's last sample before the first bounce (the last sample of a
    /// path that does not bounce), or -1 for an empty path.
    static int FirstBounceOrLast(int firstBounceIndex, int pathSize);

    void CbOnSubStateChanged(SubState previous, SubState current);

    /// The panel attaches itself when it is created; detaches with null.
    void AttachPanel(ReplayPanelView* panel) { panel_ = panel; }

    // Authored.
    mq::Ref<StateController> _StateController;
    mq::Ref<mq::LineRenderer> lineRenderer;
    mq::Ref<mq::Object> _DRS_FirstCut_Transform, _DRS_SecondCut_Transform;
    /// Time scale over each review cut's progress 0..1.
    mq::AnimationCurve _DRS_FirstCut_TimeScale_Curve, _DRS_SecondCut_TimeScale_Curve;
    /// The label's text; "?" marks the number.
    std::string mOrgSixtext = "? M";
    /// Seconds held after a six's replay before it hands back.
    float sixEndWait = 1;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    void buildEntries();
    void resolveTargets();
    void sample(float dt);
    /// One frame of playback while playing.
    void playStep();
    void startStateEntry(SubState state);
    void showFrame(float time);
    void poseEntry(ReplayObejctAnimationPlayableContainer& c, const ReplayObejctContainer& entry, float t, float n);
    void sixTrailStep();
    void releaseHeldAnimators();
    void handBack();
    mq::Task startAfterFrame();
    mq::Task endOfReplay();
    mq::Task skipStep();
    mq::Task drsReplay();
    bool switchOn() const;
    float recordingLength() const { return mReplayCounter; }

    std::vector<mq::Ref<ReplayObejctContainer>> _ReplayObejctContainerList;
    std::vector<ReplayObejctAnimationPlayableContainer> _ReplayObejctAnimationPlayableContainerList;
    std::vector<float> mTimeList;
    float mReplayCounter = 0;
    std::vector<ReplayStateTimerContainer> _ReplayStateTimerContainerList;
    bool _ReplayRecorded = false, mStartReplayRecording = false;
    float _DRSBallHitTime = 0;
    float mSixDistance = 0, mActualDistance = 0;
    bool mStopSixUpdate = false, mStopSixNextFrame = false;

    ReplayPlayStatus _ReplayPlayStatus = ReplayPlayStatus::NOT_PLAYING;
    float _ReplayPlayCounter = 0;
    bool mCheckForCount = false;
    bool mIsLineRenderSet = false;
    /// The replay reached its end (its end step runs); the hand-back has begun.
    bool mEnding = false, mHandingBack = false;
    int mHandBacks = 0;
    mq::Vec2 sixLabelAt{0};
    ReplayPanelView* panel_ = nullptr;
};

} // namespace match
