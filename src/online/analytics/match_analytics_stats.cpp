/*
 * Keeps running totals and card lists for one match and turns them into averages and medians on
 * request. The two card lists feed both figures: median copies their ratings into a stored list
 * and sorts it, while mean reads the cards and changes nothing. OpponentFoundParameters gathers
 * all four figures as text, so it needs both card lists set beforehand. Ball speed and shot timing
 * work apart from this, as a sum and a count from which the getter divides.
 */
#include "online/analytics/match_analytics_stats.h"

#include "foundation/constants.h"

#include <algorithm>

namespace {

/// The median of one eleven is its sixth value.
constexpr std::size_t kMedianIndex = 5;

template <class Rating>
int median(std::vector<int>& stored, const std::vector<model::CardRef>& cards, Rating rating) {
    // Null card references are skipped, so the list can gain fewer entries than there are cards.
    for (const auto& card : cards)
        if (card) stored.push_back(rating(*card));
    std::sort(stored.begin(), stored.end());
    // Ratings of 41 to 51 sort to index 5 = 46, with five below and five above; the size test
    // keeps the index inside a shorter list.
    return stored.size() > kMedianIndex ? stored[kMedianIndex] : 0;
}

template <class Rating>
float mean(const std::vector<model::CardRef>& cards, Rating rating) {
    // Returns early because the division below would otherwise be by zero.
    if (cards.empty()) return 0;
    float sum = 0;
    for (const auto& card : cards)
        if (card) sum += static_cast<float>(rating(*card));
    return sum / static_cast<float>(cards.size());
}

int batting(const model::Card& card) { return card.batting; }
int bowling(const model::Card& card) { return card.bowling; }

} // namespace

void MatchAnalyticsStats::AnalyticsWithParameters(const std::string& eventName,
                                                  const mq::AnalyticsParameters& dictionary) {
    mq::Analytics::logEvent(eventName, dictionary);
}

void MatchAnalyticsStats::AnalyticsWithoutParameters(const std::string& eventName) {
    mq::Analytics::logEvent(eventName);
}

mq::AnalyticsParameters MatchAnalyticsStats::OpponentFoundParameters() {
    mq::AnalyticsParameters parameters;
    parameters.emplace_back("PlayerTeamBattingMedianPerformer", std::to_string(GetPlayerMedianBatting()));
    parameters.emplace_back("OpponentTeamBowlingMedianPerformer", std::to_string(GetOppenentMedianBowling()));
    parameters.emplace_back("PlayerBattingTeamAveragePerformacneValue", std::to_string(GetBattingAverageValue()));
    parameters.emplace_back("OpponentBowlingTeamAveragePerformacneValue", std::to_string(GetBowlingAverageValue()));
    return parameters;
}

void MatchAnalyticsStats::SetPlayerBattingValues(std::vector<model::CardRef> playerBattingValues) {
    playerBattingCard = std::move(playerBattingValues);
}

void MatchAnalyticsStats::SetOppenentBowlingValues(std::vector<model::CardRef> oppenentBowlinggValues) {
    opponentBowlingCard = std::move(oppenentBowlinggValues);
}

int MatchAnalyticsStats::GetPlayerMedianBatting() { return median(playerBatting, playerBattingCard, batting); }

int MatchAnalyticsStats::GetOppenentMedianBowling() { return median(opponentBowling, opponentBowlingCard, bowling); }

float MatchAnalyticsStats::GetBattingAverageValue() const { return mean(playerBattingCard, batting); }

float MatchAnalyticsStats::GetBowlingAverageValue() const { return mean(opponentBowlingCard, bowling); }

std::string MatchAnalyticsStats::GetCardTier(int tierType) {
    using Tier = Constants::TierType;
    // The range check comes before the cast, so a number outside the tiers leaves cardTier as it
    // was, which is empty until a first valid tier.
    if (tierType >= static_cast<int>(Tier::COMMON) && tierType <= static_cast<int>(Tier::LEGENDARY))
        cardTier = std::string(mq::enumName(static_cast<Tier>(tierType)));
    return cardTier;
}

void MatchAnalyticsStats::SetBallSpeed(float ballSpeed) {
    // Speeds of 120, 0 and 100 average 110 over two balls.
    if (ballSpeed == 0) return;
    totalBowlingSpeed += ballSpeed;
    ++noOfBalls;
}

float MatchAnalyticsStats::GetAverageBallSpeed() const {
    return noOfBalls == 0 ? 0 : totalBowlingSpeed / static_cast<float>(noOfBalls);
}

// Unlike a ball speed, a time of 0 counts as a shot: 0.2 and 0 average 0.1.
void MatchAnalyticsStats::SetShotTiming(float hitTime) {
    shotTiming += hitTime;
    ++noOfShotPlayed;
}

float MatchAnalyticsStats::GetShotTimingAverage() const {
    return noOfShotPlayed == 0 ? 0 : shotTiming / static_cast<float>(noOfShotPlayed);
}
