// The simulation of a fixture nobody plays: the asset's look-ups, the innings and the
// winner written into the fixture, and the statistics shared out over the lists.

#include "fixture.h"

using Side = ExhibitionTournamentClubTeams;

TEST(SimulationTables, LookUps) {
    model::TornamentDataHolderScriptable a;
    a._Simulation_RUNRATE_OverList = std::vector<model::Simulation_RUNRATE_Over>{
        {"20", 20, std::vector<model::Simulation_RUNRATE_Container>{{"a", 100, 9}, {"b", 0, 7}, {"c", -501, 3}}}};
    a._Simulation_Wickets_OverList = std::vector<model::Simulation_Wickets_Over>{
        {"20", 20, std::vector<model::Simulation_Wickets_Container>{{"a", 150, 4}, {"b", 0, 6}}}};
    EXPECT_FLOAT_EQ(a.GetRunrate(50, 20), 8);
    EXPECT_FLOAT_EQ(a.GetRunrate(650, 20), 9); // treated as 500: entry 0 itself
    EXPECT_FLOAT_EQ(a.GetRunrate(50, 10), 0);  // no table for 10 overs
    EXPECT_EQ(a.GetWickets(650, 20), 4);
    EXPECT_EQ(a.GetWickets(-20, 20), 0); // below every entry
    EXPECT_EQ(a.GetWickets(10, 20), 6);

    TournamentWorld w;
    // The shipped tables: 0 difference at 20 overs is a rate of 8 and 6 wickets; at -500, 0 neither.
    EXPECT_FLOAT_EQ(w.asset->GetRunrate(0, 20), 8);
    EXPECT_EQ(w.asset->GetWickets(0, 20), 7);
    EXPECT_EQ(w.asset->GetWickets(1, 20), 6);
    EXPECT_EQ(w.asset->GetWickets(-600, 50), 10);
    for (int k = 0; k < 50; ++k) {
        const int r = w.asset->GetOverReduce(20, w.random);
        EXPECT_GE(r, 1);
        EXPECT_LT(r, 5);
    }
}

TEST(Simulation, AFixtureGetsAWinnerAndSoundFigures) {
    TournamentWorld w;
    auto t = std::make_shared<model::TornamentData_IPLTOURNAMENT>(w.asset->_TornamentData_IPLTOURNAMENT.Clone());
    auto list = w.asset->GetStatPlayerListForTournament(TournamentType::VAZ_Round_Robin);
    ASSERT_TRUE(list);
    t->initStatData(list->_TournamentStatBatsmanList, list->_TournamentStatBowlerList);
    t->InitTournament(Side::VAZ_DELHI, 20);
    w.holder->_CurrTournamentType = TournamentType::VAZ_Round_Robin;
    w.holder->_Curr_TornamentData_IPLTOURNAMENT = t;
    auto sim = w.simulator();
    for (int k = 0; k < 200; ++k) {
        model::MatchData_IPLTOURNAMENT f = (*t->_MatchDataList)[static_cast<std::size_t>(k % 56)];
        sim.SimulateTournamnetnMatch(f, 20);
        EXPECT_EQ(f._CurrPlayStatus, model::MatchData_IPLTOURNAMENT::PlayStatus::PLAYED);
        EXPECT_FALSE(f._IsMatchTie);
        EXPECT_NE(f._Inning1_Run, f._Inning2_Run);
        const bool chased = f._WinnerTeam != f._FirstInningTeam;
        if (chased) {
            EXPECT_EQ(f._Inning2_Run, f._Inning1_Run + 1);
            EXPECT_LE(f._Inning2_Wicket, 9);
        } else {
            EXPECT_LT(f._Inning2_Run, f._Inning1_Run);
        }
        // An all-out side bats fewer overs: 20 less 1 to 4.
        if (f._Inning1_Wicket == 10) {
            EXPECT_GE(f._Inning1_Ball, 96);
            EXPECT_LE(f._Inning1_Ball, 114);
        } else {
            EXPECT_EQ(f._Inning1_Ball, 120);
        }
    }
    // The statistics grew, the pools shared out: nobody has more than the runs that were made.
    int runs = 0, wickets = 0;
    for (const auto& r : *t->MostRuns) runs += r.stat;
    for (const auto& r : *t->MostWickets) wickets += r.stat;
    EXPECT_GT(runs, 0);
    EXPECT_GT(wickets, 0);
    EXPECT_EQ(t->MostRuns->size(), t->MostFours->size());
}

TEST(Simulation, SharesFollowThePools) {
    TournamentWorld w;
    auto sim = w.simulator();
    model::Card bowler;
    bowler.bowling = 500;
    // Shares are drawn in tenths from 2 up to 7: of 5 wickets 1 to 3, never more than the pool.
    for (int k = 0; k < 100; ++k) {
        const int s = sim.GetWickets(5, bowler);
        EXPECT_GE(s, 1);
        EXPECT_LE(s, 3);
        EXPECT_EQ(s, static_cast<int>(sim.randomPercentage / 10.0f * 5));
    }
    model::Card batsman;
    batsman.batting = 1000; // a full rating starts the share at the middle of the range
    sim.GetRuns(100, batsman);
    EXPECT_EQ(sim.startRange, 50);
    EXPECT_EQ(sim.GetRuns(0, batsman), 0);
}
