#pragma once
// The cup event of six national sides (VAZ in keys and names): the schedule of match
// days, the authored team table, the squads of a challenge match; and the record of
// a net-practice set-up.

#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "foundation/record_types.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <string>
#include <vector>

MQ_ENUM(VAZChallengeStatus, NOTPLAYED, CURR_PLAYING, SUCCESS)
MQ_ENUM(VazRewardType, coins, cash)
MQ_ENUM(Asia2018, QUICK_MATCH, CHALLENGE)

namespace model {

struct CupChallengePlayed;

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

    /// The first row of the side; null when none (NONE included).
    const VAZDataContan* row(VAZTeams team) const;
    Text GetSpriteFromTeam(VAZTeams team) const { return field(team, &VAZDataContan::sprite); }
    Text GetJson(VAZTeams team) const { return field(team, &VAZDataContan::jsonFile); }
    Text GetTeamJson(VAZTeams team) const { return field(team, &VAZDataContan::teamjsonfile); }
    Text GetTexture(VAZTeams team) const { return field(team, &VAZDataContan::dressTexture); }
    Text GethelmateTexture(VAZTeams team) const { return field(team, &VAZDataContan::helmateTexture); }
    Text GetFlagTexture(VAZTeams team) const { return field(team, &VAZDataContan::flagTexture); }

private:
    Text field(VAZTeams team, Text VAZDataContan::*member) const {
        auto r = row(team);
        return r ? (*r).*member : Text{};
    }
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

struct VAZTeamDataContainer;

/// The event state of the current visit and of the match being played; it outlives the
/// change from the menu scene to the match scene and back. Progress across runs lives in
/// the preference keys of Constants (PLAYER_PREF_VAZ_...).
class VAZMatchHandler : public mq::Component {
public:
    std::vector<IPLT20DataContainer> t20DataContainer;
    Maybe<VAzMatch> currentMatch;
    std::vector<CardRef> teamDeck;
    /// 0 plays team1, any other value team2.
    int selectedTeam = 0;
    int match1SelTeamIndex = 0, match2SelTeamIndex = 0;
    std::vector<int> batsmanIndexes;
    Maybe<VAZChallenge> challenge;
    int t20MatchDayIndex = 0;
    /// 0 for the day's first match, 1 for the second.
    int matchIndex = 0;

    void UpdateT20Data(std::vector<IPLT20DataContainer> list) { t20DataContainer = std::move(list); }
    const std::vector<IPLT20DataContainer>& GetT20Data() const { return t20DataContainer; }
    int GetT20ChallengeCount() const { return static_cast<int>(t20DataContainer.size()); }
    /// Throws std::out_of_range outside the day list.
    const IPLT20DataContainer& GetChallengeFromIndex(int index) const {
        return t20DataContainer.at(static_cast<std::size_t>(index));
    }
    const IPLT20DataContainer& GetChallengeFromCurrentIndex() const { return GetChallengeFromIndex(t20MatchDayIndex); }
    void setChallengeIndex(int index) { t20MatchDayIndex = index; }
    void SetCurrentChallenge(VAZChallenge c) { challenge = std::move(c); }
    const Maybe<VAZChallenge>& GetCurrentChallenge() const { return challenge; }

    /// Stores the ids of teamDeck as the line-up of matchIndex.
    void SaveCurrentDeckInPlayerPref() const;
    /// The stored line-up of matchIndex; empty when the key is missing or empty.
    std::vector<std::string> GetSavedDeckid() const;
    static int GetCountOfChar(const std::string& text, char character);
    /// team1 when the side key of matchIndex reads 0 (or is missing), else team2.
    int GetSelectedTeamFromPlayerPref() const;

    /// Deletes the progress of an event day; the line-ups too unless `keepLineups`.
    static void resetProgress(bool keepLineups);

    /// The cup challenge that the chase being played is, for the backend to pay on a win: the
    /// day's event, the match, the side and the challenge's place in its list. None without an event.
    Maybe<CupChallengePlayed> PlayedChallenge() const;
    /// A cup match's progress once the backend has credited its chase: a win moves the match's
    /// challenge index on, and the last challenge of the side's list completes the match with
    /// its final reward waiting to be claimed. Whether the match is complete.
    bool AdvanceProgress(bool won) const;
};

/// A line-up as stored in the preferences: every card id followed by "|".
std::string lineupText(const std::vector<std::string>& ids);
/// The ids of a line-up text; text after the last "|" is dropped.
std::vector<std::string> lineupIds(const std::string& text);

} // namespace model
