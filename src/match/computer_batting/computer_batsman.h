#pragma once
// The computer with the bat, while the user bowls. The delivery's whole path is known
// at release, so the computer decides the ball at once: whether to play, edge, leave or
// miss; the shot; the cell of the striker's grid that meets the ball; where to step
// to; the timing grade; and the path sample at which to swipe. Grid batting decides
// everything at the release; classic batting draws its intent when the bowler starts
// his run-up, tries the striker at sideways positions for the shots that would meet
// the ball, and times the swipe at the release. Every probability comes from the
// computer batsman's tables, weighted by how much better the batsman is than the bowler.
//
// The computer drives the striker through ComputerStriker, which the striker's own
// controller implements: it moves him, plays his clips and swipes through the same
// machinery as the user's input.

#include "match/computer_batting/batting_ai_tables.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <optional>
#include <vector>

class StateController;

namespace match {

class BallFollowPath;
class BowlerController;
class ShotDataHolder;

/// What the computer needs of the striker.
class ComputerStriker {
public:
    virtual ~ComputerStriker() = default;
    /// The striker's object (his position is where he stands).
    virtual mq::Object& StrikerObject() = 0;
    virtual PlayerHandType StrikerHand() const = 0;
    /// The grid in front of the striker: rows from the top, counted from 1, each
    /// `GridYScale` metres tall; columns A.. of the cells.
    virtual int NoOfRow() const = 0;
    virtual int NoOfCol() const = 0;
    virtual float GridYScale() const = 0;
    /// World x of the first cell with that row and column, or none.
    virtual std::optional<float> GridCellWorldX(int row, GridColumnIDEnum column) const = 0;
    /// The computer's drag input: direction (+1 right, -1 left), vertical, ended.
    virtual void ComputerDragInput(float direction, float vertical, bool ended) = 0;
    virtual void PlayLeaveAnimation() = 0;
    /// Swings the shot of a holder without meeting the ball.
    virtual void PlayShotAnimation(const ShotDataHolder* holder) = 0;
    /// Classic batting: the first frame of the holder's bat sweep that meets the delivery
    /// from where the striker stands, as a path time (s) of that frame; none when it never does.
    virtual std::optional<float> ClassicMeetingTime(const ShotDataHolder& holder) = 0;
    /// Classic batting: the duration (s) of the first and last frames of the holder's perfect window.
    virtual std::pair<float, float> ClassicPerfectWindow(const ShotDataHolder& holder) const = 0;
};

/// The facts of the delivery and the match that the computer batsman decides by.
struct ComputerBattingSituation {
    Constants::GameplayControlType control = Constants::GameplayControlType::SWIPE;
    SpinMeterResult speedMeter = SpinMeterResult::GREEN, spinMeter = SpinMeterResult::GREEN;
    ChallengeDifficulty difficulty = ChallengeDifficulty::Easy;
    float runRate = 0;
    FielderPresetNew preset = FielderPresetNew::Attack_01;
    /// The batsman's advantage, percent, clamped to +-50 (grid); the two card ratings (classic).
    float PP = 0;
    float batting = 0, bowling = 0;
    bool chasing = false;
    float requiredRate = 0;
};

class ComputerBatsman : public mq::Component {
public:
    // Grid batting.
    /// The decision at the release; nothing unless grid batting is in use.
    void Grid_HandleAI();
    /// The same with the facts given, for a striker and a path (the testable core).
    BattingAI_GridBattingShotContainer GridDecide(ComputerStriker& striker, const TrajctoryList& path,
                                                  const ComputerBattingSituation& s, mq::Random& random);
    BowlngDeliveryResult GetBowlngDeliveryResult() const;
    /// Whether the delivery path runs into the stumps.
    bool IsBallHittingStump() const;
    /// Where the ball crosses the striker's plane (z), between two samples.
    static mq::Vec3 GetBatsmanNearesrVector(const mq::Vec3& a, const mq::Vec3& b, float strikerZ);
    int GetRowIdByYHitPos(const mq::Vec3& point, float gridYScale) const;
    std::optional<BattingAiShotOutPutHolder> GetFinalBattingShotFromList(ComputerStriker& striker,
                                                                         Constants::GameplayControlType control,
                                                                         const std::vector<int>& shots, int row,
                                                                         BattingAI_BattingShotOutput output,
                                                                         float ballX, mq::Random& random) const;
    std::optional<BattingAiShotOutPutHolder>
    GetNearestBattingAiShotOutPutHolder(ComputerStriker& striker, int row,
                                        const std::vector<BattingAiShotOutPutHolder>& list, float x,
                                        mq::Random& random) const;
    static float GridBattingAI_GetFinalPerc(GridShotTiming timing, BattingShotType shot, mq::Random& random);
    static mq::Vec3 GetFinalDirectionVector(PlayerHandType hand, BattingShotType shot, float perc);
    mq::Vec3 GetBatsmanFinalPos(ComputerStriker& striker, int row, GridColumnIDEnum column,
                                const mq::Vec3& ballPoint_) const;
    static int GetSwipeFrameForAiByTime(const TrajctoryList& path, float perc);

    /// The striker's controller calls this each playback step: true at the decided swipe sample.
    bool IsGridSwipeFrame(int frame) const { return mStartGridAiSwipCheck && frame >= mDecision._SwipeFrame; }
    void ClearGridSwipe() { mStartGridAiSwipCheck = false; }

    // Classic batting.
    /// The preparation at the start of the run-up (a task: the trials wait a frame).
    void HandleAIBatsmanLogic_StartBowling();
    /// The timing at the release; nothing when grid batting is in use.
    void HandleAIBatsmanLogic_ThrowBall();
    /// The swipe time (s, playback clock) for a grade, and the shot's power share.
    float BattingAI_GetSwipeTime(ShotType grade, mq::Random& random);
    /// Trial positions for a striker at x0: x0 first, then outwards in 0.1 m steps,
    /// alternating sides at random, each bound excluded.
    static std::vector<float> TrialPositions(float x0, float lower, float upper, mq::Random& random);
    struct Grid_ShotdataHolderContainer {
        BattingShotType _BattingShotType = BattingShotType::COUNT;
        int _BattingGridIndex = 0;
        float _MoveDistace = 0;
        mq::Vec3 _Pos{0};
    };
    /// Among entries, one needing the shortest step (see the source for the rule).
    static Grid_ShotdataHolderContainer GetMinDistanceShot(std::vector<Grid_ShotdataHolderContainer> list,
                                                           mq::Random& random);

    /// The striker the computer drives (set by the striker's controller).
    ComputerStriker* striker = nullptr;
    mq::Ref<StateController> _StateController;
    mq::Ref<BallFollowPath> ball;
    mq::Ref<BowlerController> bowler;

    /// The current ball's grid decision, and whether the swipe at its sample is pending.
    BattingAI_GridBattingShotContainer mDecision;
    bool mStartGridAiSwipCheck = false;
    /// Classic state of the current ball.
    ShotAgression mBattingAI_CurrShotAggression = ShotAgression::GROUND;
    ShotSelectionResult mBattingAI_CurrShotSelectionResult = ShotSelectionResult::OK;
    int mBattingAI_CurrBattingHitGrid = 0;
    std::vector<Grid_ShotdataHolderContainer> mAvailabelGridShotList;
    mq::Vec3 mBattingAI_BatsManTargetPos{0};
    float mBattingAI_IsMoveToTargetSpeed = 0;
    BattinAIShotPlayDecider mCurrBattinAIShotPlayDecider = BattinAIShotPlayDecider::PLAYSHOT;
    float mBattingAI_SwipeDuration = 0;
    bool mStartAITimingCheck = false, mPlayLeaveAmimation = false;
    ShotType shotType = ShotType::COUNT;
    const ShotDataHolder* mCurrShotDataHolder = nullptr;
    float _CurrNormalShotPerc = 0;
    /// m/s of the striker's own drag move (the classic step's speed is clamped around it).
    float _BatsmanMoveSpeed = 1.5f;
    /// Hand bounds of the classic trials, metres of x.
    float mRightHand_OffsideMaxMove = 0.99f, mRightHand_LegsideMaxMove = -0.99f;
    float mLeftHand_OffsideMaxMove = -0.65f, mLeftHand_LegsideMaxMove = 1.12f;

    /// The computer batsman of the match scene, or null.
    static ComputerBatsman* current();

    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    ComputerBattingSituation GatherSituation(bool grid) const;
    mq::Task GridBatingAI_MoveCoroutine(float moveDuration);
    mq::Task GridLeaveAimationCoroutine(float leaveTime_);
    mq::Task GridMissAimationCoroutine(float waitTime, const ShotDataHolder* holder);
    mq::Task ClassicPreparation();
    mq::Task BatingAI_MoveCoroutine(float moveDuration, float wait);
    /// Steps the striker to a target at a speed, with the drag input, then puts him on it.
    mq::Task StepTo(mq::Vec3 target, float speed);
};

} // namespace match
