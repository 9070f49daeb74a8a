#pragma once
// The wicket-keeper behind the striker's stumps. A small state machine: each state
// starts an animation or installs a per-frame routine. For every delivery he takes the
// stance for the bowler's type and the striker's hand, gets ready as the bowler runs in
// and crouches as the ball comes. He decides first on every ball that comes his way: a
// delivery the batsman missed as it passes the batsman, a hit ball when its predicted
// path is announced. He takes it with a side-step and a catch, or a dive, timed so that
// the glove meets the ball where the path reaches his depth; otherwise he runs to a point
// a metre behind the stumps, takes the throw there and breaks the stumps when the
// batsmen are running.
//
// His catch rows, reach rows and stance rows are child objects carrying the row
// components below, so that a row's own placement is its glove offset or its stance.

#include "foundation/game_enums.h"
#include "match/bowling/ball_path.h"
#include "match/bowling/delivery_peers.h"
#include "match/engine/sub_state.h"
#include "match/keeping/keeping_types.h"
#include "modes/online/model/game_events.h"
#include "platform/animation/clip.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class Animator;
}
class StateController;

/// One catch animation of the keeper. Its object sits inside the keeper's frame: its
/// local position is the glove's offset from his root as the clip takes the ball (worked
/// out from the clip when the row names one).
class WKcatchTypeContainer : public mq::Component {
public:
    std::string _Name;
    WKCatchType _WKCatchType = WKCatchType::NONE;
    /// Metres: the band of ball heights this animation takes.
    float _MinY = 0, _MaxY = 0;
    /// The glove's offset; this row's own object unless authored.
    mq::Ref<mq::Object> _LocalTransform;
    std::string _AnimationStateName;
    /// 0..1: the fraction of the clip at which the glove takes the ball.
    float _AnimationPickPointTimeInPer = 0.5f;
    /// The clip (by its asset name); its length is the average duration.
    mq::ClipPtr _Clip;
    /// Played mirrored (a dive to the other side from the same clip).
    bool _Mirror = false;

    /// Seconds of one pass of the clip at speed 1 (1 when it has none).
    float ClipDuration() const;
    /// The glove's offset in the keeper's frame.
    mq::Vec3 LocalPosition() const;

    void onCreate() override;
    void describe(mq::Fields& f) override;
};

/// The keeper's sideways reach for one bowler type.
class WKConditionBowlerContainer : public mq::Component {
public:
    /// A label: the row's object's name.
    std::string name;
    BowlerType _BowlerType = BowlerType::FAST;
    /// Metres along x taken with a walking catch and with a dive.
    float _MaxNormalXCollect = 0.6f, _MaxDiveXCollect = 2.2f;
    void onCreate() override {
        if (name.empty()) name = object().name();
    }
    void describe(mq::Fields& f) override;
};

/// One stance: the bowler types and the striker's hand it serves; its object's position is the stance.
class WicketKeeperPositionContainerObject : public mq::Component {
public:
    /// A label: the row's object's name.
    std::string name;
    std::vector<BowlerType> _BowlerTypeList;
    PlayerHandType _PlayerHandType = PlayerHandType::RIGHT_HAND;
    /// The stance's placement; this row's own object unless authored.
    mq::Ref<mq::Object> _TransFormHolder;
    void onCreate() override;
    void describe(mq::Fields& f) override;
};

/// The stance table.
class WicketKeeperPositionContainer : public mq::Component {
public:
    std::vector<mq::Ref<WicketKeeperPositionContainerObject>> _WicketKeeperPositionContainerObjectList;
    /// The first row, in list order, that serves the bowler type and the hand; null (with
    /// the error "No Transform Found") when none does.
    mq::Object* GetTransfromInfo(BowlerType bowlerType, PlayerHandType handType) const;
    /// Rows not authored by list are the children carrying a row, in child order.
    void onCreate() override;
    void describe(mq::Fields& f) override;
};

class WicketKeeperScript : public mq::Component {
public:
    using WKUpdateDelgate = std::function<void()>;
    using OnKeeperThrowCatch = mq::StaticEvent<>;
    /// The stumps broken: the keeper's run target, and whether the bowler broke them at his end.
    using OnStumphitByWK = mq::StaticEvent<mq::Vec3 /*WkPOs*/, bool /*isBowler*/>;

    /// Every frame in which he waits at the stumps with the ball within 5 m of his wrist.
    static OnKeeperThrowCatch& OnKeeperThrowCatchEvent();
    /// A throw reaches him.
    static mq::StaticEvent<>& OnWicketKeeperCollect();
    /// He catches an edge before its first bounce (not off a no-ball or a free hit).
    static mq::StaticEvent<>& OnEdgeCollect();
    /// He takes a delivery that the batsman missed and that was not a wide.
    static mq::StaticEvent<>& OnBallMiss();
    static OnStumphitByWK& OnStumphitByWKEvent();

    // Authored.
    std::vector<mq::Ref<WKcatchTypeContainer>> _WKcatchTypeContainerList;
    std::vector<mq::Ref<WKConditionBowlerContainer>> _WKConditionBowlerContainerList;
    mq::Ref<WicketKeeperPositionContainer> _WicketKeeperPositionContainerRef;
    /// The glove that holds a delivery he has taken, and the wrist that throws aim at.
    mq::Ref<mq::Object> _RightHandObject;
    mq::Ref<mq::Object> wrist;
    /// Animator state names of his celebrations and frustrations.
    std::vector<std::string> celebrationAnims{"Celebration"}, frustrationAnims{"Frustration"};
    /// Metres per second of the run to the stumps.
    float WkRunSpeed = 0.2f;
    /// The player of the card he wears, credited with his catches: given when the side is
    /// dressed, empty until then.
    std::string _PlayerName;

    // Run-time.
    WKState mCurrWKState = WKState::IDLE01;
    WKUpdateDelgate mWKUpdateDelgate;
    mq::Ref<StateController> mStateController;
    mq::Ref<mq::Animator> mAnim;
    float mMoveSpeed = 10;
    BowlerType mCurrBowlerType = BowlerType::FAST;
    mq::Ref<mq::Object> mBallObject;
    /// The keeper's clock on the path's time base.
    float mTimeCounter = 0;
    mq::Ref<WKcatchTypeContainer> mCurrWKcatchTypeContainer;
    match::TrajctoryContainer mCurrPickPoint;
    /// Index of the pick sample in the path searched first; -1 when it came from elsewhere.
    int mPickPointTrajIndex = -1;
    mq::Vec3 mCurrPlayerRootTargetPos{0};
    mq::Vec3 RuntargetPos{0};
    float headLookAtIKWeight = 0;
    bool mIsBatHit = false;
    /// The delivery now in play went past the bat (its unplayed-delivery decision came).
    bool mDeliveryPassedBat = false;
    bool mPlayAfterWkCatchCelebration = false;
    bool mStartCollectThrowTimer = false;
    float mCollectThrowTimer = 0;
    /// The thrown ball's distance from his glove in the frame before; -1 before the first.
    float mThrowDistance = -1;
    bool mLookAtBowler = false;
    mq::Vec3 mBowlerPos{0};
    int mIdleRandomIndex = 0;
    float mCatchTimeCounter = 0;
    float mCOLLECT_CATCH_TimeForWalk = 0, mCOLLECT_CATCH_TimeForAnimation = 0;
    /// The dive's lead time: from its start to the glove's pick moment.
    float mCurrAnimationTimeForBall = 0;
    float mAnimSpeed = 1;
    bool mIsWalking = false, mAnimationPlayed = false, mBallCollected = false;
    /// The ball in play's predicted flight, as its launch announced it.
    match::TrajctoryList mShotPath;
    /// The guide frame's rotation at the run target: he faces the ball's side.
    mq::Quat mRunFacing{};

    // States and stance.
    void SetWkState(WKState state);
    /// Places him at the stance for the next delivery and enters IDLE01.
    void InitWK(PlayerHandType playerHandType, BowlerType bowlerType);
    /// The crouch, once per delivery as the ball comes near.
    void PlayBehindTheWicket();
    /// Cancels his plan: IDLE01, and no catch row.
    void StopWK();
    /// True while he will take the current ball.
    bool IsWKCollectingBall() const { return static_cast<bool>(mCurrWKcatchTypeContainer); }
    /// A throw to his end is on its way; it arrives in `time` seconds.
    void StartCollectThrowTimer(float time);
    /// A throw goes to the bowler's end: he looks that way.
    void PlayWKIdleBowlerThrow();
    void FireStumpWicketEvent(bool isbowler);

    // Reactions.
    void PlayRandomCelebration();
    void PlayFrustrationAnim();
    void OnLBWAppeal();
    /// Turns toward a point on the ground by frame time x speed.
    void LookAtPoint(const mq::Vec3& point, float speed);

    // Hooks of his clips.
    void OnBallBowled() { SetWkState(WKState::READY); }
    void SetIdleRandom();
    void OnStumphit();

    // Taking the ball.
    /// A delivery the batsman did not hit, as it passes him.
    void OnBallForceAply(const match::TrajctoryList& traj, const match::TrajctoryList& AfterBouncetraj,
                         mq::Object* ball, BowlerType bowlerType, float currDuration, StateController* controller);
    /// A ball in play announced with its predicted path (a hit, or a delivery he let pass).
    void CbCricketShots_OnBallShootEvent(const mq::Vec3& forceVector, const mq::Vec3& shootPos, float force,
                                         const match::TrajctoryList& traj, float tr);
    /// The first sample within 0.5 m of his depth, on the path and then on the after-bounce
    /// path; none when no sample is that near.
    std::optional<match::TrajctoryContainer> GetNearestZPoint(const match::TrajctoryList& traj,
                                                              const match::TrajctoryList& afterBounce);
    /// The first walking-catch row whose band holds the height.
    WKcatchTypeContainer* GetPlaybaleYCatchAniamtion(const match::TrajctoryContainer& pick) const;
    /// The frame at a pick point that faces the field's origin: he takes the ball turned that way.
    static mq::Quat PickFrame(const mq::Vec3& pick);
    /// Where his root stands so that the row's glove lies on the pick point.
    mq::Vec3 GetFinalRelativeVector(const WKcatchTypeContainer& row, const mq::Vec3& pick) const;
    /// Chooses pick point and row, then a walking catch or a dive; false when he leaves the ball.
    bool PlanCatch(const match::TrajctoryList& traj, const match::TrajctoryList& afterBounce);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    /// What the delivery asks of him: his crouch as the ball comes, and whether he takes it.
    struct DeliverySide : match::DeliveryKeeper {
        WicketKeeperScript* keeper = nullptr;
        void behindTheWicket() override { keeper->PlayBehindTheWicket(); }
        bool isCollectingBall() const override { return keeper->IsWKCollectingBall(); }
    };
    DeliverySide deliverySide_;

    WKConditionBowlerContainer* reachRow(BowlerType type) const;
    WKcatchTypeContainer* firstRow(WKCatchType type) const;
    bool IsPointCollectable(WKcatchTypeContainer& row, float timeToReach);
    bool IsGoinToDive(float clampedHeight, float timeToReach);
    void Delgate_COLLECT_CATCH();
    void Delgate_GOING_TO_DIVE();
    void DELEGATE_COLLECT_THROW();
    void runToStumps();
    void computeRunTarget();
    void OnBallCollected();
    void AttchobjectinHand(float delay, bool isWide, bool isCatch);
    void onSubStateChanged(SubState previous, SubState current);
    void onGameEvent(CricketGameEvent e);
    void onClipEvent(std::string_view name);
    void ikPass(mq::Animator& animator);
    mq::Task waitToRun();
    mq::Task takeStance();
    void dressForFieldingSide();
    mq::Task ballInGlove(float delay, bool isWide, bool isCatch);
    float reactionFade() const;
    bool inReplay() const;
    mq::Vec3 ballPosition() const;

    mq::TaskHandle waitTask_;
};
