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
// It works on the striker's controller, which calls it through its computer-batsman
// hooks (install() sets them), and swipes through the same machinery as the user.

#include "match/batting/batsman_controller.h"
#include "match/computer_batting/batting_ai_tables.h"

#include <optional>
#include <vector>

namespace match {

/// The facts of the delivery and the match that the computer batsman decides by.
struct ComputerBattingSituation {
    Constants::GameplayControlType control = Constants::GameplayControlType::SWIPE;
    SpinMeterResult speedMeter = SpinMeterResult::GREEN, spinMeter = SpinMeterResult::GREEN;
    ChallengeDifficulty difficulty = ChallengeDifficulty::Easy;
    float runRate = 0;
    FielderPresetNew preset = FielderPresetNew::Attack_01;
    /// The batsman's advantage, percent, clamped to +-50.
    float PP = 0;
};

/// What the grid computer batsman does with the ball, besides the decision record.
MQ_ENUM(GridComputerAction, Step, Miss, Leave, Stand)

/// What the grid decision reads of the striker and his delivery.
struct GridStrikerView {
    mq::Vec3 position{0};
    PlayerHandType hand = PlayerHandType::RIGHT_HAND;
    /// His grid: rows from the top, counted from 1, each yScale metres tall; its cells' world x.
    int rows = 5, cols = 5;
    float yScale = 0.45f;
    struct Cell {
        int row = 1;
        GridColumnIDEnum column = GridColumnIDEnum::A;
        float x = 0;
    };
    std::vector<Cell> cells;
    const TrajctoryList* path = nullptr;
    /// Whether the delivery is on the stumps, a wide, or neither.
    BowlngDeliveryResult delivery = BowlngDeliveryResult::VALID;
};

struct GridComputerChoice {
    BattingAI_GridBattingShotContainer decision;
    /// Where the ball crosses his plane, and the direction given to the shot launch.
    mq::Vec3 crossing{0}, forceVector{0};
    /// Step: walk to the target and swipe at the decided sample; Miss: swing at once at
    /// missHolder's shot; Leave: let it go at leaveTime (s); Stand: no candidate, the ball passes.
    GridComputerAction action = GridComputerAction::Stand;
    const ShotDataHolder* missHolder = nullptr;
    float leaveTime = 0;
    /// The drawn output before the candidates were looked at.
    BattingAI_BattingShotOutput output = BattingAI_BattingShotOutput::Miss;
};

/// Owns the computer batsman's tasks (his step, his leave, his missed swing) on the
/// striker's object, so that they end with the striker.
class ComputerBatsmanTasks : public mq::Component {
public:
    using mq::Component::run;
    /// The striker's own, added on first use.
    static ComputerBatsmanTasks& of(BatsmanController& b);
};

class ComputerBatsman {
public:
    /// Plugs the computer batsman into the striker's hooks.
    static void install();

    // Grid batting.
    /// The decision at the release; nothing unless grid batting is in use.
    static void Grid_HandleAI(BatsmanController& b);
    /// The decision itself for the striker's delivery and the facts given.
    static GridComputerChoice GridDecide(const GridStrikerView& v, const ComputerBattingSituation& s,
                                         const BattingAITables& tables, const ShotDataContainer& shots,
                                         mq::Random& random);
    static BowlngDeliveryResult GetBowlngDeliveryResult(BatsmanController& b);
    /// Whether the delivery path runs into the stumps.
    static bool IsBallHittingStump(BatsmanController& b);
    /// Where the ball crosses the striker's plane (his z), between two samples.
    static mq::Vec3 GetBatsmanNearesrVector(const mq::Vec3& a, const mq::Vec3& b, float strikerZ);
    /// The grid row (from the bottom, from 1) of a crossing height.
    static int GetRowIdByYHitPos(const mq::Vec3& point, float gridYScale);
    /// A candidate among the shots for the row: a clean one for PlayShot when there is one, else an edge.
    static std::optional<BattingAiShotOutPutHolder> GetFinalBattingShotFromList(const GridStrikerView& v,
                                                                                Constants::GameplayControlType control,
                                                                                const std::vector<int>& shots, int row,
                                                                                BattingAI_BattingShotOutput output,
                                                                                float ballX, mq::Random& random);
    static std::optional<BattingAiShotOutPutHolder>
    GetNearestBattingAiShotOutPutHolder(const GridStrikerView& v, int row,
                                        const std::vector<BattingAiShotOutPutHolder>& list, float x,
                                        mq::Random& random);
    /// A swipe time inside the shot's perfect window, percent of the delivery's travel.
    static float GridBattingAI_GetFinalPerc(const ShotDataContainer& shots, BattingShotType shot, mq::Random& random);
    static mq::Vec3 GetFinalDirectionVector(PlayerHandType hand, BattingShotType shot, float perc);
    static mq::Vec3 GetBatsmanFinalPos(const GridStrikerView& v, int row, GridColumnIDEnum column,
                                       const mq::Vec3& ballPoint_);
    /// The view of a striker's controller and his delivery.
    static GridStrikerView ViewOf(BatsmanController& b);
    /// The first path sample later than perc percent of the path's duration; 0 when none.
    static int GetSwipeFrameForAiByTime(const TrajctoryList& path, float perc);

    // Classic batting.
    /// What the classic computer batsman weighs: the ratings of the ball's striker and bowler,
    /// in every mode, and in a match the chase's required rate.
    struct ClassicRatings {
        int batting = 0, bowling = 0;
        float requiredRate = 0;
        bool chasing = false;
    };
    static ClassicRatings Ratings(const BatsmanController& b);
    /// The preparation at the start of the run-up.
    static void HandleAIBatsmanLogic_StartBowling(BatsmanController& b);
    /// The timing at the release; nothing when grid batting is in use.
    static void HandleAIBatsmanLogic_ThrowBall(BatsmanController& b);
    /// The swipe time (s, playback clock) for a grade; sets the shot's power share.
    static float BattingAI_GetSwipeTime(BatsmanController& b, ShotType grade, mq::Random& random);
    /// Trial positions for a striker at x0: x0 first, then outwards in 0.1 m steps,
    /// alternating sides at random, each bound excluded.
    static std::vector<float> TrialPositions(float x0, float lower, float upper, mq::Random& random);
    /// Among trial entries, one needing the shortest step.
    static Grid_ShotdataHolderContainer GetMinDistanceShot(std::vector<Grid_ShotdataHolderContainer> list,
                                                           mq::Random& random);
};

} // namespace match
