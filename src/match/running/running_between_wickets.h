#pragma once
// Running between the wickets. While a hit ball is in play the two batsmen run when
// Run is pressed (by the user, or by the computer when it bats), turn back on Cancel and
// dive on Dive. Each frame the runners move towards the end they are heading for at
// running speed, weighted by the clip they play (the turn and the cancel move them by
// root motion instead, the bat drag and the dive by the clip's "BATDRAGCURVE"); a run
// counts once the striker has covered 0.8 of it. When a throw reaches an end the
// fielding side asks for the run-out check, which judges the runner heading there and
// then settles the ball with the completed runs or the run-out.

#include "foundation/game_enums.h"
#include "match/bowling/ball_path.h"
#include "match/engine/sub_state.h"
#include "match/running/field_links.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"
#include "platform/core/task.h"

#include <string>
#include <vector>

class StateController;
namespace mq {
class Animator;
class Object;
class Button;
} // namespace mq

namespace match {

class BatsmanController;
class CricketShots;
class NonStrikerPositionUpdate;

class RunningBeetWeenTheWicket : public mq::Component {
public:
    MQ_NESTED_ENUM(RunBeetWeenTheWicketCharacterType, WK, STRIKER, NONSTRIKER, BOWLER)
    /// 0 and 1 are the bowler's end, 2 and 3 the keeper's (striker's) end; LEFT and RIGHT
    /// are the two sides of the pitch.
    MQ_NESTED_ENUM(RBWTargetPositionType, BOWLER_LEFT, BOWLER_RIGHT, WK_LEFT, WK_RIGHT, NA)

    struct RunBeetweenWicketContainer {
        RunBeetWeenTheWicketCharacterType _RunBeetWeenTheWicketCharacterType =
            RunBeetWeenTheWicketCharacterType::STRIKER;
        mq::Ref<mq::Object> _gameobject;
    };
    /// The ground point (x, 0, z) of one running target.
    struct RBWTargetPositionType_PosContainer {
        RBWTargetPositionType _RBWTargetPositionType = RBWTargetPositionType::NA;
        float _Xpos = 0, _Zpos = 0;
    };
    /// One runner, rebuilt for every ball. Distances are metres from the start of the run.
    struct RBWinfoContainer {
        mq::Ref<mq::Animator> _Anim;
        mq::Ref<mq::Object> _Transform;
        RunBeetWeenTheWicketCharacterType _CurrRunBeetWeenTheWicketCharacterType =
            RunBeetWeenTheWicketCharacterType::STRIKER;
        RBWTargetPositionType _Curr_RBWTargetPositionType = RBWTargetPositionType::NA;
        RBWTargetPositionType _Next_RBWTargetPositionType = RBWTargetPositionType::NA;
        mq::Vec3 mCurrTargetPos{0}, mPrevTargetPos{0};
        float _BatDragDistance = 0, _BatRunbuttonDistance = 0;
        float _Cancel_Run_Start_ButtonDistance = 0, _Cancel_Run_End_ButtonDistance = 0;
        float _Dive_Start_ButtonDistance = 0, _Dive_End_ButtonDistance = 0;
        mq::Quat _MyOrgRotation{1, 0, 0, 0};
        bool _PlayDiveAnimation = false;
    };

    // Events (sound and commentary listen).
    /// The batsmen set off on the first run of the ball.
    static mq::StaticEvent<> OnRunClicked;
    static mq::StaticEvent<> OnRunCancelClicked;
    /// A run-out was found (raised before the check's delay).
    static mq::StaticEvent<> OnRunOut;
    /// The run count after each completed run.
    static mq::StaticEvent<int> OnRunTaken;

    std::vector<RunBeetweenWicketContainer> _RunBeetweenWicketContainerList;
    mq::Ref<StateController> _StateController;
    /// A run has been started this ball; running is allowed (from the shot to the result).
    bool mIsRunning = false;
    bool mStartRunBeetWeenWicket = false;
    BowlingDeliverySide mCurrBowlingDeliverySide = BowlingDeliverySide::OverTheWicket;
    /// Runs completed this ball; the current run is under way and not yet counted.
    int mRunCount = 0;
    bool mCountRun = false;
    bool mIsCancelPressed = false;
    bool mDisablepdateForThisFrame = false;
    mq::Ref<mq::Object> _RBWInteractiveCanvasObject, _RBWIMainObject;
    mq::Ref<mq::Object> _Run_Button, _Cancel_Run_Button, _Dive_Button;
    std::vector<RBWTargetPositionType_PosContainer> _RBWTargetPositionType_PosContainer_List;
    /// Striker first, then non-striker.
    std::vector<RBWinfoContainer> _RBWinfoContainerList;

    // Fractions of a run's length.
    float _RunningToBatLandNAnimationPerc = 0.75f;
    float _RunningButtonActivateAnimationPerc = 0.8f;
    float _CancelRun_Start_AnimationPerc = 0.4f, _CancelRun_End_AnimationPerc = 0.69f;
    float _Dive_Start_AnimationPerc = 0.35f, _Dive_End_AnimationPerc = 0.55f;
    /// Metres per second.
    float _RunningSpeed = 6;
    /// Clips compared by name with the runner's current clip on layer 0.
    std::string _Clip_Batsman_Runninng = "players/BatsmanRun", _Clip_Batsman_Drag = "players/BatDrag",
                _Clip_Batsman_Dive = "players/BatsmanDive", _Clip_Batsman_CancelRun = "players/RightTurn360";
    /// The crease lines: a runner with z <= _Min_Z or z >= _Max_Z is in his ground.
    float _Min_Z = -8, _Max_Z = 8;
    /// Normalised times after which a dragging or diving runner is in his ground.
    float _Drag_Anim_Pick_Perc = 0.2302506f, _Dive_Anim_Pick_Perc = 0.09103447f;
    RunBeetWeenTheWicketCharacterType _Curr_Out_RunBeetWeenTheWicketCharacterType =
        RunBeetWeenTheWicketCharacterType::STRIKER;

    // The computer's running.
    int _BatsmanAI_Run_Count = 0, _Curr_BatsmanAI_Run_Count = 0;
    std::vector<bool> _BatsmanAI_Dive_Run_List;
    bool _BatsmanAI_CheckForAiDive = false, _BatsmanAI_CheckForNextAiRun = false;
    float mBatsman_FirstRun_Normal_Time = 3.33f, mBatsman_FirstRun_Dive_Time = 3.f;
    float mBatsman_SecondRun_Normal_Time = 4.33f, mBatsman_SecondRun_Dive_Time = 4.f;
    /// Seconds added to the ball's arrival at the pick point before the decision.
    float mPickUpAllowance = 1.5f;
    /// A fielder has thrown the ball this ball.
    bool mIsBallThrown = false;
    /// The ball is known to clear the rope on the full: no run can be made off it.
    bool mBallClearsTheRope = false;

    int RunCount() const { return mRunCount; }
    bool DoStumping() const { return mCountRun; }

    // The buttons (and the computer).
    void CbOnRunButtonClicked();
    void CbOnCancelRunButtonClicked();
    void CbOnDiveButtonCliked();

    // The fielding side.
    /// The end a fielder throws at: true the keeper's, false the bowler's.
    bool isWkSideThrow();
    /// A fielder throws: the Run button goes for the rest of the ball.
    void OnBallThrow();
    /// The ball is a six: nobody fields it and its path first comes down beyond the rope (or
    /// never comes down before the prediction ends, beyond it). `path` is the published
    /// prediction, read with the integrator's bounce index; a path with no sample is none.
    static bool ClearsTheRope(const field_links::Decision& decision, const TrajctoryList& path);
    /// The returned ball is home: the running interface goes.
    void OnRunLoopComplete();
    /// Judges the runner heading for that end (isWKSIde_: the keeper's end) and, after
    /// delay seconds, settles the ball.
    void CheckForRunOut(float delay, bool isWKSIde_);

    // The computer.
    mq::Task HandleRUnAI();
    /// Seconds from the launch until the fielding side has the ball, with the pick-up allowance.
    float GetTimeRequireTorachBall() const;
    /// The same for a fielding choice and the published path.
    float timeToBall(const field_links::Decision& decision, const TrajctoryList& path) const;
    void FillAiRunData(int runcount, bool withDive_);
    /// The runs the computer decides on for a time to the ball: one once it is later than
    /// the quickest single, else none.
    int decideAiRuns(float timeToBall) const;

    /// The position of a target type; the field centre when it has no entry.
    mq::Vec3 targetPosition(RBWTargetPositionType type) const;
    /// The end after a run from `type`: the other end on the same side.
    static RBWTargetPositionType nextTarget(RBWTargetPositionType type);
    static bool isKeeperEnd(RBWTargetPositionType type) {
        return type == RBWTargetPositionType::WK_LEFT || type == RBWTargetPositionType::WK_RIGHT;
    }
    static bool isBowlerEnd(RBWTargetPositionType type) {
        return type == RBWTargetPositionType::BOWLER_LEFT || type == RBWTargetPositionType::BOWLER_RIGHT;
    }
    /// Where a fielder waiting at a set of stumps for the throw stands: `planned` (a metre from
    /// the stumps), or else the nearest place a metre round them that is clear of the lane the
    /// batsmen run into the crease by, of where a run ends at that end, of where the non-striker
    /// waits, and of `batsman` (one who stands there, when given).
    static mq::Vec3 ClearOfTheRunners(const mq::Vec3& planned, const mq::Vec3& stumps,
                                      const mq::Vec3* batsman = nullptr);

    void onCreate() override;
    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    void onSubState(SubState from, SubState to);
    void startRunning();
    void endRunning();
    void setTargets(RBWinfoContainer& r, RBWTargetPositionType from, RBWTargetPositionType to, bool isStriker);
    void moveRunner(RBWinfoContainer& r);
    void strikerEndOfRun(RBWinfoContainer& r);
    void nonStrikerEndOfRun(RBWinfoContainer& r);
    mq::Task checkForRunOutCoroutine(float delay, bool isBallOnWkSide);
    /// The runner heading for an end, or null.
    RBWinfoContainer* runnerHeadingFor(bool keeperEnd);
    /// The runner nearest an end: the one closer to its LEFT target; on a tie the non-striker.
    RBWinfoContainer* nearestTo(bool keeperEnd);
    bool isRunnerInGround(const RBWinfoContainer& r, bool keeperEnd);
    void show(mq::Ref<mq::Object>& o, bool on);
    CricketShots* shots() const;
    BatsmanController* batsman() const;
    bool computerBats() const;
    float flightTime(const mq::Vec3& from, const mq::Vec3& to) const;
    /// The runners (the striker's and the non-striker's figures) and the four targets
    /// (from the ground's geometry), when not authored.
    void rebuildRunnerList();
    float runnerWeight(const RBWinfoContainer& r) const;
    /// Metres from the start of the current run, along the ground.
    float runDistance(const RBWinfoContainer& r) const;
    bool anyRunnerDiving() const;
    /// The runner is running, not yet blending into his last stride: the drag or dive may start.
    bool startsLastStride(const mq::Animator* anim) const;
    /// Tells the scoring which batsman went and how many runs were made before it.
    void reportRunOut(bool striker);

    mq::Ref<CricketShots> mShots;
    mq::Ref<BatsmanController> mBatsman;
    mq::Ref<NonStrikerPositionUpdate> mNonStriker;
};

} // namespace match
