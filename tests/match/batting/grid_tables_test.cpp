/*
 * Checks the grid batting tables along the path a stroke takes: swipe angle to pitch region,
 * region and modifier to shot ids, then shot and cell to a contact result. The first test walks
 * that path over the shipped data and compares it with the separate shot catalogue, because ids in
 * one file must exist in the other. The second uses nearly empty tables to fix the fallbacks and
 * the arithmetic of the power bands.
 */
#include "match/batting/grid_tables.h"

#include "match/batting/shot_data_container.h"
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace match;
using Control = Constants::GameplayControlType;

namespace {

// Loads a new copy on each call, so a test that changes its tables cannot affect another.
GridTables shipped() {
    return GridTables::load(std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "batting" / "grid_tables.json");
}

} // namespace

TEST(GridTables, RegionsCoverEverySwipeAndNameShotsThatHaveTimingWindows) {
    const auto t = shipped();
    const auto shots =
        ShotDataContainer::load(std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "batting" / "grid_shots.json");
    ASSERT_EQ(t._GridCell_AnimationInfoConainer_RegionWise.size(), 12u);
    // A straight push is the straight region; square on the off side wraps through 0.
    EXPECT_EQ(t.GetPitchShotRegion(90), PitchShotRegion::R0);
    // 0 and 359.5 must land in the same region, which a plain min <= angle <= max test could not
    // do for a range that crosses 0.
    EXPECT_EQ(t.GetPitchShotRegion(0), PitchShotRegion::R3);
    EXPECT_EQ(t.GetPitchShotRegion(359.5f), PitchShotRegion::R3);
    for (auto region : mq::enumValues<PitchShotRegion>())
        for (auto modifier : {GridShotModifier::Ground, GridShotModifier::Loft}) {
            const auto ids = t.GetGridBattingShotType(region, modifier);
            ASSERT_FALSE(ids.empty());
            for (int id : ids) {
                const auto shot = static_cast<BattingShotType>(id);
                EXPECT_NE(shots.GetShotDataHolder(shot), nullptr) << id; // it can be timed
                // A shot may be listed in several regions, while this lookup reports just one. It
                // has to be the same or an earlier region, hence <= and not equality.
                EXPECT_EQ(t.GetRegionByBattingShotType(shot)->_PitchShotRegion <= region, true);
                // Every cell of the grid has a contact result for each control.
                for (auto control : mq::enumValues<Control>()) {
                    // Columns count from 0 but rows from 1, as in the cell names. A shot without
                    // any PerfectShot cell could never be hit cleanly.
                    int perfect = 0;
                    for (int col = 0; col < t._NoOfCol; ++col)
                        for (int row = 1; row <= t._NoOfRow; ++row)
                            perfect += t.Get_GridShotOutput(control, shot, static_cast<GridColumnIDEnum>(col), row) ==
                                       GridShotOutput::PerfectShot;
                    EXPECT_GE(perfect, 1) << id;
                }
            }
        }
    // The tables number rows from the top, as the striker's cells are; the drive's authored
    // sweet cell, [1, 1], counts upward: B5. Either control meets the ball alike.
    const auto drive = BattingShotType::CoverDrive_53;
    for (auto control : {Control::SWIPE, Control::JOYSTICK}) {
        // Around the sweet cell B5, cells one step away give an edge and cells two steps away a
        // miss: D5 is two columns off and B3 two rows. The diagonal C4 counts as a top edge,
        // although C5 below it is an inside edge.
        EXPECT_EQ(t.Get_GridShotOutput(control, drive, GridColumnIDEnum::B, 5), GridShotOutput::PerfectShot);
        EXPECT_EQ(t.Get_GridShotOutput(control, drive, GridColumnIDEnum::A, 5), GridShotOutput::OutsideEdge);
        EXPECT_EQ(t.Get_GridShotOutput(control, drive, GridColumnIDEnum::C, 4), GridShotOutput::TopEdge);
        EXPECT_EQ(t.Get_GridShotOutput(control, drive, GridColumnIDEnum::C, 5), GridShotOutput::InsideEdge);
        EXPECT_EQ(t.Get_GridShotOutput(control, drive, GridColumnIDEnum::D, 5), GridShotOutput::MISS);
        EXPECT_EQ(t.Get_GridShotOutput(control, drive, GridColumnIDEnum::B, 3), GridShotOutput::MISS);
    }
}

TEST(GridTables, FallbacksPowerBandsEdgesAndCellNames) {
    GridTables t;
    // The range 330 to 30 wraps through 0, and both shot lists are left empty so that the loft
    // lookup has to use its default, a single flick.
    t._GridCell_AnimationInfoConainer_RegionWise.push_back({"", PitchShotRegion::R3, 330, 30, {}, {}});
    EXPECT_EQ(t.GetPitchShotRegion(0), PitchShotRegion::R3);
    EXPECT_EQ(t.GetPitchShotRegion(90), PitchShotRegion::R0); // in the gap: logged, R0
    EXPECT_EQ(t.GetGridBattingShotType(PitchShotRegion::R3, GridShotModifier::Loft),
              std::vector<int>{static_cast<int>(BattingShotType::FlickShot_72)});

    // Each value is the upper end of a band that starts where the row before it ends, so row order
    // matters. At 50 %, TOO_EARLY gives 10, EARLY 20 + 0.5 * 30 = 35, and PERFECT 50 + 0.5 * 50 =
    // 75. LATE has no row and gives 0.
    t._GridPower_Timing_Control_List.push_back(
        {"",
         Control::SWIPE,
         {{"", GridShotTiming::TOO_EARLY, 20}, {"", GridShotTiming::EARLY, 50}, {"", GridShotTiming::PERFECT, 100}}});
    EXPECT_FLOAT_EQ(t.GridPower_GetShotTimingPercentage(GridShotTiming::TOO_EARLY, Control::SWIPE, 50), 10);
    EXPECT_FLOAT_EQ(t.GridPower_GetShotTimingPercentage(GridShotTiming::EARLY, Control::SWIPE, 50), 35);
    EXPECT_FLOAT_EQ(t.GridPower_GetShotTimingPercentage(GridShotTiming::PERFECT, Control::SWIPE, 50), 75);
    EXPECT_FLOAT_EQ(t.GridPower_GetShotTimingPercentage(GridShotTiming::LATE, Control::SWIPE, 50), 0);

    mq::Random random(2);
    // The only row belongs to another shot than the one asked for. An inside edge still draws from
    // its 10 to 20 range, so a shot without a row borrows one.
    t._BattingAI2019_EdgeAngleContaier_List.push_back({"", BattingShotType::Pelm360_71, 10, 20, 200, 210});
    for (auto output :
         {GridShotOutput::TopEdge, GridShotOutput::BottomEdge, GridShotOutput::PerfectShot, GridShotOutput::MISS})
        EXPECT_EQ(t.Grid_GetEdgeAngle(BattingShotType::CoverDrive_53, output, random), 0);
    const float inside = t.Grid_GetEdgeAngle(BattingShotType::CoverDrive_53, GridShotOutput::InsideEdge, random);
    EXPECT_GE(inside, 10);
    EXPECT_LE(inside, 20);

    EXPECT_EQ(GridTables::GetGridColumnIDEnum("C7"), GridColumnIDEnum::C);
    EXPECT_EQ(GridTables::GetGridRowID("C7"), 7);
    EXPECT_EQ(GridTables::GetGridRowID("B12"), 1); // one digit only
}
