// Tournament fixtures played by touch to their end.

#include "playtest/bot.h"
#include "tournament_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

/// Game time a five-over fixture may take from the hub's play button back to the hub, in seconds.
constexpr double kFixturePatience = 2400;

using TournamentMatch = flow::TournamentFlow;

/// The texts that follow `first` on the screen, as many as asked (fewer at the end).
std::vector<std::string> textsAfter(const playtest::Look& look, const std::string& first, std::size_t count) {
    const auto at = std::find(look.texts.begin(), look.texts.end(), first);
    if (at == look.texts.end()) return {};
    const auto end = at + 1 + static_cast<std::ptrdiff_t>(std::min<std::size_t>(count, look.texts.end() - at - 1));
    return {at + 1, end};
}

/// An innings as its last ball left it.
struct Innings {
    int runs = 0, wickets = 0, balls = 0;
    bool user = false;
};
Innings inningsOf(const std::vector<playtest::BallRecord>& balls, int innings) {
    Innings out;
    for (const auto& b : balls)
        if (b.innings == innings) out = {b.total, b.wickets, b.balls, b.userBatting};
    return out;
}

} // namespace

TEST_F(TournamentMatch, AFixturePlayedByTouchComesBackAsTheLastMatch) {
    openPremierLeague();
    flow::tapWhenReady(*driver, "Create");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    // The user's Delhi Kites open the league at home against the Chennai Breakers, five overs a side.
    flow::tapWhenReady(*driver, "Play");
    playtest::Bot bot(*driver, playtest::Skill::Average, flow::kTournamentSeed);
    std::vector<playtest::BallRecord> balls;
    bot.onBall = [&](const playtest::BallRecord& b) { balls.push_back(b); };
    std::string winnerLine;
    ASSERT_TRUE(bot.play(kFixturePatience, [&] {
        const playtest::Look& l = bot.lastLook();
        if (l.screen == "EXHIBITION_RESULT")
            for (const auto& t : driver->look().texts)
                if (t.find(" won by ") != std::string::npos) winnerLine = t;
        return !balls.empty() && l.screen == "TOURNAMENT_MAIN";
    })) << bot.stallReport("stall");
    const Innings first = inningsOf(balls, 1), second = inningsOf(balls, 2);
    ASSERT_GT(first.balls, 0);
    ASSERT_GT(second.balls, 0);
    const Innings& user = first.user ? first : second;
    const Innings& theirs = first.user ? second : first;
    const bool won = user.runs > theirs.runs, tied = user.runs == theirs.runs;
    // The result screen names the tournament's sides, not an exhibition's.
    if (!tied) {
        EXPECT_EQ(winnerLine.rfind(won ? "Delhi Kites won by " : "Chennai Breakers won by ", 0), 0u) << winnerLine;
    }

    // The fixture holds the match as it was played; the computer's fixtures up to the user's next are decided.
    ASSERT_TRUE(data()._Curr_TornamentData_IPLTOURNAMENT);
    const auto& fixtures = *data()._Curr_TornamentData_IPLTOURNAMENT->_MatchDataList;
    const auto& played = fixtures[0];
    EXPECT_EQ(played._CurrPlayStatus, model::MatchData_IPLTOURNAMENT::PlayStatus::PLAYED);
    EXPECT_EQ(played._FirstInningTeam, first.user ? played._CLUB_Team_1 : played._CLUB_Team_2);
    EXPECT_EQ(played._Inning1_Run, first.runs);
    EXPECT_EQ(played._Inning1_Wicket, first.wickets);
    EXPECT_EQ(played._Inning1_Ball, first.balls);
    EXPECT_EQ(played._Inning2_Run, second.runs);
    EXPECT_EQ(played._Inning2_Wicket, second.wickets);
    EXPECT_EQ(played._Inning2_Ball, second.balls);
    EXPECT_EQ(played._IsMatchTie, tied);
    if (!tied) { EXPECT_EQ(played._WinnerTeam, won ? played._CLUB_Team_1 : played._CLUB_Team_2); }
    const int next = data()._Curr_TornamentData_IPLTOURNAMENT->GetCurrentActiveMatchIndex();
    ASSERT_GT(next, 1);
    EXPECT_TRUE(fixtures[static_cast<std::size_t>(next)]._IsUserMatch);

    // The hub's last result is the latest fixture decided, and the next is the user's.
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::shows(l, "LAST MATCH"); }));
    const auto a = tournaments::asset();
    ASSERT_TRUE(a);
    const auto& latest = fixtures[static_cast<std::size_t>(next - 1)];
    EXPECT_TRUE(flow::shows(driver->look(), tournaments::resultText(*a, latest, false)));
    EXPECT_TRUE(flow::shows(driver->look(), "PLAY MATCH"));

    // The points table: a game played, two points for a win, one for a tie, and the net run rate
    // of the runs scored and given away over the overs faced and bowled.
    flow::tapWhenReady(*driver, "Standing");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_STANDING"));
    driver->wait(1);
    const double rate = user.runs * 6.0 / user.balls - theirs.runs * 6.0 / theirs.balls;
    char nrr[32];
    std::snprintf(nrr, sizeof nrr, "%.2f", rate);
    const std::vector<std::string> row{
        "1", won ? "1" : "0", won || tied ? "0" : "1", tied ? "1" : "0", nrr, won ? "2" : tied ? "1" : "0"};
    EXPECT_EQ(textsAfter(driver->look(), "Delhi Kites", 6), row);
    // The play-offs wait for the league: four fixtures, no side named yet.
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_PLAYOFF"));
    driver->wait(1);
    const playtest::Look sheet = driver->look();
    for (const char* heading : {"QUALIFIER 1", "ELIMINATOR", "QUALIFIER 2", "FINAL"})
        EXPECT_TRUE(flow::shows(sheet, heading)) << heading;
    EXPECT_EQ(std::count(sheet.texts.begin(), sheet.texts.end(), "?"), 8);
    flow::tapWhenReady(*driver, "Back");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_STANDING"));
    flow::tapWhenReady(*driver, "Back");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));

    // The fixture list: the user's match with its scores and result.
    flow::tapWhenReady(*driver, "Fixtures");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_FIXTURE"));
    driver->wait(1);
    auto score = [](const Innings& i) {
        return std::to_string(i.runs) + "/" + std::to_string(i.wickets) + "(" + std::to_string(i.balls / 6) + ")";
    };
    const std::vector<std::string> line{"Delhi Kites",      score(user),   "VS",
                                        "Chennai Breakers", score(theirs), tournaments::resultText(*a, played)};
    EXPECT_EQ(textsAfter(driver->look(), "Delhi", 6), line);
    flow::tapWhenReady(*driver, "Back");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));

    // The statistics now open: the five leading run scorers, best first.
    flow::tapWhenReady(*driver, "Stats");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_STAT"));
    driver->wait(1);
    const playtest::Look stats = driver->look();
    EXPECT_FALSE(flow::popupOpen(stats, "TournamentSlotPopup"));
    std::vector<int> runs;
    for (const char* place : {"1", "2", "3", "4", "5"}) {
        const auto after = textsAfter(stats, place, 2);
        ASSERT_EQ(after.size(), 2u) << place;
        runs.push_back(std::stoi(after[1]));
    }
    EXPECT_TRUE(std::is_sorted(runs.rbegin(), runs.rend()));
    EXPECT_GT(runs.front(), 0);
}
