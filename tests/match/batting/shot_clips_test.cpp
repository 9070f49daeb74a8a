#include "match/batting/shot_clips.h"

#include "match/batting/grid_tables.h"
#include "match/batting/shot_data_container.h"
#include "match/presentation/players/clip_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace match;

namespace {
const std::filesystem::path kTables = std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "batting";
}

// Every shot of both systems has a stroke, and grid batting plays each cleanly only in
// the cells its blade's middle passes through, under either control; it edges the ball
// only in the cells next to those, and misses it everywhere else.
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
        int edges = 0;
        for (auto control : mq::enumValues<Constants::GameplayControlType>())
            for (int c = 0; c < tables._NoOfCol; ++c)
                for (int r = 1; r <= tables._NoOfRow; ++r) {
                    int fromPath = 1 << 20;
                    for (const auto& [pc, pr] : cells)
                        fromPath = std::min(fromPath, std::max(std::abs(c - pc), std::abs(r - pr)));
                    const auto out =
                        tables.Get_GridShotOutput(control, row._BattingShotType, static_cast<GridColumnIDEnum>(c), r);
                    const bool edge = out != GridShotOutput::PerfectShot && out != GridShotOutput::MISS;
                    SCOPED_TRACE(std::string(1, char('A' + c)) + std::to_string(r) + " " +
                                 std::string(mq::enumName(out)));
                    EXPECT_EQ(out == GridShotOutput::PerfectShot, fromPath == 0);
                    EXPECT_EQ(edge, fromPath == 1);
                    edges += edge;
                }
        EXPECT_GT(edges, 0);
        // The contact point's own cell is among them.
        auto contact = grid.cellAt(h._BatLocalPos_HitPercentage);
        ASSERT_TRUE(contact.has_value());
        EXPECT_NE(std::find(cells.begin(), cells.end(), *contact), cells.end());
        std::string list;
        for (auto& [c, r] : cells) list += std::string(1, char('A' + c)) + std::to_string(r) + " ";
        std::printf("%s: %s hit %.0f%%\n", row.name.c_str(), list.c_str(), h._HitPercentage);
    }
}

// The blade's face is on the ball: at every stroke's contact, for both hands, the face of
// the bat looks back down the pitch at the ball coming from the bowler (within 63 degrees
// of straight at him), neither at the sky nor into the ground.
TEST(ShotClips, AtTheContactEveryStrokesFaceLooksBackAtTheBall) {
    constexpr float kFacesTheBowler = 0.45f, kLevel = 0.6f;
    auto shots = ShotDataContainer::load(kTables / "grid_shots.json");
    shots.loadClassicShots(kTables / "classic_shots.json");
    shots.bindClips();
    for (const auto& row : shots._ShotdataContainrObjectList)
        for (bool leftHanded : {false, true}) {
            SCOPED_TRACE(row.name + (leftHanded ? " left-handed" : ""));
            const auto& clip = *row._ShotDataHolder->_ShotAnimatioClip;
            const float contact = clip.eventTime(mq::players::clip_event::kBatContact);
            ASSERT_GE(contact, 0);
            const auto bat = mq::players::batPoseAt(clip, contact, leftHanded);
            const mq::Vec3 face = mq::normalized(bat.rotation * mq::Vec3(0, 0, 1));
            EXPECT_GT(face.z, kFacesTheBowler) << face.x << " " << face.y << " " << face.z;
            EXPECT_LT(std::fabs(face.y), kLevel) << face.x << " " << face.y << " " << face.z;
        }
}
