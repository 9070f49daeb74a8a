/*
 * Declares the records for finding an opponent and showing who was played, as plain data with
 * defaults and an MQ_RECORD line each. Two separate request types exist, one by difficulty and
 * length and one by team rating, and both carry a hashid. The match history keeps two lists with
 * differently named members, so code reading one cannot be reused unchanged for the other.
 */
#pragma once
// The request for an opponent, the opponent's look, recent results, match history,
// a friend's record and the squad lists of the score and cup modes.

#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "foundation/record_types.h"
#include "platform/core/record.h"

namespace model {

/// `challengeLength` is always 1.
struct WagerMatchMakingRequest {
    Text id;
    int challengeDifficulty = 0;
    int challengeLength = 1;
    Text hashid;
    MQ_RECORD(WagerMatchMakingRequest, id, challengeDifficulty, challengeLength, hashid)
};

struct MatchmakingRequest {
    int teamrating = 0;
    Text opponentid;
    Text hashid;
    MQ_RECORD(MatchmakingRequest, teamrating, opponentid, hashid)
};

/// The opponent's look, carried with a running exhibition match.
struct OpponentCustomizationData {
    // Below, each look item is a pair of numbers, the item and its _type; both belong together
    // when a look is copied.
    Text gravatarURL;
    int jersey_pattern = 0;
    int jersey_pattern_type = 0;
    int bat_pattern = 0;
    int bat_pattern_type = 0;
    int ball_pattern = 0;
    int ball_pattern_type = 0;
    int logo = 0;
    int logo_type = 0;
    int slogan = 0;
    int slogan_type = 0;
    int flag = 0;
    int flag_type = 0;
    MQ_RECORD(OpponentCustomizationData, gravatarURL, jersey_pattern, jersey_pattern_type, bat_pattern,
              bat_pattern_type, ball_pattern, ball_pattern_type, logo, logo_type, slogan, slogan_type, flag, flag_type)
};

// A single result; online_models.cpp also implements lists of this type.
struct OpponentRecentData {
    Text challengerid;
    Text defenderid;
    Text defendername;
    bool winstatus = false;
    MQ_RECORD(OpponentRecentData, challengerid, defenderid, defendername, winstatus)
};

struct FacebookFriendData {
    int wins = 0;
    int loses = 0;
    int experience = 0;
    MQ_RECORD(FacebookFriendData, wins, loses, experience)
};

struct ModelCountryJSON {
    List<std::string> cardid;
    // A default-built record already says AUSTRALIA, so an unset country cannot be told from a
    // chosen one by its value.
    Countries CountryName = Countries::AUSTRALIA;
    MQ_RECORD(ModelCountryJSON, cardid, CountryName)
};

struct ModelIPLJSON {
    List<std::string> cardid;
    // The default is a real team here too, not a marker for "none".
    VAZTeams vazTeam = VAZTeams::India;
    MQ_RECORD(ModelIPLJSON, cardid, vazTeam)
};
// Splits matches by who challenged. In both row types challengerid and defenderid keep their
// roles; what changes is whose name, picture and figures come along.
struct MatchHistory {
    struct PlayedByMe {
        Text challengerid;
        Text defenderid;
        Text defendername;
        Text defendergravatar;
        int coins = 0;
        int experience = 0;
        bool winstatus = false;
        // Named apart from experience above, which is a separate figure in the same row.
        int defendertotalexperience = 0;
        MQ_RECORD(PlayedByMe, challengerid, defenderid, defendername, defendergravatar, coins, experience, winstatus,
                  defendertotalexperience)
    };

    // The mirror of PlayedByMe: the details are the challenger's. The win flag is named for the
    // challenger as well, so it must not be read as the flag of the player whose history this is.
    struct PlayedAgainstMe {
        Text challengerid;
        Text defenderid;
        Text challengername;
        Text challengergravatar;
        int challengercoins = 0;
        int challengerexperience = 0;
        bool challengerwinstatus = false;
        int challengertotalexperience = 0;
        MQ_RECORD(PlayedAgainstMe, challengerid, defenderid, challengername, challengergravatar, challengercoins,
                  challengerexperience, challengerwinstatus, challengertotalexperience)
    };

    List<MatchHistory::PlayedByMe> playedbyme;
    List<MatchHistory::PlayedAgainstMe> playedagainstme;
    MQ_RECORD(MatchHistory, playedbyme, playedagainstme)
};
} // namespace model
