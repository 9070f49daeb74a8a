#pragma once
// One delivery of the over as the ball-tracking view draws it: its result and a copy of
// its path. The delivery playback records one at each ball's result.

#include "match/bowling/ball_path.h"
#include "modes/online/model/game_events.h"

#include <vector>

struct HawkEyeDeliveryConatianer {
    GameEvents _MyGameEvent = GameEvents::COUNT;
    std::vector<match::TrajctoryContainer> _TrajctoryContainerList;
};

using HawkEyeDeliveryList = std::vector<HawkEyeDeliveryConatianer>;

/// A path of samples of its own, from copies.
inline match::TrajctoryList pathOf(const std::vector<match::TrajctoryContainer>& samples) {
    match::TrajctoryList out;
    out.reserve(samples.size());
    for (const auto& s : samples) out.push_back(match::makeSample(s.pos, s.time));
    return out;
}
