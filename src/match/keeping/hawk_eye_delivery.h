#pragma once
// One delivery of the over as the ball-tracking view draws it: its result and its path.
// The delivery playback records one at each ball's result.

#include "match/bowling/ball_path.h"
#include "modes/online/model/game_events.h"

#include <vector>

struct HawkEyeDeliveryConatianer {
    GameEvents _MyGameEvent = GameEvents::DOT;
    /// Samples of their own (see copyPath), so that later predictions cannot change them.
    match::TrajctoryList _TrajctoryContainerList;
};

using HawkEyeDeliveryList = std::vector<HawkEyeDeliveryConatianer>;

/// A path whose samples are new copies of the given ones.
inline match::TrajctoryList copyPath(const match::TrajctoryList& path) {
    match::TrajctoryList out;
    out.reserve(path.size());
    for (const auto& s : path)
        if (s) out.push_back(match::makeSample(s->pos, s->time));
    return out;
}
