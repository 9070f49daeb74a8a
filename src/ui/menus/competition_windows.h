#pragma once
// The league's and the score competition's windows on the server clock, and whether the
// player still holds a reward of an earlier window to claim. The menu's league and score
// buttons announce a change of either through the two static events.

#include "ui/menus/competition_buttons.h"

namespace model {
class Container;
}

namespace competition {

/// The window [start, end] in Unix seconds and the present on the server clock.
struct Window {
    long long start = 0, end = 0;
    /// Live strictly inside its ends.
    bool live(long long now) const { return start < now && now < end; }
};

/// The present on the server clock in Unix seconds; 0 without one.
long long serverNow();

/// The league's (score's) window from the config; an empty one when the config has none.
Window leagueWindow(const model::Container& c);
Window scoreWindow(const model::Container& c);

bool IsLeagueStarted(const model::Container& c);
bool IsScoreStarted(const model::Container& c);

/// The user holds a league (score) id and, online during a live window, it is not the
/// running competition's: the reward of that earlier window waits to be claimed.
bool IsLeagueRewardClaimPending(const model::Container& c);
bool IsScoreRewardClaimPending(const model::Container& c);

} // namespace competition
