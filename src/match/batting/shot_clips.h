#pragma once
// Every shot is played by a clip of the players' library, and what batting knows of the
// bat comes from that clip: where its middle meets the ball, the bat's pose at each
// frame for the classic sweep, and the cells of the batting grid that the blade passes
// through around the contact, which are the cells where grid batting plays the shot
// cleanly.

#include "match/batting/batting_types.h"
#include "platform/animation/clip.h"
#include "platform/core/math.h"

#include <utility>
#include <vector>

namespace match {

class ShotDataHolder;

/// The placement of the batting grid in the striker's frame (x toward a right-hander's
/// off side, y up, z toward the bowler), shared by the striker's cells and the tables.
struct BattingGridGeometry {
    int columns = 5, rows = 5;
    float cellWidth = 0.45f, cellHeight = 0.45f;
    /// Percent of the grid's width by which it sits to the off side of the striker.
    float localXPerc = 70;

    float originX() const { return mq::lerp(0.f, cellWidth * float(columns), localXPerc / 100.f); }
    /// The cell (column from 0, row from 1 at the top) holding a point's x and y, if any.
    std::optional<std::pair<int, int>> cellAt(const mq::Vec3& local) const;
    static const BattingGridGeometry& shipped();
};

/// The clip that plays a shot; null for a shot the library has no stroke for.
mq::ClipPtr shotClip(BattingShotType shot);

/// Fills a holder from its clip: the clip, the hit point and its percentage, the frame
/// rate that puts the middle of the perfect frames at the contact, and a bat pose for
/// every frame.
void bindShotClip(ShotDataHolder& holder);

/// The cells the blade's middle passes through in the moments before and at the contact.
std::vector<std::pair<int, int>> cleanCells(BattingShotType shot, const BattingGridGeometry& grid);

/// Where a stroke's bat comes nearest a point of the striker's frame over the moments in
/// which its blade sweeps the grid: the clip time, and the point of the blade nearest then,
/// its middle for a clean stroke, anywhere from the toe to the shoulder for an edge.
struct BatMeeting {
    float time = 0;
    mq::Vec3 point{0};
};
BatMeeting batMeeting(const mq::AnimationClip& clip, const mq::Vec3& local, bool edge);

} // namespace match
