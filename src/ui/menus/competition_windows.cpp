/*
 * Works out from the config and the server clock whether a competition is open, and whether the id
 * stored with the user belongs to an earlier one. The league and score functions differ only in
 * the fields they read.
 */
#include "ui/menus/competition_windows.h"

#include "foundation/application_config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/time_synchronizer.h"
#include "foundation/user.h"

#include <cmath>

namespace competition {

namespace {

bool pending(const Text& userId, const Window& window, const Text& runningId) {
    if (!userId || userId->empty()) return false;
    // Outside a live window any held id is claimable. Holding "w2" while "w2" runs gives false,
    // and true once its window closes; holding "w1" while "w2" runs gives true.
    if (Constants::IS_OFFLINE_MODE_ACTIVATED || !window.live(serverNow())) return true;
    // A config without an id compares as empty, so a held id counts as pending.
    return *userId != textOr(runningId);
}

} // namespace

long long serverNow() {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    // At 0 no window with a start of 0 or later is live.
    return clock ? static_cast<long long>(std::floor(clock->RealTimeStamp())) : 0;
}

Window leagueWindow(const model::Container& c) {
    // The empty window runs from 0 to 0 and can never be live.
    if (!c.appConfig || !c.appConfig->leagueDuration) return {};
    return {c.appConfig->leagueDuration->starttime, c.appConfig->leagueDuration->endtime};
}

Window scoreWindow(const model::Container& c) {
    if (!c.appConfig || !c.appConfig->scoreDuration) return {};
    return {c.appConfig->scoreDuration->starttime, c.appConfig->scoreDuration->endtime};
}

bool IsLeagueStarted(const model::Container& c) { return leagueWindow(c).live(serverNow()); }

bool IsScoreStarted(const model::Container& c) { return scoreWindow(c).live(serverNow()); }

bool IsLeagueRewardClaimPending(const model::Container& c) {
    if (!c.user) return false;
    const Text running = c.appConfig && c.appConfig->leagueDetail ? c.appConfig->leagueDetail->leagueid : Text{};
    return pending(c.user->leagueid, leagueWindow(c), running);
}

bool IsScoreRewardClaimPending(const model::Container& c) {
    if (!c.user) return false;
    const Text running = c.appConfig && c.appConfig->scoreDetail ? c.appConfig->scoreDetail->scoreid : Text{};
    return pending(c.user->scoreid, scoreWindow(c), running);
}

} // namespace competition
