#pragma once
// The saved form of a running exhibition or tournament match: written after every
// state that matters and read back when the match scene starts, so that a match
// interrupted at any ball resumes with the same scorecard, batsmen, bowler and free
// hit. Member names, order and types are the save's format.

#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "modes/online/model/score_records.h"
#include "platform/core/record.h"

#include <vector>

namespace model {

/// The snapshot of a running match. `innings` holds two entries after the first save.
struct ExhibitionMatchData {
    std::vector<CardRef> userDeckList;
    std::vector<CardRef> oppDeckList;
    /// The user's role at the last save: bowling.
    bool isBowlingMode = false;
    int inningIndex = 0;
    bool isPlayerVsComputer = false;
    bool isCountryType = false;
    int totalOverMatch = 0;
    ExhibitionChallengeData exhibitionChallangeData;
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

} // namespace model
