#pragma once
// Per-match numbers that the match screen puts into its analytics events: balls hit,
// the median and mean ratings of the two sides, bowling speed and shot timing. The
// median lists grow with every request and are never cleared.

#include "foundation/card.h"
#include "platform/device/analytics.h"

#include <string>
#include <vector>

class MatchAnalyticsStats {
public:
    static void AnalyticsWithParameters(const std::string& eventName, const mq::AnalyticsParameters& dictionary);
    static void AnalyticsWithoutParameters(const std::string& eventName);

    int totalBallHit = 0;
    std::vector<model::CardRef> playerBattingCard;
    std::vector<model::CardRef> opponentBowlingCard;
    std::vector<int> opponentBowling;
    std::vector<int> playerBatting;
    std::string cardTier;
    int noOfBalls = 0;
    float totalBowlingSpeed = 0;
    float shotTiming = 0;
    int noOfShotPlayed = 0;

    /// The parameters of the match screen's "OpponentFound" event, asked in their order.
    mq::AnalyticsParameters OpponentFoundParameters();

    void SetBallHitCount() { ++totalBallHit; }
    int GetBallHitCount() const { return totalBallHit; }
    void SetPlayerBattingValues(std::vector<model::CardRef> playerBattingValues);
    void SetOppenentBowlingValues(std::vector<model::CardRef> oppenentBowlinggValues);
    /// The sixth smallest of every batting value requested so far; 0 with fewer than six.
    int GetPlayerMedianBatting();
    int GetOppenentMedianBowling();
    float GetBattingAverageValue() const;
    float GetBowlingAverageValue() const;
    /// The tier's name (remembered); another value gives the last name remembered.
    std::string GetCardTier(int tierType);
    /// A speed of exactly 0 is not counted.
    void SetBallSpeed(float ballSpeed);
    float GetAverageBallSpeed() const;
    void SetShotTiming(float hitTime);
    float GetShotTimingAverage() const;
};
