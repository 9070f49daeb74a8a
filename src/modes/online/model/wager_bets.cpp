/*
 * Reads the wager bets from JSON, shares one parsed table between callers and looks up the prize
 * of a stake. A missing or unreadable file gives an empty table, in which no stake has a prize.
 */
#include "modes/online/model/wager_bets.h"

#include "platform/core/record_json.h"

#include <fstream>
#include <mutex>
#include <sstream>

MQ_RECORD_IMPL(model::BetContainer)
MQ_RECORD_IMPL(model::WagerBetTable)

namespace model {

WagerBetTable WagerBetTable::load(const std::filesystem::path& contentRoot) {
    WagerBetTable table;
    std::ifstream in(contentRoot / "tables" / "WagerBets.json");
    if (!in) return table;
    std::stringstream text;
    text << in.rdbuf();
    if (!mq::fromJsonText(text.str(), table)) table.bets.clear();
    return table;
}

std::shared_ptr<const WagerBetTable> WagerBetTable::shared(const std::filesystem::path& contentRoot) {
    static std::mutex lock;
    static std::shared_ptr<const WagerBetTable> table;
    static std::filesystem::path from;
    // Held across check and load, so simultaneous first calls read the file once. An empty table
    // is kept too and not read again until contentRoot changes.
    std::lock_guard hold(lock);
    if (!table || from != contentRoot) {
        table = std::make_shared<const WagerBetTable>(load(contentRoot));
        from = contentRoot;
    }
    return table;
}

std::optional<int> WagerBetTable::prizeForStake(int coins, int cash) const {
    std::optional<int> prize;
    // Rows may share a stake: prizes of 180 and 200 give 200.
    for (const auto& row : bets)
        if (row._IngameBetAmount == coins && row._PremiumBetAmount == cash)
            prize = std::max(prize.value_or(0), row._IngameWinAmount);
    return prize;
}

} // namespace model
