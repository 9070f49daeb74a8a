#include "online/model/pending_versus.h"

#include "foundation/save_game_system.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::PendingVersusResults)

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
    if (!results.chase || results.chase->resultId != resultId) return;
    results.chase.reset();
    if (!store(results)) mq::log::error("a result sent could not be struck off");
}

void settleInnings(const std::string& resultId) {
    auto results = kept();
    if (!results.innings || results.innings->resultId != resultId) return;
    results.innings.reset();
    if (!store(results)) mq::log::error("a result sent could not be struck off");
}

} // namespace model::pending_versus
