#pragma once
// The handler of the running exhibition or tournament match: the match-scene
// component that writes the saved match after every state that matters, restores it
// when the match scene starts and deletes it at the end, names the two sides and their
// flags, makes the computer's toss decisions, and writes a finished tournament match
// into its tournament.

#include "modes/online/model/exhibition_match_data.h"
#include "modes/tournaments/model/tournament_records.h"
#include "online/model/result_models.h"
#include "platform/core/component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace model {
class Container;
}

/// What a finished tournament match asks of the tournament's own rules: which of two
/// sides stands higher in the points table, the computer fixtures that are now due, and
/// the trophy the user has earned. The tournament part sets them; unset, a tied
/// knock-out keeps its winner, nothing is simulated and no trophy is earned.
struct TournamentProgress {
    std::function<ExhibitionTournamentClubTeams(ExhibitionTournamentClubTeams, ExhibitionTournamentClubTeams)>
        tieWinner;
    std::function<void()> simulateNextMatches;
    std::function<TournamnetTrophyType()> trophyWon;

    /// The process's hooks; cleared by the process reset.
    static TournamentProgress& shared();
};

struct Gamedata;
class StateController;

class ExhibitionMatchHandler : public mq::Component {
public:
    /// The save name of the running match: the one rule that saving, loading and deleting share.
    /// A tournament match has its slot's name; otherwise the cup event's, the offline,
    /// the against-the-computer or the against-a-player name, first that applies.
    static std::string SaveName(const model::ExhibitionChallengeData* setup);

    void onCreate() override;

    model::ExhibitionMatchData* exhibitionMatchData() const { return snapshot_.get(); }
    void UpdateDLSData(int reducedtarget, int ReducedOver, int innigIndex);
    /// Copies the live match into the snapshot and saves it; isMatchSwitched starts the second innings.
    void UpdateCurrentState(StateController& controller, bool isMatchSwitched);
    bool SaveToBinary();
    /// Restores the live match from the save; false (and nothing changed) when there is no readable one.
    /// Across the innings change the match comes from memory, as it was played, whatever the save.
    bool LoadFromFile(StateController& controller);
    /// Whether the innings change has left the running match in memory for the reloaded scene.
    static bool HasInningsChangeMatch(const model::Container* holder);
    /// Deletes the running match's save.
    void DeleteSavedfile(StateController& controller);
    /// The match is decided (its result in Constants::EXHIBITION_MATCH_WON): online, its result is
    /// first kept for the backend, built from the final score; then the running match's save is
    /// deleted, and it is written no more. Once a match: a stop at any moment from here until the
    /// backend acknowledges the result neither loses it nor offers the finished match again.
    void EndMatch(StateController& controller);
    /// The result kept for the backend when the match ended online; null before, or offline.
    const model::PendingResult* KeptResult() const { return keptResult_ ? &*keptResult_ : nullptr; }
    void DeletePvPSavedfile();
    /// The user calls the toss three times in four.
    bool IsPlayersCall();
    /// The computer, having won the toss, chooses by the pitch whether the user bowls.
    void AIChooseBattingBowling();
    const InningData& GetFirstInningData() const { return snapshot_->innings.at(0); }
    const InningData* GetSecondInningData() const {
        return snapshot_ && snapshot_->innings.size() > 1 ? &snapshot_->innings[1] : nullptr;
    }

    /// The side batting or bowling in innings 0 or 1, by the stored innings; empty before it is stored.
    std::string GetBattingTeamName(int inningsIndex) const;
    std::string GetBowlingTeamName(int inningsIndex) const;
    /// The display names and flag (or logo) sprites of the user's side and of the opponent.
    std::string GetExhibitionTeamName() const { return SideName(setup(), container(), false); }
    std::string GetExhibitionOppTeamName() const { return SideName(setup(), container(), true); }
    std::string GetExhibitionTeamFlag() const { return SideFlag(setup(), container(), false); }
    std::string GetExhibitionOppTeamFlag() const { return SideFlag(setup(), container(), true); }
    /// The same for any set-up: a tournament's sides, the computer's national or club sides, or the two players.
    static std::string SideName(const model::ExhibitionChallengeData* setup, const model::Container* container,
                                bool opponent);
    static std::string SideFlag(const model::ExhibitionChallengeData* setup, const model::Container* container,
                                bool opponent);

    /// Writes the finished tournament match into its fixture and the tournament's statistics,
    /// lets the tournament simulate the fixtures now due and saves it. Nothing for an exhibition.
    void OnTournamentMatchComplete();

private:
    /// The match carried over the innings change, once: empty when none is, or after another reload.
    static std::shared_ptr<model::ExhibitionMatchData> TakeInningsChangeMatch(model::Container* holder);

    const model::ExhibitionChallengeData* setup() const;
    model::Container* container() const;
    const InningData* storedInnings(int inningsIndex) const;
    template <class Tournament>
    void recordTournamentMatch(Tournament& tournament);
    /// The user's cards' figures, row by row in deck order: runs of his innings u, wickets of the innings a he bowled.
    template <class Tournament>
    void updateUserStats(Tournament& tournament, const InningData& u, const InningData& a);
    /// The computer's players' figures added to the leader lists: runs of the innings they batted,
    /// wickets of the innings they bowled.
    template <class Tournament>
    void updateAIStats(Tournament& tournament, const InningData& batted, const InningData& bowled);

    std::shared_ptr<model::ExhibitionMatchData> snapshot_;
    mq::Ref<StateController> stateController_;
    bool ended_ = false;
    std::optional<model::PendingResult> keptResult_;
};
