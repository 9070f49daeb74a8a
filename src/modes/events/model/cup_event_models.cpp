/*
 * Looks up sides in the team table and keeps a cup match's progress and line-ups in the
 * preferences. Nearly every key comes in a pair, one for each match of the day, and matchIndex
 * picks between them: 0 the first, any other value the second. It must therefore be set before the
 * handler's methods read or store anything. For a finished chase, PlayedChallenge reads the stored
 * challenge index and AdvanceProgress then moves it, so the order of these two calls matters.
 */
#include "modes/events/model/cup_event_models.h"
#include "modes/events/model/cup_reward_models.h"

#include "foundation/constants.h"
#include "foundation/json_parser.h"
#include "foundation/player_prefs_plus.h"
#include "platform/core/record_json.h"

#include <algorithm>

MQ_RECORD_IMPL(model::IPLT20DataContainer)
MQ_RECORD_LIST_IMPL(model::IPLT20DataContainer)
MQ_RECORD_IMPL(model::VAZTeamDataContainer)
MQ_RECORD_IMPL(model::CupClaimRequest)
MQ_RECORD_IMPL(model::CupClaimResponse)

namespace model {

// The pointer leads into the table's own list, so it holds only while that list is unchanged.
const VAZDataContan* VAZTeamDataContainer::row(VAZTeams team) const {
    if (!vazDataContianer) return nullptr;
    for (const auto& r : *vazDataContianer)
        if (r.vazTeam == team) return &r;
    return nullptr;
}

namespace {
const char* lineupKey(int matchIndex) {
    return matchIndex == 0 ? Constants::PLAYER_PREF_VAZ_MATCH_1_TEAMS_LINEUP
                           : Constants::PLAYER_PREF_VAZ_MATCH_2_TEAMS_LINEUP;
}
} // namespace

// Overwrites the match's earlier line-up; the deck's order is kept, and an empty deck stores an
// empty text.
void VAZMatchHandler::SaveCurrentDeckInPlayerPref() const {
    std::vector<std::string> ids;
    for (const auto& card : teamDeck) ids.push_back(textOr(card->id));
    PlayerPrefsPlus::StoreData(lineupKey(matchIndex), lineupText(ids));
}

std::vector<std::string> VAZMatchHandler::GetSavedDeckid() const {
    return lineupIds(PlayerPrefsPlus::GetString(lineupKey(matchIndex), ""));
}

int VAZMatchHandler::GetCountOfChar(const std::string& text, char character) {
    return static_cast<int>(std::count(text.begin(), text.end(), character));
}

// The result is a side's VAZTeams value, not the 0 or 1 that the key holds. Without a current
// match it is 0 as well.
int VAZMatchHandler::GetSelectedTeamFromPlayerPref() const {
    const char* key =
        matchIndex == 0 ? Constants::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM : Constants::PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM;
    if (!currentMatch) return 0;
    return PlayerPrefsPlus::GetInt(key, 0) == 0 ? currentMatch->team1 : currentMatch->team2;
}

void VAZMatchHandler::resetProgress(bool keepLineups) {
    for (const char* key :
         {Constants::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM, Constants::PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM,
          Constants::PLAYER_PREF_VAZ_CHALLENGE_INDEX, Constants::PLAYER_PREF_VAZ_CURRENT_EVENT_ID,
          Constants::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, Constants::PLAYER_PREF_VAZ_MATCH_2_CHALLENGE_WON,
          Constants::PLAYER_PREF_VAZ_MATCH_1_INDEX, Constants::PLAYER_PREF_VAZ_MATCH_2_INDEX})
        PlayerPrefsPlus::DeleteKey(key);
    if (!keepLineups) {
        PlayerPrefsPlus::DeleteKey(Constants::PLAYER_PREF_VAZ_MATCH_1_TEAMS_LINEUP);
        PlayerPrefsPlus::DeleteKey(Constants::PLAYER_PREF_VAZ_MATCH_2_TEAMS_LINEUP);
    }
}

Maybe<CupChallengePlayed> VAZMatchHandler::PlayedChallenge() const {
    Text eventId;
    if (t20MatchDayIndex >= 0 && t20MatchDayIndex < static_cast<int>(t20DataContainer.size()))
        eventId = t20DataContainer[static_cast<std::size_t>(t20MatchDayIndex)].eventid;
    // The stored id stands in only when the day index is out of range or the day has no id. An id
    // that is present but empty ends in none.
    if (!eventId) eventId = PlayerPrefsPlus::GetString(Constants::PLAYER_PREF_VAZ_CURRENT_EVENT_ID, "");
    if (eventId->empty()) return std::nullopt;
    CupChallengePlayed played;
    played.eventid = eventId;
    played.matchindex = matchIndex == 0 ? 0 : 1;
    played.side = selectedTeam == 0 ? 0 : 1;
    played.challengeindex = PlayerPrefsPlus::GetInt(played.matchindex == 0 ? Constants::PLAYER_PREF_VAZ_MATCH_1_INDEX
                                                                           : Constants::PLAYER_PREF_VAZ_MATCH_2_INDEX,
                                                    0);
    return played;
}

// A loss changes nothing, so the same challenge stays current.
bool VAZMatchHandler::AdvanceProgress(bool won) const {
    if (!won) return false;
    const std::string match = matchIndex == 0 ? "PLAYER_PREF_VAZ_MATCH_1_" : "PLAYER_PREF_VAZ_MATCH_2_";
    const std::string index = match + "INDEX";
    const int position = PlayerPrefsPlus::GetInt(index, 0);
    // Stored before the match is looked at, so a win counts even when no current match is set.
    PlayerPrefsPlus::StoreData(index, position + 1);
    if (!currentMatch) return false;
    const auto& list = selectedTeam == 0 ? currentMatch->team1challenges : currentMatch->team2challenges;
    const int count = list ? static_cast<int>(list->size()) : 0;
    // With three challenges, wins at positions 0 and 1 stop here with 1 and 2 stored; position 2
    // completes the match and the index returns to 0. A missing or empty list counts 0, so the
    // first win completes it.
    if (position < count - 1) return false;
    PlayerPrefsPlus::StoreData(index, 0);
    PlayerPrefsPlus::StoreData(match + "CHALLENGE_WON", 1);
    PlayerPrefsPlus::StoreData(match + "COIN_REWARD_CLAIM", currentMatch->finalrewardcoinamount);
    PlayerPrefsPlus::StoreData(match + "CASH_REWARD_CLAIM", currentMatch->finalrewardcashamount);
    return true;
}

std::string lineupText(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += id + "|";
    return text;
}

// The closing bar ends each id: "a|b|" gives a and b, "a|b" only a. Two bars in a row give an
// empty id.
std::vector<std::string> lineupIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        ids.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return ids;
}

} // namespace model
