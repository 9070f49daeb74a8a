#pragma once
// The tables behind classic batting's timing and power: the timing windows by difficulty,
// length and grade, the timing conditions after boundaries and wickets, the grading of a
// percentage by the shot collider, the selection grade of a shot for a length and
// batting zone, the power multipliers per grade and the power-play cut. Readers take the
// first matching row unless they say otherwise.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "match/batting/batting_types.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class Random;
}

namespace match {

/// The grade's window value for a batting rating of 80 (_MinValue) and of 999 (_MaxValue).
struct BattingTimingTypeValueContainer {
    std::string name;
    ShotType _ShotType = ShotType::PERFECT;
    float _MinValue = 0, _MaxValue = 0;
};
struct BattingTiming_Delivery_TypeContainer {
    std::string name;
    BowlingLengthType _BowlingLengthType = BowlingLengthType::GOOD;
    std::vector<BattingTimingTypeValueContainer> _BattingTimingTypeValueContainerList;
};
struct BattingTiming_Difficulty_Container {
    std::string name;
    ChallengeDifficulty _DifficultyType = ChallengeDifficulty::Medium;
    std::vector<BattingTiming_Delivery_TypeContainer> _BattingTiming_Delivery_TypeContainerList;
};

struct BoundryCondition_TierContainer {
    std::string name;
    Constants::TierType _Tier = Constants::TierType::COMMON;
    int _ReducePerc = 0;
};
/// Boundaries already hit in the over; authored in increasing order.
struct BoundryCondition_Boundry {
    std::string name;
    int _NoOfBoundry = 0;
    std::vector<BoundryCondition_TierContainer> _BoundryCondition_TierContainerList;
};
struct WicketTR_Condtion_TierContainer {
    std::string name;
    int _MinTR = 0, _MaxTR = 0, _Wickets = 0, _GainPerc = 0;
};

struct ColliderWiseTimingContainer {
    std::string _name;
    ShotType _ShotType = ShotType::PERFECT;
    float _MinPerc = 0, _MaxPerc = 0;
};

struct ShotSelction_ShotSelectionResult_Container {
    std::string name;
    ShotSelectionResult _ShotSelectionResult = ShotSelectionResult::OK;
    /// BattingShotType values given that grade.
    std::vector<int> _ShotIdList;
};
struct ShotSelction_BattingGrid_Container {
    std::string name;
    int _BattingGridIndex = 0;
    std::vector<ShotSelction_ShotSelectionResult_Container> _ShotSelction_ShotSelectionResult_Container_List;
};
struct ShotSelction_BowlingLength_Container {
    std::string name;
    BowlingLengthType _BowlingLengthType = BowlingLengthType::GOOD;
    std::vector<ShotSelction_BattingGrid_Container> _ShotSelction_BattingGrid_ListList;
};

/// The multiplier for a batting rating of 0 (_MinVal) and of 1000 (_MaxVal).
struct ShotParaMeterTypeHolder {
    std::string name;
    ShotParaMeterType _ShotParaMeterType = ShotParaMeterType::GROUND_POWER;
    float _MinVal = 1, _MaxVal = 1;
};
struct ShotSelction_Multiplier_Container {
    std::string name;
    ShotSelectionResult _ShotSelectionResult = ShotSelectionResult::OK;
    std::vector<ShotParaMeterTypeHolder> _ShotTimingValueHolder;
};
struct ShotSelction_Multiplier_Difficulty_Container {
    std::string name;
    ChallengeDifficulty _Difficulty = ChallengeDifficulty::Medium;
    std::vector<ShotSelction_Multiplier_Container> _ShotSelction_Multiplier_Container;
};

struct PowerPlay_Timing_Reduce_Container {
    std::string name;
    ShotType _ShotType = ShotType::PERFECT;
    float _ReducePerc = 0;
};
struct PowerPlay_Timing_Reduce_ShotParameter_Container {
    std::string name;
    ShotParaMeterType _ShotParameterType = ShotParaMeterType::GROUND_POWER;
    std::vector<PowerPlay_Timing_Reduce_Container> _PowerPlay_Timing_Reduce_Container_List;
};
struct PowerPlay_Batsman_BallFace_Reduce {
    std::string name;
    int _OverId = 0, _MaxBallFaced = 0;
};

/// The classic tables and their readers. A reader whose row is missing logs it and gives
/// 0 (a multiplier gives 1, leaving the power as it was).
struct ClassicTimingTables {
    std::vector<BattingTiming_Difficulty_Container> _BattingTiming_Difficulty_ContainerList;
    std::vector<BoundryCondition_Boundry> _BoundryCondition_Boundry_ContainerList;
    std::vector<WicketTR_Condtion_TierContainer> _WicketTR_Condtion_TierContainerList;
    std::vector<ColliderWiseTimingContainer> _ColliderWiseTimingContainerList;
    std::vector<ShotSelction_BowlingLength_Container> _ShotSelction_BowlingLength_Container;
    std::vector<ShotSelction_Multiplier_Difficulty_Container> _ShotSelction_Multiplier_Difficulty_Container_List;
    std::vector<PowerPlay_Timing_Reduce_ShotParameter_Container> _PowerPlay_Timing_Reduce_ShotParameter_Container_List;
    std::vector<PowerPlay_Batsman_BallFace_Reduce> _PowerPlay_Batsman_BallFace_Reduce_List;
    float _MinGroundedPower = 0, _MaxGroundedPower = 0;
    /// Percent: the largest cut of the ground power for a weak batsman.
    float _GroundedDecresePercentageByStat = 40;

    /// The grade's window value for a batting rating, not clamped to the 80..999 scale.
    float GetTiming(int battingVal, BowlingLengthType bowlingLengthType, ShotType shotType,
                    ChallengeDifficulty diff) const;
    /// Percent; the last qualifying boundary row wins; 0 when none qualifies.
    float GetReducePercAfterBoundry(Constants::TierType tier, int noOfBoundry_) const;
    /// Percent; the last qualifying row wins; 0 when none qualifies.
    float GetGainPercAfterWicekt(int tr, int wicketLost_) const;
    /// MISS when no collider row holds perc.
    ShotType GetColliderWiseTiming(float perc) const;
    float GetActualShotPerc(float perc, ShotType batsmanShotTiming_) const;
    static float GetIndividualPer(ShotType shotType, float perc);
    /// A ground power; a batsman rated r percent of the 80..999 scale keeps it all with
    /// chance r, else loses up to _GroundedDecresePercentageByStat percent.
    float GetPower(float perc, ShotType shotType, int battingPoint_, mq::Random& random) const;
    /// The first grade row listing the shot; NA when none does.
    ShotSelectionResult GetShotSelectionResult(BowlingLengthType length, int batsmanGridIndex,
                                               BattingShotType shot) const;
    /// The batting zone and the shot the computer batsman has in mind for a length and a
    /// selection grade: a zone whose list of that grade is not empty, drawn uniformly, and a
    /// shot of that list, drawn again (up to ten draws) while it is the upper cut. None when
    /// no zone grades a shot so.
    struct ZoneAndShot {
        int zone = 0;
        BattingShotType shot = BattingShotType::STRAIGHT_DRIVE;
    };
    std::optional<ZoneAndShot> BattingAIGetBattingGridAndShot(BowlingLengthType length, ShotSelectionResult grade,
                                                              mq::Random& random) const;
    float GetMultiPlier(ShotSelectionResult result, int battingVal, ShotParaMeterType parameter,
                        ChallengeDifficulty Difficulty_) const;
    float GetPopwerPlayReducePerc(ShotParaMeterType shotParameterType_, ShotType shotType) const;
    int PowerPlayReduce_GetBallFaced(int overid_) const;

    /// Generates the tables from a parameter file; throws mq::ContentError naming the
    /// file and line of a bad or incomplete parameter.
    static ClassicTimingTables load(const std::filesystem::path& file);
    /// The shipped tables, generated once.
    static const ClassicTimingTables& shared();
};

} // namespace match
