/*
 * Lays out the lookup trees behind the computer batsman's decisions and declares the readers that
 * draw from them. Outer rows carry the keys, such as an enum value, a run-rate band or a pitch
 * column, and own by value the vector of the next level. Some trees end in outcomes with
 * DifferenceWeights; the angle, meter-matrix and shot-list trees end in plain values. Decisions
 * chain: two meter results become a matrix index, which then keys the timing draw. The readers are
 * const, and those that draw take the random generator from the caller.
 */
#pragma once
// The computer batsman's tables. Every choice the computer makes with the bat is a
// weighted draw over rows whose three weight columns are read at the batsman-minus-
// bowler difference: the classic set (spans of 500 rating points) for classic batting,
// the grid set (spans of 50 percent of advantage) for grid batting. The shipped tables
// are generated at load from tables/batting/batting_ai.json, whose few rows per key the
// loader expands to every key the callers use; a look-up with no matching row takes the
// first row of its list and logs it.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "match/batting/batting_records.h"
#include "match/batting/batting_types.h"
#include "match/bowling/ball_path.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mq {
class Random;
}

namespace match {

// In the classic flow both LEAVE and BOWLED mark the shot as COUNT, which later gives a MISS.
// LEAVE also cancels the step towards the target, while BOWLED still takes it. The controller
// keeps the value as an int, so comparisons there go through a cast.
MQ_ENUM(BattinAIShotPlayDecider, PLAYSHOT, LEAVE, BOWLED)

/// Three weights of a row: at the top, at zero and at the bottom of the difference span.
struct DifferenceWeights {
    // With the classic span of 500, top belongs to a difference of +500, zero to equal ratings and
    // bottom to -500; with the grid span of 50 the ends are +50 and -50. A positive difference
    // favours the batsman. These are weights of a draw, so a row's chance also depends on the
    // other rows of its list.
    float top = 0, zero = 0, bottom = 0;
};

// The classic batting's tables.

struct BattingAI_ShotPlayDecider_Bowled_Container {
    std::string name;
    BattinAIShotPlayDecider _BatsmanShotDecider = BattinAIShotPlayDecider::PLAYSHOT;
    DifferenceWeights prob;
};
// The two flags form one key with four combinations. The caller works them out independently, so a
// ball can be both bowled and wide.
struct BattingAI_ShotPlayDecider_Container {
    std::string name;
    bool _IsBowled = false, _IsWide = false;
    std::vector<BattingAI_ShotPlayDecider_Bowled_Container> _BattingAI_ShotPlayDecider_Bowled_Container_List;
};
// The drawn aggression is used twice more: it keys the classic timing tree, so lofted and ground
// shots can have different timing odds, and LOFT sets Constants::IS_LOFTED_SHOT.
struct BattingAI_ShotAggresssion_Prob {
    std::string name;
    ShotAgression _ShotAgression = ShotAgression::GROUND;
    DifferenceWeights prob;
};
struct BattingAI_ShotAggresssion_Container {
    std::string name;
    // A rate outside the bands finds no row, and the first row of the list then decides, so row
    // order matters. With bands 0 to 6 and 6 to 12 in that order, a rate of 15 would be played as
    // 0 to 6.
    float _MinRunRate = 0, _MaxRunRate = 0;
    bool _IsChasing = false;
    // The classic preparation passes 2 as its over count, the same as this default.
    int _NoOfOver = 2;
    std::vector<BattingAI_ShotAggresssion_Prob> _BattingAI_ShotAggresssion_Prob_List;
};
// This list has no outer key: the rating difference alone weighs the results.
struct BattingAI_ShotSelection_Container {
    std::string name;
    ShotSelectionResult _ShotSelectionResult = ShotSelectionResult::OK;
    DifferenceWeights prob;
};
struct BattingAI_VaildAngle_OnXGrid {
    std::string name;
    // Matched with the ball's pitch column; the caller passes -1 when there is no ball.
    int _PitchX = 1;
    float _MinAngle = 0, _MaxAngle = 0;
};
// For a left-hander the caller flips the angle before asking, so the ranges in his row have to be
// in that flipped sense.
struct BattingAI_VaildAngle {
    std::string name;
    PlayerHandType _PlayerHandType = PlayerHandType::RIGHT_HAND;
    std::vector<BattingAI_VaildAngle_OnXGrid> _BattingAI_VaildAngle_OnXGrid;
};
// There are no weights here, and the reader takes no random generator: a pair of meter colours and
// a difficulty settle the index.
struct BattingAI_Spin_Meter_Matrix_Container {
    std::string name;
    SpinMeterResult _Speed_MeterResult = SpinMeterResult::GREEN, _Spin_MeterResult = SpinMeterResult::GREEN;
    // An output here and a key in the timing trees: it has to equal a _MatrixIndex there, or that
    // look-up falls back to its first row.
    int _MatrixINdexoutput = 1;
};
// Both the classic and the grid set hold a list of this type, so a change to its shape touches
// both.
struct BattingAI_Spin_Meter_Matrix_Difficulty_Container {
    std::string name;
    ChallengeDifficulty _ChallengeDifficulty = ChallengeDifficulty::Easy;
    std::vector<BattingAI_Spin_Meter_Matrix_Container> _BattingAI_Spin_Meter_Matrix_Container_list;
};
// ThrowBall turns a drawn LEAVE into a MISS, so in this list a LEAVE row adds to the chance of
// missing.
struct BattingAI_Timing_Container {
    std::string name;
    ShotType _BatsmanShotTiming = ShotType::PERFECT;
    DifferenceWeights prob;
};
struct BattingAI_Timing_Matrix_Container {
    std::string name;
    int _MatrixIndex = 1;
    std::vector<BattingAI_Timing_Container> _BattingAI_Timing_Container;
};
// Aggression is the outer key, the matrix index the next, and the grade is drawn last. GROUND with
// index 3, for example, leads to one list of grades, and only those rows compete.
struct BattingAI_Timing_Matrix_ShotAggession_Container {
    std::string name;
    ShotAgression _ShotAgression = ShotAgression::GROUND;
    std::vector<BattingAI_Timing_Matrix_Container> BattingAI_Timing_Matrix_Container_List;
};

// The grid batting's tables.

struct BATTINAI2019_BattingAI_BattingShotOutput {
    std::string name;
    BattingAI_BattingShotOutput _BattingAI_BattingShotOutput = BattingAI_BattingShotOutput::PlayShot;
    DifferenceWeights prob;
};
struct BATTINAI2019_BattingAI_BowlngDeliveryResult {
    std::string name;
    // One value stands for the delivery here, where the classic tree has two flags, so a ball that
    // is both wide and on the stumps must already have been settled as one of them.
    BowlngDeliveryResult _BowlngDeliveryResult = BowlngDeliveryResult::VALID;
    std::vector<BATTINAI2019_BattingAI_BattingShotOutput> _BATTINAI2019_BattingAI_BattingShotOutput_Result;
};
struct BATTINAI2019_BattingAI_BowlngDeliveryResult_Control {
    std::string name;
    Constants::GameplayControlType _GameplayControlType = Constants::GameplayControlType::SWIPE;
    std::vector<BATTINAI2019_BattingAI_BowlngDeliveryResult> _BATTINAI2019_BattingAI_BowlngDeliveryResult;
};
struct BATTINAI2019_BattingAI_GridShotModifier {
    std::string name;
    // Modifier and risk share one weight and are drawn as a pair: Ground at HIGH risk and Ground
    // at another risk are separate rows with separate odds.
    GridShotModifier _GridShotModifier = GridShotModifier::Ground;
    BattingShotRisk _BattingShotRisk = BattingShotRisk::HIGH;
    DifferenceWeights prob;
};
struct BATTINAI2019_BattingAI_GridShotModifier_RunRate {
    std::string name;
    float _MinRunRate = 0, _MaxRunRate = 0;
    std::vector<BATTINAI2019_BattingAI_GridShotModifier> _BATTINAI2019_BattingAI_GridShotModifier_Result;
};
struct BATTINAI2019_BattingAI_GridShotModifier_Control {
    std::string name;
    Constants::GameplayControlType _GameplayControlType = Constants::GameplayControlType::SWIPE;
    std::vector<BATTINAI2019_BattingAI_GridShotModifier_RunRate>
        _BATTINAI2019_BattingAI_GridShotModifier_RunRate_Result;
};
// Four levels deep: innings, control type, run-rate band, then the weighted pair. A new key value
// at an outer level needs its own full set of inner rows, as nothing is shared between branches.
struct BATTINAI2019_BattingAI_GridShotModifier_Inngins {
    std::string name;
    bool _IsBattingFirst = true;
    std::vector<BATTINAI2019_BattingAI_GridShotModifier_Control>
        _BATTINAI2019_BattingAI_GridShotModifier_Control_Result;
};
struct BATTINAI2019_BattingAI_GridShotAnimationType_ShotRiskList {
    std::string name;
    GridShotModifier _GridShotModifier = GridShotModifier::Ground;
    // The risk drawn together with the modifier chooses between these two lists. The entries are
    // plain ints, so the compiler does not check them against an enum.
    std::vector<int> _HighRiskShot, _LowRiskShot;
};
struct BATTINAI2019_BattingAI_GridShotAnimationType_FieldingPreset {
    std::string name;
    FielderPresetNew _FielderPreset = FielderPresetNew::Attack_01;
    /// The row type's own name, with an underscore: C++ cannot give a member its type's name.
    std::vector<BATTINAI2019_BattingAI_GridShotAnimationType_ShotRiskList>
        _BATTINAI2019_BattingAI_GridShotAnimationType_ShotRiskList;
};
struct BattingAI2019_Timing_Container {
    std::string name;
    GridShotTiming _BatsmanGridShotTiming = GridShotTiming::PERFECT;
    DifferenceWeights prob;
};
struct BattingAI2019_Timing_Matrix_Container {
    std::string name;
    int _MatrixIndex = 1;
    std::vector<BattingAI2019_Timing_Container> _BattingAI2019_Timing_ContainerList;
};
// Same shape as the classic timing tree, but keyed by the grid modifier and ending in
// GridShotTiming grades, so rows cannot be moved between the two.
struct BattingAI2019_Timing_Matrix_ShotAggession_Container {
    std::string name;
    GridShotModifier _GridShotModifier = GridShotModifier::Ground;
    std::vector<BattingAI2019_Timing_Matrix_Container> BattingAI2019_Timing_Matrix_Container_List;
};
struct BattingAI2019_ShotSelectionResult_ShotSelction {
    std::string name;
    ShotSelectionResult _ShotSelectionResult = ShotSelectionResult::OK;
    DifferenceWeights prob;
};
struct BattingAI2019_ShotSelectionResult_ChallengeDifficulty {
    std::string name;
    ChallengeDifficulty _DifficultyType = ChallengeDifficulty::Easy;
    std::vector<BattingAI2019_ShotSelectionResult_ShotSelction> _BattingAI2019_ShotSelectionResult_ShotSelctionList;
};
// Unlike the classic selection, the grid one is keyed by risk and then by difficulty before the
// weights are read.
struct BattingAI2019_ShotSelectionResult_ShotRisk {
    std::string name;
    BattingShotRisk _BattingShotRisk = BattingShotRisk::HIGH;
    std::vector<BattingAI2019_ShotSelectionResult_ChallengeDifficulty>
        _BattingAI2019_ShotSelectionResult_ChallengeDifficultyList;
};

// Holds both sets in public vectors. Use shared() by const reference: copying an instance copies
// the nested rows and their name strings too.
class BattingAITables {
public:
    // Classic set.
    std::vector<BattingAI_ShotPlayDecider_Container> _BattingAI_ShotPlayDecider_Container_List;
    std::vector<BattingAI_ShotAggresssion_Container> _BattingAI_ShotAggresssion_Container_List;
    std::vector<BattingAI_ShotSelection_Container> _BattingAI_ShotSelection_Container_List;
    std::vector<BattingAI_VaildAngle> _BattingAI_VaildAngle_List;
    std::vector<BattingAI_Spin_Meter_Matrix_Difficulty_Container>
        _BattingAI_Spin_Meter_Matrix_Difficulty_Container_List;
    std::vector<BattingAI_Timing_Matrix_ShotAggession_Container> _BattingAI_Timing_Matrix_ShotAggession_Container_List;
    // Grid set.
    std::vector<BATTINAI2019_BattingAI_BowlngDeliveryResult_Control>
        _BATTINAI2019_BattingAI_BowlngDeliveryResult_ControlList;
    std::vector<BATTINAI2019_BattingAI_GridShotModifier_Inngins> _BATTINAI2019_BattingAI_GridShotModifier_InnginsList;
    std::vector<BATTINAI2019_BattingAI_GridShotAnimationType_FieldingPreset>
        _BATTINAI2019_BattingAI_GridShotAnimationType_FieldingPresetList;
    std::vector<BattingAI2019_Timing_Matrix_ShotAggession_Container>
        _BattingAI2019_Timing_Matrix_ShotAggession_ContainerList;
    std::vector<BattingAI2019_ShotSelectionResult_ShotRisk> _BattingAI2019_ShotSelectionResult_ShotRisk_List;
    std::vector<BattingAI_Spin_Meter_Matrix_Difficulty_Container>
        _BattingAI2019_Spin_Meter_Matrix_Difficulty_Container_List;

    // Classic readers (ratings 0..1000, difference clamped to +-500).
    BattinAIShotPlayDecider GetBattingShotPlaydecide(bool isBallHittingWicket_, float battingVal, float bowlingVal,
                                                     bool iswide_, mq::Random& random) const;
    // The clamp limits how far ratings can tilt a draw: a batsman of 900 against a bowler of 200
    // differs by 700 but is read at +500.
    ShotAgression BattinAI_GetShotAggression(int battingVal, int bowlingVal, bool isChasing_, float reqRunRate,
                                             float numberOfOver, mq::Random& random) const;
    ShotSelectionResult BattinAI_GetShotSelectionResult(int battingVal, int bowlingVal, mq::Random& random) const;
    bool BattinAI_IsValidAngle(float angle, int pitchX_, PlayerHandType playerHandType_) const;
    // Call this before BattinAI_GetTiming, which needs the index as matrixIndex_.
    int GetMatrixIndex(SpinMeterResult SpeedMeter_, SpinMeterResult SpinMeter_, ChallengeDifficulty difficulty) const;
    ShotType BattinAI_GetTiming(int battingVal, int bowlingVal, int matrixIndex_, ShotAgression shotAgression_,
                                mq::Random& random) const;

    // Grid readers (PP: the batsman's advantage in percent).
    BattingAI_BattingShotOutput GetBattingAI_BattingShotOutput(Constants::GameplayControlType control,
                                                               BowlngDeliveryResult result, float _PP,
                                                               mq::Random& random) const;
    // Returns the row itself by value, so the caller gets modifier and risk from the same draw.
    BATTINAI2019_BattingAI_GridShotModifier
    BATTINAI2019_GetGridShotModifierAndRisk(bool isBattingFirst_, Constants::GameplayControlType control, float runRate,
                                            float _PP, mq::Random& random) const;
    // The list is a copy, so a caller may filter it without changing the shared tables.
    std::vector<int> BATTINAI2019_GetShotListByFielding(FielderPresetNew preset, GridShotModifier modifier,
                                                        BattingShotRisk risk) const;
    GridShotTiming BattinAI2019_GetGridShotTiming(float _PP, int matrixIndex_, GridShotModifier modifier,
                                                  mq::Random& random) const;
    // Belongs to the grid set's own matrix list; its index goes with
    // BattinAI2019_GetGridShotTiming, not with the classic timing.
    int BattinAI2019_GetMatrixIndex(SpinMeterResult SpeedMeter_, SpinMeterResult SpinMeter_,
                                    ChallengeDifficulty difficulty) const;
    ShotSelectionResult GetBattingAI_ShotSelectionResult(BattingShotRisk risk, ChallengeDifficulty _DifficultyType,
                                                         float _PP, mq::Random& random) const;

    /// A row's weights at difference d over a span (d not clamped here).
    static float Weight(const DifferenceWeights& w, float d, float span);

    /// Generates the tables from a parameter file; throws mq::ContentError naming the
    /// file and the entry of a bad parameter.
    static BattingAITables load(const std::filesystem::path& file);
    /// The shipped tables, generated once.
    static const BattingAITables& shared();
};

} // namespace match
