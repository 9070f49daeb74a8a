/*
 * Writes one row per logged match, with the defender's name copied in so that readers need no
 * second lookup.
 */
#include "versus_log.h"

#include "database.h"

#include <cstdint>

namespace server {

void logVersusResult(Context& ctx, const std::string& challengerId, const std::string& defenderId, bool challengerWon,
                     int coins, int experience) {
    if (defenderId.empty() || defenderId == challengerId) return;
    std::string defenderName;
    // The id is looked for among the accounts and the seeded players alike; ?1 is bound once for
    // both halves.
    Statement name(ctx.db, "SELECT json_extract(record, '$.username') FROM users WHERE id = ?1 UNION ALL "
                           "SELECT json_extract(record, '$.username') FROM seeded_players WHERE id = ?1");
    name.bind(defenderId);
    // An id found in neither table is still logged, with an empty name.
    if (name.step()) defenderName = name.text(0);
    Statement log(ctx.db, "INSERT INTO versus_results (challenger_id, defender_id, defender_name, challenger_won,"
                          " at, coins, experience) VALUES (?, ?, ?, ?, ?, ?, ?)");
    log.bind(challengerId).bind(defenderId).bind(defenderName).bind(std::int64_t{challengerWon ? 1 : 0});
    log.bind(ctx.now()).bind(std::int64_t{coins}).bind(std::int64_t{experience});
    log.run();
}

} // namespace server
