#pragma once
// The struck ball. This component sits on the match ball beside its delivery playback
// and its integrator. When the bat meets the ball it turns the shot that batting left
// behind (a direction, a timing verdict, the chosen shot) into a launch velocity, by
// the grid model or the classic one, and hands the ball to the integrator. Then it
// carries the flight to its result: it predicts the whole path, publishes it to the
// fielders, the keeper and the cameras, bends the ball at the rope, watches every
// physics step for a boundary, a dead ball or a time-out, and decides the ball's
// scoring event exactly once before the match moves on to the ball's result.
//
// Field coordinates: the origin is the centre of the pitch, y is up, +z points from the
// striker's end to the bowler's end; metres and metres per second. The boundary is the
// circle of 82 m around the centre.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "match/batting/batting_types.h"
#include "match/bowling/ball_path.h"
#include "match/engine/sub_state.h"
#include "modes/online/model/game_events.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"

#include <memory>

class StateController;
namespace mq {
class Rigidbody;
class Collider;
} // namespace mq

namespace match {

class BallFollowPath;
class BatsmanController;
class KWBBallPhysics;
class ShotDataContainer;

class CricketShots : public mq::Component {
public:
    /// Metres from the centre: the rope used by the launch and by the boundary test.
    static constexpr float kBoundaryRadius = 82.f;
    /// Seconds of flight after which a ball nobody picked up is ended as a dot.
    static constexpr float kFlightTimeOut = 12.f, kNetStopTime = 3.f, kNetFallbackTime = 8.f;

    /// The ballistic solution of a throw or a loft.
    struct LaunchData {
        mq::Vec3 initialVelocity{0};
        float timeToTarget = 0;
    };

    /// A hit ball (or an unplayed delivery the keeper lets through) starts its flight:
    /// launch velocity, launch position, launch speed, the predicted path and the fielding
    /// side's team rating.
    using OnBallShoot = mq::StaticEvent<mq::Vec3 /*forceVector*/, mq::Vec3 /*shootPos*/, float /*force*/,
                                        const TrajctoryList& /*traj*/, int /*tr*/>;
    static OnBallShoot OnBallShootEvent;
    /// The first ground contact lies beyond the rope; the distance from the striker.
    using OnSix = mq::StaticEvent<float>;
    static OnSix OnSixEvent;
    /// The ball's result is set and the match has moved to the ball's result.
    using OnRunCalCaulate = mq::StaticEvent<>;
    static OnRunCalCaulate OnRunCalCaulateEvent;
    /// The once-per-ball update of the match screen's shot-selection panel (the screen
    /// listens; in net practice the net-practice display does).
    static mq::StaticEvent<> UpdateSpinInputsEvent;

    // The launch request and the swipe.
    bool _isShoot = false;
    mq::Vec3 _prePos{0}, _curPos{0}, beginPos{0};
    /// The shot direction on the ground plane (x, 0, z); screen up maps to +z.
    mq::Vec3 direction{0};
    /// The hit ball is in flight and its result is still open.
    bool _isShooting = false;
    /// The last launch: its speed and its vector (classic grounded shots keep the power
    /// and the unscaled direction).
    float mForceScalerQuantity = 0;
    mq::Vec3 mForceVectorQuantity{0};
    /// Seconds since the launch, one fixed step per physics step while the ball is live.
    float _ShotTimeCounter = 0;
    /// The predicted path published to the fielders: the integrator's buffer (its samples
    /// are shared, so it sees every new prediction).
    TrajctoryList mMainBallTrajoryList;
    TrajctoryList mReplayTrajectoryList;
    /// Launches go through the ball's own integrator (else through the physics body).
    bool mIsKWBPhysics = true;
    /// The landing target of the last lofted launch.
    mq::Vec3 mCurrLoftTargetPos{0};
    /// The selection grade of the current shot.
    ShotSelectionResult _CurrShotSelctionResult = ShotSelectionResult::NA;
    /// Where the ball was fielded or left the field.
    mq::Vec3 _CurrBallPickPoint{0};

    // The flight.
    /// Live seconds since the end tests last fired; the dead-ball test needs more than 1 s.
    float mForceCounter = 0;
    /// Metres from the ball to the striker when an unfielded result is decided.
    float distance = 0;
    bool mIsBallHitBoundry = false;
    SubState mCurrentState = SubState::None;
    bool mIsRunCalculated = false;
    /// Deliveries begun so far: a check begun for one ball knows when it outlives it.
    int mDelivery = 0;
    bool mTrajctroryTaskCompleted = false;
    /// The layers of the boundary boards.
    mq::LayerMask _BoundryLayerMask = 0;
    bool mIsSpinInputupdated = false;
    /// The ball's collider in the nets and in a match.
    mq::PhysicsMaterial _NetPracticeMaterial{0.3f, 0.8f}, _NormalMaterial{0.45f, 0.6f};

    // References taken at creation.
    mq::Ref<StateController> mStatecontroller;
    mq::Ref<BatsmanController> batsman;
    mq::Ref<BallFollowPath> ball;
    mq::Ref<mq::Rigidbody> _ballBody;
    mq::Ref<KWBBallPhysics> mKWBBallPhysics;

    bool IsShoot() const { return _isShoot; }
    void IsShoot(bool v) { _isShoot = v; }
    bool IsShooting() const { return _isShooting; }
    void IsShooting(bool v) { _isShooting = v; }
    const TrajctoryList& MainBallTrajoryList() const { return mMainBallTrajoryList; }
    KWBBallPhysics* KWBBallPhysicsRef() const;
    BallFollowPath* BallFollowPathRef() const;

    // Input and the computer's direction.
    /// Start of a swipe: clears the launch request; the three positions become pos.
    void mouseBegin(const mq::Vec3& pos);
    void mouseBegin(float x, float y, float z) { mouseBegin(mq::Vec3(x, y, z)); }
    /// The swipe moved, or the joystick gave a direction.
    void mouseMove(const mq::Vec3& pos, bool isfromjoyStickMode);
    void mouseMove(float x, float y, float z, bool isfromjoyStickMode) {
        mouseMove(mq::Vec3(x, y, z), isfromjoyStickMode);
    }
    /// The grid computer batsman's direction, laid on the ground.
    void SetShotDirection(const mq::Vec3& vector);
    /// The classic computer batsman's direction from an angle window (degrees).
    void BattingAISetDirection(float minAngle, float maxAngel, float shotPerc, ShotType shotType,
                               PlayerHandType playerHandType);
    /// Grades the shot just played.
    void SetShotSelectionResult();
    /// The match screen's once-per-ball update after the shot or spin input.
    void UpdateSpinInputs();

    // The launch.
    /// One classic shot parameter for the current shot.
    float GetFinalPowers(ShotParaMeterType type);
    /// The power play cuts the power of the striker's first balls.
    bool IsPowerReduceRequire() const;
    /// The ballistic solution from ballPos to targetPos with its apex `height` above the
    /// ball; gravity is negative.
    static LaunchData CalculateLaunchData(const mq::Vec3& ballPos_, const mq::Vec3& targetPos_, float gravity,
                                          float height);
    /// (cos a, sin a), a in degrees.
    static mq::Vec2 GetVectorFromAngel(float angel);
    /// atan2(y, x) in degrees, in [0, 360).
    static float GetAngelFromVector(float dir_x, float dir_y);

    // The flight and its result.
    /// Predicts the hit ball's path and publishes it.
    void FireFielderEvent(const mq::Vec3& forceVector);
    /// Publishes the path of an unplayed delivery that the keeper will not take.
    void WicketKeeperBallshootEvent(const mq::Vec3& forceVector);
    /// Decides the ball's scoring event, once per ball; later calls do nothing.
    void CalculateRun(bool isFielded, bool isFour, bool isSix, float delayState, bool isBowler, bool isWK,
                      int runfromrbw);
    /// A fielder or the keeper holds a catch: the flight stops.
    void OnBallCatch(float delayState);
    /// The ball's result becomes OUT_CAUGHT, and the match moves on to the out.
    void FireCatchState(float delay);
    /// The ball's result becomes OUT_RUNOUT, and the match moves on to the out.
    void OnRunOut();
    /// The ball's result is decided (runs, a boundary, a catch or a run-out) until the next delivery.
    bool RunCalculated() const { return mIsRunCalculated; }
    /// Counts the deliveries begun; it changes as each new delivery begins.
    int Delivery() const { return mDelivery; }
    /// The integrator's bounce: the first ground contact after the shot counts.
    void OnFakeGroundCollisionEneter();
    /// The last valid sample of the published path; zero when there is none.
    mq::Vec3 GetShotTrajctoryFinalPoint() const;
    /// A fielder throws: the body's interpolation goes on.
    void CbFielderScript_OnBallThrow();
    /// Stops the integrator (the ball reset calls it).
    void ResetKWBPhysics();

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void fixedUpdate() override;
    void describe(mq::Fields& f) override;

private:
    /// Tells the scorer who is credited with the catch or the run-out.
    void creditFielder();
    void launch();
    mq::Vec3 Grid_GetFinalForceVector();
    mq::Vec3 GetFinalForceVEctor();
    /// The shot direction by who bats and the control mode.
    mq::Vec3 controlledDirection() const;
    void flightWatch();
    mq::Task FielderEventCoRoutine(mq::Vec3 forceVector, mq::Vec3 shootPos, int tr);
    mq::Task FakeNetPracticecoRoutine();
    mq::Task Firesate(float delay);
    mq::Task commentry();
    void onSubState(SubState from, SubState to);
    void onBallPhysicsUpdate(const mq::Vec3& velocity, const mq::Vec3& position);
    void onGroundContact();
    void onTrigger(mq::Collider& other);
    int teamRating(bool needsConnection) const;
    void toSubState(SubState s);
    void resetBall(bool toStart);

    mq::TaskHandle mCouroutine1;
};

} // namespace match
