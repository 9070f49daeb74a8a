#pragma once
// The winner's line of a finished match, as the result popup and the result screen write it
// in the language in force.

#include "ui/framework/ui_text.h"

#include <string>

/// "<side> won by <margin> Runs" when the side that batted first defended its total, else
/// "<side> won by <margin> Wickets".
inline std::string wonByText(const std::string& side, int margin, bool byRuns) {
    return uiFormat(byRuns ? "result_won_by_runs" : "result_won_by_wickets", side, margin);
}
