#pragma once
// The bets of a wager match (content/tables/WagerBets.json): what each slot stakes,
// what it wins, and what a player needs to take it. The bet popup offers the rows; the
// backend pays no more than the row of the stake it deducted.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The length of a wager's chase.
MQ_ENUM(ChallengeLength, Short, Medium, Long)

namespace model {

struct BetContainer {
    std::string name;
    BetType _BetType = BetType::INGAME_CURRENCY;
    int _IngameBetAmount = 0;
    int _PremiumBetAmount = 0;
    int _IngameWinAmount = 0;
    int _PremiumWinAmount = 0;
    /// TR points needed, compared with the user's experience.
    int _MinTR = 0;
    /// Only the first entry of each list is used.
    std::vector<ChallengeDifficulty> _ChallengeDifficultyList;
    std::vector<ChallengeLength> _ChallengeLengthList;
    Constants::TierType _TierType = Constants::TierType::COMMON;
    /// Deck cards of exactly `_TierType` needed; 0 is no card rule.
    int _CardCount = 0;
    /// The coin-stack picture shown, from 1; 0 shows none.
    int _ImageCount = 0;
    MQ_RECORD(BetContainer, name, _BetType, _IngameBetAmount, _PremiumBetAmount, _IngameWinAmount, _PremiumWinAmount,
              _MinTR, _ChallengeDifficultyList, _ChallengeLengthList, _TierType, _CardCount, _ImageCount)
};

struct WagerBetTable {
    std::vector<BetContainer> bets;
    MQ_RECORD(WagerBetTable, bets)

    /// The table under the content folder; empty when it is missing or does not read.
    static WagerBetTable load(const std::filesystem::path& contentRoot);
    /// The shipped table, read once.
    static std::shared_ptr<const WagerBetTable> shared(const std::filesystem::path& contentRoot);

    /// The most coins that a match staked with these amounts may win: the prize of the
    /// row of that stake; nullopt when no row stakes it.
    std::optional<int> prizeForStake(int coins, int cash) const;
};

} // namespace model
