#pragma once
// The striker. One per match, on the striker's figure in the match scene; every part of
// the match reaches him through it. It places him for his batting hand, moves him
// sideways on the user's drag, keeps the two wide lines beside him, owns the hit zones
// and the batting grid that travel with him, plays his animations, and holds the
// per-ball batting state: the input gate, the chosen shot with its timing grade, and
// whether the bat is to meet, or has met, the ball.
//
// Two batting systems sit side by side, chosen for the whole match by
// StateController::_UseNewGridBatting:
//   - grid batting: the cell of the grid the delivery crosses, the swipe's region and the
//     grid tables pick the shot; the clip is scrubbed so its hit point arrives with the
//     ball, and the ball leaves the bat at a path sample;
//   - classic batting: the swipe angle picks candidates from the catalogue, the bat's
//     recorded poses through the clip are swept against the delivery path, and the clip
//     is sped up or slowed so that the meeting frame arrives with the ball.
// The bat's collider never meets the ball in flight; only the stumps, the body and the
// wide lines are live triggers.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "match/batting/batting_records.h"
#include "match/batting/batting_types.h"
#include "match/batting/shot_data_container.h"
#include "match/bowling/delivery_peers.h"
#include "match/engine/sub_state.h"
#include "modes/online/model/game_events.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_event.h"
#include "platform/physics/layers.h"

#include <functional>
#include <string>
#include <vector>

class StateController;
class DRSScript;
namespace mq {
class Animator;
class BoxCollider;
class Collider;
class Random;
} // namespace mq

namespace match {

class BallFollowPath;
class CricketShots;
class BattingShotColliderScript;
class BatsmanFigure;

class BatsmanController : public mq::Component {
public:
    using ShotType = ::ShotType;
    using OnBatsmanSetDelegate = mq::StaticEvent<PlayerHandType>;

    /// One classic timing window of width perc percent; a list is read cumulatively.
    struct ShotPerContainer {
        ShotType _ShotType = ShotType::PERFECT;
        float perc = 0;
    };

    // Per-ball statics shared with the ball playback, input and the match screen.
    /// Shot input is accepted now.
    static inline bool HANDLE_SWIPE = false;
    static inline PlayerHandType CURR_PLAYERHANDTYPE = PlayerHandType::RIGHT_HAND;
    /// A classic timing reading is due next frame.
    static inline bool checkTiming = false;
    /// A shot decision is to be played out next frame.
    static inline bool PlayAnim = false;
    /// The shot of this delivery has been played out; cleared at every release.
    static inline bool IsBallHitCheck = false;
    static OnBatsmanSetDelegate& OnBatsmanSetDelegateEvent();
    /// Net practice: the user's stroke of this ball was taken, and it is not a defence.
    static mq::StaticEvent<>& OnNetPracticeShotInput();

    /// The computer batsman lives beside the bowler; it plugs into these hooks, each
    /// called only while the user bowls: the preparation at INGAME_StartBowling, and the
    /// classic then the grid decision at INGAME_ThrowBall (each returns when its
    /// batting system is not in use).
    struct ComputerBatsman {
        std::function<void(BatsmanController&)> HandleAIBatsmanLogic_StartBowling;
        std::function<void(BatsmanController&)> HandleAIBatsmanLogic_ThrowBall;
        std::function<void(BatsmanController&)> Grid_HandleAI;
    };
    static ComputerBatsman& computerBatsman();

    mq::Ref<StateController> _StateControllerRef;
    /// The batting tuning asset; the shipped one when not set.
    const ShotDataContainer* _ShotDataContainer = nullptr;
    mq::Ref<mq::Object> _BatColliderObject;
    mq::Ref<mq::Object> _RootObject;
    mq::Ref<mq::Object> batsmanHighlight;
    std::vector<mq::Ref<mq::Object>> _BatsmanBoneList;
    std::vector<std::string> _HurtBoneNameList;
    std::string mBatsmanHurtState = "Batsman_hurt";
    /// Template names (layouts) of the bat colliders, the wide lines, a hit zone and a grid cell.
    std::string battingShotColliderScriptPrefab, _WideBallColliderScriptPrefab, _GridPrefab, _GridCellPrefab;
    mq::LayerMask _ShotColliderLayerMask = 0, _StadiumLayerMask = 0, _BattingGridLayerMask = 0,
                  _BatsManGridCellMask = 0;
    float mRightyBatsX = -0.2f, mLeftyBatsX = 0.78f;
    float _MaxBatsmanMove = 0.6f;
    /// Drag factor, multiplied by the frame time.
    float _BatsmanMoveSpeed = 1.5f;
    float mRightHand_OffsideMaxMove = 0.99f, mRightHand_LegsideMaxMove = -0.99f, mLeftHand_OffsideMaxMove = -0.65f,
          mLeftHand_LegsideMaxMove = 1.12f;
    float _ShotDetectionStartPerc = 50;
    /// The classic shot's power is left without the selection multiplier.
    bool _DisableShotMultoPlier = true;
    std::vector<ShotPerContainer> _ShotPerContainerList, _SuperBat_CommonUnrare_ShotPerContainerList,
        _SuperBat_LegEpic_ShotPerContainerList;
    int _NoofGrid = 4;
    float _GridXSize = 0.3f;
    int _NoOfRow = 5, _NoOfCol = 5;
    float _GridXScale = 0.45f, _GridYScale = 0.45f;
    float _GridLocalXPerc = 70;
    bool _DisplayGrid = true;
    /// Only path samples at or below this z are tested against the grid.
    float _ZThreshold = -6.5f;
    std::string ANIM_BATSMAN_BOWLED_REACTION_1 = "BatsmanbowledReaction1",
                ANIM_BATSMAN_BOWLED_REACTION_2 = "BatsmanbowledReaction2";

    // Run state (read by the other parts of the match).
    mq::Ref<BallFollowPath> ball;
    /// The ball's shot component, when it is in the scene.
    mq::Ref<CricketShots> shot;
    mq::Ref<mq::Animator> mAnim;
    mq::Ref<BattingShotColliderScript> mBattingShotColliderScriptRef;
    /// The striker's figure (on the same object).
    mq::Ref<BatsmanFigure> _Figure;
    mq::Ref<mq::Object> mOffSide_WideBallColliderRef, mLegSide_WideBallColliderRef;
    mq::Vec3 mOffSide_WideBallCollider_OrgLocalPos{0}, mLegSide_WideBallCollider_OrgLocalPos{0};
    mq::Vec3 mOffSide_WideBallCollide_OrgGlobalPos{0}, mLegSide_WideBallCollider_OrgGlobalPos{0};
    mq::Vec3 mInitialPos{0};
    mq::Quat mOrgRot = mq::kIdentity;
    float mMinBatsmanMoveX = 0, mMaxBatsmanMoveX = 0;

    ShotType shotType = ShotType::LATE;
    const ShotDataHolder* mCurrShotDataHolder = nullptr;
    std::vector<const ShotDataHolder*> mAvailbaleCurrShot;
    float _ActualShotPercTime = 0;
    /// Place of the timing inside its grade's band, 0..100; read by the shot launch.
    float _CurrNormalShotPerc = 0;
    std::vector<HitFrameDataContainer> mHitFrameList;
    mq::Ref<mq::Object> mTempCollsionCheckObject;
    bool mStartShotTimer = false;
    float mShotTimerCounter = 0, mBallReachDuration = 0;
    mq::Vec3 mHitPointPos{0};
    int mBatHitIndexSplinePoint = 0;
    bool mShotAnimationPlayed = false;
    bool mIsBallGoingTohitBat = false;
    /// The delivery has struck the body already: the ball meets several of its colliders,
    /// and more than one part of the ball reports each, but one delivery makes one appeal.
    bool mBodyHitThisDelivery = false;
    bool mIsShotPlayedByBatsman = false;
    bool mIsFakeAnimationStarted = false, mIsFakeAnimationEnded = false;
    bool mCheckforshotToIdleRotation = false;
    bool mPlayLeaveAmimation = false;
    mq::Ref<mq::Object> mGridParent;
    int mHittingGridIndex = -1;
    mq::Ref<mq::Object> _GridCellParent;
    std::vector<mq::Ref<GridCellScript>> mGridCells;

    mq::Ref<GridCellScript> _GridCellScript;
    GridShotTiming_Resultcontainer _Curr_GridShotTiming_Resultcontainer;
    GridBattingShotContainer _CurrGridBattingShotContainer;
    BattingAI_GridBattingShotContainer _CurrBattingAI_GridBattingShotContainer;
    bool mStartGridShotCheck = false, mGridAnimationPlayed = false, mStartGridAiSwipCheck = false;
    mq::Vec3 _tempHitPOint{0}, _tempLocalPos{0}, _TempAiVector{0}, _tempForceVectorOfAI{0};

    // The classic computer batsman's state (written by it).
    ShotAgression mBattingAI_CurrShotAggression = ShotAgression::GROUND;
    ShotSelectionResult mBattingAI_CurrShotSelectionResult = ShotSelectionResult::NA;
    int mBattingAI_CurrBattingHitGrid = 0;
    bool mBattingAI_IsMoveToTargetSpeed = false;
    std::vector<Grid_ShotdataHolderContainer> mAvailabelGridShotList;
    mq::Vec3 mBattingAI_BatsManTargetPos{0};
    int mCurrBattinAIShotPlayDecider = 0;
    float mBattingAI_SwipeDuration = 0;
    bool mStartAITimingCheck = false;

    // Body hit and review.
    bool mISLBWOut = false;
    float _DrsBallhitTime = 0;
    bool mIsAIDRSTakeen = false;
    int mWrongDecisionCount = 1;
    mq::Vec3 _LbWHitPoint{0};

    // Tutorial hold of the first balls.
    float mFtueStopTime = 0;
    bool mStartFTueTimer = false;
    float mFTUETimeCounter = 0;

    bool IsBallGoingTohitBat() const { return mIsBallGoingTohitBat; }
    bool IsShotPlayedByBatsman() const { return mIsShotPlayedByBatsman; }
    int HittingGridIndex() const { return mHittingGridIndex; }
    bool ISLBWOut() const { return mISLBWOut; }
    void ISLBWOut(bool v) { mISLBWOut = v; }
    bool IsAIDRSTakeen() const { return mIsAIDRSTakeen; }
    void IsAIDRSTakeen(bool v) { mIsAIDRSTakeen = v; }

    // Called by other parts.
    /// Places the striker for a hand: stance x, mirroring, drag limits, wide lines.
    void SetBatsMan(PlayerHandType hand);
    /// Every ball starts with the striker at his guard for the hand of the card on strike.
    void TakeGuard();
    void SetMaxMoveVal(float x);
    void EnableCollider(bool enable);
    void ToggleHighlighter(bool show);
    void MakeMePlayer();
    void MakeMeBatsman();
    void PlayLeaveAnimation();
    void PlayShotAnimation();
    void HandleShotAnimationPlay(float speed);
    /// The bat meets the ball: the ball goes to the shot launch.
    void OnBallHitShotCollider();
    /// The leg-before given out: the ball's dismissal is leg-before, and the scorer is told.
    void GiveLegBeforeOut();
    /// Tells the scorer what the striker did with this ball: a shot that met it, a leg-before.
    void ReportBallToScorer();
    /// The hit zone (1..4) the delivery passes through, into mHittingGridIndex.
    void CheckGridHitting();
    /// Every physics step of the delivery, with the steps since release.
    void CheckShotTimingInBowlingState(int frame);
    /// The ball touched a body collider.
    void OnBatsmanBodyHit(const std::string& boneName_);
    bool IsPlayAppeal() const;
    /// The true leg-before verdict of the review's record (its path and impact time):
    /// pitched in line or outside off, impact in line, and going on to hit the stumps.
    static bool LegBeforeVerdict(DRSScript& drs);
    bool IsDefensiveShotPlaying() const;
    float GetInividualPerc() const;
    ShotSelectionResult GetCurrentShotSelection() const;
    /// The user's drag (the touch pad), and the computer's moves (wide lines and animator only).
    void OnBatsManDragInput(float hor, float ver, bool isDragEnd_);
    void BattingAICbPitchMarkerHandler_OnBatsManDragInputEvent(float hor, float ver, bool isDragEnd_);

    // Shot choice and timing (classic and grid).
    /// The shot input of both systems (the swipe detector and the match screen's buttons).
    void CbGestureRecognition_OnSwipeDoneEvent(float angle, bool isDefenceShot_);
    void DecideShot(float angle, bool isDefenceShot_);
    const ShotDataHolder* GetDefensiveShotByLength(BowlingLengthType length) const;
    void DecideShotByTIme();
    ShotType GetTiming(float currPerc_);
    /// The bat sweep: the frames whose recorded bat pose meets the delivery path.
    bool IsGoingToHitShot(const ShotDataHolder& holder);
    void HandleTiming();
    /// The path sample at which the first meeting frame's bat meets the ball.
    int MeetingSample() const { return mBatHitIndexSplinePoint + 1; }
    /// When the bat meets the ball there, on the playback clock: in the step after the one
    /// that brings the ball to that sample, which holds it there instead of carrying it on.
    float MeetingTime() const;
    void SetNewDynamicTimingBar(float t, float hitTime, float minPerfect_, float maxPerfect);
    float GetFTUEStopTime();
    void SetCurrShotPerContainer();
    void FillShotPercent(int battingVal, BowlingLengthType length, ChallengeDifficulty difficulty);

    /// The grid shot of the ball; a defence press offers the two defences (58 and 74).
    void CacheGridCellHit(float angle, bool isDefenceShot_ = false);
    GridCellScript* GetHittingGridCell();
    BattingShotType GetFinalBattingShotTypeByGridShotOutput(const std::vector<int>& shots,
                                                            Constants::GameplayControlType control,
                                                            GridColumnIDEnum column, int row);
    void SetGridBatValue(const ShotDataHolder& holder);
    void NormalizeBatShotaniamtion(int frame);
    float GetIncremeteTimerTiming(int shotTimeRating) const;
    void ResetAnimationSpeed();
    /// The batsman-minus-bowler difference of this ball, percent, clamped to +-50.
    float BattingDifference() const;
    /// Clears every pending shot of the last ball; called at each release and when bowled.
    void ClearPendingShot();

    // Angle helpers (degrees; x right, y up in the swipe plane).
    static mq::Vec2 GetVectorFromAngel(float a);
    static float GetAngelFromVector(float x, float y);
    static float Get180AngelFromVector(float x, float y);
    static float GetFilpAngle(float a);
    static bool IsAngleAvailabe(float angle, float min, float max);

    /// The tuning asset in use.
    const ShotDataContainer& shots() const;
    bool UsesGridBatting() const;

    // Animation-event hooks of the authored clips.
    void PlayBatsmanPlayingIdle();
    void PlayBatsmanRunnigIdle();
    void PlayBatsmanBattingIdle();
    void AdjustRoot();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void update() override;
    void describe(mq::Fields& f) override;

    /// Where the grid's parent sits along the striker's x.
    float GridLocalX() const;
    /// The cell objects (row-major order by column then row as made).
    const std::vector<mq::Ref<GridCellScript>>& GridCells() const { return mGridCells; }

private:
    void OnSubStateChanged(SubState previous, SubState current);
    void OnCricketGameEvent(CricketGameEvent e);
    void BuildHitZones();
    void BuildGrid();
    void BuildWideLines();
    void PlayOut();
    /// The per-frame duties that follow the delivery: the computer's swipe, the classic
    /// timing reading and the classic play-out.
    void UpdateShotDuties();
    /// One step of the classic countdown: at the meeting the bat meets the ball.
    void MeetClassicShot(int frame);
    mq::Task OpenInputAtEndOfFrame();
    mq::Task BodyHitTask();
    void FireLbwState();
    void FireMissStateWithUmpireNotout();
    mq::Random& random() const;
    /// The wicket-keeper is taking the ball now.
    bool WicketKeeperCollecting() const;

    /// Brings the figure's bat onto the ball at the contact, by its hands (the picture only).
    void UpdateLean();
    /// The ball where it is met, the point of the blade (the striker's frame) that meets it, and
    /// the time of the stroke's clip at which it does.
    void SetLean(const mq::Vec3& ballAtContact, const mq::Vec3& batLocalAtContact, float clipTime);

    /// What the delivery asks of the striker while it is played back.
    struct Striker final : DeliveryStriker {
        BatsmanController* b = nullptr;
        void checkShotTiming(int frame) override { b->CheckShotTimingInBowlingState(frame); }
        void playLeave() override { b->PlayLeaveAnimation(); }
        bool isBallGoingToHitBat() const override { return b->mIsBallGoingTohitBat; }
        bool isShotPlayed() const override { return b->mIsShotPlayedByBatsman; }
        bool isBody(const mq::Object& o) const override;
        void bodyHit(const std::string& boneName) override { b->OnBatsmanBodyHit(boneName); }
    } striker_;

    std::vector<mq::Ref<mq::Collider>> mBatsmanColliderList;
    /// Where the ball is met, and the point of the blade (in the striker's frame) that meets it.
    mq::Vec3 mLeanBallAt{0}, mLeanBatLocal{0};
    float mLeanClipTime = 0;
    bool mLeaning = false;
    /// The share of the grid stroke's clip at which its bat meets this ball: the scrub ends there.
    float mGridMeetShare = 0;
    mq::Ref<mq::BoxCollider> mTempCollider;
};

} // namespace match
