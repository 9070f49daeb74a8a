#pragma once
// The bowlers' clips: the pace and the spin run-up and delivery, along +z with the front
// foot landing at the crease at z = 0, and the idle at the top of the run-up.
#include "match/presentation/players/clip_builder.h"

#include <vector>

namespace mq::players {

/// The bowlers' clips, in the order that the library lists them.
std::vector<ClipBuilder> bowlerClips();

} // namespace mq::players
