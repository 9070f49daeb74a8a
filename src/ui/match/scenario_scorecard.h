#pragma once
// The scorecard of a scenario position as the challenge screen keeps it for the scorecard
// popup: the challenge's own record (the sides' names, overs and players) and the innings
// built from it, one while the user's side batted first, two once it chases.

#include "modes/events/model/scenario_models.h"
#include "modes/online/model/score_records.h"

#include <string>
#include <vector>

struct ScenarioScorecard {
    model::Scorecard scorecard;
    std::vector<InningData> _ScenarioInnginData;
    /// The user's side batted first, so the position is in the first innings.
    bool mIsFirstInning = false;

    /// Builds the innings of the record; `userTeam` is the name of the user's side.
    void FillInningData(const model::Scorecard& card, const std::string& userTeam);
    /// The batting record of a side (at most eleven lines): figures and dismissals, who came
    /// in, and who is at the crease; the innings' fours, sixes and batsmen at the crease grow.
    static std::vector<BatsmanScoreContainer> GetBatsmanScoreContainerList(const model::Team1bat& side,
                                                                           InningData& innings);
    /// The bowlers of a side who have a card, in order; each also joins the innings' bowlers.
    static std::vector<BowlerContainer> GetBowlerContainerList(const std::vector<model::Player2>& lines,
                                                               InningData& innings);
    /// The batting side of innings 0 or 1, and the lines of its bowlers; null when absent.
    const model::Team1bat* battingSide(int innings) const;
    const std::vector<model::Player2>* bowlingLines(int innings) const;
};
