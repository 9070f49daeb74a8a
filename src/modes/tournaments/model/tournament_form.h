#pragma once
// The rules that both saved-tournament forms share: the side list, the points table with
// its net run rate, the walk that simulates computer fixtures up to the user's next one,
// filling the knock-outs as their sides become known, round labels and trophies. The
// league form (double round robin, Qualifier 1, Eliminator, Qualifier 2, Final) and the
// cup form (single round robin, two semi-finals, Final) differ where kCup is tested.
// Fixtures are addressed by index: an id is not unique (a knock-out keeps its placeholder's).

#include "foundation/game_enums.h"
#include "foundation/record_types.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

MQ_ENUM(TeamTypes, COUNTRY, CLUB)
MQ_ENUM(TournamnetTrophyType, BRONZE, SILVER, GOLD, COUNT)

namespace model {

struct MatchData_IPLTOURNAMENT;
struct TournamentDoubleRoundRobinTableData;
struct TournamentStatPlayerData;

/// Decides a fixture that nobody plays; the tournament's walk calls it.
class FixtureSimulator {
public:
    virtual ~FixtureSimulator() = default;
    virtual void SimulateTournamnetnMatch(MatchData_IPLTOURNAMENT& fixture, int overs) = 0;
};

template <class Self, bool Cup>
struct TournamentForm {
    static constexpr bool kCup = Cup;

    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
    auto& fixtures() { return ensure(self()._MatchDataList); }
    const auto& fixtures() const { return read(self()._MatchDataList); }

    /// A deep copy.
    Self Clone() const { return self(); }

    /// Prepares a fresh copy for play by the user's side with these overs.
    void InitTournament(ExhibitionTournamentClubTeams user, int overs);
    /// Sets up the computer sides' statistics lists from the authored player lists.
    void initStatData(const List<TournamentStatPlayerData>& batsmen, const List<TournamentStatPlayerData>& bowlers);

    const std::vector<ExhibitionTournamentClubTeams>& GetExhibitionTournamentClubTeamsList();
    void SetTournamentTeam();
    /// The index of the last league-stage fixture.
    int KnockOutBoundry();

    void UpdateTable();
    std::vector<ExhibitionTournamentClubTeams> GetTopFourTeams();
    std::vector<TournamentDoubleRoundRobinTableData>& GetSortedTeams();
    int GetWinCount(ExhibitionTournamentClubTeams side) const;
    int GetTieCount(ExhibitionTournamentClubTeams side) const;
    int GetPlayCount(ExhibitionTournamentClubTeams side) const;
    float GetNetRunRate(ExhibitionTournamentClubTeams side) const;
    static float GetOverForRunrate(int balls) { return static_cast<float>(balls / 6) + (balls % 6) / 6.0f; }
    ExhibitionTournamentClubTeams GetTieWinnerFromTable(ExhibitionTournamentClubTeams a,
                                                        ExhibitionTournamentClubTeams b);

    void SimulateAiMatch(MatchData_IPLTOURNAMENT& fixture, FixtureSimulator& simulator);
    /// Simulates the fixtures due before the user's next one; the user's league fixture at
    /// userSimulationIndex (-1 for none) is simulated too.
    void SimulateNextMatches(FixtureSimulator& simulator, int userSimulationIndex);

    const MatchData_IPLTOURNAMENT& GetCurrentActiveMatch() const { return fixtures()[GetCurrentActiveMatchIndex()]; }
    int GetCurrentActiveMatchIndex() const;
    int GetUserFirstMatchIndex() const;
    int GetTeamFirstMatchIndex(ExhibitionTournamentClubTeams side) const;
    /// The round's label; a fixture not in the list counts as the last one.
    std::string GetRoundtext(const MatchData_IPLTOURNAMENT* fixture) const;
    bool IsTournamentCompleted() const;
    ExhibitionTournamentClubTeams getTournamentWinnerTeam() const;
    ExhibitionTournamentClubTeams getTournamentRunnerUpTeam() const;
    TournamnetTrophyType GetTrphoyWonByUser() const;
    int GetBronzeTrphoyWonByUser();
    bool IsTrophyEarned() const;

    /// The boundary as last computed, without rebuilding anything (read-only callers).
    int boundary() const;
    int sideCount() const;

private:
    template <class L>
    static auto& ensure(L& list) {
        if (!list) list.emplace();
        return *list;
    }
    template <class L>
    static const auto& read(const L& list) {
        static const typename L::value_type empty{};
        return list ? *list : empty;
    }

public:
    int finalIndex() const { return boundary() + (Cup ? 3 : 4); }
    void markUser(MatchData_IPLTOURNAMENT& f) const;
    bool isLeague(int i, const MatchData_IPLTOURNAMENT& f) const;
};

} // namespace model
