/*
 * Enters a finished tournament match into its tournament. OnTournamentMatchComplete picks the
 * league or cup container, and recordTournamentMatch finds the fixture, adds both sides'
 * statistics, sets the winner and the innings figures, and saves. It reads the result from
 * Constants and the scores from the snapshot, so both must be final before the call. The hooks in
 * TournamentProgress supply the rules for ties and for the fixtures that follow.
 */
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"

#include <algorithm>

namespace {
using Fixture = model::MatchData_IPLTOURNAMENT;
using PlayStatus = Fixture::PlayStatus;

// Creates the list when it is absent, so even a read through this function leaves an empty list in
// the tournament. The reference is to the stored list, and changes made through it are saved with
// the tournament.
template <class T>
std::vector<T>& rows(List<T>& list) {
    if (!list) list.emplace();
    return *list;
}

// An entry without an id counts as having the empty id, as the callers do with cards.
bool isCardPresent(const std::vector<model::UserStatData>& userTeam, const std::string& id) {
    return std::any_of(userTeam.begin(), userTeam.end(), [&](const auto& row) { return row.id.value_or("") == id; });
}

/// The fixture being played: the one its first save marked as playing, else the current
/// fixture's own entry while it is not yet played.
Fixture* playedFixture(std::vector<Fixture>& fixtures, const Fixture* current) {
    auto it = std::find_if(fixtures.begin(), fixtures.end(),
                           [](const Fixture& f) { return f._CurrPlayStatus == PlayStatus::PLAYING; });
    // The fallback goes by id and skips entries already PLAYED, so a match recorded before is not
    // found again and its figures are not added twice.
    if (it == fixtures.end() && current)
        it = std::find_if(fixtures.begin(), fixtures.end(), [&](const Fixture& f) {
            return f._Id == current->_Id && f._CurrPlayStatus != PlayStatus::PLAYED;
        });
    return it == fixtures.end() ? nullptr : &*it;
}

// With 120 balls in the innings and 30 left, 90 were bowled.
int ballsBowled(const InningData& innings) { return innings.TotalChallengeBalls - innings.RemainingBalls; }
} // namespace

// The reset hook is registered once, on the first call, by the initialisation of a local static.
// It empties the object in place, so references handed out earlier stay valid.
TournamentProgress& TournamentProgress::shared() {
    static TournamentProgress progress;
    static bool registered = mq::onProcessReset([] { progress = {}; });
    (void)registered;
    return progress;
}

// Checks the container and its setup before going on, because recordTournamentMatch dereferences
// both without a test.
void ExhibitionMatchHandler::OnTournamentMatchComplete() {
    model::Container* c = container();
    const model::ExhibitionChallengeData* d = c ? c->exhibitionData.get() : nullptr;
    if (!d || d->_ExhibitionType == ExhibitionType::NORMAL) return;
    const TournamentType type = c->_CurrTournamentType;
    if (model::isLeagueForm(type) && c->_Curr_TornamentData_IPLTOURNAMENT)
        recordTournamentMatch(*c->_Curr_TornamentData_IPLTOURNAMENT);
    else if (model::isCupForm(type) && c->_Curr_Tournament_WorldCup)
        recordTournamentMatch(*c->_Curr_Tournament_WorldCup);
}

template <class Tournament>
void ExhibitionMatchHandler::recordTournamentMatch(Tournament& t) {
    model::Container& c = *container();
    const model::ExhibitionChallengeData& d = *c.exhibitionData;
    // A pointer into the tournament's own list: what is written through it below is what gets
    // saved.
    Fixture* m = playedFixture(rows(t._MatchDataList), c._Curr_TornamentData_Match.get());
    const Gamedata* g = stateController_ ? stateController_->_GameData.get() : nullptr;
    // Everything is checked before the first change, so a match that cannot be recorded leaves the
    // figures and the fixture as they were. The deck size matters because updateUserStats indexes
    // a full side without further tests.
    if (!m || !snapshot_ || snapshot_->innings.size() < 2 || !g ||
        static_cast<int>(g->userDeckList.size()) < kPlayersInSide) {
        mq::log::error("The tournament match cannot be recorded: no fixture in play, innings or eleven");
        return;
    }
    const InningData& first = snapshot_->innings[0];
    const InningData& second = snapshot_->innings[1];
    TournamentProgress& progress = TournamentProgress::shared();

    bool statistics = true;
    // Only some tournament types have this switch; for a type without the member the test is
    // compiled out and statistics are always kept.
    if constexpr (requires { t._IsStatInitiated; }) statistics = t._IsStatInitiated;
    if (statistics) {
        // The user batted in the innings in which he did not bowl.
        const InningData& user = first.isBowlingMode ? second : first;
        const InningData& computer = first.isBowlingMode ? first : second;
        // Each innings serves both calls, since its batting belongs to one side and its bowling to
        // the other. If the user bowled first, his runs come from the second innings and his
        // wickets from the first.
        updateUserStats(t, user, computer);
        updateAIStats(t, computer, user);
    }

    using R = Constants::ExhibitionResultType;
    // Only the winner and the tie mark depend on the result. A tie outside a knock-out, or without
    // the hook, leaves _WinnerTeam as it was.
    switch (static_cast<R>(Constants::EXHIBITION_MATCH_WON)) {
    case R::TIE:
        m->_IsMatchTie = true;
        // A knock-out must have a winner: the side standing higher in the table.
        if (m->_IsElimanatorMatch && progress.tieWinner)
            m->_WinnerTeam = progress.tieWinner(m->_CLUB_Team_1, m->_CLUB_Team_2);
        break;
    case R::LOSE:
        m->_IsMatchTie = false;
        m->_WinnerTeam = d._TournamentOppTeamName;
        break;
    case R::WIN:
        m->_IsMatchTie = false;
        m->_WinnerTeam = d._TournamentUserTeamName;
        break;
    }
    m->_CurrPlayStatus = PlayStatus::PLAYED;
    const model::TournamentDataContainer* sides = c._TournamentDataContainer_Ref.get();
    if (sides) {
        // The user bowls the second innings, so he batted first.
        const auto& firstSide = Constants::IS_BOWLING_MODE ? sides->_TournamentUserTeam : sides->_TournamentOppTeam;
        if (firstSide) m->_FirstInningTeam = firstSide->clubType;
    }
    // Innings 1 and 2 follow the order of play, not user and opponent; _FirstInningTeam tells
    // whose the first one is.
    m->_Inning1_Run = first.TeamRuns;
    m->_Inning1_Ball = ballsBowled(first);
    m->_Inning1_Wicket = static_cast<int>(first.TeamWickets);
    m->_Inning2_Run = second.TeamRuns;
    m->_Inning2_Ball = ballsBowled(second);
    m->_Inning2_Wicket = static_cast<int>(second.TeamWickets);
    // The current fixture is a separate copy, so it has to be brought level with the entry in the
    // list.
    if (c._Curr_TornamentData_Match) *c._Curr_TornamentData_Match = *m;

    // Runs after the fixture is complete, so the hook sees it as played, and before the save, so
    // what it changes in this tournament is stored too. The fixture pointer is not used
    // afterwards, as a hook that grew the list could make it dangle.
    if (progress.simulateNextMatches) progress.simulateNextMatches();
    Constants::SaveTournament(static_cast<int>(c._CurrTournamentType), sides ? sides->_TournamentMatch_Save_Index : 0,
                              t);
}

// The first match of a card adds a row, later ones add to it: a card with 40 runs that makes 25
// more stands at 65. Rows are matched by card id, while the figures are taken by position in the
// deck.
template <class Tournament>
void ExhibitionMatchHandler::updateUserStats(Tournament& t, const InningData& u, const InningData& a) {
    const Gamedata& g = *stateController_->_GameData;
    std::vector<model::UserStatData>& team = rows(t.UserTeamList);
    for (int k = 0; k < kPlayersInSide; ++k) {
        const model::CardRef& card = g.userDeckList[k];
        const std::string id = card ? card->id.value_or("") : "";
        // An innings stored with fewer rows than a full side counts as zero for the rest.
        const BatsmanScoreContainer bat =
            k < static_cast<int>(u.batsmanContainerList.size()) ? u.batsmanContainerList[k] : BatsmanScoreContainer{};
        // His wickets are those he took in the innings the user bowled.
        const int wickets = k < static_cast<int>(a.bowlerContainerList.size()) ? a.bowlerContainerList[k].wickets : 0;
        if (!isCardPresent(team, id)) {
            team.push_back({id, bat.run, wickets, bat.numberOfFours, bat.numberOfSixes});
            continue;
        }
        // The row of this card: the eleven's order changes when the squad is edited.
        auto row = std::find_if(team.begin(), team.end(), [&](const auto& r) { return r.id.value_or("") == id; });
        row->runs += bat.run;
        row->wickets += wickets;
        row->fours += bat.numberOfFours;
        row->sixes += bat.numberOfSixes;
    }
}

// Adds only to rows already in the leader lists; a computer player who is not listed gets no new
// row. Without an opponent in the container nothing is added.
template <class Tournament>
void ExhibitionMatchHandler::updateAIStats(Tournament& t, const InningData& batted, const InningData& bowled) {
    const model::Container& c = *container();
    if (!c.opponentResponse || !c.opponentResponse->opponent) return;
    const std::vector<model::CardRef>& deck = c.opponentResponse->opponent->opponentDeck;
    // A missing card yields the empty id, so a gap in the deck does not stop the search.
    auto idOf = [&](std::size_t j) { return deck[j] ? deck[j]->id.value_or("") : std::string(); };
    std::vector<model::StatsData>& runs = rows(t.MostRuns);
    std::vector<model::StatsData>& fours = rows(t.MostFours);
    std::vector<model::StatsData>& sixes = rows(t.MostSixes);
    // The inner loop stops at the shorter of deck and score list, because position j must exist in
    // both: it names the card and its figures.
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (std::size_t j = 0; j < deck.size() && j < batted.batsmanContainerList.size(); ++j) {
            if (runs[i].id.value_or("") != idOf(j)) continue;
            const BatsmanScoreContainer& bat = batted.batsmanContainerList[j];
            runs[i].stat += bat.run;
            if (i < fours.size()) fours[i].stat += bat.numberOfFours;
            if (i < sixes.size()) sixes[i].stat += bat.numberOfSixes;
            mq::log::debug("AI OPPONENT RUN STATS {} {}", runs[i].id.value_or(""), runs[i].stat);
        }
    std::vector<model::StatsData>& wickets = rows(t.MostWickets);
    // A separate pass with the other innings, since the computer's wickets fell while the user
    // batted.
    for (auto& row : wickets)
        for (std::size_t j = 0; j < deck.size() && j < bowled.bowlerContainerList.size(); ++j) {
            if (row.id.value_or("") != idOf(j)) continue;
            row.stat += bowled.bowlerContainerList[j].wickets;
            mq::log::debug("AI OPPONENT WICKET STATS {} {}", row.id.value_or(""), row.stat);
        }
}
