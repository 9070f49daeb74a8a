#pragma once
// Decides the tournament fixtures that nobody plays: a strength difference from the two
// squads, wickets, run rate and overs lost from the asset's tables with random addends,
// both innings and the winner written into the fixture, and the runs, fours, sixes and
// wickets shared out over the statistics lists of the current tournament.

#include "foundation/card.h"
#include "modes/tournaments/model/tournament_records.h"
#include "platform/core/random.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace model {
class Container;
}

namespace tournaments {

/// The asset of the tournaments, read once from the content (templates built by then).
std::shared_ptr<const model::TornamentDataHolderScriptable> asset();

/// A side's squad sheet: every id, in sheet order; empty (logged) when it does not read.
std::vector<std::string> sheetIds(const model::TornamentDataHolderScriptable& asset,
                                  ExhibitionTournamentClubTeams side);

class TournamentSimulator : public model::FixtureSimulator {
public:
    TournamentSimulator(const model::TornamentDataHolderScriptable& asset, model::Container& holder,
                        mq::Random& random);

    int TeamPlayerCount = 11;
    int minRange = 35, midRange = 50, maxRange = 65;
    int wicketMinRange = 2, wicketMidRange = 3, wicketMaxRange = 7;
    int startRange = 0, wicketStartRange = 0;
    int randomPercentage = 0;
    std::vector<model::CardRef> battingcard, bowlingcard;

    void SimulateTournamnetnMatch(model::MatchData_IPLTOURNAMENT& fixture, int overs) override;
    int GetPointDiff(ExhibitionTournamentClubTeams batting, ExhibitionTournamentClubTeams bowling);
    void updateStats(int runsA, int wicketsA, int runsB, int wicketsB, const std::vector<model::CardRef>& squadA,
                     const std::vector<model::CardRef>& squadB);
    int GetRuns(int pool, const model::Card& card);
    int GetWickets(int pool, const model::Card& card);
    int getFour(int runs);
    int getSix(int runs);
    /// The catalogue cards of the first 11 ids of the side's sheet, in order.
    std::vector<model::CardRef> GetClubCardListFromJson(ExhibitionTournamentClubTeams side) const;
    std::vector<model::CardRef> GetCards(const std::vector<std::string>& ids, std::size_t count = 11) const;

private:
    struct Innings {
        int runs = 0, balls = 0, wickets = 0;
    };
    Innings innings(ExhibitionTournamentClubTeams batting, ExhibitionTournamentClubTeams bowling, int overs);
    template <class T>
    void addStats(T& t, int runsA, int wicketsA, int runsB, int wicketsB, const std::vector<model::CardRef>& a,
                  const std::vector<model::CardRef>& b);

    const model::TornamentDataHolderScriptable& asset_;
    model::Container& holder_;
    mq::Random& random_;
};

} // namespace tournaments
