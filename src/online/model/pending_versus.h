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

/// The boards that a credited score innings or league match has yet to reach. The backend
/// takes their figures from what it credited and counts each once, so posts sent again after
/// a stop count nothing twice. Kept in a save of its own, so that the results' save keeps
/// its form.
struct PendingBoards {
    bool score = false;
    bool league = false;
    /// The owed league match was won: the league screen plays its animation once the week's
    /// board has it.
    bool leagueWon = false;
    MQ_RECORD(PendingBoards, score, league, leagueWon)
};

namespace pending_boards {

inline constexpr const char* kSaveName = "pendingboards";

PendingBoards owed();
/// A credited innings owes the score boards; a credited league match the league boards.
void oweScore();
void oweLeague(bool won);
/// The week's board has taken the posts.
void settleScore();
void settleLeague();

} // namespace pending_boards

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
