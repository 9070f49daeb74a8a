/*
 * Keeps finished matches' results in one save, reread on every call and rewritten when it changes.
 * A result enters through keep under its resultId and leaves through settle with the same id. The
 * digest ties a result to the exact bytes of its match's save, which lets dropFinishedMatchSaves
 * tell that save from a later one under the same name.
 */
#include "online/model/pending_results.h"

#include "foundation/save_game_system.h"
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace model::pending_results {

namespace {

bool store(const std::vector<PendingResult>& results) {
    if (results.empty()) return SaveGameSystem::DeleteSaveGame(kSaveName);
    return SaveGameSystem::SaveGame(PendingResults{results}, kSaveName);
}

// Zero-padded to 16 digits, so 255 gives 00000000000000ff; the buffer's 17th byte is the
// terminator. The fixed width lets newResultId join two values without ambiguity.
std::string hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

} // namespace

std::vector<PendingResult> all() {
    auto saved = SaveGameSystem::LoadGame<PendingResults>(kSaveName);
    return saved ? std::move(saved->results) : std::vector<PendingResult>{};
}

// Returns a copy taken from a freshly loaded list; changes to it reach the save only through keep.
std::optional<PendingResult> find(const std::string& resultId) {
    for (auto& r : all())
        if (r.request.resultId == resultId) return r;
    return std::nullopt;
}

bool keep(const PendingResult& result) {
    auto results = all();
    auto same = std::find_if(results.begin(), results.end(),
                             [&](const PendingResult& r) { return r.request.resultId == result.request.resultId; });
    if (same != results.end())
        *same = result;
    else
        results.push_back(result);
    if (store(results)) return true;
    mq::log::error("the finished match's result could not be kept until it is sent");
    return false;
}

void settle(const std::string& resultId) {
    auto results = all();
    const auto before = results.size();
    std::erase_if(results, [&](const PendingResult& r) { return r.request.resultId == resultId; });
    // Written only if an entry was removed, so an id already settled costs no write.
    if (results.size() != before && !store(results)) mq::log::error("a result sent could not be struck off");
}

void dropFinishedMatchSaves() {
    for (const auto& r : all()) {
        if (r.matchSave.empty() || r.matchSaveDigest.empty()) continue;
        // A save overwritten since by another match has a different digest and is left alone. A
        // save that is gone digests to empty text, which cannot equal the non-empty digest checked
        // above.
        if (digestOfSave(r.matchSave) != r.matchSaveDigest) continue;
        mq::log::info("the saved match {} is over and its result is kept: it is not offered again", r.matchSave);
        SaveGameSystem::DeleteSaveGame(r.matchSave);
    }
}

// Digests are stored with the results, so changing this calculation or its format would stop
// earlier results from matching their saves. An empty file still gives a text, ending in "-0",
// unlike a missing one.
std::string digestOfSave(const std::string& saveName) {
    auto bytes = SaveGameSystem::readFile(SaveGameSystem::fileName(saveName));
    if (!bytes) return {};
    // FNV-1a over the whole file, with its length: the same bytes give the same text in every build.
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint8_t b : *bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return hex(h) + "-" + std::to_string(bytes->size());
}

// Each draw gives 32 bits; the first is widened to 64 before the shift, since shifting a 32-bit
// value by 32 is undefined. The id is 32 digits long.
std::string newResultId() {
    std::random_device source;
    std::uint64_t high = (std::uint64_t{source()} << 32) | source();
    std::uint64_t low = (std::uint64_t{source()} << 32) | source();
    return hex(high) + hex(low);
}

} // namespace model::pending_results
