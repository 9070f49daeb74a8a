#pragma once
// One fielder: a figure that stands at his preset position, walks in as the bowler runs
// up, watches the ball, reacts to a hit and then runs one of a few states, each of which
// installs its own per-frame behaviour: stand; run to a catch or a stop; pick up and
// throw; back up; turn on the spot to watch; throw; or, for the bowler-as-fielder only,
// run to his stumps to take the throw. The reach tests match the ball's predicted path,
// sample by sample, against the contact time, height band and hand offset of each
// animation he owns, so that the contact frame of the clip meets the ball.
//
// Clips carry the flow: the release of every throw is the clip event
// "CbOnPickUpThrowEvent", and the bowler-as-fielder breaks the stumps with "OnStumpHit".

#include "foundation/game_enums.h"
#include "match/bowling/ball_path.h"
#include "match/engine/sub_state.h"
#include "match/fielding/fielder_data_scriptable.h"
#include "match/fielding/fielding_types.h"
#include "platform/animation/clip.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class StateController;

namespace mq {
class Animator;
class Random;
} // namespace mq

namespace match {

class CricketShots;
class FielderManager;
class KWBBallPhysics;
class RunningBeetWeenTheWicket;

class FielderScript : public mq::Component {
public:
    MQ_NESTED_ENUM(FIELDERSTATE, IDLE, FOR_CATCH, GET_IN_BALL_ANGLE, THROW, COUNT, PICKUP_THROW,
                   PlayerInAngle_ButNotCollectingBall, PlayerNotInAngle, FOR_STOP_AND_PICKUP,
                   FOR_COLLECTING_THROW_BOLWER)
    MQ_NESTED_ENUM(FielderEvent, CatchEvent)
    using FiederlDerUpdateDelgate = std::function<void()>;

    // Static events (cleared with the process state).
    /// A fielder's hand meets the ball (catch, stop, pick-up).
    static mq::StaticEvent<FielderScript*>& OnFielderCollectingBallEvent();
    /// A fielder starts running to a catch (false), and holds it (true).
    static mq::StaticEvent<mq::Vec3, bool>& OnFielderGoingToCatch();
    static mq::StaticEvent<FielderScript*, FielderEvent>& OnFielderEvent_Event();
    /// A fielder enters THROW.
    static mq::StaticEvent<FielderScript*>& OnFielderThrowEvent();
    /// The ball leaves a thrower's hand: the target and the flight time.
    static mq::StaticEvent<FielderScript*, mq::Vec3, float>& OnFielderThrowDataEvent();
    /// At the release, before the ball gets its velocity.
    static mq::StaticEvent<>& OnBallThrow();
    /// Never raised; every other fielder goes idle on hearing it.
    static mq::StaticEvent<FielderScript*>& OnFielderGoingToDiveEvent();

    /// The name of the fielder who last caught or threw the ball.
    static std::string& CATCH_FIELDERNAME();
    /// A fielder has been chosen for the ball in play; cleared by the ball's reset.
    static bool& IS_FIELDING();

    // Animator parameter and state names.
    std::string slowdown1 = "RunslowDownV2", slowdown2 = "RunslowDownV3";
    std::string ANIM_TRIGGER_RUN = "RUN", ANIM_TRIGGER_IDLE = "IDLE", ANIM_TRIGGER_COLLECT = "COLLECT",
                ANIM_TRIGGER_CATCH = "CATCH", ANIM_TRIGGER_BOUNCE = "BOUNCE",
                ANIM_TRIGGER_HEIGHT_CATCH = "CATCHWITHEIGHT", ANIM_BOOL_IS_CATCH = "IsCatch",
                ANIM_TRIGGER_THROW = "THROW", ANIM_TRIGGER_PICKUP_RIGHT = "PICKUPTHROW_RIGHT",
                ANIM_TRIGGER_PICKUP_LEFT = "PICKUPTHROW_LEFT", ANIM_BOOL_IS_MIRROR = "MIRROR";

    // Authored.
    bool _IsBowler = false;
    const FielderDataScriptable* _FielderDataScriptable = nullptr;
    std::vector<PickPointContainer> _PickPointContainerList;
    /// The hands the ball is held in, and where throws to the bowler's end are aimed.
    mq::Ref<mq::Object> _HandpParent_Right, _HandpParent_Left, _CollectThrowPickPoint;
    /// The name and number on his shirt, and his side's kit.
    std::string _JerseyName;
    /// The player of the card he wears, as the scorecard credits him with a catch or a
    /// run-out: given when the side is dressed, empty until then.
    std::string _PlayerName;
    int _Shirt = 1;
    ExhibitionCountry _Kit = ExhibitionCountry::India;
    /// Builds his figure and animator when he starts (tests of the logic alone leave it out).
    bool _BuildFigure = true;

    /// The clip events that carry the flow: the release of a throw and the bowler breaking his stumps.
    static constexpr std::string_view kReleaseEvent = "CbOnPickUpThrowEvent", kStumpEvent = "OnStumpHit";
    /// A shot harder than this (m/s) may be stopped rather than picked up on the run.
    static constexpr float kStrongShot = 17.f;
    /// Of a draw 0..99, this or more lets a fielder stop a strong shot.
    static constexpr int kStopDraw = 51;

    float mFielderMoveSpeed = 5;
    float mRotateDegreePerSecond = 15;
    float mFielderAngle = 60;
    FIELDERSTATE CurrFielderState = FIELDERSTATE::IDLE;
    /// Where the bowler's double walks to off the batsmen's lanes, once he has set off.
    std::optional<mq::Vec3> mVeerTo;
    FiederlDerUpdateDelgate mFiederlDerUpdateDelgate;

    TrajctoryRef mCurrPickPoint;
    mq::Vec3 mPlayerWorldPos_Collect{0};
    std::optional<FielderDataScriptable::FielderAniamtionContainer> _CurrFielderAniamtionContainer;
    std::optional<PickPointContainer> _CurrPickPointContainer;
    FielderAnimationType _CatchType = FielderAnimationType::NONE;
    float mMainAnimtionPickPointDuration = 0, mGroundCollectAnimationDuration = 0, _CurrAnimationTime = 0;

    float mCurrDecisionDelay = 0;
    int mCurrTRPoint = 0;
    bool mIsLoftedShot = false;
    float mForceScalareQauntity = 0, mCurrAngleTowrdsForceVector = 0;
    TrajctoryList _CurrentBallTrajectory;

    float mFielderinternalTimer = 0, mRunTime = 0, mDiveSpeed = 0;
    bool mStopPlayerMove = false, mIsWaitForBall = false, mIsMainAniamtionPlayed = false, mDiveBallColledted = false,
         isThrowAnimEventPlayed = false;
    std::string pickupAnim = "PICKUPTHROW_RIGHT";
    bool isLookingAtBall = false;
    float mHeadLookAtWeight = 0;
    float mPickDistance = 0;
    float mRotationCollecttime = 0, mRotDir = 1;
    mq::Vec3 mNotInAngleFinalPickPoint{0};
    mq::Vec3 mThrowCollectRuntargetPos{0}, mBallFinalPos{0};
    float mThrowTime = 1000, mCollectAnimationStartTime = 0;
    /// The thrown ball's distance from his hand in the frame before; -1 before the first.
    float mThrowDistance = -1;
    bool mStartCheckThrowCollectAnimation = false, mCheckForRunOutCalled = false, mThrowCollectStarted = false;
    int randomIndex = 0, idleRandomIndex = 0;

    bool IsBowler() const { return _IsBowler; }
    TrajctoryRef CurrPickPoint() const { return mCurrPickPoint; }
    const mq::Vec3& PlayerWorldPos_Collect() const { return mPlayerWorldPos_Collect; }

    void SetCurrentFiederState(FIELDERSTATE state);
    FIELDERSTATE GetCurrentFiederState() const { return CurrFielderState; }
    void SetFielderManager(FielderManager& manager, StateController* controller);
    /// Faces the striker at once (horizontally).
    void InitFielder();
    void SetBowlerFielder(mq::ClipPtr clip, float normalizeTime);
    /// The bowler's double, standing or turning to watch with no part in the fielding, walks
    /// off the lanes that the batsmen run into the crease by, as a bowler veers off the pitch
    /// after his follow-through. One step of `seconds`.
    void VeerOffTheLanes(float seconds);
    FielderPosition GetFielderPosition() const;
    void LookAtPoint(const mq::Vec3& point);
    void LookAtDirectPoint(const mq::Vec3& point);
    void PlayAnimation(const std::string& trigger);
    void PlayRandomCelebration();
    void PlayFrustrationAnim();
    void PlayRandomSlowDown();
    void OnRunOutAppeal(const mq::Vec3& at, bool isbOwler);
    void OnLBWAppeal();
    void SetSpeed(float speed) { mFielderMoveSpeed = speed; }
    void SetFielderAlertAngle(float angle) { mFielderAngle = angle; }
    void SetDecisionDelay(float) {}
    void SetIdleRandom();

    /// The reaction to a hit ball (the shot's launch vector, its position, speed, path and the team rating).
    void OnBallShoot(const mq::Vec3& forceVector, const mq::Vec3& shootPos, float force, const TrajctoryList& traj,
                     int tr);

    // Reach tests (they leave the pick-up sample, collect position and animation set on success).
    bool IsGoingToCatch();
    bool IsGoingToStopAndPickup();
    bool IsGoingToPickupAndThrow();
    void GetBallCollectionHand(const mq::Vec3& forceVector);
    bool IsPickPointreachalable_NotPerfect(const TrajctoryContainer& sample, float c, const mq::Vec3& position) const;
    bool IsPickPointReachable_NotPerfect_LocalDistance(const TrajctoryContainer& sample, float c,
                                                       const mq::Vec3& position, const mq::Vec3& handOffset) const;
    /// The root position that puts the hand, at local offset h facing R, on D.
    static mq::Vec3 GetFinalRelativeVector(const mq::Vec3& D, const mq::Vec3& h, const mq::Quat& R);
    /// The animator speed that brings the chosen row's contact `remaining` seconds from now.
    float GetAnimationSpeed(float remaining) const;

    // Holding the ball.
    void AttchobjectinHand();
    void DeAttchobjectinHand();
    void ResetBall();
    void OnCacthCelbrationComplete();

    // Throwing.
    /// The release event of the throw clips.
    void CbOnPickUpThrowEvent();
    void ThrowBall();
    mq::Vec3 GetCollectThrowPickPoint() const;
    bool IsBowlerFielderReayToCollectBall() const;
    void StatBowlerThrowFielderTimer(float timer);
    void PlayBowlerIdle();
    /// The stump event of the bowler-as-fielder's take.
    void OnStumpHit();
    void SetNotInInangleThrowPoint(const mq::Vec3& finalPoint, float time);

    /// The flight clock of the ball in play (seconds since the hit).
    float shotTime() const;
    mq::Animator* animator() const { return mAnim.get(); }
    FielderManager* manager() const { return mFielderManagerRef.get(); }

    /// The figure's object (his animator sits on it), or null without a figure.
    mq::Object* figure() const { return mFigure.get(); }
    /// Whether the ball is in his hand.
    bool holdsBall() const;
    /// The last sample of the ball's predicted path, or null when the prediction wrote none.
    const TrajctoryContainer* lastPathSample() const;
    /// The match ball's object, its flight and its integrator (null when the match has no ball).
    mq::Object* ball() const;
    CricketShots* shot() const;
    KWBBallPhysics* physics() const;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    /// What a reach test leaves on the fielder, kept so that a later test cannot overwrite it.
    struct ReachResult {
        TrajctoryRef pick;
        mq::Vec3 collect{0};
        std::optional<FielderDataScriptable::FielderAniamtionContainer> row;
        std::optional<PickPointContainer> point;
        FielderAnimationType type = FielderAnimationType::NONE;
        float contact = 0;
    };

    void buildFigure();
    void ikPass(mq::Animator& a);
    bool twoHanded() const;
    void onClipEvent(std::string_view name);
    mq::Task reaction(mq::Vec3 forceVector, mq::Vec3 shootPos, float force);
    FIELDERSTATE decide(const mq::Vec3& forceVector);
    ReachResult saveReach() const;
    void restoreReach(const ReachResult& r);
    void takeRow(const FielderDataScriptable::FielderAniamtionContainer& row, const PickPointContainer& point,
                 const TrajctoryRef& sample, const mq::Quat& facing);
    mq::Task stance();
    void enterBackUp();
    /// Where a chaser makes for when nobody can field the ball: beside the point at which
    /// its path crosses the rope; none when the path never reaches it.
    std::optional<mq::Vec3> ropeChasePoint() const;
    void enterTurnToWatch();
    void startTurn(const mq::Vec3& target, float time, bool clampSpeed);
    void enterRunToBall();
    void enterPickupThrow();
    void enterThrow();
    void enterCollectThrow();
    void updateRunToBall();
    void updatePickupThrow();
    void updateCollectThrow();
    void onSubStateChanged(SubState previous, SubState current);
    void heldCatch();
    void attachBall(bool rightHand);
    void releaseBall();
    bool replayOrReview() const;
    /// Whether the clip of `state` can no longer let the ball go: it is over, or no longer playing.
    bool releaseMissed(const std::string& state) const;
    const PickPointContainer* pickPoint(FielderAnimationType type) const;
    float clipLength(const mq::ClipPtr& clip) const;
    void crossFadeTo(const std::string& state, float seconds);
    const std::string& pickRandom(const std::vector<std::string>& list);
    float dt() const;
    const FielderDataScriptable& data() const {
        return _FielderDataScriptable ? *_FielderDataScriptable : FielderDataScriptable::shared();
    }
    StateController* controller() const;
    RunningBeetWeenTheWicket* running() const;
    mq::Vec3 strikerStumps() const;
    mq::Vec3 bowlerStumps() const;
    mq::Vec3 keeperPoint() const;
    mq::Random& random() const;

    mq::Ref<mq::Object> mFigure;
    mq::Ref<mq::Animator> mAnim;
    mq::Ref<CricketShots> mBall;
    mq::Ref<KWBBallPhysics> mKWBBallPhysics;
    mq::Ref<FielderManager> mFielderManagerRef;
    mq::Ref<StateController> mStateControllerRef;
    /// The reaction to the current ball, so that none outlives it.
    mq::TaskHandle mReaction;
    /// Counts balls: a task or behaviour that began on one ball does nothing on the next.
    int mBallSerial = 0;
    float mTurnTimer = 0;
    bool mThrowEntered = false;
    /// The flight clock when his hand met the ball.
    float mContactClock = 0;
    /// Game time when he held a catch, negative until he does: the catch ends the flight and
    /// stops its clock, so his hands let go of the ball on this one.
    double mCatchHeldAt = -1;
    /// Seconds over which the hands reach for the ball before the contact and let go after it;
    /// metres between the hands of a two-handed take.
    static constexpr float kReachLead = 0.3f, kReachRelease = 0.25f, kHandsApart = 0.06f;
};

} // namespace match
