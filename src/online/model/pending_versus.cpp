/*
 * Keeps two independent saves, one for unacknowledged results and one for the boards still owed a
 * post. Every change loads the record, alters its own part and stores the whole, so the other part
 * survives. When nothing is left to remember, the save is deleted instead of written empty.
 */
#include "online/model/pending_versus.h"

#include "foundation/save_game_system.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::PendingVersusResults)
MQ_RECORD_IMPL(model::PendingBoards)

namespace model::pending_versus {

namespace {

bool store(const PendingVersusResults& results) {
    if (!results.chase && !results.innings) return SaveGameSystem::DeleteSaveGame(kSaveName);
    return SaveGameSystem::SaveGame(results, kSaveName);
}

} // namespace

PendingVersusResults kept() {
    auto saved = SaveGameSystem::LoadGame<PendingVersusResults>(kSaveName);
    return saved ? std::move(*saved) : PendingVersusResults{};
}

// Only the chase is replaced; an innings waiting in the same save stays.
bool keep(const ChallengeModeResultRequest& chase) {
    auto results = kept();
    results.chase = chase;
    if (store(results)) return true;
    mq::log::error("the match's result could not be kept until it is sent");
    return false;
}

bool keep(const ScoreModeResultRequest& innings) {
    auto results = kept();
    results.innings = innings;
    if (store(results)) return true;
    mq::log::error("the innings' result could not be kept until it is sent");
    return false;
}

void settleChase(const std::string& resultId) {
    auto results = kept();
    // The id is compared because a newer match may have replaced the chase: a late answer for the
    // old one must not remove the new one.
    if (!results.chase || results.chase->resultId != resultId) return;
    results.chase.reset();
    if (!store(results)) mq::log::error("a result sent could not be struck off");
}

// Named apart from settleChase because both take a plain id, whereas the keep overloads differ by
// request type.
void settleInnings(const std::string& resultId) {
    auto results = kept();
    if (!results.innings || results.innings->resultId != resultId) return;
    results.innings.reset();
    if (!store(results)) mq::log::error("a result sent could not be struck off");
}

} // namespace model::pending_versus

namespace model::pending_boards {

namespace {

// leagueWon does not count as a debt: without score or league the save goes. A failure is only
// logged, so callers of the owe and settle functions get no sign of it.
void store(const PendingBoards& boards) {
    const bool ok = boards.score || boards.league ? SaveGameSystem::SaveGame(boards, kSaveName)
                                                  : SaveGameSystem::DeleteSaveGame(kSaveName);
    if (!ok) mq::log::error("the boards still owed a result could not be noted");
}

} // namespace

PendingBoards owed() {
    auto saved = SaveGameSystem::LoadGame<PendingBoards>(kSaveName);
    return saved ? *saved : PendingBoards{};
}

void oweScore() {
    auto boards = owed();
    boards.score = true;
    store(boards);
}

void oweLeague(bool won) {
    auto boards = owed();
    boards.league = true;
    // One flag serves the league debt, so a second match owed before settling overwrites the first
    // one's outcome.
    boards.leagueWon = won;
    store(boards);
}

void settleScore() {
    auto boards = owed();
    if (!boards.score) return;
    boards.score = false;
    store(boards);
}

void settleLeague() {
    auto boards = owed();
    if (!boards.league) return;
    boards.league = false;
    // Cleared with the debt, so a win does not linger in a save kept alive by the score debt.
    boards.leagueWon = false;
    store(boards);
}

} // namespace model::pending_boards
