#pragma once
// The log of matches played against another player's squad, from which the match
// history, a player's recent results and the record against a friend are read.

#include "routes.h"

#include <string>

namespace server {

/// Logs a credited match of the challenger against the defender's squad, with what it
/// paid the challenger. Nothing for a match against no squad or against the challenger's
/// own.
void logVersusResult(Context& ctx, const std::string& challengerId, const std::string& defenderId, bool challengerWon,
                     int coins, int experience);

} // namespace server
