/*
 * Translates the plain integers used for teams, grounds, tiers and bowling styles into text, and
 * manages control preferences and tournament save names. Most look-ups go through one
 * bounds-checked helper, so an unknown number yields a fallback text instead of a failure. The
 * position of a name in its list is its number, which makes list order part of the contract with
 * callers. Tournament functions build a save name from type and number first, and the existence
 * and delete calls reuse that same name.
 */
#include "foundation/constants.h"

#include "foundation/config.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/save_game_system.h"
#include "platform/core/reset.h"

#include <array>

// Created at the first call, so code running during static initialisation can use it. Callers get
// the one shared object and change it in place.
ConstantsRunState& Constants::state() {
    static ConstantsRunState s;
    return s;
}

namespace {
// Assigning a fresh value keeps the object itself, so references to the state remain valid after a
// reset.
const bool kReset = mq::onProcessReset([] { Constants::state() = ConstantsRunState{}; });

// The list length comes from the array type, so adding a name widens the accepted range by itself.
// The sign is tested before the cast, which would turn a negative index into a huge one.
template <std::size_t N>
std::string pick(const std::array<const char*, N>& names, int index, const char* otherwise = "") {
    return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : otherwise;
}
} // namespace

std::string Constants::SHARING_TEXT() {
    return "Challenge your friends in a fun cricket match. Get Moraquil Cricket League now. " + Config::SHARE_LINK();
}
std::string Constants::SHARING_LINK_TEXT() { return "  " + Config::SHARE_LINK(); }

int Constants::ParseTeam(int team) {
    // Slot 0 is padding, so that teams 1 to 7 index directly: team 1 gives club 6 and team 4 gives
    // club 2. No valid team maps to 0, which leaves 0 to mean a team outside that range.
    static constexpr std::array<int, 8> clubs{0, 6, 1, 4, 2, 3, 5, 7};
    return team >= 1 && team <= 7 ? clubs[static_cast<std::size_t>(team)] : 0;
}

// Tiers run from 0 to 4, and any other number reads as the lowest, "C".
std::string Constants::GetTierName(int tierType) { return pick(std::array{"C", "U", "R", "E", "L"}, tierType, "C"); }

Constants::ControlModeType Constants::GetCurrentControlModeType() {
    // Bowling in the match scene always uses the bowler's camera, whatever is stored.
    if (IS_BOWLING_MODE && currentSceneIsMatch) return ControlModeType::BOWLER;
    return static_cast<ControlModeType>(PlayerPrefsPlus::GetInt(PLAYER_PREF_Control_Mode_Type, 1));
}
// The number is stored as given and cast back on reading, so pass a ControlModeType value. A
// choice stored while bowling in the match scene shows only once that override no longer applies.
void Constants::SetCurrentControlModeType(int mode) { PlayerPrefsPlus::StoreData(PLAYER_PREF_Control_Mode_Type, mode); }
// Unlike the camera mode, this has no override: the stored preference applies in every scene.
Constants::GameplayControlType Constants::GetCurrentGamePlayControlModeType() {
    return static_cast<GameplayControlType>(PlayerPrefsPlus::GetInt(PLAYER_PREF_Gameplay_Control_Mode_Type, 1));
}
void Constants::SetCurrentGamePlayControlModeType(int mode) {
    PlayerPrefsPlus::StoreData(PLAYER_PREF_Gameplay_Control_Mode_Type, mode);
}

std::string Constants::GetVAZTeamName(int team) {
    return pick(std::array{"India", "Afghanistan", "Bangladesh", "Pakistan", "Sri Lanka", "Hong Kong"}, team);
}
// Must keep the order of GetVAZTeamName, so that number 4 is both "Sri Lanka" and "SRL".
std::string Constants::GetVAZAbbrivation(int team) {
    return pick(std::array{"IND", "AFG", "BAN", "PAK", "SRL", "HKG"}, team);
}
// The club order is not that of GetExhibitionclubName: number 1 is Punjab here and Kolkata there.
// A club number is valid for one of the two lists only, and the fallbacks differ as well.
std::string Constants::GetScorePremiumLeagueName(int club) {
    return pick(std::array{"Delhi", "Punjab", "Kolkata", "Hyderabad", "Rajasthan", "Mumbai", "Banaglore", "Chennai"},
                club, "Delhi");
}
// Numbered differently from GetExhibitionCountryName: 3 is India here but Afghanistan there.
std::string Constants::GetScoreCountryName(int country) {
    return pick(std::array{"Australia", "Bangladesh", "England", "India", "New Zealand", "Pakistan", "South Africa",
                           "Srilanka", "West Indies", "Afghanistan", "Ireland", "Scotland", "Hong Kong", "Netherland",
                           "Zimbabwe"},
                country);
}
std::string Constants::GetDifficultyInEnglish(int difficulty) {
    return pick(std::array{"Easy", "Medium", "Hard"}, difficulty);
}

// The day, night and rain scenes of a ground share one name, so a new variant must be added to its
// group or it falls through to the empty text. Scenes that are not listed, and numbers outside the
// enum, end there too.
std::string Constants::GetStadiumName(int scene) {
    using S = SceneName;
    switch (static_cast<S>(scene)) {
    case S::STADIUM_DAY:
    case S::STADIUM_NIGHT:
        return "Stadium";
    case S::mel_bake:
    case S::mel_bake_Night:
    case S::MELBOURNE_RAIN:
        return "Melbourne";
    case S::Wankhede_Day:
    case S::Wankhede_Night:
    case S::WANKHEDE_RAIN:
        return "Mumbai";
    case S::LORDS_BAKE:
    case S::LORDS_BAKE_Night:
    case S::LORDS_RAIN:
        return "London";
    case S::PUNE_DAY:
    case S::PUNE_NIGHT:
    case S::PUNE_RAIN:
        return "Pune";
    case S::CHENNAI_DAY:
    case S::CHENNAI_NIGHT:
    case S::CHENNAI_RAIN:
        return "CHENNAI";
    case S::DELHI_DAY:
    case S::DELHI_NIGHT:
    case S::DELHI_RAIN:
        return "DELHI";
    case S::EDEN_DAY:
    case S::EDEN_NIGHT:
    case S::EDEN_RAIN:
        return "KOLKATA";
    case S::HYDERABAD_DAY:
    case S::HYDERABAD_NIGHT:
    case S::HYDERABAD_RAIN:
        return "HYDERABAD";
    case S::DHARAMSHALA_DAY:
    case S::DHARAMSHALA_NIGHT:
    case S::DHARAMSHALA_RAIN:
        return "Dharamshala";
    case S::JAIPUR_DAY:
    case S::JAIPUR_NIGHT:
    case S::JAIPUR_RAIN:
        return "Jaipur";
    case S::TRENTBRIDGE_DAY:
    case S::TRENTBRIDGE_NIGHT:
    case S::TRENTBRIDGE_RAIN:
        return "Trent Bridge";
    case S::OLD_TRAFFORD_DAY:
    case S::OLD_TRAFFORD_NIGHT:
    case S::OLD_TRAFFORD_RAIN:
        return "Old Trafford";
    case S::OVAL_DAY:
    case S::OVAL_NIGHT:
    case S::OVAL_RAIN:
        return "Oval";
    case S::KARACHI_DAY:
    case S::KARACHI_NIGHT:
    case S::KARACHI_RAIN:
        return "KARACHI";
    case S::LAHORE_DAY:
    case S::LAHORE_NIGHT:
    case S::LAHORE_RAIN:
        return "LAHORE";
    case S::MOHALI_DAY:
    case S::MOHALI_NIGHT:
    case S::MOHALI_RAIN:
        return "MOHALI";
    case S::CHINNASWAMY_DAY:
    case S::CHINNASWAMY_NIGHT:
    case S::CHINNASWAMY_RAIN:
        return "BANGLORE";
    default:
        return "";
    }
}

std::string Constants::GetPitchString(int pitch) { return pick(std::array{"Dead", "Dusty", "Green"}, pitch); }
std::string Constants::GetTime(int time) { return pick(std::array{"Day", "Night"}, time); }

// Numbers 20 to 24 are the invented teams at the end; beyond them the answer is "Holland", not an
// empty text.
std::string Constants::GetExhibitionCountryName(int country) {
    return pick(std::array{"South Africa", "Zimbabwe",         "West Indies", "Afghanistan", "Bangladesh",
                           "India",        "Pakistan",         "Srilanka",    "Australia",   "New Zealand",
                           "England",      "Ireland",          "Nepal",       "UAE",         "Scotland",
                           "USA",          "Papua New Guinea", "Hong Kong",   "Bermuda",     "Netherland",
                           "TEAM DOVRA",   "TEAM QUELLAN",     "TEAM TOVAR",  "TEAM BREVIK", "TEAM RUVANE"},
                country, "Holland");
}
std::string Constants::GetExhibitionclubName(int club) {
    return pick(std::array{"Delhi", "Kolkata", "Rajasthan", "Mumbai", "Hyderabad", "Banglore", "Punjab", "Chennai"},
                club, "Chennai");
}
std::string Constants::GetStringFromBowlerType(int bowlerType) {
    return pick(std::array{"Fast", "Medium Fast", "Medium", "Off Spin", "Leg Spin", "Wicket Keeper"}, bowlerType);
}

// The keys follow the order of GetStringFromBowlerType, so a new style has to go at the same
// position in both lists.
std::string Constants::BowlerTypeKey(int bowlerType) {
    return pick(std::array{"bowler_fast", "bowler_medium_fast", "bowler_medium", "bowler_off_spin", "bowler_leg_spin",
                           "bowler_wicket_keeper"},
                bowlerType);
}

bool Constants::IsAngleAvailabe(float angle, float min, float max) {
    // A minimum above the maximum means the range passes through zero: from 350 to 10, the angles
    // 355 and 5 are inside and 180 is not. Both limits count as inside.
    if (min > max) return angle >= min || angle <= max;
    return angle >= min && angle <= max;
}

namespace {
// This text becomes part of the save names below, so if it changes for a type, saves made earlier
// are no longer found.
std::string typeName(int type) { return std::string(mq::enumName(static_cast<TournamentType>(type))); }
} // namespace

std::string Constants::GetTournamnentPath(int type, int index) {
    return TOURNAMENT_FILE_PATH + typeName(type) + std::to_string(index);
}
// Finds the lowest free number, so gaps are filled first: with saves 0 and 2 present, the answer
// is the name for 1. It reserves nothing, and a second call before saving returns the same name.
std::string Constants::GetTournamentAvailablePath(int tournamentType) {
    for (int index = 0;; ++index)
        if (!IsTournamnentplaying(tournamentType, index)) return GetTournamnentPath(tournamentType, index);
}
bool Constants::IsTournamnentplaying(int type, int index) {
    return SaveGameSystem::DoesSaveGameExist(GetTournamnentPath(type, index));
}
// Match saves have their own prefix, so a match in progress can be removed while its tournament
// stays.
std::string Constants::GetTournamnent_Match_Path(int type, int id) {
    return TOURNAMENT_MATCH_FILE_PATH + typeName(type) + std::to_string(id);
}
bool Constants::IsTournamnent_Match_Playing(int type, int id) {
    return SaveGameSystem::DoesSaveGameExist(GetTournamnent_Match_Path(type, id));
}
// True only when a save existed and its deletion succeeded; a missing save gives false without
// trying to delete.
bool Constants::DeleteTournament(int type, int id) {
    return IsTournamnentplaying(type, id) && SaveGameSystem::DeleteSaveGame(GetTournamnentPath(type, id));
}
bool Constants::DeleteTournament_Match(int type, int id) {
    return IsTournamnent_Match_Playing(type, id) && SaveGameSystem::DeleteSaveGame(GetTournamnent_Match_Path(type, id));
}
// The name carries no number, so all tournaments of one type share a single saved squad.
std::string Constants::GetTournamnent_Squad_Path(int type) { return TOURNAMENT_SQUAD_PATH + typeName(type); }
bool Constants::IsTournamnent_Sqaud_Saved(int type) {
    return SaveGameSystem::DoesSaveGameExist(GetTournamnent_Squad_Path(type));
}
