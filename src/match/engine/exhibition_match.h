#pragma once
// The handler of the running exhibition or tournament match: the match-scene
// component that writes the saved match after every state that matters, restores it
// when the match scene starts and deletes it at the end, and makes the computer's
// toss decisions.

#include "modes/online/model/exhibition_match_data.h"
#include "platform/core/component.h"

#include <memory>
#include <string>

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
    bool LoadFromFile(StateController& controller);
    /// Deletes the running match's save.
    void DeleteSavedfile(StateController& controller);
    void DeletePvPSavedfile();
    /// The user calls the toss three times in four.
    bool IsPlayersCall();
    /// The computer, having won the toss, chooses by the pitch whether the user bowls.
    void AIChooseBattingBowling();
    const InningData& GetFirstInningData() const { return snapshot_->innings.at(0); }
    const InningData* GetSecondInningData() const {
        return snapshot_ && snapshot_->innings.size() > 1 ? &snapshot_->innings[1] : nullptr;
    }

private:
    const model::ExhibitionChallengeData* setup() const;

    std::shared_ptr<model::ExhibitionMatchData> snapshot_;
    mq::Ref<StateController> stateController_;
};
