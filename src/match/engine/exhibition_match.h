#pragma once
// The running exhibition or tournament match: a snapshot written to its save file
// after every state that matters and read back when the match scene starts, so that
// a match interrupted at any ball resumes with the same scorecard, batsmen, bowler and
// free hit. The handler is the match-scene component that writes, restores and
// deletes it, and makes the computer's toss decisions.

#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "match/engine/exhibition_challenge_data.h"
#include "match/engine/score_records.h"
#include "platform/core/component.h"
#include "platform/core/record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Gamedata;
class StateController;

/// The snapshot of a running match. `innings` holds two entries after the first save.
struct ExhibitionMatchData {
    std::vector<model::CardRef> userDeckList;
    std::vector<model::CardRef> oppDeckList;
    /// The user's role at the last save: bowling.
    bool isBowlingMode = false;
    int inningIndex = 0;
    bool isPlayerVsComputer = false;
    bool isCountryType = false;
    int totalOverMatch = 0;
    model::ExhibitionChallengeData exhibitionChallangeData;
    std::vector<InningData> innings;
    int strikerIndex = 0;
    int nonStrikerIndex = 0;
    int bowlerIndex = 0;
    // The rain rule's state.
    bool _iSDLSAlraedyApply = false;
    bool _Is_Main_DLS_Apply = false;
    bool _Is_Rain_DLS_Apply = false;
    /// Completed overs after which the thunder comes.
    int _DLS_Rain_OverIndex = 0;
    int _DL_ReducedOver = 0;
    int _DL_Target = 0;
    int _DL_Apply_InningIndex = 0;
    bool _IS_DLS_Calculation_Apply = false;
    /// The match length at the first save; -1 until then.
    int _OVER_ID = -1;
    SceneName _MatchstadiumName = SceneName::DHARAMSHALA_DAY;
    StadiumType _MatchstadiumType = StadiumType::DHARAMSHALA;
    PitchType _MatchPitchType = PitchType::DEAD;
    StadiumTime _Match_STADIUM_TIME = StadiumTime::DAY;

    MQ_RECORD(ExhibitionMatchData, userDeckList, oppDeckList, isBowlingMode, inningIndex, isPlayerVsComputer,
              isCountryType, totalOverMatch, exhibitionChallangeData, innings, strikerIndex, nonStrikerIndex,
              bowlerIndex, _iSDLSAlraedyApply, _Is_Main_DLS_Apply, _Is_Rain_DLS_Apply, _DLS_Rain_OverIndex,
              _DL_ReducedOver, _DL_Target, _DL_Apply_InningIndex, _IS_DLS_Calculation_Apply, _OVER_ID,
              _MatchstadiumName, _MatchstadiumType, _MatchPitchType, _Match_STADIUM_TIME)
};

class ExhibitionMatchHandler : public mq::Component {
public:
    /// The save name of the running match: the one rule that saving, loading and deleting share.
    /// A tournament match has its slot's name; otherwise the cup event's, the offline,
    /// the against-the-computer or the against-a-player name, first that applies.
    static std::string SaveName(const model::ExhibitionChallengeData* setup);

    void onCreate() override;

    ExhibitionMatchData* exhibitionMatchData() const { return snapshot_.get(); }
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

    std::shared_ptr<ExhibitionMatchData> snapshot_;
    mq::Ref<StateController> stateController_;
};
