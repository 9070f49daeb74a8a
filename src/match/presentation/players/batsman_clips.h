#pragma once
// The batsman's clips. He takes guard side-on, chest to the off side (+x), front (left)
// shoulder to the bowler (+z): the stance and its idles, the leave, the defences, the drives
// by their angle, the pull, cut and sweep; running, dragging the bat home, diving, turning;
// the non-striker's idle and backing up; raising the bat; the walks out and back.
#include "match/presentation/players/clip_builder.h"

#include <string>
#include <vector>

namespace mq::players {

/// The batsman's clips, in the order that the library lists them.
std::vector<ClipBuilder> batsmanClips();
/// A drive: the front foot strides towards the ball, the bat comes down straight past the
/// front pad, meets the ball under the eyes and finishes high. `angle` is where the ball
/// goes, degrees from straight (positive to the off side).
ClipBuilder drive(std::string name, float angle, bool lofted);

} // namespace mq::players
