/*
 * Expands the record macros for the scorecard types and computes two rates from their stored
 * counts.
 */
#include "modes/online/model/score_records.h"

#include "platform/core/record_json.h"

#include <fmt/format.h>

MQ_RECORD_IMPL(BatsmanBallEventContainer)
MQ_RECORD_IMPL(BatsmanScoreContainer)
MQ_RECORD_IMPL(BowlerContainer)
MQ_RECORD_IMPL(OverDataContainer)
MQ_RECORD_IMPL(ManOfTheMatchContainer)
MQ_RECORD_IMPL(InningData)

std::string BatsmanScoreContainer::GetStrikerRate() const {
    if (ball <= 0) return "-";
    float rate = static_cast<float>(run) / static_cast<float>(ball) * 100.0f;
    return fmt::format("{:.1f}", rate);
}

float InningData::GetCurrentRunRate(bool excludeAI) const {
    int runs = excludeAI ? TeamRuns : TeamRuns - TeamRunsByAI;
    // With 120 balls allotted and 111 remaining, 9 were bowled, or 1.5 overs, so 12 runs give a
    // rate of 8.
    int bowled = TotalChallengeBalls - RemainingBalls;
    if (bowled == 0) return 0;
    return static_cast<float>(runs) / oversOfBalls(bowled);
}
