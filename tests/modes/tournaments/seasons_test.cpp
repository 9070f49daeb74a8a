// A thousand seasons of each tournament type, the user's fixtures simulated as well: every
// one ends with a champion, no simulated fixture is tied, wickets stay 0-10, no chase is
// won all out, runs are never below 0, and twenty-over totals mostly fall in 120-220.

#include "fixture.h"

namespace {

using Fixture = model::MatchData_IPLTOURNAMENT;

// Gathers the figures of twenty-over fixtures across all seasons of one type, because the range
// holds for most innings and not for each one.
struct Tally {
    int innings = 0, twentyOverInRange = 0;
};

// A failed ASSERT leaves only this function, so the fault is recorded while seasons() goes on with
// its next fixture.
void check(const Fixture& f, int overs, Tally& tally) {
    ASSERT_EQ(f._CurrPlayStatus, Fixture::PlayStatus::PLAYED);
    ASSERT_FALSE(f._IsMatchTie);
    ASSERT_NE(f._Inning1_Run, f._Inning2_Run);
    for (int w : {f._Inning1_Wicket, f._Inning2_Wicket}) {
        ASSERT_GE(w, 0);
        ASSERT_LE(w, 10);
    }
    ASSERT_GE(f._Inning1_Run, 0);
    ASSERT_GE(f._Inning2_Run, 0);
    // A side that wins batting second does so by passing the total, which ends the innings with a
    // wicket in hand. When the first side wins, the chase may well have lost all 10.
    if (f._WinnerTeam != f._FirstInningTeam) { ASSERT_LT(f._Inning2_Wicket, 10); }
    ASSERT_TRUE(f._WinnerTeam == f._CLUB_Team_1 || f._WinnerTeam == f._CLUB_Team_2);
    if (overs == 20) {
        tally.innings += 2;
        for (int r : {f._Inning1_Run, f._Inning2_Run}) tally.twentyOverInRange += r >= 120 && r <= 220;
    }
}

// Plays a thousand seasons of one type. The current argument refers to the holder's own pointer,
// so each new season becomes the holder's running tournament, and the simulator is made from that
// same holder.
template <class T>
void seasons(TournamentWorld& w, const T& templ, std::shared_ptr<T>& current, TournamentType type,
             const std::vector<int>& overs) {
    auto sim = w.simulator();
    w.holder->_CurrTournamentType = type;
    const auto& sides = *w.asset->tournamentTeamContainers->at(static_cast<std::size_t>(type)).tournamentClubTeams;
    Tally tally;
    for (int season = 0; season < 1000; ++season) {
        // Each season works on a clone, so the results of one do not reach the template or the
        // next season.
        current = std::make_shared<T>(templ.Clone());
        T& t = *current;
        // The remainder walks through the lengths in turn: with three of them, season 4 takes
        // index 1. The sides rotate in the same way.
        const int o = overs[static_cast<std::size_t>(season) % overs.size()];
        t.InitTournament(sides[static_cast<std::size_t>(season) % sides.size()], o);
        t.SimulateNextMatches(sim, -1);
        int guard = 0;
        // At most 99 passes are made, so a tournament that never completes fails at the assertion
        // after the loop instead of running forever.
        while (!t.IsTournamentCompleted() && ++guard < 100) {
            const int i = t.GetCurrentActiveMatchIndex();
            Fixture& f = (*t._MatchDataList)[static_cast<std::size_t>(i)];
            ASSERT_TRUE(f._IsUserMatch);
            // Up to the boundary the user's fixture is named by its index and simulated within the
            // call. Past it the fixture is simulated on its own first, and -1, which names no
            // fixture, then moves the tournament on.
            if (i <= t.KnockOutBoundry()) {
                t.SimulateNextMatches(sim, i);
            } else {
                sim.SimulateTournamnetnMatch(f, o);
                t.SimulateNextMatches(sim, -1);
            }
        }
        ASSERT_TRUE(t.IsTournamentCompleted()) << mq::enumName(type) << " season " << season;
        for (const Fixture& f : *t._MatchDataList) check(f, o, tally);
        const auto champion = t.getTournamentWinnerTeam();
        ASSERT_NE(std::find(sides.begin(), sides.end(), champion), sides.end());
    }
    // The bound is 80 per cent in whole numbers: 102 innings need more than 81 in range. A list of
    // lengths without 20 leaves the tally at 0 and skips the check.
    if (tally.innings > 0) { EXPECT_GT(tally.twentyOverInRange, tally.innings * 8 / 10) << mq::enumName(type); }
}

} // namespace

TEST(Seasons, EveryTypeEndsWithAChampion) {
    TournamentWorld w;
    const auto& a = *w.asset;
    // The league types share one slot of the holder and the two cups the other, so a call replaces
    // whatever tournament an earlier one left there.
    seasons(w, a._TornamentData_IPLTOURNAMENT, w.holder->_Curr_TornamentData_IPLTOURNAMENT,
            TournamentType::VAZ_Round_Robin, {5, 10, 20});
    seasons(w, a._TornamentData_WC2019, w.holder->_Curr_Tournament_WorldCup, TournamentType::WC_2019, {10, 20, 50});
    seasons(w, a._TornamentData_ASIACUP2020, w.holder->_Curr_Tournament_WorldCup, TournamentType::ASIA_CUP_2020,
            {10, 20, 50});
    seasons(w, a._TornamentData_PSL2020, w.holder->_Curr_TornamentData_IPLTOURNAMENT, TournamentType::PSL_2020,
            {5, 10, 20});
    seasons(w, a._TornamentData_IPLTOURNAMENT_2020, w.holder->_Curr_TornamentData_IPLTOURNAMENT,
            TournamentType::VAZ_2020, {5, 10, 20});
}
