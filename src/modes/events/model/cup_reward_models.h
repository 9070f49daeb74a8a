#pragma once
// What the backend pays of the cup: a won challenge's reward, sent with the chase's result,
// and a won match's final reward, claimed on the next visit.

#include "foundation/record_types.h"
#include "foundation/user.h"
#include "platform/core/record.h"

#include <memory>

namespace model {

/// The cup challenge that a chase played: the day's event, the match of the day (0 or 1),
/// the side (0 team1, 1 team2) and the challenge's position in that side's list.
struct CupChallengePlayed {
    Text eventid;
    int matchindex = 0;
    int side = 0;
    int challengeindex = 0;
    MQ_RECORD(CupChallengePlayed, eventid, matchindex, side, challengeindex)
};

/// The claim of a won match's final reward.
struct CupClaimRequest {
    Text userId;
    Text eventid;
    int matchindex = 0;
    MQ_RECORD(CupClaimRequest, userId, eventid, matchindex)
};

/// The user after the claim and what it paid; a claim already paid answers `repeated` and 0s.
struct CupClaimResponse {
    std::shared_ptr<User> UserUpdated;
    int coins = 0;
    int cash = 0;
    bool repeated = false;
    MQ_RECORD(CupClaimResponse, UserUpdated, coins, cash, repeated)
};

} // namespace model
