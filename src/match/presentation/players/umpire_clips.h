#pragma once
// The umpire's clips: his idle between balls and his signals of a four, a six, a dismissal,
// a wide and a no-ball, each held between two idles.
#include "match/presentation/players/clip_builder.h"

#include <vector>

namespace mq::players {

/// The umpire's clips, in the order that the library lists them.
std::vector<ClipBuilder> umpireClips();

} // namespace mq::players
