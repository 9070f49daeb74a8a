// The profile's figures: each is the first entry of its board under the player's exact
// name, 0 where the board lacks him; the scenario progress counts stars, events whose
// stars are all gained and trophies from the lowest threshold up.
#include "modes/events/model/scenario_models.h"
#include "modes/extras/screens/extras_screen.h"
#include "modes/online/screens/leaderboards.h"

#include <gtest/gtest.h>

namespace {

// Wraps a list as a shared pointer to a const vector, the form in which the container's boards are
// assigned; Row is deduced from the argument, so one helper serves score, league and global rows.
template <class Row>
std::shared_ptr<const std::vector<Row>> rows(std::vector<Row> list) {
    return std::make_shared<const std::vector<Row>>(std::move(list));
}

// The score is kept one above the runs, so a figure read from the wrong field shows: a row made
// with 70 runs must give a high score of 71, not 70.
model::ScoreLeaderboardSixData scoreRow(const char* name, int runs) {
    model::ScoreLeaderboardSixData row;
    row.username = name;
    row.runs = runs;
    row.score = runs + 1;
    row.six = 3;
    row.four = 4;
    return row;
}

} // namespace

TEST(ProfileFigures, TheFirstEntryUnderTheExactNameAndZeroWhereABoardLacksHim) {
    KWBleaderboardContainer boards;
    // Order matters here. A match that ignored case would give 5, and one that took the last or
    // the largest entry 99; only the first exact match gives 40.
    boards.scoreRunsList = rows(std::vector{scoreRow("asha", 5), scoreRow("Asha", 40), scoreRow("Asha", 99)});
    boards.scorehighscoreList = rows(std::vector{scoreRow("Asha", 70)});
    model::LeagueLeaderboardTotalLeagueWonData league;
    league.username = "Asha";
    league.totalleaguewon = 2;
    league.totalleaguematchplayed = 9;
    boards.leagueWonList = rows(std::vector{league});
    boards.leagueMatchPlayedList = rows(std::vector{league});
    model::GlobalLeaderboardTotalrunsData global;
    global.username = "Asha ";
    global.totalruns = 500;
    boards.globalRunsList = rows(std::vector{global});

    const ProfileFigures p = ProfileFigures::of(boards, "Asha");
    EXPECT_EQ(p.total_runs, 40) << "the first of his entries; another case is another name";
    EXPECT_EQ(p.HighScore, 71);
    EXPECT_EQ(p.league_won, 2);
    EXPECT_EQ(p.matches_played, 9);
    EXPECT_EQ(p.overall_Runs_Scored, 0) << "a trailing space is another name";
    EXPECT_EQ(p.matches_won, 0) << "a board never fetched";
    EXPECT_EQ(p.Wickets_Taken, 0);

    // The four figures summed are those whose boards hold rows, so one borrowed from another
    // player would lift the sum above 0.
    const ProfileFigures stranger = ProfileFigures::of(boards, "Ravi");
    EXPECT_EQ(stranger.total_runs + stranger.HighScore + stranger.league_won + stranger.matches_played, 0);
}

TEST(ScenarioFigures, StarsEventsCompletedAndTrophiesFromTheLowestThreshold) {
    EXPECT_EQ(ScenarioFigures::of(nullptr, 90, 75, 60).stars, 0) << "without the record all read 0";
    model::ProgressionEventsBaseResponse progress;
    auto event = [](const char* id, int stars) {
        model::ProgressionEvent e;
        e.eventid = id;
        e.totalstars = stars;
        return e;
    };
    auto status = [](const char* id, int stars, int percent) {
        model::ProgressionEventStatus s;
        s.eventid = id;
        s.starsgained = stars;
        s.progressionpercentage = percent;
        return s;
    };
    progress.Events = std::vector{event("a", 12), event("b", 12), event("c", 30)};
    // Stars add up over all four statuses, 12 + 11 + 5 + 2 = 30, the unknown "x" included. Event
    // "c" has 5 of its 30 stars yet stands at 95 percent, so it earns a trophy without being
    // completed.
    progress.EventStatus = std::vector{status("a", 12, 60), status("b", 11, 59), status("c", 5, 95), status("x", 2, 0)};
    const ScenarioFigures s = ScenarioFigures::of(&progress, 90, 75, 60);
    EXPECT_EQ(s.stars, 30);
    EXPECT_EQ(s.events, 1) << "12 of 12 completes; 11 of 12 does not; an unknown event counts no event";
    EXPECT_EQ(s.trophies, 2) << "60 and 95 earn one; 59 none";
    // The last argument is again the lowest threshold, and 96 lies just above the best percentage,
    // 95.
    EXPECT_EQ(ScenarioFigures::of(&progress, 97, 98, 96).trophies, 0) << "none reaches the lowest authored threshold";
}
