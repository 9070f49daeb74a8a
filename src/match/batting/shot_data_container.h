#pragma once
// The batting tuning asset: the shot catalogue with each shot's holder, the power ranges
// of a grid shot, and the rules that every reader of the batting tables follows (first
// matching row, wrap-around angle ranges, the three-column difference interpolation and
// the cumulative draw). The shipped asset is generated at load from the few parameters
// of tables/batting/grid_shots.json, which the loader checks: every shot has a window
// set for each control, and each set still ends in a MISS window that starts before the
// bat however far the batsman's advantage and rating move it.

#include "match/batting/shot_data_holder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace match {

/// A catalogue row, copied by value; the holder it names is shared.
struct ShotdataContainrObject {
    std::string name;
    BattingShotType _BattingShotType = BattingShotType::STRAIGHT_DRIVE;
    std::shared_ptr<const ShotDataHolder> _ShotDataHolder;
    /// Degrees 0..360 of the swipe that selects the shot in classic batting; a range with
    /// min above max wraps through 360. A grid shot, which no swipe angle selects, has kNoAngle.
    float _MinAngle = 0, _MaxAngle = 0;
    static constexpr float kNoAngle = -1;
};

/// Speeds in m/s, carries and heights in metres, accuracy in degrees of spread.
struct Grid_ActualPowerContainer {
    /// Combined power rating at which a grid shot reaches the top of its ranges.
    float _GridPowerClampfactor = 60;
    float _Ground_Min_Power = 0, _Ground_Max_Power = 0;
    float _Perfect_Ground_Min_Power = 0, _Perfect_Ground_Max_Power = 0;
    float _Normal_Loft_Min__Distance = 0, _Normal_Loft_Max__Distance = 0;
    float _Perfect_Loft_Min_Distance = 0, _Perfect_Loft_Max_Distance = 0;
    float _Normal_Loft_Min_Height = 0, _Normal_Loft_Max_Height = 0;
    float _Perfect_Loft_Min_Height = 0, _Perfect_Loft_Max_Height = 0;
    float _ShotAccuracy_Min_Angle = 5, _ShotAccuracy_Max_Angle = 60;
};

class ShotDataContainer {
public:
    std::vector<ShotdataContainrObject> _ShotdataContainrObjectList;
    Grid_ActualPowerContainer _Grid_ActualPowerContainer;
    /// Largest widening (percent of travel) of the grid's perfect window by the card's
    /// shot-time rating.
    float _MaxTimeIncreseByTimingParameter = 20;
    /// m/s: the ball off a defence, straight back down the pitch.
    float _DefensiveShotPower = 5;
    /// Degrees: the largest turn of a badly timed joystick shot's direction.
    float _ShotAngleThreShold = 20;
    /// Metres: the highest loft of an inside or outside edge, of a top or bottom edge, and
    /// the lowest and highest of a normal lofted shot.
    float _NormalShot_InsideEdge_Loft_Clamp = 6, _NormalShot_TopEdge_Loft_Clamp = 8, _NormalShot_Loft_MinHeight = 8,
          _NormalShot_Loft_MaxLoftHeight = 15;
    /// Percent: the largest cut of a lofted shot's carry for a weak batsman.
    float _LoftDecresePercentageByStat = 50;
    /// The match length used for the power-play look-up in score, wager and scenario modes.
    int _DefaultOverId = 10;

    /// The holder of the first catalogue row for the shot; null when none has it.
    const ShotDataHolder* GetShotDataHolder(BattingShotType battingShotType) const;

    /// Whether angle lies in [min, max], both inclusive; min above max wraps through 360.
    static bool IsAngleAvailabe(float angle, float min, float max);
    /// The index of the first entry at which the running sum of the percentages passes
    /// r (an integer in [0, 100)); 0 when the sum never does.
    static int GetCumalativeProbIndex(const std::vector<float>& percentages, int r);
    /// A three-column row's value at difference d: from the zero column toward the top
    /// column as d rises to span, toward the bottom column as it falls to -span; beyond
    /// the span it extrapolates (callers clamp d when they want it bounded).
    static float differenceValue(float top, float zero, float bottom, float d, float span);

    /// Generates the asset from a parameter file; throws mq::ContentError naming the file
    /// and line of a bad or incomplete parameter.
    static ShotDataContainer load(const std::filesystem::path& file);
    /// Adds the classic shots of a parameter file to the catalogue: each with its swipe
    /// angles, playable lengths, timing-meter frames and power per timing grade.
    void loadClassicShots(const std::filesystem::path& file);
    /// Gives every shot its clip and the bat data generated from it.
    void bindClips();
    /// The shipped asset, generated once.
    static const ShotDataContainer& shared();
};

/// Percent of the delivery's travel at which the bat reaches the ball; a MISS window must
/// start before it.
inline constexpr float kBatReachPerc = 90;

} // namespace match
