#pragma once
// The rewards of coming back: the daily reward's week (content/tables/DailyRewards.json), which
// the popup shows and the backend pays, and the Christmas gift with its season. The backend
// decides both; the device reads the same table and rule to show them.

#include "platform/core/record.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace model {

/// One day of the week: so many coins or cash, or one card of a tier.
struct DailyRewardDay {
    /// 0 coins, 1 cash, 2 one card (the order of the popup's reward kinds).
    int _DailyRewardType = 0;
    int _Amount = 0;
    /// The card's tier (Constants::TierType) on a card day.
    int _TierCard = 0;
    MQ_RECORD(DailyRewardDay, _DailyRewardType, _Amount, _TierCard)

    static constexpr int kCoins = 0, kCash = 1, kCard = 2;
};

struct DailyRewardTable {
    static constexpr int kDays = 7;

    /// Day 1 first.
    std::vector<DailyRewardDay> days;
    MQ_RECORD(DailyRewardTable, days)

    /// The table under the content folder; empty unless it reads with exactly kDays days.
    static DailyRewardTable load(const std::filesystem::path& contentRoot);
    /// The shipped table, read once.
    static std::shared_ptr<const DailyRewardTable> shared(const std::filesystem::path& contentRoot);
};

/// The days from 1970-01-01 to the local calendar date of a time: two times fall on one day of
/// the reward's week exactly when these are equal.
std::int64_t localDayNumber(std::int64_t unixSeconds);

/// What the Christmas gift gives.
constexpr int kChristmasGiftCoins = 10000;
constexpr int kChristmasGiftSuperBats = 25;

/// The Christmas season that a time falls in, named by the year of its December: from
/// 20 December to 6 January, local dates. Nothing outside it.
std::optional<int> christmasSeason(std::int64_t unixSeconds);

} // namespace model
