/*
 * Keeps the unpaid doublings as one list in a save, with no copy in memory between calls. Both
 * keep and settle read the whole list through all, change it by claim id and write it back through
 * store, so such calls must run one after another.
 */
#include "online/model/pending_doublings.h"

#include "foundation/save_game_system.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <algorithm>

MQ_RECORD_IMPL(model::PendingDoubling)
MQ_RECORD_IMPL(model::PendingDoublings)

namespace model::pending_doublings {

namespace {

// An empty list is stored as no save at all, which all reads back as an empty list.
bool store(const std::vector<PendingDoubling>& doublings) {
    if (doublings.empty()) return SaveGameSystem::DeleteSaveGame(kSaveName);
    return SaveGameSystem::SaveGame(PendingDoublings{doublings}, kSaveName);
}

} // namespace

std::vector<PendingDoubling> all() {
    auto saved = SaveGameSystem::LoadGame<PendingDoublings>(kSaveName);
    return saved ? std::move(saved->doublings) : std::vector<PendingDoubling>{};
}

bool keep(const PendingDoubling& doubling) {
    auto doublings = all();
    auto same = std::find_if(doublings.begin(), doublings.end(),
                             [&](const PendingDoubling& d) { return d.claimId == doubling.claimId; });
    // Replacing by claim id keeps one entry for each claim, so a repeated keep does not queue it
    // twice.
    if (same != doublings.end())
        *same = doubling;
    else
        doublings.push_back(doubling);
    if (store(doublings)) return true;
    mq::log::error("the doubling could not be kept until the backend pays it");
    return false;
}

// An unknown id leaves the size unchanged and then nothing is written or deleted, so settling
// twice is harmless.
void settle(const std::string& claimId) {
    auto doublings = all();
    const auto before = doublings.size();
    std::erase_if(doublings, [&](const PendingDoubling& d) { return d.claimId == claimId; });
    if (doublings.size() != before && !store(doublings)) mq::log::error("a doubling paid could not be struck off");
}

} // namespace model::pending_doublings
