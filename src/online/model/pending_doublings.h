#pragma once
// The doublings of results whose video was watched but whose claim the backend has not
// answered: kept in a save of their own from the moment the video ends until the backend pays
// or refuses them, so that a player who goes offline, or a stop, loses none. Each is sent
// again under the id it was first sent with, by which the backend pays it once.

#include "online/model/account_models.h"
#include "platform/core/record.h"

#include <string>
#include <vector>

namespace model {

struct PendingDoubling {
    DoubledResultClaim claim;
    /// The X-Purchase-Id that the claim is sent under.
    std::string claimId;
    MQ_RECORD(PendingDoubling, claim, claimId)
};

struct PendingDoublings {
    std::vector<PendingDoubling> doublings;
    MQ_RECORD(PendingDoublings, doublings)
};

namespace pending_doublings {

inline constexpr const char* kSaveName = "pendingdoublings";

std::vector<PendingDoubling> all();
/// Keeps a doubling, in place of one of the same claim id; false when it could not be saved.
bool keep(const PendingDoubling& doubling);
/// The backend has paid or refused the claim of that id: it is kept no longer.
void settle(const std::string& claimId);

} // namespace pending_doublings
} // namespace model
