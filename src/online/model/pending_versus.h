#pragma once
// The result of a match against another player's squad, and of a score innings, that the
// backend has not yet acknowledged: kept in a save of their own from the moment the result
// screen builds them until the backend credits them, so that a stop on the way loses no
// prize. One of each at most: a new match's result replaces an older one of its kind.

#include "foundation/record_types.h"
#include "online/model/result_models.h"
#include "platform/core/record.h"

#include <optional>
#include <string>

namespace model {

struct PendingVersusResults {
    Maybe<ChallengeModeResultRequest> chase;
    Maybe<ScoreModeResultRequest> innings;
    MQ_RECORD(PendingVersusResults, chase, innings)
};

namespace pending_versus {

inline constexpr const char* kSaveName = "pendingversus";

PendingVersusResults kept();
/// Keeps the result; false when it could not be saved.
bool keep(const ChallengeModeResultRequest& chase);
bool keep(const ScoreModeResultRequest& innings);
/// The backend has acknowledged the result of that id: it is kept no longer.
void settleChase(const std::string& resultId);
void settleInnings(const std::string& resultId);

} // namespace pending_versus
} // namespace model
