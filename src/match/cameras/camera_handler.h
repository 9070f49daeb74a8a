#pragma once
// Decides which of the three match camera rigs is live: the batsman rig (the broadcast
// view of each delivery, posed by an animator with named views), the shot rig (which
// follows the hit ball, steered by ShotCameraLerpManager) and the replay camera. It
// switches rigs on sub-state changes, cut-scenes and the review, picks the batsman
// rig's view from the control mode, the striker's hand and the bowler's type, and moves
// the replay camera while a replay plays (ReplayScript calls it for every frame).
//
// It sits on the cameras' root object, outside the rigs: a cut-scene switches the rigs
// off, and the handler must still hear the cut-scene's end to switch them on again.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "match/cameras/camera_tracks.h"
#include "match/engine/sub_state.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <vector>

namespace mq {
class Animator;
class Camera;
} // namespace mq

class StateController;

namespace match {

class ShotCameraLerpManager;

class CameraHandler : public mq::Component {
public:
    MQ_NESTED_ENUM(CAMERASTATE, IDLE, BATSMAN_CAMERA, UMPIRE_CAMERA, BOWLER_CAMERA, SHOT_CAMERA_GROUNDED,
                   SHOT_CAMERA_LOFTED, REPLAY_CAMERA, NONE)

    /// Where the replay camera stands for a track.
    struct ReplayCameraTrack {
        Tracks trackPoint = Tracks::FRONT;
        mq::Ref<mq::Object> trackTrans;
    };

    // The views of the batsman rig's animator.
    static constexpr const char* kNetPracticeView = "Bowling_Camera_NetPractice";
    static constexpr const char* kFastIdleView = "Bowling_Camera_FAST_IDLE";
    static constexpr const char* kSpinIdleView = "Bowling_Camera_SPIN_IDLE";
    static constexpr const char* kProRightView = "Pro_Camera_RightHand";
    static constexpr const char* kProLeftView = "Pro_Camera_LeftHand";
    static constexpr const char* kProRightAnimation = "Pro_Camera_RightHandAnimation";
    static constexpr const char* kProLeftAnimation = "Pro_Camera_LeftHandAnimation";
    static constexpr const char* kProRightSpinAnimation = "Pro_Camera_RightHandSpinAnimation";
    static constexpr const char* kProLeftSpinAnimation = "Pro_Camera_LeftHandSpinAnimation";
    /// Seconds between the bowler starting his run-up and the pro view's move.
    static constexpr float kProViewDelay = 1.5f;
    /// Seconds between the hit and the shot rig's delayed switch starting.
    static constexpr float kShotCameraWait = 0.3f;

    /// The scene's handler, or null.
    static CameraHandler* Instance();

    /// Records the state and switches rigs: the batsman rig alone; the shot rig after
    /// camSwitchDelay; the replay camera alone; or none.
    void SetCamera(CAMERASTATE state);
    /// Puts the batsman rig (BATSMAN_CAMERA) or the shot rig (a shot state) at the origin.
    void ResetCamera(CAMERASTATE state);
    /// Clears the replay camera's offset from the ball, for the next ball.
    void ResetCamera();
    /// The first active camera under the handler, else the first inside the batsman rig.
    mq::Camera* GetCurrentCamera() const;
    CAMERASTATE CurrentState() const { return mCurrCameraState; }

    // The replay camera, driven frame by frame by the replay player.
    /// At the track of the shot, watching the bowler.
    void UpdateReplayCamera();
    /// Takes the camera's offset from the ball once per ball.
    void SetBallOffset();
    /// Watches the ball, and zooms in on it past cameraStopsInSliderPercent.
    void FollowReplayCameraCamera(float sliderPercentage);
    /// Rides with the ball at its offset until cameraStopsInSliderPercent.
    void UpdateReplayCameraMovement(float sliderPercentage);
    /// A scrub has jumped to another moment of the ball's flight: the camera is where play
    /// would have brought it, at once. `ballAtStop` is where the ball was when the camera
    /// stopped travelling (used past cameraStopsInSliderPercent).
    void SnapReplayCamera(float sliderPercentage, const mq::Vec3& ballAtStop);

    void PlayBowlerCameraAnimation() {}
    /// Store the control mode in the preferences (bound to buttons).
    void SetProcamera();
    void SetBowlercamera();

    // The match events the handler follows (public so that the relay and tests reach them).
    void CbOnSubStateChanged(SubState previous, SubState current);
    void CbOnBatsmanSet(PlayerHandType hand);
    void CbOnBowlerSet(BowlerType type, BowlingDeliverySide side);
    void CbOnCutscenePlay(CutsceneType type);
    void CbOnCutsceneFinished(CutsceneType type);
    /// The match flow enters a replay: the replay camera.
    void OnReplayStarted() { SetCamera(CAMERASTATE::REPLAY_CAMERA); }

    mq::Object* BatsmanCameraRef() const { return batsmanCamera.get(); }
    mq::Camera* _ReplayCamera() const { return replayCamera.get(); }
    mq::Animator* BatsmanCameraAnimator() const { return mBatsmanCamAnim.get(); }
    ShotCameraLerpManager* ShotCameraManager() const { return shotCameraManager.get(); }

    // Authored.
    mq::Ref<mq::Object> batsmanCamera;
    mq::Ref<mq::Object> shotCamera;
    mq::Ref<mq::Camera> replayCamera;
    std::vector<ReplayCameraTrack> replayCameraTrackList;
    mq::Ref<StateController> stateController;
    /// Seconds before the shot rig replaces the batsman rig.
    float camSwitchDelay = 1;
    /// Replay progress (percent) at which the replay camera stops travelling and zooms.
    float cameraStopsInSliderPercent = 80;
    /// The replay's field of view at 100 %, and its rate of zoom.
    float fovZoomTo = 10, fovSpeed = 5;
    /// Smoothing time of the replay camera's look point, seconds.
    float followTargetTime = 0.2f;
    /// The replay camera's travel rate.
    float replayCameraSmooth = 10;
    /// Metres from the field's centre, and above the grass, that the travelling replay camera
    /// keeps inside: riding with a six it stops at the rope instead of entering the stand.
    float replayCameraMaxRadius = 76, replayCameraMinHeight = 0.6f;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task switchToShotCamera(CAMERASTATE state, float wait);
    mq::Task delayedShotSwitch();
    mq::Task proViewAfterRunUp();
    void playView(const char* view);
    bool isNetPractice() const;
    mq::Object* replayTrack(Tracks track) const;
    mq::Vec3 ballPosition() const;
    /// A travelling replay camera's place, inside the rope and above the grass.
    mq::Vec3 keptInside(mq::Vec3 at) const;

    mq::Ref<mq::Animator> mBatsmanCamAnim;
    mq::Ref<ShotCameraLerpManager> shotCameraManager;
    float replayDefaltFOV = 60;
    CAMERASTATE mCurrCameraState = CAMERASTATE::IDLE;
    BowlerType mCurrBowlerType = BowlerType::FAST;
    bool mSetBowlRandom = false;
    /// The force of the last hit, for the grid replay's track.
    mq::Vec3 lastShotForce{0};
    mq::Vec3 ballOffset{0};
    mq::Vec3 followTarget{0};
    mq::Vec3 followVelocity{0};
};

} // namespace match
