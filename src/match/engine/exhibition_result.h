#pragma once
// The result of a finished exhibition as the backend is told it: the figures of the innings
// in which the user batted and of the one in which he bowled, and the request built from
// them and the signed-in user.

#include "online/model/result_models.h"

#include <optional>

namespace model {
class Container;
}
class StateController;

/// The figures of one innings, whether it is the live score or a saved innings.
struct ResultInnings {
    int TeamRuns = 0, TeamRunsByAI = 0, numOfFours = 0, numOfFoursByAI = 0, numOfSixes = 0, numOfSixesByAI = 0;
    int RemainingWickets = 0, RemainingBallsByAI = 0, TeamWickets = 0, TeamWicketsByAI = 0;
    int TeamWideBalls = 0, TeamWideBallsByAI = 0, TeamNoBalls = 0, TeamNoBallsByAI = 0;
    float runRate = 0, runRateAll = 0;
};

/// The innings in which the user batted: the saved first innings when he bowled second, else the live one.
std::optional<ResultInnings> battedInnings(const StateController* c);
/// The innings in which the user bowled: the other one.
std::optional<ResultInnings> bowledInnings(const StateController* c);

/// The request of the finished exhibition, by the result in Constants::EXHIBITION_MATCH_WON; first
/// adds the match's fours and sixes to the user's running totals, as the request carries them.
/// Empty without a signed-in user or the innings he batted.
std::optional<model::ExhibitionResultRequest> buildExhibitionResult(StateController& c, model::Container& holder);
