#include "match/batting/shot_clips.h"

#include "match/batting/grid_tables.h"
#include "match/batting/shot_data_container.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace match;

namespace {
const std::filesystem::path kTables = std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "batting";
}

// Every shot of both systems has a stroke, and grid batting plays each cleanly only in
// the cells its blade passes through.
TEST(ShotClips, EveryShotHasAStrokeAndCleanCellsWhereItsBatPasses) {
    auto shots = ShotDataContainer::load(kTables / "grid_shots.json");
    shots.loadClassicShots(kTables / "classic_shots.json");
    shots.bindClips();
    const auto& grid = BattingGridGeometry::shipped();
    const auto tables =
        GridTables::load(kTables / "grid_tables.json", [&](BattingShotType s) { return cleanCells(s, grid); });
    for (const auto& row : shots._ShotdataContainrObjectList) {
        SCOPED_TRACE(row.name);
        const auto& h = *row._ShotDataHolder;
        ASSERT_TRUE(h._ShotAnimatioClip);
        EXPECT_GT(h._HitPercentage, 10);
        EXPECT_LT(h._HitPercentage, 90);
        EXPECT_EQ(int(h._BattingTransformFrameData.size()), h._TotalFrame);
        const bool gridShot = int(row._BattingShotType) >= 51 && int(row._BattingShotType) <= 87;
        if (!gridShot) continue;
        const auto cells = cleanCells(row._BattingShotType, grid);
        ASSERT_FALSE(cells.empty());
        for (const auto& [c, r] : cells)
            EXPECT_EQ(tables.Get_GridShotOutput(Constants::GameplayControlType::SWIPE, row._BattingShotType,
                                                static_cast<GridColumnIDEnum>(c), r),
                      GridShotOutput::PerfectShot);
        // The contact point's own cell is among them.
        auto contact = grid.cellAt(h._BatLocalPos_HitPercentage);
        ASSERT_TRUE(contact.has_value());
        EXPECT_NE(std::find(cells.begin(), cells.end(), *contact), cells.end());
        std::string list;
        for (auto& [c, r] : cells) list += std::string(1, char('A' + c)) + std::to_string(r) + " ";
        std::printf("%s: %s hit %.0f%%\n", row.name.c_str(), list.c_str(), h._HitPercentage);
    }
}
