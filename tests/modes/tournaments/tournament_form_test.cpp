// The rules of both tournament forms: the generated templates, the table with its net run
// rate, the walk to the user's next fixture, the knock-outs, round labels and trophies.

#include "fixture.h"

using Side = ExhibitionTournamentClubTeams;
using Status = model::MatchData_IPLTOURNAMENT::PlayStatus;

namespace {

/// Decides every fixture it is given for side 1, by 10 runs, and counts the calls.
struct Side1Wins : model::FixtureSimulator {
    int calls = 0;
    void SimulateTournamnetnMatch(model::MatchData_IPLTOURNAMENT& f, int overs) override {
        ++calls;
        f._CurrPlayStatus = Status::PLAYED;
        f._FirstInningTeam = f._CLUB_Team_1;
        f._Inning1_Run = 150, f._Inning1_Ball = overs * 6, f._Inning1_Wicket = 5;
        f._Inning2_Run = 140, f._Inning2_Ball = overs * 6, f._Inning2_Wicket = 8;
        f._WinnerTeam = f._CLUB_Team_1;
    }
};

void play(model::MatchData_IPLTOURNAMENT& f, bool userWins) {
    f._CurrPlayStatus = Status::PLAYED;
    f._FirstInningTeam = f._CLUB_Team_1;
    f._Inning1_Run = 150, f._Inning1_Ball = 120, f._Inning2_Run = 120, f._Inning2_Ball = 120;
    f._WinnerTeam = userWins ? f.GetUserTeam() : f.GetOppTeam();
}

} // namespace

TEST(TournamentTemplates, GeneratorsLayOutEveryForm) {
    TournamentWorld w;
    const auto& a = *w.asset;
    struct Case {
        const char* name;
        std::size_t fixtures;
        int boundary;
    };
    auto league = [](model::TornamentData_IPLTOURNAMENT t) {
        return std::pair{t.fixtures().size(), t.KnockOutBoundry()};
    };
    auto cup = [](model::TornamentData_WC2019 t) { return std::pair{t.fixtures().size(), t.KnockOutBoundry()}; };
    EXPECT_EQ(league(a._TornamentData_IPLTOURNAMENT), std::pair(std::size_t{60}, 55));
    EXPECT_EQ(league(a._TornamentData_IPLTOURNAMENT_2020), std::pair(std::size_t{60}, 55));
    EXPECT_EQ(league(a._TornamentData_PSL2020), std::pair(std::size_t{34}, 29));
    EXPECT_EQ(cup(a._TornamentData_WC2019), std::pair(std::size_t{48}, 44));
    EXPECT_EQ(cup(a._TornamentData_ASIACUP2020), std::pair(std::size_t{18}, 14));

    // The circle method: round 1 is 0 v 7 ... 3 v 4, round 2 starts 0 v 6, 7 v 5; the return legs follow.
    const auto& f = *a._TornamentData_IPLTOURNAMENT._MatchDataList;
    const int expected[][2] = {{0, 7}, {1, 6}, {2, 5}, {3, 4}, {0, 6}, {7, 5}, {1, 4}, {2, 3}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(static_cast<int>(f[k]._CLUB_Team_1), expected[k][0]) << k;
        EXPECT_EQ(static_cast<int>(f[k]._CLUB_Team_2), expected[k][1]) << k;
    }
    EXPECT_EQ(f[28]._CLUB_Team_1, Side::VAZ_CHENNAI);
    EXPECT_EQ(f[28]._CLUB_Team_2, Side::VAZ_DELHI);
    EXPECT_EQ(f[0].name, "VAZ_DELHI vs VAZ_CHENNAI");
    EXPECT_EQ(f[0]._Id, "VAZ_DELHI_VAZ_CHENNAI");
    EXPECT_TRUE(f[56]._IsTBD);
    EXPECT_EQ(f[56].name, "TBD");
    // Every side meets every other twice, once at home.
    for (int h = 0; h < 8; ++h)
        for (int v = 0; v < 8; ++v)
            if (h != v) {
                EXPECT_TRUE(a.IsMatchAlreadyInList(f, static_cast<Side>(h), static_cast<Side>(v))) << h << " v " << v;
            }

    // The 2020 league plays at the home side's ground, in the evening on the first five of nine.
    const auto& f20 = *a._TornamentData_IPLTOURNAMENT_2020._MatchDataList;
    EXPECT_EQ(f20[0]._CLUB_Team_1, Side::VAZ_DELHI_2020);
    EXPECT_EQ(f20[0]._Stadium, SceneName::DELHI_NIGHT);
    EXPECT_EQ(f20[0].StadiumType_, StadiumType::DELHI);
    EXPECT_EQ(f20[6].StadiumTime_, StadiumTime::DAY);
    EXPECT_EQ(f20[5].StadiumTime_, StadiumTime::NIGHT);
}

TEST(TournamentTemplates, ACupCopyTakesOnlyItsOwnSides) {
    TournamentWorld w;
    auto t = w.asset->_TornamentData_WC2019.Clone();
    EXPECT_TRUE(t._ExhibitionTournamentClubTeamsList->empty());
    t.InitTournament(Side::WC_2019_India, 20);
    EXPECT_EQ(t._ExhibitionTournamentClubTeamsList->size(), 10u);
    EXPECT_EQ(t.KnockOutBoundry(), 44);
    EXPECT_TRUE((*t._MatchDataList)[45]._IsTBD && (*t._MatchDataList)[45]._IsElimanatorMatch);
    EXPECT_EQ(t.GetRoundtext(&(*t._MatchDataList)[44]), "ROUND 9");
    EXPECT_EQ(t.GetRoundtext(&(*t._MatchDataList)[45]), "SEMI FINAL 1");
    EXPECT_EQ(t.GetRoundtext(&(*t._MatchDataList)[46]), "SEMI FINAL 2");
    const model::MatchData_IPLTOURNAMENT copy = (*t._MatchDataList)[10];
    EXPECT_EQ(t.GetRoundtext(&copy), "FINAL"); // a copy is not in the list
}

TEST(TournamentTable, NetRunRateAndOrder) {
    TournamentWorld w;
    auto t = w.asset->_TornamentData_PSL2020.Clone();
    t.InitTournament(Side::PSL_2020_Islamabad_United, 20);
    auto& f = *t._MatchDataList;
    // Two sides level on points: the higher net run rate stands higher.
    f[0]._CurrPlayStatus = Status::PLAYED;
    f[0]._FirstInningTeam = f[0]._CLUB_Team_1;
    f[0]._Inning1_Run = 121, f[0]._Inning1_Ball = 121, f[0]._Inning2_Run = 100, f[0]._Inning2_Ball = 120;
    f[0]._WinnerTeam = f[0]._CLUB_Team_1;
    f[1]._CurrPlayStatus = Status::PLAYED;
    f[1]._FirstInningTeam = f[1]._CLUB_Team_1;
    f[1]._Inning1_Run = 160, f[1]._Inning1_Ball = 120, f[1]._Inning2_Run = 100, f[1]._Inning2_Ball = 120;
    f[1]._WinnerTeam = f[1]._CLUB_Team_1;
    // A tie counts as played for both, as a tie for both and a win for nobody.
    f[2]._CurrPlayStatus = Status::PLAYED;
    f[2]._IsMatchTie = true;
    f[2]._WinnerTeam = f[2]._CLUB_Team_1;
    t.UpdateTable();
    // 121 balls are 20 1/6 overs: 121 / (121/6) - 100 / 20 = 1.
    EXPECT_NEAR(t.GetNetRunRate(f[0]._CLUB_Team_1), 6.0f - 5.0f, 1e-4);
    const auto& table = *t._TournamentDoubleRoundRobinTableDataList;
    EXPECT_EQ(table[0].TeamName, f[1]._CLUB_Team_1);
    EXPECT_EQ(table[1].TeamName, f[0]._CLUB_Team_1);
    EXPECT_EQ(t.GetTieCount(f[2]._CLUB_Team_1), 1);
    EXPECT_EQ(t.GetWinCount(f[2]._CLUB_Team_1), 0);
    EXPECT_EQ(t.GetPlayCount(f[2]._CLUB_Team_2), 1);
    EXPECT_EQ(table[2]._Point(), 1);
    EXPECT_EQ(t.GetTieWinnerFromTable(f[0]._CLUB_Team_1, f[1]._CLUB_Team_1), f[1]._CLUB_Team_1);
    EXPECT_EQ(t.GetRoundtext(&f[29]), "ROUND 10");
    EXPECT_EQ(t.GetRoundtext(&f[30]), "Qualifier 1");
    EXPECT_EQ(t.GetRoundtext(&f[31]), "Eliminator");
}

TEST(TournamentWalk, StopsAtTheUserAndFillsTheKnockOuts) {
    TournamentWorld w;
    Side1Wins sim;
    auto t = w.asset->_TornamentData_IPLTOURNAMENT.Clone();
    t.InitTournament(Side::VAZ_RAJASTHAN, 5);
    t.SimulateNextMatches(sim, -1);
    const int first = t.GetUserFirstMatchIndex();
    EXPECT_EQ(t.GetCurrentActiveMatchIndex(), first);
    EXPECT_EQ(sim.calls, first);
    // -1 never simulates a user fixture; its index simulates it and goes on to the next.
    t.SimulateNextMatches(sim, -1);
    EXPECT_EQ(t.GetCurrentActiveMatchIndex(), first);
    t.SimulateNextMatches(sim, first);
    EXPECT_EQ((*t._MatchDataList)[first]._CurrPlayStatus, Status::PLAYED);
    EXPECT_GT(t.GetCurrentActiveMatchIndex(), first);
    EXPECT_TRUE((*t._MatchDataList)[t.GetCurrentActiveMatchIndex()]._IsUserMatch);

    // The user loses every league fixture: the play-offs are filled without him and simulated.
    while (!t.IsTournamentCompleted()) {
        const int i = t.GetCurrentActiveMatchIndex();
        auto& f = (*t._MatchDataList)[i];
        ASSERT_TRUE(f._IsUserMatch);
        ASSERT_LE(i, 55);
        play(f, false);
        t.SimulateNextMatches(sim, -1);
    }
    const auto& f = *t._MatchDataList;
    EXPECT_FALSE(f[56]._IsTBD);
    EXPECT_EQ(f[56]._CLUB_Team_1, t._Top4Teams->at(0));
    EXPECT_EQ(f[57]._CLUB_Team_2, t._Top4Teams->at(3));
    EXPECT_EQ(f[58]._CLUB_Team_1, f[56].GetLoserTeam());
    EXPECT_EQ(f[58]._CLUB_Team_2, f[57]._WinnerTeam);
    EXPECT_EQ(f[59]._CLUB_Team_1, f[56]._WinnerTeam);
    EXPECT_EQ(t.getTournamentWinnerTeam(), f[59]._WinnerTeam);
    EXPECT_FALSE(t.IsTrophyEarned());
    EXPECT_EQ(t.GetTrphoyWonByUser(), TournamnetTrophyType::COUNT);
}

TEST(TournamentWalk, TrophiesOfTheKnockOuts) {
    TournamentWorld w;
    Side1Wins sim;
    // The user wins all his league fixtures, so he tops the table and meets the others in the play-offs.
    auto run = [&](std::vector<bool> knockOutWins) {
        auto t = w.asset->_TornamentData_IPLTOURNAMENT.Clone();
        t.InitTournament(Side::VAZ_CHENNAI, 5);
        t.SimulateNextMatches(sim, -1);
        std::size_t k = 0;
        while (!t.IsTournamentCompleted()) {
            auto& f = (*t._MatchDataList)[t.GetCurrentActiveMatchIndex()];
            play(f, t.GetCurrentActiveMatchIndex() <= 55 ? true : knockOutWins.at(k++));
            t.SimulateNextMatches(sim, -1);
        }
        return t;
    };
    auto gold = run({true, true});
    EXPECT_EQ(gold.GetTrphoyWonByUser(), TournamnetTrophyType::GOLD);
    auto silver = run({false, true, false}); // loses Qualifier 1, wins Qualifier 2, loses the Final
    EXPECT_EQ(silver.GetTrphoyWonByUser(), TournamnetTrophyType::SILVER);
    EXPECT_EQ((*silver._MatchDataList)[58]._CLUB_Team_1, Side::VAZ_CHENNAI);
    auto bronze = run({false, false}); // loses Qualifier 1 and Qualifier 2
    EXPECT_EQ(bronze.GetTrphoyWonByUser(), TournamnetTrophyType::BRONZE);
    EXPECT_EQ(bronze.GetBronzeTrphoyWonByUser(), 3);
    EXPECT_TRUE(bronze.IsTrophyEarned());
}

TEST(TournamentWalk, ACupUserFifthEarnsNothing) {
    TournamentWorld w;
    Side1Wins sim;
    auto t = w.asset->_TornamentData_ASIACUP2020.Clone();
    t.InitTournament(Side::ASIACUP_2020_HONGKONG, 10);
    t.SimulateNextMatches(sim, -1);
    while (!t.IsTournamentCompleted()) {
        auto& f = (*t._MatchDataList)[t.GetCurrentActiveMatchIndex()];
        ASSERT_TRUE(f._IsUserMatch);
        play(f, false);
        t.SimulateNextMatches(sim, -1);
    }
    const auto& f = *t._MatchDataList;
    EXPECT_EQ(f[15]._CLUB_Team_1, t._Top4Teams->at(0));
    EXPECT_EQ(f[15]._CLUB_Team_2, t._Top4Teams->at(3));
    EXPECT_EQ(f[16]._CLUB_Team_1, t._Top4Teams->at(1));
    EXPECT_EQ(f[17]._CLUB_Team_1, f[15]._WinnerTeam);
    EXPECT_EQ(t.GetTrphoyWonByUser(), TournamnetTrophyType::COUNT);
    EXPECT_EQ(t.getTournamentRunnerUpTeam(), f[17].GetLoserTeam());
}
