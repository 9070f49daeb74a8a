#pragma once
// The bowling tuning asset: speed, turn and bounce ranges by pitch and bowling style, the
// bounce dip, the scale from game speed to shown speed, the pitch grid, the meters' green
// areas, and the rating-weighted tables from which the computer draws its deliveries,
// with its no-ball chances, power plays and projected runs by match length. The game
// reads it and never writes it. The shipped asset is generated at load from the few
// parameters of tables/bowling/bowling.json; every pitch, style, batting hand and side
// and every match length has its rows, which the loader checks.

#include "foundation/game_enums.h"
#include "platform/core/enum.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class Random;
}

MQ_ENUM(BowlerValueContainerParameter, BOUNCE, SPIN, SPEED)

namespace match {

struct GroundGeometry;

struct BowlingTypeMinMaxContainer {
    std::string name;
    BowlerType _BowlerType = BowlerType::FAST;
    float _MinVal = 0, _MaxVal = 0;
};

/// The older per-type ranges, without the pitch: speed in km/h, bounce and spin factors.
/// Only the developers' bowling editor reads them.
struct BowlerValueContainer {
    std::string _Name;
    BowlerType _BowlerType = BowlerType::FAST;
    float _MinSpeed = 0, _MaxSpeed = 0, _MinBounceFactor = 0, _MaxBounceFactor = 0, _MinSpinFactor = 0,
          _MaxSpinFactor = 0;
};

struct BowlingTypeParameterHoler {
    std::string name;
    BowlerValueContainerParameter _BowlerValueContainerParameterType = BowlerValueContainerParameter::BOUNCE;
    std::vector<BowlingTypeMinMaxContainer> _BowlingTypeMinMaxContainer_List;
};

struct PitchConditionTypeContainer {
    std::string name;
    PitchType _PitchType = PitchType::DEAD;
    std::vector<BowlingTypeParameterHoler> _BowlingTypeParameterHoler_List;
};

struct BounceDipTypeContainer {
    std::string name;
    std::vector<BowlerType> _BowlerTypeList;
    float _BounceDipVal_ = 0;
};

struct DifficultyGreenBarContainer {
    std::string name;
    ChallengeDifficulty _ChallengeDifficulty = ChallengeDifficulty::Easy;
    /// Percent of the meter.
    float _GreenPerc = 0;
};

/// The computer's weights move from _Min_Probabality (rating 0) to _Max_Probabality
/// (rating 1000) as the bowler's rating rises.
struct BowlingAI_Speed_SpeedProbality {
    std::string name;
    int _MinSpeed = 0, _MaxSpeed = 0, _Min_Probabality = 0, _Max_Probabality = 0;
};
struct BowlingAI_Speed_BowlerTypeContainer {
    std::string name;
    BowlerType _BowlerType = BowlerType::FAST;
    std::vector<BowlingAI_Speed_SpeedProbality> _BowlingAI_Speed_SpeedProbality_list;
};

struct BowlingAI_PitchMarker_LengthProbality {
    std::string name;
    BowlingLengthType _BowlingLengthType = BowlingLengthType::SHORT;
    int _Min_Probabality = 0, _Max_Probabality = 0;
};
struct BowlingAI_PitchMarker_BowlingSide {
    std::string name;
    BowlingDeliverySide _BowlingDeliverySide = BowlingDeliverySide::OverTheWicket;
    std::vector<BowlingAI_PitchMarker_LengthProbality> _BowlingAI_PitchMarker_LengthProbality_List;
};
struct BowlingAI_PitchMarkerBatsmanHand {
    std::string name;
    PlayerHandType _PlayerHandType = PlayerHandType::LEFT_HAND;
    std::vector<BowlingAI_PitchMarker_BowlingSide> _BowlingAI_PitchMarker_BowlingSide_List;
};
struct BowlingAI_PitchMarker_BowlerType {
    std::string name;
    std::vector<BowlerType> _BowlerTypeList;
    std::vector<BowlingAI_PitchMarkerBatsmanHand> _BowlingAI_PitchMarkerBatsmanHand_List;
};

struct BowlingAI_Pitch_XGRidProbality {
    std::string name;
    /// Column 1..5 of the pitch grid; column 1 has the largest x.
    int _XGridIndex = 1;
    int _Min_Probabality = 0, _Max_Probabality = 0;
};
struct BowlingAI_Pitch_X_BowlingSide {
    std::string name;
    BowlingDeliverySide _BowlingDeliverySide = BowlingDeliverySide::OverTheWicket;
    std::vector<BowlingAI_Pitch_XGRidProbality> _BowlingAI_Pitch_XGRidProbality_List;
};
struct BowlingAI_Pitch_X_BatsmanHand {
    std::string name;
    PlayerHandType _PlayerHandType = PlayerHandType::LEFT_HAND;
    std::vector<BowlingAI_Pitch_X_BowlingSide> _BowlingAI_Pitch_X_BowlingSide_List;
};
struct BowlingAI_Pitch_X_BowlerType {
    std::string name;
    std::vector<BowlerType> _BowlerTypeList;
    std::vector<BowlingAI_Pitch_X_BatsmanHand> _BowlingAI_Pitch_X_BatsmanHand_List;
};

/// Swing or spin on the -100..100 scale that maps onto the style's turn range.
struct BowlingAI_SwingSpin_SwingSpinProbality {
    std::string name;
    int _Min_SpinSwing_Val = 0, _Max_SpinSwing_Val = 0, _Min_Probabality = 0, _Max_Probabality = 0;
};
struct BowlingAI_SwingSpin_BowlingSide {
    std::string name;
    BowlingDeliverySide _BowlingDeliverySide = BowlingDeliverySide::OverTheWicket;
    std::vector<BowlingAI_SwingSpin_SwingSpinProbality> _BowlingAI_SwingSpin_SwingSpinProbality_List;
};
struct BowlingAI_SwingSpin_BatsmanHand {
    std::string name;
    PlayerHandType _PlayerHandType = PlayerHandType::LEFT_HAND;
    std::vector<BowlingAI_SwingSpin_BowlingSide> _BowlingAI_SwingSpin_BowlingSide_List;
};
struct BowlingAI_SwingSpin_BowlerType {
    std::string name;
    std::vector<BowlerType> _BowlerTypeList;
    std::vector<BowlingAI_SwingSpin_BatsmanHand> _BowlingAI_SwingSpin_BatsmanHand_List;
};

struct PowerPlayContainer {
    std::string name;
    /// Match overs, and the balls of the power play in such a match.
    int _OverId = 0, _PowerPlayBall = 0;
};

struct AI_NO_BALL_Container {
    std::string name;
    int _Over_Id = 0;
    /// Percent chance at rating 0 and at rating 1000.
    float _AI_NO_BALL_Zero_Prob = 0, _AI_NO_BALL_1000_Prob = 0;
};

/// How the computer sets its field.
MQ_ENUM(FieldingType, Balance, Defensive, Attacking)

/// A field preset and the deliveries (columns 1..5 and lengths) it is set for.
struct FielderGrid {
    std::string name;
    FielderPreset _FielderPreset = FielderPreset::Balance_01;
    FielderPresetNew _FielderPresetNew = FielderPresetNew::Attack_01;
    std::vector<int> _GridList;
    std::vector<BowlingLengthType> _BowlingLengthTypeLis;
};

struct FielderTypePreset {
    std::string name;
    FieldingType _FieldingType = FieldingType::Balance;
    std::vector<FielderGrid> _FielderGridList;
};

/// Fielders' reaction delay (seconds) and running speed by team rating.
struct FIELDER_AI_SPEEDANDDECISION_TR_CONTAINER {
    std::string name;
    int _MinTR = 0, _MaxTR = 0;
    float _DecisionDelay = 0, _FieldingSpeed = 0;
};

struct DRS_UmpireAI_Container {
    std::string name;
    float _DRS_RIght_Prob = 0, _DRS_Wrong_Prob = 0;
};

struct DRS_BattingAI_Container {
    std::string name;
    bool _IsRightDecision = false;
    float _DRS_Prob = 0, _No_DRS_Prob = 0;
};

struct FieldingAggressionTypeConiner {
    std::string name;
    float _MinRunRate = 0, _MaxRunRate = 0;
    FieldingType _FieldingType = FieldingType::Defensive;
};

struct ProjectedRunrateContainer {
    std::string name;
    int _OverID = 0, _ProjectedRun = 0;
};

/// The asset. Readers are pure apart from the draws, which take the world's Random.
class BowlerDataScriptable {
public:
    std::vector<PitchConditionTypeContainer> _PitchConditionTypeContainer_List;
    /// One row a bowler type, from each style's speed, bounce and turn.
    std::vector<BowlerValueContainer> _BowlerValueContainerList;
    std::vector<BounceDipTypeContainer> _BounceDipTypeContainer_List;
    /// Game speed (the delivery's own units, km/h scale) and the shown speed in km/h.
    float _MinGameBowlSpeed = 45, _MaxGameBowlSpeed = 110;
    float _MinRealWorldBowlSpeed = 70, _MaxRealWorldBowlSpeed = 160;
    std::vector<DifficultyGreenBarContainer> _DifficultyGreenBarContainerList;
    /// Percent: the smallest green area of a meter.
    float _MinGreenBar = 15;
    /// The bounce-range blend of the delivery's end point.
    float mLengthZValueStart = -8.374f, mLengthZValueEnd = 1.67f;
    /// Seconds.
    float _BowlingMeterDuration = 2, _MeterDelayDuration = 0;
    /// The pitch grid, metres: the middle line, where the yorker zone starts, a column's width.
    float _X_MiddlePos = 0, _Z_StartPosFromStump = 0, _X_Width = 0.528f;
    std::vector<BowlingAI_Speed_BowlerTypeContainer> _BowlingAI_Speed_BowlerTypeContainer_List;
    std::vector<BowlingAI_PitchMarker_BowlerType> _BowlingAI_PitchMarker_BowlerType_List;
    std::vector<BowlingAI_Pitch_X_BowlerType> _BowlingAI_Pitch_X_BowlerType_List;
    std::vector<BowlingAI_SwingSpin_BowlerType> _BowlingAI_SwingSpin_BowlerType_List;
    std::vector<PowerPlayContainer> _PowerPlayContainerLsit;
    std::vector<AI_NO_BALL_Container> _AI_NO_BALL_Container_List;
    std::vector<ProjectedRunrateContainer> _ProjectedRunrateContainerList;
    /// Field presets of classic batting and of grid batting.
    std::vector<FielderTypePreset> _FielderTypePresetList, _New_FielderTypePresetList;
    std::vector<FIELDER_AI_SPEEDANDDECISION_TR_CONTAINER> _FIELDER_AI_SPEEDANDDECISION_TR_CONTAINERList;
    std::vector<DRS_BattingAI_Container> _DRS_BattingAI_Container_Lsit;
    DRS_UmpireAI_Container _DRS_UmpireAI_Container;
    std::vector<FieldingAggressionTypeConiner> _FieldingAggressionTypeConinerList;

    /// The range of one parameter for a style on a pitch; null when the asset lacks it
    /// (the loader makes sure the shipped asset never does).
    const BowlingTypeMinMaxContainer* New_GetBowlerData(BowlerType bowlerType, PitchType pitchType,
                                                        BowlerValueContainerParameter parameter) const;
    /// The first older record of the type; null when there is none.
    const BowlerValueContainer* GetBowlerData(BowlerType bowlerType) const;
    /// The dip of the last row listing the style; 0.52 when none does.
    float GetFinalBounceDip(BowlerType bowlerType) const;
    /// The shown speed (km/h) of a game speed.
    float GetRealWorldSpeed(float gamespeed_) const;
    std::optional<float> GetGreenPerc(ChallengeDifficulty diff) const;
    /// The green area for a play attribute 0..100 under a largest green area, in percent.
    float GetAdjustedGreenBarValue(int attribute, float maxGreenBar_) const;

    // The computer's delivery, drawn by the bowler's rating (0..1000). A missing row
    // set gives the first row of the table's first set, logged.
    BowlingLengthType New_GetBowlingLength(BowlerType bowlerType, BowlingDeliverySide side, PlayerHandType hand,
                                           float bowlingVal, mq::Random& random) const;
    int New_GetXGridIndex(BowlerType bowlerType, BowlingDeliverySide side, PlayerHandType hand, float bowlingVal,
                          mq::Random& random) const;
    /// On the -100..100 spin scale.
    float New_GetBowlingSpinVal(BowlerType bowlerType, BowlingDeliverySide side, PlayerHandType hand, float bowlingVal,
                                mq::Random& random) const;
    /// A percentage of the style's speed range.
    float New_GetFinalSpeed(BowlerType bowlerType, float bowligVal_, mq::Random& random) const;
    bool IsAI_NoBALL(float bowlingVal, int overId_, mq::Random& random) const;
    /// Whether ball currentBall_ (counted over the innings) falls in the power play of a
    /// match of OverId_ overs; false in every mode but the exhibition match.
    bool IsPowerPlayOn(int OverId_, int currentBall_) const;
    /// 100 when the match length has no row.
    int GetProjectedRun(int Overid_) const;

    /// The reaction delay (0 when no row) and running speed (5 when no row) of the last
    /// row whose team ratings hold trPoint_.
    float GetDecsionDelay(int trPoint_) const;
    float GetFielderSpeed(int trPoint_) const;
    /// The first row holding the run rate; Defensive, logged, when none does.
    FieldingType GetFieldingAggressionType(float RunRate_) const;
    /// One of the presets of that fielding type set for the delivery's column and length,
    /// at random; Attack_01 (grid batting) or Defensive_01 (classic), logged, when none is.
    /// The bowler type does not choose.
    FielderPresetNew GetFielderPresetNew(int xIndex_, FieldingType fieldingType_, BowlerType bowlerType,
                                         BowlingLengthType bowlinglengthType_, mq::Random& random) const;
    FielderPreset GetFielderPreset(int xIndex_, FieldingType fieldingType_, BowlerType bowlerType,
                                   BowlingLengthType bowlinglengthType_, mq::Random& random) const;
    /// Whether the umpire's decision is right.
    bool GetDRS_Umpire_Decision(mq::Random& random) const;
    /// Whether the computer's batsman asks for a review of a right or a wrong decision.
    bool GetDRS_BattingAI_Decision(bool isrightDesion_, mq::Random& random) const;

    /// The rated draw: row weights move from min to max with the rating (not clamped);
    /// an integer r in [0, 100) picks the first row whose running sum passes r, and row 0
    /// takes whatever the weights leave below 100.
    static int GetCumalativeProbIndex(const std::vector<float>& weights, int r);
    static float ratedWeight(int minProb, int maxProb, float rating) {
        return static_cast<float>(minProb) + rating * static_cast<float>(maxProb - minProb) / 1000.f;
    }

    /// Generates the asset from a parameter file and the ground (for the grid's middle
    /// line and the start of its yorker zone); throws mq::ContentError naming the
    /// file and line of a bad or incomplete parameter.
    static BowlerDataScriptable load(const std::filesystem::path& file, const GroundGeometry& ground);
    /// The shipped asset, generated once.
    static const BowlerDataScriptable& shared();
};

/// The match lengths (overs) that every table keyed by match length covers.
inline constexpr int kMatchLengths[] = {2, 5, 10, 20, 50};

} // namespace match
