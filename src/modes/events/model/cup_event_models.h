#pragma once
// The cup event of six national sides (VAZ in keys and names): the schedule of match
// days, the authored team table, the squads of a challenge match; and the record of
// a net-practice set-up.

#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "foundation/record_types.h"
#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <string>
#include <vector>

MQ_ENUM(VAZChallengeStatus, NOTPLAYED, CURR_PLAYING, SUCCESS)
MQ_ENUM(VazRewardType, coins, cash)
MQ_ENUM(Asia2018, QUICK_MATCH, CHALLENGE)

namespace model {

/// One challenge of the cup event: a chase from `wicketstart` wickets down.
struct VAZChallenge {
    int challengeindex = 0;
    int challengetype = 0;
    Text challengedescription;
    int balls = 0;
    int runs = 0;
    int wicketsleft = 0;
    int wicketstart = 0;
    int rewardtype = 0;
    int rewardamount = 0;
    MQ_RECORD(VAZChallenge, challengeindex, challengetype, challengedescription, balls, runs, wicketsleft, wicketstart,
              rewardtype, rewardamount)
};

/// One match of a day: two VAZTeams sides and each side's challenges in order.
struct VAzMatch {
    int matchindex = 0;
    Text matchid;
    int team1 = 0;
    int team2 = 0;
    int finalrewardcount = 0;
    Text matchdayval;
    int finalrewardcashamount = 0;
    int finalrewardcoinamount = 0;
    List<std::string> cardids;
    List<VAZChallenge> team1challenges;
    List<VAZChallenge> team2challenges;
    MQ_RECORD(VAzMatch, matchindex, matchid, team1, team2, finalrewardcount, matchdayval, finalrewardcashamount,
              finalrewardcoinamount, cardids, team1challenges, team2challenges)
};

/// One match day of the cup event.
struct IPLT20DataContainer {
    Text id;
    int day = 0;
    Text eventid;
    Text matchdate;
    int starttime = 0;
    int endtime = 0;
    int entryfees = 0;
    int teamratingrequired = 0;
    int matches = 0;
    List<VAzMatch> match;
    MQ_RECORD(IPLT20DataContainer, id, day, eventid, matchdate, starttime, endtime, entryfees, teamratingrequired,
              matches, match)
};

/// A side of the event's authored team table (textures and sheets by content name).
struct VAZDataContan {
    VAZTeams vazTeam = VAZTeams::India;
    Text sprite;
    Text jsonFile;
    Text teamjsonfile;
    Text dressTexture;
    Text helmateTexture;
    Text flagTexture;
    MQ_RECORD(VAZDataContan, vazTeam, sprite, jsonFile, teamjsonfile, dressTexture, helmateTexture, flagTexture)
};

struct VAZTeamDataContainer {
    List<VAZDataContan> vazDataContianer;
    MQ_RECORD(VAZTeamDataContainer, vazDataContianer)
};
/// The squad cards of one side, from its sheet.
struct VAZCardHolder {
    std::vector<CardRef> _Player_Card;
    VAZTeams vazTeam = VAZTeams::India;
};

/// A side's match squad.
struct VAZModeDataContainer {
    std::vector<CardRef> _BatsmanCard;
    std::vector<CardRef> _BowlerCard;
};

/// One net-practice set-up: the two cards, the hands and the bowling type.
struct NetPracticeDataContainer {
    CardRef _BatsmnaCard;
    CardRef _BowlerCard;
    int _BatsmanHand = 0;
    int _BowlerType = 0;
    int _BowlerHand = 0;
};

/// A line-up as stored in the preferences: every card id followed by "|".
std::string lineupText(const std::vector<std::string>& ids);
/// The ids of a line-up text; text after the last "|" is dropped.
std::vector<std::string> lineupIds(const std::string& text);

} // namespace model
