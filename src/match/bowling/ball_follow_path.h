#pragma once
// The delivery. A ball bowled is not simulated: at release its whole path, from the
// release point R through the pitch point P to an end point F behind the striker's
// stumps, is worked out at once as two ballistic legs, sampled once per fixed step and
// then played back sample by sample. The end point carries the rebound: the incoming
// direction reflected, lowered by the style's dip on fuller balls, raised or lowered
// by the bounce range with the ball's speed, and turned sideways by the spin.
//
// The pitch in front of the striker is divided into four length zones and five line
// columns (column 1 has the largest x); the marker is classified into a zone and a
// column, and the computer puts it at a random point of the cell it chose.
//
// Playback: from release the ball is put on sample n in the n-th fixed step; at the
// path's end (t1 + t2 on the playback clock) it is handed to the ball's own integrator
// with the speed of the path's last segment, unless the bat or the body met it first.
// Between deliveries the ball is parked out of sight or sits in the bowler's hand; the
// component answers the match's sub-state changes for that, for the trails, the spin,
// the wide and no-ball flags and the over's ball-tracking records.

#include "match/bowling/ball_path.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "match/engine/sub_state.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_event.h"
#include "platform/physics/physics.h"

class StateController;
namespace mq {
class Rigidbody;
class SphereCollider;
class Renderer;
class TrailRenderer;
} // namespace mq

namespace match {

class BallSpin;
class CricketShots;
class KWBBallPhysics;
class PitchMarkerHandler;
class BowlerController;

/// One delivery of the over as the ball-tracking view shows it: its result and a copy
/// of its path.
struct HawkEyeDeliveryConatianer {
    GameEvents _MyGameEvent = GameEvents::COUNT;
    std::vector<TrajctoryContainer> _TrajctoryContainerList;
};

class BallFollowPath : public mq::Component {
public:
    /// The predicted continuation past the stumps, a second path (always null), the
    /// ball, the bowler's type, the playback clock (s) and the match.
    using OnFakeBallForceApply =
        mq::StaticEvent<const TrajctoryList&, const TrajctoryList*, mq::Object&, BowlerType, float, StateController*>;
    /// Raised once per delivery when the ball passes z -8.5 (the keeper listens).
    static OnFakeBallForceApply OnFakeBallForceApplyEvent;
    /// Raised when a delivery is flagged wide, and when the user's delivery is a no-ball.
    static mq::StaticEvent<> OnWideBall, OnNoBall;
    /// True while a delivery is being played back; batting, fielding and the triggers read it.
    static bool isBowling;
    /// The field chosen for the computer's delivery, in the grid set of presets or the
    /// older one; the fielding manager sets it.
    static mq::StaticEvent<FielderPresetNew> OnSetupFieldNew;
    static mq::StaticEvent<FielderPreset> OnSetupField;
    /// A length zone of the pitch grid, from the smaller z to the larger.
    struct BowlingLegthDataHolder {
        BowlingLengthType _BowlingLengthType = BowlingLengthType::SHORT;
        float _StartZVal = 0, _EndZVal = 0;
    };
    /// A column of a grid: x from _StartXVal down to _EndXVal (start is the larger).
    struct BowlingXDataHolder {
        float _StartXVal = 0, _EndXVal = 0;
    };

    /// The pitch marker; its world position is the pitch point P.
    mq::Ref<mq::Object> m_iPitchMarker;
    /// Release point R, set by the bowler's set-up.
    mq::Vec3 mCurrReleasePos{1, 1, 1};
    /// Marks the striker's stumps W.
    mq::Ref<mq::Object> _WicketPos;
    const BowlerDataScriptable* _BowlerDataScriptable = nullptr;
    /// The bowling asset the delivery plays with: the authored one, or the shared tuning.
    const BowlerDataScriptable& asset() const;
    BowlerType _BowlerType = BowlerType::FAST;
    /// Percent of the style's speed range.
    float _SpeedInPer = 0;
    /// Degrees of turn after the bounce; the sign gives the direction.
    float _SpinVal = 0;
    /// Spin strength from the spin meter, percent.
    float _SpinInPer = 0;
    /// Speed kept by the second leg.
    float fPELoss = 0.75f;
    mq::Vec3 mFinalPoint{0};
    /// Game speed of the delivery (km/h scale; see the asset for the shown speed).
    float mActualSpeedVal = 0;
    /// Seconds: release to pitch, pitch to end point, and both.
    float mTimeRequiredToReach_PitchMarker = 0, mTimeRequiredToReach_Stumps = 0, ballTravelTotalTimer = 0;
    TrajctoryList mBallTrajoryList;

    std::vector<BowlingLegthDataHolder> mBowlingLegthDataHolderList;
    /// The marker grid's five columns, and five across the pitch strip for batting's grid.
    std::vector<BowlingXDataHolder> mBowlingXDataHolder, mBowling_Pitch_X_DataHolder;
    /// The two long edges of the pitch strip.
    mq::Ref<mq::Object> _PitchStartXPos;
    mq::Ref<mq::Object> _PitchEndXPos;
    BowlingLengthType mCurrBowlingLengthType = BowlingLengthType::SHORT;
    /// Column 1..5 of the current delivery.
    int mCurrXGridIndex = 1;
    /// Pitch-strip column 1..5 where the current delivery ends, or -1.
    int mCurrPitchXGrid = -1;
    /// Where the marker is put back (x and z).
    mq::Vec3 mDefaultPos{0, 0, -2};

    /// The game speed for a speed percentage, from the range of this delivery's own style.
    float GetActualSpeed(BowlerType bowlerType, float speed, const BowlerDataScriptable& bowlerDataScriptable_) const;
    float GetBounceDip() const;
    /// Degrees added to the rebound for a pitch point and a speed percentage.
    float GetBounceAngel(const mq::Vec3& pitchMarkerPos_, BowlerType bowlerType, float speed,
                         const BowlerDataScriptable& bowlerDataScriptable_) const;
    mq::Vec3 GetFinalPoint(const BowlerDataScriptable& bowlerDataScriptable_, BowlerType bowlerType,
                           const mq::Vec3& pitchMarker_, const mq::Vec3& releasePoint_, float bounceDip_,
                           const mq::Vec3& wicketPos_, float speedinPer_, float spinVal_) const;
    /// Builds mBallTrajoryList and the three times for a game speed.
    void SetBallPhysicsSimulation(float speed, const mq::Vec3& releasePos_, const mq::Vec3& pitchPos_,
                                  const mq::Vec3& finalPos);
    /// One leg from src to dest in `time` seconds: a sample every fixed step and one
    /// exactly at dest. The second leg leaves out its start, which ends the first.
    TrajctoryList CalculateTrajectory(const mq::Vec3& src, const mq::Vec3& dest, float time, bool isSecondTraj_) const;
    /// Where a leg from src to dest lasting totaltime seconds is at frameTime_.
    mq::Vec3 GetPointAtTime(const mq::Vec3& src, const mq::Vec3& dest, float totaltime, float frameTime_) const;

    /// Builds the marker grid from the asset and the pitch-strip columns from its edges.
    void CacheAllPitchGridPoints();
    void CachePitchGridpointForAI();
    /// Classifies the marker into the first zone that holds it; else logs and keeps the last.
    void SetBowlingLength();
    /// Classifies the marker into the first column that holds it; else keeps the last.
    void SetXGridIndex();
    /// The pitch-strip column holding x, or -1.
    int GetPitchGridIndexByXPos(float x) const;
    void SetCurrentPitchXIndex(float x) { mCurrPitchXGrid = GetPitchGridIndexByXPos(x); }
    int GetCurrentPitchXIndex() const { return mCurrPitchXGrid; }
    BowlingLengthType GetCurrentBowlingLengthType() const { return mCurrBowlingLengthType; }
    BowlingLengthType CurrBowlingLengthType() const { return mCurrBowlingLengthType; }
    int CurrXGridIndex() const { return mCurrXGridIndex; }
    /// A random point of a cell, at the marker's height: z is drawn first, then x.
    mq::Vec3 GetFinalPitchMarkerPos(BowlingLengthType bowlingLengthType, int xGridIndex_);
    /// The marker back to x 0 and z -2, at its own height.
    void ResetPitchMarker();
    /// The computer's delivery: length, column, speed and turn drawn by the bowler's
    /// rating (0..1000) for the striker's hand and the delivery side, with the marker
    /// moved to a point of the chosen cell. The match gathers the three inputs from the
    /// bowler's card, the striker's card and the bowler's set-up.
    void SetAIBowlDelivery(BowlerType bowlerType, int bowlingRating, PlayerHandType batsmanHand,
                           BowlingDeliverySide side);

    // Release and playback.
    /// The bowler's release: the ball leaves the hand and the delivery starts.
    void StartBowling();
    /// Works out the delivery from the marker, the release point and the inputs, and starts it.
    void FireBall();
    /// The ball parked (optionally at originalPosition), kinematic, trigger, at rest.
    void resetBowling(bool resetPosition);
    /// The bat met the ball; the body met the ball; the path's end handed the ball on.
    void shotPalyed();
    void OnBodyHit();
    /// While the ball drops off the pad: lays it on the grass once it reaches it.
    void SettleOnGround();
    void FakeShotPalyed();
    /// Net practice after the stumps are hit: the engine's physics carries the ball on.
    void ApplymanualForcefterBowleled();
    /// Along the path's last segment, scalarForce_ km/h, in m/s.
    mq::Vec3 GetMaualForceVector(const TrajctoryList& traj_, float scalarForce_) const;
    /// Predicts the ball's continuation past the end point into the integrator's buffer;
    /// at release (false) the prediction's clock continues the delivery's.
    void HandleManualForceLogic(bool isOrgForce_);

    // Progress of the delivery, for batting.
    float GetCurrentPercTime() const;
    float GetCurrentBallTravelTime() const { return ballTravelTotalTimerCounter; }
    float BallTravelTotalTimerCounter() const { return ballTravelTotalTimerCounter; }
    /// Path time of sample i minus the travel time so far; path time of sample i.
    float GetTimeForBalltoReach(int i) const;
    float GetTotalTimeForBalltoReach(const mq::Vec3& collPos_, int i) const;
    /// The first sample whose z is below z of batPos (0, logged, when none).
    int GetBatNearestZpos(const mq::Vec3& batPos) const;
    /// How far the ball is from the bowler's stumps to the striker's, percent.
    float GetPitchTravelPerc() const;
    const TrajctoryList& BallTrajoryList() const { return mBallTrajoryList; }
    const mq::Vec3& FinalPoint() const { return mFinalPoint; }
    const mq::Vec3& CurrReleasePos() const { return mCurrReleasePos; }
    mq::Object* WicketPos() const { return _WicketPos.get(); }
    bool BallForceApply() const { return mBallForceApply; }
    /// The integrator's prediction of the ball past the end point (its shared buffer).
    const TrajctoryList& AfterBallManualForceTrajoryList() const { return mAfterBallManualForceTrajoryList; }
    mq::SphereCollider* BallCollider() const { return _ballCollider.get(); }
    PitchMarkerHandler* GetPitchMarkerHandler() const { return mPitchMarkerHandler.get(); }
    BowlerType GetCurrentBowlerType() const { return bowlerType; }

    // The delivery's input (the user's drags) and flags.
    void SetDefaultSpinVal();
    void OnSpinValChanged(float horInput_, float verInput_);
    void SetFinalSpinValInPer();
    /// Works the end point, speed and path out from the current inputs without moving the ball.
    void RecalculateDelivery();
    /// The ball entered a wide-line collider.
    void OnWideBallColliderHit();
    /// Whether the delivery path crosses a wide line (the segments inside the path only).
    bool IsBallGoingToWide();
    bool IsValideDelivery() const;
    /// Whether an object is one of the striker's wide lines.
    static bool IsWideLine(const mq::Object& o);
    bool IsPreviousBallWide() const { return mBallForceApply && mIsBallWide; }
    bool IsBallWide() const { return mIsBallWide; }
    /// The computer's delivery for the current bowler and striker: inputs gathered from
    /// the match, the field set, and a no-ball drawn (applied at the release).
    void SetAIBowlDeliveryForMatch();
    void SetFielding();

    // Trails and placement.
    void TrailActivation(bool value);
    void ActivateNormalTrail();
    void EnableAllTrail(bool enable);
    void SetBallParent(mq::Object* parent);
    void ResetToOriginalPos();

    // The over's ball-tracking records.
    void InitHawkEyeList() { _HawkEyeDeliveryConatianerList.clear(); }
    bool IsShowHawkEye() const { return _HawkEyeDeliveryConatianerList.size() == 6; }
    void UpdateHawkEyeBallList(GameEvents event);

    /// The answer to each sub-state change of the match.
    void OnSubStateChanged(SubState prev, SubState curr);

    // Set-up and references.
    mq::Ref<StateController> _StateController;
    mq::Ref<PitchMarkerHandler> mPitchMarkerHandler;
    mq::Ref<BowlerController> _BowlerController;
    mq::Ref<BallSpin> mBallSpin;
    mq::Ref<KWBBallPhysics> mKWBBallPhysics;
    /// The ball's shot component (set by it); its integrator is mKWBBallPhysics.
    mq::Ref<CricketShots> shot;
    mq::Ref<mq::SphereCollider> _ballCollider;
    mq::Ref<mq::Rigidbody> _ballRigidbody;
    mq::Ref<mq::Renderer> _ballRenderer;
    mq::Ref<mq::TrailRenderer> normalTrail, loftedShotTrail, bowlingTrail, bowlingTrailFast;
    mq::Vec3 originalPosition{0, 1000, 0};
    mq::Vec3 mOrgScale{1};

    // Playback state.
    bool mTravelBall = false;
    /// Dropping under gravity after striking the body, until it lies on the grass.
    bool mLooseOffBody = false;
    /// Playback clock since release, s (fixed steps).
    float _TimeCounter = 0;
    /// Fixed steps since release: the index of the sample shown.
    int _BallTrajFrameCount = 0;
    /// Travel time since release, s.
    float ballTravelTotalTimerCounter = 0;
    bool mWicketKeeperBehindWicketEventCalled = false;
    bool mOnFakeBallForceApplyEventCalled = false;
    bool mBallForceApply = false;
    TrajctoryList mAfterBallManualForceTrajoryList;
    float _FakeForceMultiplier = 1;
    bool isGrounded = true;
    float fourSixDistance = 0, sixDistance = 0;
    /// Authored; the current bowler's type is _BowlerType.
    BowlerType bowlerType = BowlerType::FAST;

    // Wides, no-balls and trails.
    bool mIsBallWide = false;
    /// The computer's no-ball drawn with its delivery, applied at the release.
    bool mAiNoBall = false;
    /// The grid field last asked for the computer's delivery (the computer batsman reads it).
    FielderPresetNew mCurrNewFielderPreset = FielderPresetNew::Attack_01;
    mq::LayerMask _WideLayerMask = 0;
    std::optional<mq::RaycastHit> IsBallGoingToWide_hit;
    /// From this Gamedata.BowlingSpeed (km/h as shown) the fast bowling trail is used.
    float _RedTrailBallSpeed = 140;
    std::vector<HawkEyeDeliveryConatianer> _HawkEyeDeliveryConatianerList;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void fixedUpdate() override;
    void describe(mq::Fields& f) override;

private:
    /// One fixed step of playback.
    void PlaybackStep();
    /// The path's end: the hand-off to the integrator (or the engine's physics in the nets).
    void HandOff();
    mq::Task HoldInHand(SubState curr);
    void UpdatePitchMarkerVisibility(SubState curr);
    mq::Task ShowMarkerAfterDelay(float seconds);

    /// The range of one parameter for this delivery's style on the current pitch.
    const BowlingTypeMinMaxContainer& range(const BowlerDataScriptable& data, BowlerValueContainerParameter p) const;
};

} // namespace match
