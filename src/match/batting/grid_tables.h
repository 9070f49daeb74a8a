#pragma once
// The tables grid batting reads: twelve swipe regions with their candidate shots, the
// contact result of each shot in each cell of the grid in front of the striker, the
// power share by timing and selection grade, and the directions an edge may fly off.
// The shipped tables are generated at load from tables/batting/grid_tables.json, where
// each shot names the cell it meets best; the contact results follow from that by rule.

#include "foundation/constants.h"
#include "match/batting/batting_types.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mq {
class Random;
}

namespace match {

struct GridCell_AnimationInfoConainer {
    std::string name;
    GridShotFootType _GridShotFootType = GridShotFootType::FrontFoot;
    GridShotModifier _GridShotModifier = GridShotModifier::Ground;
    BattingShotType _GridBattingShotType = BattingShotType::CoverDrive_53;
};
struct GridCell_BattingShoType {
    std::string name;
    std::vector<int> _ShotIdList;
    GridShotModifier _GridShotModifier = GridShotModifier::Ground;
};
struct GridCell_AnimationInfoConainer_RegionWise {
    std::string name;
    PitchShotRegion _PitchShotRegion = PitchShotRegion::R0;
    float _MinAngle = 0, _MaxAngle = 0;
    std::vector<GridCell_AnimationInfoConainer> _GridCell_AnimationInfoConainerList;
    std::vector<GridCell_BattingShoType> _GridCell_BattingShoTypeList;
};

struct GridCell_GridShotOutput {
    std::string name;
    GridColumnIDEnum _GridColumnIDEnum = GridColumnIDEnum::A;
    int _GridSRowId = 1;
    GridShotOutput _GridShotOutput = GridShotOutput::MISS;
};
struct GridCell_BattingShotType_GridShotOutput {
    std::string name;
    BattingShotType _BattingShotType = BattingShotType::CoverDrive_53;
    std::vector<GridCell_GridShotOutput> _GridCell_GridShotOutput;
};
struct GridCell_Control_GridShotOutput {
    std::string name;
    Constants::GameplayControlType _GameplayControlTypes = Constants::GameplayControlType::SWIPE;
    std::vector<GridCell_BattingShotType_GridShotOutput> _GridCell_BattingShotType_GridShotOutput;
};

/// _StartValue: the percentage at which the grade's power band ends; rows in timing order.
struct GridPower_Timing_Value_Container {
    std::string name;
    GridShotTiming _GridShotTiming = GridShotTiming::PERFECT;
    float _StartValue = 0;
};
struct GridPower_Timing_Control {
    std::string name;
    Constants::GameplayControlType _GameplayControlTypesss = Constants::GameplayControlType::SWIPE;
    std::vector<GridPower_Timing_Value_Container> _GridPower_Timing_Value_Container_List;
};
/// Percent of the batsman's power that a shot of the grade gets.
struct GridPower_ShotSelction_Value_Container {
    std::string name;
    ShotSelectionResult _ShotSelectionResult = ShotSelectionResult::OK;
    float _Value = 0;
};
/// Degrees the ball may leave the bat at after an inside or an outside edge.
struct BattingAI2019_EdgeAngleContaier {
    std::string name;
    BattingShotType _BattingShotType = BattingShotType::Pelm360_71;
    float _Start_InsideEdge_Angle = 0, _End_InsideEdge_Angle = 0;
    float _Start_OutsideEdge_Angle = 0, _End_OutsideEdge_Angle = 0;
};

/// The grid tables and their readers; first matching row throughout, with the logged
/// fallbacks each reader names.
struct GridTables {
    int _NoOfCol = 0, _NoOfRow = 0;
    std::vector<GridCell_AnimationInfoConainer_RegionWise> _GridCell_AnimationInfoConainer_RegionWise;
    std::vector<GridCell_Control_GridShotOutput> _GridCell_Control_GridShotOutput;
    std::vector<GridPower_Timing_Control> _GridPower_Timing_Control_List;
    std::vector<GridPower_ShotSelction_Value_Container> _GridPower_ShotSelction_Value_Container_List;
    std::vector<BattingAI2019_EdgeAngleContaier> _BattingAI2019_EdgeAngleContaier_List;

    /// R0 when no region holds the angle.
    PitchShotRegion GetPitchShotRegion(float angle) const;
    /// The region's shots for the modifier; a one-shot list of FlickShot_72 when it has none.
    std::vector<int> GetGridBattingShotType(PitchShotRegion region, GridShotModifier modifier) const;
    /// The first region listing the shot; the first region when none does.
    const GridCell_AnimationInfoConainer_RegionWise* GetRegionByBattingShotType(BattingShotType shot) const;
    /// MISS when the control, shot or cell has no row.
    GridShotOutput Get_GridShotOutput(Constants::GameplayControlType control, BattingShotType shot,
                                      GridColumnIDEnum column, int _GridSRowId) const;
    float GridPower_GetShotTimingPercentage(GridShotTiming grade, Constants::GameplayControlType control,
                                            float individualPerc_) const;
    float GridPower_GetShotSelcetionPercentage(ShotSelectionResult grade) const;
    /// A direction for an inside or outside edge; 0 for any other contact, without a draw.
    float Grid_GetEdgeAngle(BattingShotType shot, GridShotOutput output, mq::Random& random) const;

    static GridColumnIDEnum GetGridColumnIDEnum(const std::string& id);
    static int GetGridRowID(const std::string& id);

    /// The cells (column from 0, row from 1 at the top) where a shot's bat passes; when
    /// it gives any, they replace the shot's authored sweet cell.
    using CleanCells = std::function<std::vector<std::pair<int, int>>(BattingShotType)>;
    static GridTables load(const std::filesystem::path& file, const CleanCells& clean = {});
    /// The shipped tables, generated once.
    static const GridTables& shared();
};

} // namespace match
