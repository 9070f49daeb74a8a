#pragma once
// The fielding side's clips: the fielders' ready crouch and idle, walking in, running, the
// throw, the catches at three heights, the stops, pick-ups, slides, dives and leaping
// catches, the turn and the slowing down; the keeper's crouch, take, dive and stumping
// that the library names beside them; and the reactions of the appeal, the celebration,
// the dejection and the trophy lift.
#include "match/presentation/players/clip_builder.h"

#include <vector>

namespace mq::players {

/// The fielding side's clips, in the order that the library lists them.
std::vector<ClipBuilder> fielderClips();

} // namespace mq::players
