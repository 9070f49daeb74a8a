#pragma once
// The claim of an earlier week's league or score reward, which home, the play tab and the
// match selection screen make before they open the weekly board.

#include "platform/core/task.h"

#include <functional>

class BackendRequests;
namespace mq {
class Template;
}
namespace model {
class Container;
}

namespace competition {

/// A tap on the league (score) button claims first: online, with a reward of an earlier
/// window still held.
bool ClaimDue(const model::Container* c, bool league);

/// Asks the backend, after `delay` seconds of game time, for the held league (score) reward;
/// once it pays, `popupTemplate`'s claim popup opens over the requests' holder and `closed`
/// runs when it closes. A failed request shows the connection popup, whose second answer
/// goes offline. Nothing is sent without a user or an id to claim.
mq::Task ClaimWeekReward(BackendRequests& requests, float delay, bool league, const mq::Template* popupTemplate,
                         std::function<void()> closed);

/// The claim that home's and the play tab's league (score) button make: once its popup
/// closes, every button and banner of that mode follows the cleared week.
mq::Task ClaimModeReward(BackendRequests& requests, float delay, bool league, const mq::Template* popupTemplate);

} // namespace competition
