#pragma once
// One delivery of the over as the ball-tracking view draws it: its result and a copy of
// its path, as the delivery playback records it at each ball's result.

#include "match/bowling/ball_follow_path.h"

#include <vector>

using HawkEyeDeliveryConatianer = match::HawkEyeDeliveryConatianer;
using HawkEyeDeliveryList = std::vector<HawkEyeDeliveryConatianer>;

/// A path of samples of its own, from copies.
inline match::TrajctoryList pathOf(const std::vector<match::TrajctoryContainer>& samples) {
    match::TrajctoryList out;
    out.reserve(samples.size());
    for (const auto& s : samples) out.push_back(match::makeSample(s.pos, s.time));
    return out;
}
