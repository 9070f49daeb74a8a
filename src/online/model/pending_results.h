#pragma once
// The results of finished exhibitions that the backend has not yet acknowledged, kept in a
// save of their own from the match's last ball on: the result screen sends its match's, and
// the start-up sends whatever a stop left behind. Each carries an id of its own, by which the
// backend credits it once however often it arrives. A running match's save that is the
// finished match of one of them is dropped at the start instead of being offered again.

#include "online/model/result_models.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model::pending_results {

/// The save that holds them.
inline constexpr const char* kSaveName = "pendingresults";

std::vector<PendingResult> all();
std::optional<PendingResult> find(const std::string& resultId);
/// Keeps a result, in place of one of the same id; false when it could not be saved.
bool keep(const PendingResult& result);
/// The backend has acknowledged the result: it is kept no longer.
void settle(const std::string& resultId);
/// Deletes every running match's save that is still the finished match of a kept result.
void dropFinishedMatchSaves();

/// A digest of a save's bytes (hexadecimal), empty when there is no such save.
std::string digestOfSave(const std::string& saveName);
/// A new id for a result: 128 unpredictable bits in hexadecimal.
std::string newResultId();

} // namespace model::pending_results
