#pragma once
// The set-up record of one exhibition or tournament match: the two elevens, the
// sides, the overs and the computer's strength. The set-up screens write it into the
// data holder; the match, the result screens and the tournaments read it.

#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "modes/tournaments/model/tournament_records.h"
#include "online/model/matchmaking_models.h"
#include "platform/core/record.h"

#include <string>
#include <vector>

MQ_ENUM(ExhibitionType, NORMAL, TOURNAMENT)

namespace model {

struct ExhibitionChallengeData {
    /// Overs per innings; 0 until chosen.
    int totalOvers = 0;
    /// The user bowls first.
    bool isBowlingSelected = false;
    ChallengeDifficulty challangeDifficulty = ChallengeDifficulty::Easy;
    ExhibitionCountry ourCountryType = ExhibitionCountry::South_Africa;
    ExhibitionCountry oppCountryType = ExhibitionCountry::South_Africa;
    ExhibitionClubTeams ourClubType = ExhibitionClubTeams::DEL;
    ExhibitionClubTeams oppClubType = ExhibitionClubTeams::DEL;
    std::string oppTeamName;
    std::string oppId;
    OpponentCustomizationData userCustomizationData;
    bool isCountryTypeMatch = true;
    bool isPvPMatch = false;
    /// A running match is being resumed (set when a saved match is loaded).
    bool isRunningGameFound = false;
    std::vector<CardRef> myDeck;
    std::vector<CardRef> oppDeck;
    ExhibitionTournamentClubTeams _TournamentUserTeamName = ExhibitionTournamentClubTeams::VAZ_DELHI;
    ExhibitionTournamentClubTeams _TournamentOppTeamName = ExhibitionTournamentClubTeams::VAZ_DELHI;
    ExhibitionType _ExhibitionType = ExhibitionType::NORMAL;
    MatchData_IPLTOURNAMENT _CurrMatchData_IPLTOURNAMENT;
    int _CurrTournamnetSaveIndex = 0;
    TournamentType _TournamentType = TournamentType::VAZ_Round_Robin;
    std::string _TournamentMatchFilePath;

    /// The save name of this slot's running tournament match.
    std::string TournamentMatchFilePath() const;

    MQ_RECORD(ExhibitionChallengeData, totalOvers, isBowlingSelected, challangeDifficulty, ourCountryType,
              oppCountryType, ourClubType, oppClubType, oppTeamName, oppId, userCustomizationData, isCountryTypeMatch,
              isPvPMatch, isRunningGameFound, myDeck, oppDeck, _TournamentUserTeamName, _TournamentOppTeamName,
              _ExhibitionType, _CurrMatchData_IPLTOURNAMENT, _CurrTournamnetSaveIndex, _TournamentType,
              _TournamentMatchFilePath)
};

} // namespace model
