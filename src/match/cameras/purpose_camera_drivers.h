#pragma once
// When each purpose camera plays. The bowling driver steps the bowling camera through
// the run-up and the delivery and takes it off after a hit; the shot driver, once the
// keeper has decided and the switch delay has passed, chooses between the collect
// camera (a pick-up near the bat) and the shot-played camera, and cuts to the collect
// camera later once the ball has covered most of its way to the pick-up point; the edge
// driver brings the edge camera for a grid edge; the throw driver, the throw camera.

#include "foundation/constants.h"
#include "match/cameras/purpose_cameras.h"
#include "platform/core/static_event.h"

namespace mq {
class Animator;
}

class StateController;

namespace match {

class Camera_ShotPlayedInGame;

class Camera_BowlingInGame : public mq::Component {
public:
    void ToggleControlMode(Constants::ControlModeType mode);
    void OnBallShoot(const mq::Vec3& force);
    void OnLBWAppeal() { isLbwAppeal = true; }
    void CbOnSubStateChanged(SubState previous, SubState current);
    bool IsProModeEnabled() const { return isProModeEnabled; }

    mq::Ref<StateController> stateController;
    mq::Ref<Camera_ShotPlayedInGame> camera_ShotPlayedInGame;
    mq::Ref<Camera_Bowling> camera_Bowling;
    mq::Ref<mq::Camera> bowlingCamera;
    mq::Ref<mq::Animator> proModeAnim;

    void onCreate() override;
    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    SubState current() const;
    /// The sub-state the match last moved to.
    SubState subState = SubState::None;
    bool isLbwAppeal = false;
    bool isProModeEnabled = false;
};

class Camera_ShotPlayedInGame : public mq::Component {
public:
    /// Raised once per ball when the late cut to the collect camera happens.
    static mq::StaticEvent<>& OnSwitchCollectCamera();

    mq::Task SwitchCameraDelayed(mq::Vec3 force);
    void OnBallShoot(const mq::Vec3& force);
    void CbOnSubStateChanged(SubState previous, SubState current);
    float CameraSwitchDelay() const { return cameraSwitchDelay; }

    mq::Ref<StateController> stateController;
    mq::Ref<Camera_ShotPlayed> camera_ShotPlayed;
    mq::Ref<mq::Camera> shotPlayedCamera;
    mq::Ref<Camera_Collect> camera_Collect;
    mq::Ref<mq::Camera> collectCamera;
    mq::Ref<mq::Camera> bowlingCamera;
    /// Seconds: longer than the slowest fielder's reaction, so that the fielding choice exists.
    float cameraSwitchDelay = 0.7f;
    /// Percent of the way to the pick-up point at which the collect camera cuts in.
    float cameraTriggerPerc = 50;
    /// Metres from the origin within which a pick-up brings the collect camera at once.
    float cameraSwitchDistance = 20;
    float cameraSwitchDistanceRotation = 0;
    bool useCollectCamera = true;

    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    void switchToCollect(mq::Object* fielder);
    bool canSwitchCamera = true;
    float initialDistance = 0;
    EdgeKind gridShotOutput = EdgeKind::None;
};

/// Plays the edge camera for an inside or outside edge that the keeper leaves, and for
/// every ball the keeper takes, a delivery or an edge: its points stand fine and square
/// of his stumps, near enough for the gloves to be seen closing on the ball, where the
/// bowling camera behind the bowler sees him hidden behind the striker.
class Camera_EdgesInGame : public mq::Component {
public:
    mq::Task SwitchCameraDelayed();
    void OnBallShoot(const mq::Vec3& force);
    void CbOnSubStateChanged(SubState previous, SubState current);

    mq::Ref<mq::Camera> edgeCamera;
    mq::Ref<Camera_Edges> camera_Edges;
    mq::Ref<Camera_ShotPlayedInGame> camera_ShotPlayedInGame;
    mq::Ref<StateController> stateController;

    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    SubState subState = SubState::None;
    /// The keeper's take of this ball is on the edge camera.
    bool showingKeeper = false;
};

class Camera_ThrowInGame : public mq::Component {
public:
    /// A throw aimed at `at` is on its way.
    void OnBallThrow(const mq::Vec3& at);
    void CbOnSubStateChanged(SubState previous, SubState current);

    mq::Ref<StateController> stateController;
    mq::Ref<Camera_Throw> camera_Throw;
    mq::Ref<mq::Camera> shotPlayedCamera, throwCamera, collectCamera, edgeCamera;

    void onEnable() override;
    void describe(mq::Fields& f) override;
};

} // namespace match
