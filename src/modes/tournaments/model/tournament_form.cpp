/*
 * Carries a saved tournament from a fresh copy to its trophies, with one boundary index splitting
 * the league stage from the knock-outs. InitTournament prepares the fixtures; SimulateNextMatches
 * then walks them in order, lets the FixtureSimulator decide those the user does not play and
 * fills in knock-out sides as results allow. The points table is derived data: UpdateTable
 * recounts it from the league fixtures and stores the top four, which the walk reads at the first
 * knock-out. The side list, the table and the top four live in the derived record, reached through
 * self().
 */
#include "modes/tournaments/model/tournament_form.h"

#include "modes/tournaments/model/tournament_records.h"

namespace model {

namespace {
using PlayStatus = MatchData_IPLTOURNAMENT::PlayStatus;
using Side = ExhibitionTournamentClubTeams;

bool plays(const MatchData_IPLTOURNAMENT& f, Side s) { return f._CLUB_Team_1 == s || f._CLUB_Team_2 == s; }
bool played(const MatchData_IPLTOURNAMENT& f) { return f._CurrPlayStatus == PlayStatus::PLAYED; }

// Keeps the order of first appearance, which becomes the order of the rows when UpdateTable first
// fills the table.
template <class L>
void addUnique(L& list, Side s) {
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

// Eight league sides meeting twice play 8 * 7 = 56 fixtures, so the stage ends at index 55; ten
// cup sides meeting once play 45 and end at 44. With no side or one side the result is -1, and
// every fixture counts as a knock-out.
int sideBoundary(bool cup, int n) { return cup ? n * (n - 1) / 2 - 1 : n * (n - 1) - 1; }
} // namespace

template <class Self, bool Cup>
void TournamentForm<Self, Cup>::InitTournament(Side user, int overs) {
    Self& t = self();
    t._User_CLUB = user;
    t._Over = overs;
    // The boundary comes first: a cup rebuilds its sides from the fixtures that are not
    // placeholders, and the placeholders' sides are no sides of the tournament.
    const int b = KnockOutBoundry();
    auto& list = fixtures();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        MatchData_IPLTOURNAMENT& f = list[static_cast<std::size_t>(i)];
        // Old runs, balls and winners stay in the record. The status keeps them out of the win,
        // play and run-rate counts, and the cleared tie flag keeps them out of the tie count.
        f._CurrPlayStatus = PlayStatus::NOT_PLAYED;
        f._IsElimanatorMatch = f._IsTBD = f._IsUserMatch = f._IsHomeMatch = f._IsMatchTie = false;
        // A knock-out gets no user flags here, even if its placeholder names the user's side;
        // markUser sets them once the real sides are known.
        if (i > b) {
            f._IsElimanatorMatch = f._IsTBD = true;
        } else if (plays(f, user)) {
            f._IsUserMatch = true;
            f._IsHomeMatch = f._CLUB_Team_1 == user;
        }
    }
}

// Gives each authored batsman a zero row for runs, fours and sixes, and each bowler one for
// wickets. The rows are appended to what the lists already hold, while the user's own list is
// replaced by an empty one.
template <class Self, bool Cup>
void TournamentForm<Self, Cup>::initStatData(const List<TournamentStatPlayerData>& batsmen,
                                             const List<TournamentStatPlayerData>& bowlers) {
    Self& t = self();
    if constexpr (!Cup) t._IsStatInitiated = true;
    t.UserTeamList = std::vector<UserStatData>{};
    auto& runs = ensure(t.MostRuns);
    auto& fours = ensure(t.MostFours);
    auto& sixes = ensure(t.MostSixes);
    auto& wickets = ensure(t.MostWickets);
    for (auto* target : {&runs, &fours, &sixes})
        for (const auto& p : read(batsmen)) target->push_back({p.id, 0});
    for (const auto& p : read(bowlers)) wickets.push_back({p.id, 0});
}

// Builds the side list on first use and keeps it. The reference is to the stored vector, so a
// later SetTournamentTeam changes what the caller sees.
template <class Self, bool Cup>
const std::vector<Side>& TournamentForm<Self, Cup>::GetExhibitionTournamentClubTeamsList() {
    if (ensure(self()._ExhibitionTournamentClubTeamsList).empty()) SetTournamentTeam();
    return *self()._ExhibitionTournamentClubTeamsList;
}

template <class Self, bool Cup>
void TournamentForm<Self, Cup>::SetTournamentTeam() {
    auto& sides = ensure(self()._ExhibitionTournamentClubTeamsList);
    sides.clear();
    for (const auto& f : fixtures()) {
        // In a cup, unfilled and knock-out fixtures are passed over, or their sides would raise
        // the side count and push the boundary too far. The league form reads every fixture, so
        // its placeholders must name sides that also play in the league stage.
        if (Cup && (f._IsTBD || f._IsElimanatorMatch)) continue;
        addUnique(sides, f._CLUB_Team_1);
        addUnique(sides, f._CLUB_Team_2);
    }
}

// May build and store the side list on the way; const callers use boundary() instead.
template <class Self, bool Cup>
int TournamentForm<Self, Cup>::KnockOutBoundry() {
    return sideBoundary(Cup, static_cast<int>(GetExhibitionTournamentClubTeamsList().size()));
}

template <class Self, bool Cup>
int TournamentForm<Self, Cup>::boundary() const {
    return sideBoundary(Cup, sideCount());
}

template <class Self, bool Cup>
int TournamentForm<Self, Cup>::sideCount() const {
    const auto& sides = read(self()._ExhibitionTournamentClubTeamsList);
    if (!sides.empty()) return static_cast<int>(sides.size());
    // Building the list changes the tournament, so a const caller builds it on a copy. The whole
    // tournament is copied at each call for as long as the stored list is empty.
    Self copy = self();
    return static_cast<int>(copy.GetExhibitionTournamentClubTeamsList().size());
}

template <class Self, bool Cup>
bool TournamentForm<Self, Cup>::isLeague(int i, const MatchData_IPLTOURNAMENT& f) const {
    // The cup's counts end at the first knock-out fixture as well.
    return i <= boundary() && (!Cup || !f._IsElimanatorMatch);
}

// Relies on the league fixtures coming first, since the loop ends at the first one that is not. A
// tied fixture is never a win, even when a winner is recorded for it; GetTieCount counts it
// instead.
template <class Self, bool Cup>
int TournamentForm<Self, Cup>::GetWinCount(Side s) const {
    int n = 0;
    const auto& list = fixtures();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const auto& f = list[static_cast<std::size_t>(i)];
        if (!isLeague(i, f)) break;
        if (played(f) && f._WinnerTeam == s && !f._IsMatchTie) ++n;
    }
    return n;
}

template <class Self, bool Cup>
int TournamentForm<Self, Cup>::GetTieCount(Side s) const {
    int n = 0;
    const auto& list = fixtures();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const auto& f = list[static_cast<std::size_t>(i)];
        if (!isLeague(i, f)) break;
        // The status is not tested: an unplayed fixture stays out because InitTournament cleared
        // its tie flag.
        if (f._IsMatchTie && plays(f, s)) ++n;
    }
    return n;
}

template <class Self, bool Cup>
int TournamentForm<Self, Cup>::GetPlayCount(Side s) const {
    int n = 0;
    const auto& list = fixtures();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const auto& f = list[static_cast<std::size_t>(i)];
        if (!isLeague(i, f)) break;
        if (played(f) && plays(f, s)) ++n;
    }
    return n;
}

// Runs per over scored minus runs per over conceded, over all played league fixtures together and
// not as a mean of single matches. A side with 180 from 120 balls against 150 from 120 gets 180 /
// 20 - 150 / 20 = 1.5.
template <class Self, bool Cup>
float TournamentForm<Self, Cup>::GetNetRunRate(Side s) const {
    int scored = 0, faced = 0, conceded = 0, bowled = 0;
    const auto& list = fixtures();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const auto& f = list[static_cast<std::size_t>(i)];
        if (!isLeague(i, f)) break;
        if (!played(f) || !plays(f, s)) continue;
        // The side is known to play here, so if it did not bat first, the second innings is its
        // own.
        const bool first = f._FirstInningTeam == s;
        scored += first ? f._Inning1_Run : f._Inning2_Run;
        faced += first ? f._Inning1_Ball : f._Inning2_Ball;
        conceded += first ? f._Inning2_Run : f._Inning1_Run;
        bowled += first ? f._Inning2_Ball : f._Inning1_Ball;
    }
    if (scored == 0 && faced == 0 && conceded == 0 && bowled == 0) return 0;
    const float oversFaced = GetOverForRunrate(faced), oversBowled = GetOverForRunrate(bowled);
    // With no balls on one side of the sum, that rate counts as 0 and the division is avoided.
    const float forRate = oversFaced == 0 ? 0 : static_cast<float>(scored) / oversFaced;
    const float againstRate = oversBowled == 0 ? 0 : static_cast<float>(conceded) / oversBowled;
    return forRate - againstRate;
}

// Recounts every row from the fixtures, so it can be called at any time and as often as needed.
// Rows are created only while the table is empty; later calls reuse them in the order the last
// sort left.
template <class Self, bool Cup>
void TournamentForm<Self, Cup>::UpdateTable() {
    auto& table = ensure(self()._TournamentDoubleRoundRobinTableDataList);
    if (table.empty())
        for (Side s : GetExhibitionTournamentClubTeamsList()) table.push_back({s});
    for (auto& row : table) {
        row.ResetMe();
        row._Win = GetWinCount(row.TeamName);
        row._Tie = GetTieCount(row.TeamName);
        row._Played = GetPlayCount(row.TeamName);
        row._NetRunRate = GetNetRunRate(row.TeamName);
    }
    // Must follow the loop: the call sorts the table by the numbers just filled in.
    self()._Top4Teams = GetTopFourTeams();
}

// Sorts the stored table in place by its present numbers without recounting them, so the figures
// are only as fresh as the last UpdateTable. Sides level on points and run rate keep their earlier
// order, and a table of fewer than four rows gives a shorter list.
template <class Self, bool Cup>
std::vector<Side> TournamentForm<Self, Cup>::GetTopFourTeams() {
    auto& table = ensure(self()._TournamentDoubleRoundRobinTableDataList);
    // Points first, then net run rate within equal points; a strict order throughout.
    std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) {
        if (a._Point() != b._Point()) return a._Point() > b._Point();
        return a._NetRunRate > b._NetRunRate;
    });
    std::vector<Side> top;
    for (std::size_t k = 0; k < table.size() && k < 4; ++k) top.push_back(table[k].TeamName);
    return top;
}

// Compares points alone, but the sort is stable: after UpdateTable, sides level on points remain
// in run-rate order.
template <class Self, bool Cup>
std::vector<TournamentDoubleRoundRobinTableData>& TournamentForm<Self, Cup>::GetSortedTeams() {
    auto& table = ensure(self()._TournamentDoubleRoundRobinTableDataList);
    std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a._Point() > b._Point(); });
    return table;
}

// The side standing higher in the freshly counted table wins. If only one of the two has a row,
// that one wins; if neither has, the result is b.
template <class Self, bool Cup>
Side TournamentForm<Self, Cup>::GetTieWinnerFromTable(Side a, Side b) {
    UpdateTable();
    const auto& table = *self()._TournamentDoubleRoundRobinTableDataList;
    int ia = -1, ib = -1;
    // Runs from the bottom up so that the index left at the end is the topmost match.
    for (int k = static_cast<int>(table.size()) - 1; k >= 0; --k) {
        if (table[static_cast<std::size_t>(k)].TeamName == a) ia = k;
        if (table[static_cast<std::size_t>(k)].TeamName == b) ib = k;
    }
    return ia >= 0 && (ib < 0 || ia < ib) ? a : b;
}

template <class Self, bool Cup>
void TournamentForm<Self, Cup>::SimulateAiMatch(MatchData_IPLTOURNAMENT& fixture, FixtureSimulator& simulator) {
    simulator.SimulateTournamnetnMatch(fixture, self()._Over);
    UpdateTable();
}

// Call it after both sides are written, since the user flags are taken from them. Clearing _IsTBD
// also stops the walk from filling the fixture again.
template <class Self, bool Cup>
void TournamentForm<Self, Cup>::markUser(MatchData_IPLTOURNAMENT& f) const {
    const Side u = self()._User_CLUB;
    f._IsTBD = false;
    f._IsUserMatch = plays(f, u);
    f._IsHomeMatch = f._CLUB_Team_1 == u;
}

// Goes through the list in order and stops at the user's next fixture; when the user is out of the
// knock-outs it runs on through the final. Because nothing undecided is passed over, the earlier
// knock-outs a later one depends on have already been dealt with when it is reached.
template <class Self, bool Cup>
void TournamentForm<Self, Cup>::SimulateNextMatches(FixtureSimulator& simulator, int u) {
    UpdateTable();
    const int b = KnockOutBoundry();
    auto& list = fixtures();
    // All knock-outs must exist before they are indexed. For an eight-side league b is 55, and the
    // final at b + 4 = 59 needs 60 fixtures.
    if (static_cast<int>(list.size()) < b + (Cup ? 4 : 5)) return;
    auto at = [&](int i) -> MatchData_IPLTOURNAMENT& { return list[static_cast<std::size_t>(i)]; };
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        MatchData_IPLTOURNAMENT& f = at(i);
        // A fixture still to be filled is not skipped, whatever its status says.
        if (f._CurrPlayStatus != PlayStatus::NOT_PLAYED && !f._IsTBD) continue;
        const bool leagueFixture = Cup ? !f._IsElimanatorMatch : i <= b;
        if (leagueFixture && f._IsUserMatch && (u == -1 || u != i)) break;
        // The league stage is over here, so the standings are final. Both opening knock-outs are
        // filled together: first against second and third against fourth in the league, first
        // against fourth and second against third in the cup.
        if (i == b + 1 && at(b + 1)._IsTBD) {
            UpdateTable();
            const auto& top = *self()._Top4Teams;
            if (top.size() < 4) return;
            MatchData_IPLTOURNAMENT& first = at(b + 1);
            MatchData_IPLTOURNAMENT& second = at(b + 2);
            first._CLUB_Team_1 = top[0];
            first._CLUB_Team_2 = Cup ? top[3] : top[1];
            second._CLUB_Team_1 = Cup ? top[1] : top[2];
            second._CLUB_Team_2 = Cup ? top[2] : top[3];
            markUser(first);
            markUser(second);
        }
        if constexpr (!Cup) {
            // Qualifier 2 gives the loser of Qualifier 1 a second chance, against the winner of
            // the Eliminator.
            if (i == b + 3 && f._IsTBD) {
                f._CLUB_Team_1 = at(b + 1).GetLoserTeam();
                f._CLUB_Team_2 = at(b + 2)._WinnerTeam;
                markUser(f);
            }
        }
        const int last = b + (Cup ? 3 : 4);
        if (i == last && f._IsTBD) {
            f._CLUB_Team_1 = at(b + 1)._WinnerTeam;
            f._CLUB_Team_2 = at(Cup ? b + 2 : b + 3)._WinnerTeam;
            markUser(f);
        }
        // Tested only after the filling above, so the user's knock-out already has both sides when
        // the walk stops at it.
        if (i > b && i <= last && f._IsUserMatch) break;
        SimulateAiMatch(f, simulator);
    }
    UpdateTable();
}

// Once everything is played this stays on the last fixture. An empty list gives -1, which is no
// valid index.
template <class Self, bool Cup>
int TournamentForm<Self, Cup>::GetCurrentActiveMatchIndex() const {
    const auto& list = fixtures();
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[static_cast<std::size_t>(i)]._CurrPlayStatus != PlayStatus::PLAYED) return i;
    return static_cast<int>(list.size()) - 1;
}

// 0 is also the answer when the user has no fixture, so it does not prove that the first one is
// the user's.
template <class Self, bool Cup>
int TournamentForm<Self, Cup>::GetUserFirstMatchIndex() const {
    const auto& list = fixtures();
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[static_cast<std::size_t>(i)]._IsUserMatch) return i;
    return 0;
}

template <class Self, bool Cup>
int TournamentForm<Self, Cup>::GetTeamFirstMatchIndex(Side side) const {
    const auto& list = fixtures();
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (plays(list[static_cast<std::size_t>(i)], side)) return i;
    return 0;
}

// The fixture is found by its address, so the pointer must lead into this tournament's own list; a
// copy with equal contents is not recognised.
template <class Self, bool Cup>
std::string TournamentForm<Self, Cup>::GetRoundtext(const MatchData_IPLTOURNAMENT* fixture) const {
    const auto& list = fixtures();
    int i = static_cast<int>(list.size()) - 1;
    for (int k = 0; k < static_cast<int>(list.size()); ++k)
        if (&list[static_cast<std::size_t>(k)] == fixture) i = k;
    const int b = boundary();
    if (i <= b) {
        int perRound = 5;
        // Each side plays once a round, so eight sides make four fixtures: indexes 0 to 3 give
        // ROUND 1 and index 4 gives (4 + 4) / 4 = 2. The lower limit of 1 keeps the divisor from
        // being zero.
        if constexpr (!Cup) perRound = std::max(1, sideCount() / 2);
        return "ROUND " + std::to_string((i + perRound) / perRound);
    }
    static const char* const league[] = {"Qualifier 1", "Eliminator", "Qualifier 2", "FINAL"};
    static const char* const cup[] = {"SEMI FINAL 1", "SEMI FINAL 2", "FINAL"};
    const int k = i - b - 1;
    if (k < (Cup ? 3 : 4)) return Cup ? cup[k] : league[k];
    return "";
}

template <class Self, bool Cup>
bool TournamentForm<Self, Cup>::IsTournamentCompleted() const {
    const auto& list = fixtures();
    return !list.empty() && played(list.back()) && !list.back()._IsTBD;
}

// Does not test whether the final has been played; IsTournamentCompleted answers that. When the
// list has no final the result is VAZ_DELHI, an ordinary side and not a marker.
template <class Self, bool Cup>
Side TournamentForm<Self, Cup>::getTournamentWinnerTeam() const {
    const auto& list = fixtures();
    const int i = finalIndex();
    return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)]._WinnerTeam : Side::VAZ_DELHI;
}

template <class Self, bool Cup>
Side TournamentForm<Self, Cup>::getTournamentRunnerUpTeam() const {
    const auto& list = fixtures();
    const int i = finalIndex();
    return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].GetLoserTeam() : Side::VAZ_DELHI;
}

// COUNT stands for no trophy. The final decides between gold and silver, and a defeat in an
// earlier knock-out gives bronze.
template <class Self, bool Cup>
TournamnetTrophyType TournamentForm<Self, Cup>::GetTrphoyWonByUser() const {
    const auto& list = fixtures();
    const int b = boundary();
    auto result = TournamnetTrophyType::COUNT;
    // The league starts at the Eliminator, because the loser of Qualifier 1 still goes on to
    // Qualifier 2.
    const int from = Cup ? b + 1 : b + 2, last = finalIndex();
    for (int i = from; i <= last && i < static_cast<int>(list.size()); ++i) {
        const auto& f = list[static_cast<std::size_t>(i)];
        if (!played(f) || !f._IsUserMatch) continue;
        const bool lost = f._WinnerTeam != f.GetUserTeam();
        if (i == last)
            result = lost ? TournamnetTrophyType::SILVER : TournamnetTrophyType::GOLD;
        else if (lost)
            result = TournamnetTrophyType::BRONZE;
    }
    return result;
}

// Gives the place, 3 or 4, and not a trophy. In the cup the two beaten semi-finalists are ranked
// by the league table, which is recounted for it; in the league, going out in the Eliminator means
// 4 and in Qualifier 2 means 3.
template <class Self, bool Cup>
int TournamentForm<Self, Cup>::GetBronzeTrphoyWonByUser() {
    const auto& list = fixtures();
    const int b = boundary();
    if constexpr (Cup) {
        auto loser = [&](int i) {
            const auto& f = list[static_cast<std::size_t>(i)];
            return played(f) ? f.GetLoserTeam() : Side::WC_2019_India;
        };
        if (static_cast<int>(list.size()) < b + 3) return 4;
        const Side higher = GetTieWinnerFromTable(loser(b + 1), loser(b + 2));
        return higher == self()._User_CLUB ? 3 : 4;
    } else {
        int place = 3;
        for (int i = b + 2; i <= b + 3 && i < static_cast<int>(list.size()); ++i) {
            const auto& f = list[static_cast<std::size_t>(i)];
            if (played(f) && f._IsUserMatch && f._WinnerTeam != f.GetUserTeam()) place = i == b + 2 ? 4 : 3;
        }
        return place;
    }
}

template <class Self, bool Cup>
bool TournamentForm<Self, Cup>::IsTrophyEarned() const {
    return GetTrphoyWonByUser() != TournamnetTrophyType::COUNT;
}

// The member definitions are in this source file, so other sources can link only against the forms
// instantiated here. A further form needs its own line.
template struct TournamentForm<TornamentData_IPLTOURNAMENT, false>;
template struct TournamentForm<TornamentData_WC2019, true>;

} // namespace model
