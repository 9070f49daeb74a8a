#pragma once
// Which players on the field pass through each other now: every figure that is seen
// (active, with a renderer on) is measured against every other by the capsules of
// body_overlap.h. Reading never changes the game.

#include <string>
#include <vector>

namespace playtest {

struct BodiesInEachOther {
    /// The two figures' object names, and which parts meet and how deep.
    std::string one, other, parts;
};

/// Every pair of seen figures whose bodies are inside each other, in the world now up.
std::vector<BodiesInEachOther> readBodiesInEachOther();

} // namespace playtest
