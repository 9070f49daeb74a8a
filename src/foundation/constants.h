/*
 * Keeps the changeable state of a run in one ConstantsRunState object and shows it a second time
 * through static references in Constants, so a write to Constants::INNING_INDEX and a read of
 * state().INNING_INDEX meet in the same int. The references are bound once, during static
 * initialisation, and cannot be pointed elsewhere later, so the object behind state() has to stay
 * the same one for the whole process. The rest of Constants holds no changeable data: fixed
 * values, helpers, and thin templates that join a path function to SaveGameSystem, so that saving
 * and loading a record agree on its name.
 */
#pragma once
// Process-wide state and fixed values that every part of the game shares: the
// run-time state of the current run (which mode, side, stadium and stake; the toss,
// innings and autoplay), fixed texts, preference keys and save names, tuning values,
// and small helpers for display names and tournament saves. The run-time state takes
// its start values when first used and keeps them across scene changes until
// mq::resetProcessState() restores them.

#include "foundation/game_enums.h"
#include "foundation/save_game_system.h"
#include "platform/core/enum.h"

#include <optional>
#include <string>
#include <string_view>

/// The run-time state of a run of the game, with its start values.
struct ConstantsRunState {
    // The initialisers in this struct are the one place where start values are given. A fresh
    // ConstantsRunState{} therefore carries the complete start state, and a field added without an
    // initialiser would, for the plain number and bool types, hold an indeterminate value in a
    // default-initialised object.
    GameMode CURR_GAME_MODE = GameMode::WAGER_MATCH;
    ScoreSubModes SCORE_SUB_MODE = ScoreSubModes::COUNTRY;
    VazSubGameMode CURR_VAZ_SUB_MODE = VazSubGameMode::QUICK_MATCH;
    bool IS_BOWLING_MODE = true;
    int INNING_INDEX = 0;
    bool IS_OFFLINE_MODE_ACTIVATED = false;
    bool IS_EXHIBITION_PLAYER_VS_COMPUTER = false;
    bool IS_EXHIBITION_RANDOM_OPPONENT = false;
    bool IS_EXHIBITION_COUNTRY = true;
    bool IS_EXHIBITION_RESUME_MATCH = false;
    bool IS_ASIA_2018_EVENT = false;
    // Both country fields start as INDIA, while the club and VAZ pairs below start with two
    // different teams. A country match gets two distinct sides only after at least one of these
    // has been written.
    Countries SELECTED_HOME_COUNTRY = Countries::INDIA;
    Countries SELECTED_RIVAL_COUNTRY = Countries::INDIA;
    ScorePremiumClub SELECTED_SCORE_PC_HOME_TEAM = ScorePremiumClub::DELHI;
    ScorePremiumClub SELECTED_SCORE_PC_RIVAL_TAEM = ScorePremiumClub::CHENNAI;
    VAZTeams SELECTED_VAZ_HOME_TEAM = VAZTeams::Afghanistan;
    VAZTeams SELECTED_VAZ_RIVAL_TAEM = VAZTeams::Bangladesh;
    // The scene and the kind of ground are independent values: the start state pairs LORDS_BAKE
    // with MELBOURNE. Neither is derived from the other, so code that changes the ground writes
    // both. Container::GetCurrentScenraioScene() falls back to the same LORDS_BAKE scene.
    SceneName stadiumName = SceneName::LORDS_BAKE;
    StadiumType stadiumType = StadiumType::MELBOURNE;
    StadiumTime STADIUM_TIME = StadiumTime::DAY;
    PitchType PITCH_TYPE = PitchType::GREEN;
    int SELECTED_STADIUM_NORMAL_COST = 0;
    int SELECTED_STADIUM_PREMIUM_COST = 0;
    /// The chosen ground's entry was paid by watching a rewarded video.
    bool SELECTED_STADIUM_ENTRY_BY_VIDEO = false;
    // Stake and win amount are held separately for the in-game and the premium currency, and
    // CURR_BetType says which kind of bet is current. Nothing in this struct clears one pair when
    // the other is set, so a reader looks at the bet type before picking a pair.
    int CURR_INGAME_BET_AMOUNT = 0;
    int CURR_INGAME_BET_WIN_AMOUNT = 0;
    int CURR_PREMIUM_BET_AMOUNT = 0;
    int CURR_PREMIUM_BET_WIN_AMOUNT = 0;
    int CURR_BET_CHALLENGE_DIFFICULTY = 0;
    int CURR_BET_CHALLENGE_LENGTH = 0;
    BetType CURR_BetType = BetType::INGAME_CURRENCY;
    bool IS_LOFTED_SHOT = false;
    bool ISAUTOPLAY = false;
    bool IS_BATTING_AUTOPLAY_USED = false;
    bool IS_BOWLING_AUTOPLAY_USED = false;
    bool IS_SUPER_BAT_ACTIVATED = false;
    bool IS_REPLAY_ON = false;
    bool IS_PLAYER_CALLING_TOSS = false;
    bool isCoinHead = false;
    bool isPlayerWonToss = false;
    bool isPauseScoreboard = false;
    bool IS_FORFIT_MATCH = false;
    // Held as an int, so the enum's numbers matter: WIN is 0, LOSE is 1 and TIE is 2. Starting at
    // 0 would make a match with no result yet read as won.
    int EXHIBITION_MATCH_WON = 1; // Constants::ExhibitionResultType::LOSE
    bool WAGER_MATCH_WON = false;
    CutsceneType CURR_CUTSCENE_TYPE = CutsceneType::STADIUM_CUTSCENE;
    MainCutsceneType CURR_MAIN_CUTSCENE_TYPE = MainCutsceneType::START_UP_MATCH;
    LeaderBoardTabs CURR_LEADERBOARD_TAB = LeaderBoardTabs::runs_general;
    bool IS_LEADERBOARD_VISITED = false;
    float DOWNLOAD_PROGRESS_VALUE = 0;
    // One more than the number of steps that fill the loading bar. With 4 the bar divides by 3, so
    // a progress of 1 shows a third and 3 shows it full. A value of 1 would leave a range of zero
    // length, so it has to stay at 2 or more, and it changes together with the number of steps in
    // the login chain.
    int NO_OF_API_CALLS = 4;
    std::string FACEBOOK_FRIEND_ID;
    /// The match scene is the current one (kept by the scene switcher).
    bool currentSceneIsMatch = false;
    /// The backend inside the game found its database damaged and restored the copy, whose
    /// last write was at SERVER_DATA_RESTORED_AT (Unix seconds, 0 when it held none).
    bool SERVER_DATA_RESTORED = false;
    // A 0 here is ambiguous by itself: it is the start value and also the mark of a copy without a
    // write time. SERVER_DATA_RESTORED tells the two apart, so it is read first.
    long long SERVER_DATA_RESTORED_AT = 0;
};

// Used as a namespace with access rules: the members shown are static or nested types, so no
// object of it is needed. State is reached by plain names such as Constants::CURR_GAME_MODE.
// Because these are references, `auto x = Constants::INNING_INDEX` takes a copy that no longer
// follows the state, while `auto& x` keeps following it.
class Constants {
public:
    // The order of the names gives the numbers: SWIPE is 0 and JOYSTICK is 1. Several setters and
    // name helpers below take such numbers as plain ints, so a new name belongs at the end; one
    // put in front would shift the meaning of numbers already in use.
    MQ_NESTED_ENUM(GameplayControlType, SWIPE, JOYSTICK)
    MQ_NESTED_ENUM(ControlModeType, PRO, BOWLER)
    MQ_NESTED_ENUM(ExhibitionResultType, WIN, LOSE, TIE)
    MQ_NESTED_ENUM(SpecialRewardType, FIRSTSPECIALREWARD, SECONDSPECIALREWARD, THIRDSPECIALREWARD, FOURTHSPECIALREWARD)
    /// Card tiers; COUNT is 6, not 5.
    MQ_NESTED_ENUM(TierType, COMMON, UNCOMMON, RARE, EPIC, LEGENDARY, COUNT = 6)
    /// Card roles.
    MQ_NESTED_ENUM(PlayingType, BATSMAN, BOWLER, ALLROUNDER, WK)
    MQ_NESTED_ENUM(CurrencyType, INGAME, PREMIUM)

    /// HTTP method names of the request sender.
    struct MethodType {
        static constexpr const char* GET = "GET";
        static constexpr const char* POST = "POST";
        static constexpr const char* PUT = "PUT";
        // The extra T is in the C++ name alone; the text is still DELETE. The Windows headers
        // define DELETE as a macro, so a member with that exact name would not compile after they
        // had been included.
        static constexpr const char* DELETET = "DELETE";
    };

    // Gives access to the one state object. It has to be declared above the references, since the
    // initialiser of a static member sees only names declared before it. It is also called during
    // static initialisation, when those references are bound, so it must work before main() has
    // begun. A reset has to assign new values into the returned object: replacing the object
    // itself would leave each reference below bound to the old one.
    static ConstantsRunState& state();

    // The run-time state, by the names every part uses.
    static inline GameMode& CURR_GAME_MODE = state().CURR_GAME_MODE;
    // Each reference repeats the name and type of a field of ConstantsRunState. A new piece of
    // state needs the field with its start value there and a matching reference here. The types
    // must be identical: a plain non-const reference such as int& does not bind to a field of
    // another type, so a mismatch shows up when compiling.
    static inline ScoreSubModes& SCORE_SUB_MODE = state().SCORE_SUB_MODE;
    static inline VazSubGameMode& CURR_VAZ_SUB_MODE = state().CURR_VAZ_SUB_MODE;
    static inline bool& IS_BOWLING_MODE = state().IS_BOWLING_MODE;
    static inline int& INNING_INDEX = state().INNING_INDEX;
    static inline bool& IS_OFFLINE_MODE_ACTIVATED = state().IS_OFFLINE_MODE_ACTIVATED;
    static inline bool& IS_EXHIBITION_PLAYER_VS_COMPUTER = state().IS_EXHIBITION_PLAYER_VS_COMPUTER;
    static inline bool& IS_EXHIBITION_RANDOM_OPPONENT = state().IS_EXHIBITION_RANDOM_OPPONENT;
    static inline bool& IS_EXHIBITION_COUNTRY = state().IS_EXHIBITION_COUNTRY;
    static inline bool& IS_EXHIBITION_RESUME_MATCH = state().IS_EXHIBITION_RESUME_MATCH;
    static inline bool& IS_ASIA_2018_EVENT = state().IS_ASIA_2018_EVENT;
    static inline Countries& SELECTED_HOME_COUNTRY = state().SELECTED_HOME_COUNTRY;
    static inline Countries& SELECTED_RIVAL_COUNTRY = state().SELECTED_RIVAL_COUNTRY;
    static inline ScorePremiumClub& SELECTED_SCORE_PC_HOME_TEAM = state().SELECTED_SCORE_PC_HOME_TEAM;
    static inline ScorePremiumClub& SELECTED_SCORE_PC_RIVAL_TAEM = state().SELECTED_SCORE_PC_RIVAL_TAEM;
    static inline VAZTeams& SELECTED_VAZ_HOME_TEAM = state().SELECTED_VAZ_HOME_TEAM;
    static inline VAZTeams& SELECTED_VAZ_RIVAL_TAEM = state().SELECTED_VAZ_RIVAL_TAEM;
    static inline SceneName& stadiumName = state().stadiumName;
    static inline StadiumType& stadiumType = state().stadiumType;
    static inline StadiumTime& STADIUM_TIME = state().STADIUM_TIME;
    static inline PitchType& PITCH_TYPE = state().PITCH_TYPE;
    static inline int& SELECTED_STADIUM_NORMAL_COST = state().SELECTED_STADIUM_NORMAL_COST;
    static inline int& SELECTED_STADIUM_PREMIUM_COST = state().SELECTED_STADIUM_PREMIUM_COST;
    static inline bool& SELECTED_STADIUM_ENTRY_BY_VIDEO = state().SELECTED_STADIUM_ENTRY_BY_VIDEO;
    static inline int& CURR_INGAME_BET_AMOUNT = state().CURR_INGAME_BET_AMOUNT;
    static inline int& CURR_INGAME_BET_WIN_AMOUNT = state().CURR_INGAME_BET_WIN_AMOUNT;
    static inline int& CURR_PREMIUM_BET_AMOUNT = state().CURR_PREMIUM_BET_AMOUNT;
    static inline int& CURR_PREMIUM_BET_WIN_AMOUNT = state().CURR_PREMIUM_BET_WIN_AMOUNT;
    static inline int& CURR_BET_CHALLENGE_DIFFICULTY = state().CURR_BET_CHALLENGE_DIFFICULTY;
    static inline int& CURR_BET_CHALLENGE_LENGTH = state().CURR_BET_CHALLENGE_LENGTH;
    // BetType and the CurrencyType enum nested above are separate types although both tell in-game
    // from premium money. Numbers should not be passed from one to the other without checking that
    // their values line up.
    static inline BetType& CURR_BetType = state().CURR_BetType;
    static inline bool& IS_LOFTED_SHOT = state().IS_LOFTED_SHOT;
    static inline bool& ISAUTOPLAY = state().ISAUTOPLAY;
    static inline bool& IS_BATTING_AUTOPLAY_USED = state().IS_BATTING_AUTOPLAY_USED;
    static inline bool& IS_BOWLING_AUTOPLAY_USED = state().IS_BOWLING_AUTOPLAY_USED;
    static inline bool& IS_SUPER_BAT_ACTIVATED = state().IS_SUPER_BAT_ACTIVATED;
    static inline bool& IS_REPLAY_ON = state().IS_REPLAY_ON;
    static inline bool& IS_PLAYER_CALLING_TOSS = state().IS_PLAYER_CALLING_TOSS;
    static inline bool& isCoinHead = state().isCoinHead;
    static inline bool& isPlayerWonToss = state().isPlayerWonToss;
    static inline bool& isPauseScoreboard = state().isPauseScoreboard;
    static inline bool& IS_FORFIT_MATCH = state().IS_FORFIT_MATCH;
    /// A Constants::ExhibitionResultType value.
    static inline int& EXHIBITION_MATCH_WON = state().EXHIBITION_MATCH_WON;
    static inline bool& WAGER_MATCH_WON = state().WAGER_MATCH_WON;
    static inline CutsceneType& CURR_CUTSCENE_TYPE = state().CURR_CUTSCENE_TYPE;
    static inline MainCutsceneType& CURR_MAIN_CUTSCENE_TYPE = state().CURR_MAIN_CUTSCENE_TYPE;
    static inline LeaderBoardTabs& CURR_LEADERBOARD_TAB = state().CURR_LEADERBOARD_TAB;
    static inline bool& IS_LEADERBOARD_VISITED = state().IS_LEADERBOARD_VISITED;
    /// Steps of the login chain done; the loading bar maps [0, NO_OF_API_CALLS - 1] onto [0, 1].
    static inline float& DOWNLOAD_PROGRESS_VALUE = state().DOWNLOAD_PROGRESS_VALUE;
    static inline int& NO_OF_API_CALLS = state().NO_OF_API_CALLS;
    static inline std::string& FACEBOOK_FRIEND_ID = state().FACEBOOK_FRIEND_ID;
    /// Whether SceneHandler's current scene is InGame; the scene switcher keeps it.
    static inline bool& currentSceneIsMatch = state().currentSceneIsMatch;
    /// The start-up screen tells the player of a restored copy once, after the login.
    static inline bool& SERVER_DATA_RESTORED = state().SERVER_DATA_RESTORED;
    static inline long long& SERVER_DATA_RESTORED_AT = state().SERVER_DATA_RESTORED_AT;

    /// km/h to m/s.
    static constexpr float ONE_KMPERHOUR_METERPERSECOND = 0.277778f;

    // Fixed texts. {0} takes the amount.
    static constexpr const char* internetConnectionError =
        "Unable to connect with the server. Please check your internet connection and try again.";
    static constexpr const char* serverConnectionError = "Unable to connect with the server. Please try again.";
    static constexpr const char* autheticationErrorConnectionError = "Play As A Guest.You Are Not Authenticated";
    static constexpr const char* SUPER_BAT_REWARD_MESSAGE = "Congrats!! You have Received {0} Bats";
    static constexpr const char* REWARD_IAP_FREE_SUP_BAT = "Congrats!! You Received {0} Superbats";
    static constexpr const char* REWARD_IAP_FREE_COINS = "Congrats!! You Received {0} Coins";
    static constexpr const char* REWARD_IAP_COIN_MESSAGE = "Cool!! You have bought {0} coins ";
    static constexpr const char* REWARD_IAP_BAT_MESSAGE = "Cool!! You have bought {0} Bats ";
    // The Devanagari texts are plain char literals, so this file has to stay in UTF-8 and be
    // compiled as such, or the bytes no longer form these letters. They also need a font with
    // Devanagari glyphs, which is why two font names are kept below. One letter takes three bytes,
    // so strlen() counts bytes and not letters.
    static constexpr const char* REWARD_IAP_COIN_MESSAGE_HINDI = "अभिनन्दन, आपको {0} कोइन्स मिले";
    static constexpr const char* REWARD_IAP_BAT_MESSAGE_HINDI = "अभिनन्दन, आपको {0} सुपरबेट मिले";
    static constexpr const char* REWARD_IAP_COIN_MESSAGE_MARATHI = "अभिनंदन!! आपल्याला {0} नाणी प्राप्त झाली आहेत";
    static constexpr const char* REWARD_IAP_BAT_MESSAGE_MARATHI = "अभिनंदन!! आपल्याला {0}  सुपरबेट प्राप्त झाली ";
    // The amount is written into the text and there is no {0} to fill. A different reward for the
    // first login means editing this line as well as the place that grants it.
    static constexpr const char* REWARD_FB_FIRST_LOGIN_MESSAGE = "Congrats!! You Received 10 Cash";
    /// Fonts of the Devanagari and the Latin texts.
    static constexpr const char* HINDI_TMP_FONT = "Noto Sans Devanagari";
    static constexpr const char* ENGLISH_TMP_FONT = "BebasNeue Bold SDF";

    // Share texts; the links are deployment settings (Config).
    static constexpr const char* INVITE_TEXT =
        "Let's have a friendly cricket challenge. Download Moraquil Cricket League now.";
    // A function and not a constant, because the link it contains is a setting known only at run
    // time. It returns a string by value: a caller that needs a char pointer first stores the
    // string, since c_str() on the temporary dangles after the full expression.
    static std::string SHARING_TEXT();
    static std::string SHARING_LINK_TEXT();
    static constexpr const char* URL_IOS = "";

    // Save names.
    static constexpr const char* PLAYER = "player";
    // These texts identify saved data. Renaming the C++ constant is harmless, but changing the
    // text makes existing saves under the old name impossible to find, and two equal texts would
    // make two kinds of data share one save.
    static constexpr const char* OPPONENT = "opponent";
    static constexpr const char* FINALDATAPOST = "finaldatapost";
    // This text is written without underscores, unlike the epic and legendary ones below. Building
    // the three names from one pattern would therefore miss this save.
    static constexpr const char* SPECAILOFFER_RARE_CARD = "SPECAILOFFERRARECARD";
    static constexpr const char* SPECAILOFFER_EPIC_CARD = "SPECAILOFFER_EPIC_CARD";
    static constexpr const char* SPECAILOFFER_LEGENDARY_CARD = "SPECAILOFFER_LEGENDARY_CARD";
    // Container::SaveNewCardId() and Container::GetNewCardId() both use this name for the list of
    // new-card ids, so the writer and the reader change together when it changes.
    static constexpr const char* NEWCARDSAVEGAMEKEY = "NEWCARD_KEY";
    static constexpr const char* RATE_US_PATH = "RATE_US";
    static constexpr const char* EXHIBITION_MATCH_DATA_FILE = "KWB_EXHIBITION_MATCH_FILE";
    static constexpr const char* EXHIBITION_MATCH_PvP_DATA_FILE = "KWB_EXHIBITION_MATCH_FILE_PvP";
    static constexpr const char* EXHIBITION_OFFLINE_FILE = "EXHIBITION_OFFLINE_FILE";
    static constexpr const char* ASIA_2018_FILE = "ASIA_2018_FILE";
    // This and the next two are prefixes, not complete names: the tournament helpers append the
    // type name and, where there is one, a number. The three differ from each other so that the
    // tournament, its match and its squad can be saved side by side for the same type.
    static constexpr const char* TOURNAMENT_FILE_PATH = "TOURNAMENT_FILE_PATH";
    static constexpr const char* TOURNAMENT_MATCH_FILE_PATH = "TOURNAMENT_MATCH_FILE_PATH";
    static constexpr const char* TOURNAMENT_SQUAD_PATH = "TOURNAMENT_SQUAD_PATH";
    /// The file the statistics call writes its reply to: a name under the data folder.
    static constexpr const char* PLAYER_STATS_FILEPATH = "playerStats.txt";

    // Preference keys.
    static constexpr const char* POSTBATPREF = "POSTBATPREF";
    // As with the save names, it is the text that finds the stored value, and it often differs
    // from the constant's name: this one is stored under SUPERBATOFFLINE, without VALUE. Searching
    // stored preferences by the C++ name can therefore find nothing, and making the text match the
    // name would drop the value players already have.
    static constexpr const char* SUPERBATVALUEOFFLINE = "SUPERBATOFFLINE";
    static constexpr const char* TOTALSUPERBATVALUEOFFLINE = "TOTALSUPERBATVALUEOFFLINE";
    static constexpr const char* LEADERBOARdPOPUPKEY = "LEADERBOARdPOPUPKEY";
    static constexpr const char* PLAYER_PEF_SFX_STATUS_KEY = "SOUNDON";
    static constexpr const char* PLAYER_PEF_MUSIC_STATUS_KEY = "MUSICON";
    static constexpr const char* PLAYER_PEF_COMMENTARY_STATUS_KEY = "COMMENTARYON";
    // Sound effects, music and commentary each have a second key ending in PREV. The separate
    // texts let an earlier setting be kept beside the current one without overwriting it.
    static constexpr const char* PLAYER_PEF_SFX_STATUS_KEY_PREV = "SOUNDONPREV";
    static constexpr const char* PLAYER_PEF_MUSIC_STATUS_KEY_PREV = "MUSICONPREV";
    static constexpr const char* PLAYER_PEF_COMMENTARY_STATUS_KEY_PREV = "COMMENTARYONPREV";
    static constexpr const char* PLAYER_PREF_Control_Mode_Type = "PLAYER_PREF_Control_Mode_Type";
    static constexpr const char* PLAYER_PREF_Gameplay_Control_Mode_Type = "PLAYER_PREF_Gameplay_Control_Mode_Type";
    static constexpr const char* PLAYER_PEF_STADIUM_WEATHER = "PLAYER_PEF_STADIUM_WEATHER";
    static constexpr const char* KEY_USER_SEL_STADIUM = "KEY_USER_SEL_STADIUM";
    static constexpr const char* PLAYER_PEF_HELP_UI_2019 = "PLAYER_PEF_HELP_UI_2019";
    static constexpr const char* PLAYER_PREF_FTUE_INGAME_KEY = "FTUE_INGAME_JULY_2018";
    static constexpr const char* PLAYER_PREF_FTUE_MENUGAME_KEY = "FTUE_MENU_JULY_2018";
    static constexpr const char* PLAYER_PREF_FTUE_ON_KEY = "FTUE";
    static constexpr const char* PLAYER_PREF_TUTORIAL_ON_KEY = "Tutorial";
    static constexpr const char* PLAYER_PREF_MATCH_HISTORY_TUTORIAL_ON_KEY = "Tutorial_MatchHistory";
    static constexpr const char* PLAYER_PREF_GAME_PLAY_TUTORIAL_ON_KEY = "Tutorial_Gameplay";
    static constexpr const char* PLAYER_PREF_VAZ_FTUE = "PLAYER_PREF_VAZ_FTUE";
    static constexpr const char* IS_VAZ_INTRO_POPUP_SHOWN = "IS_VAZ_INTRO_POPUP_SHOWN";
    static constexpr const char* LIVE_EVENT_CLICKED_BEFORE = "LIVE_EVENT_CLICKED_BEFORE";
    static constexpr const char* EXISTING_USER_FIRSTTIME_SQUAD_CALCULATION = "KEY_FIRSTTIME_SQUAD_CALCULATION";
    static constexpr const char* PLAYER_PREF_OPPONENT_SEARCH_TIME = "PLAYER_PREF_OPPONENT_SEARCH_TIME";
    static constexpr const char* PLAYER_PREF_SCORE_MODE_HIGH_SCORE = "SCORE_MODE_HIGH_SCORE";
    static constexpr const char* PLAYER_PREF_VAZ_MODE_HIGH_SCORE = "PLAYER_PREF_VAZ_MODE_HIGH_SCORE";
    static constexpr const char* LEAGUERESULTWINSTATUSCOUNT = "LEAGUERESULTWINCOUNT";
    static constexpr const char* LEAGUERESULTLOSESTATUSCOUNT = "LEAGUERESULTLOSECOUNT";
    static constexpr const char* LEAGUEDIFFICULTYCOUNT = "LEAGUEDIFFICULTYCOUNT";
    static constexpr const char* PLAYER_PREF_TOURNAMENT_1 = "PLAYER_PREF_TOURNAMENT_1";
    static constexpr const char* PLAYER_PREF_TOURNAMENT_2 = "PLAYER_PREF_TOURNAMENT_2";
    static constexpr const char* PLAYER_PREF_TOURNAMENT_3 = "PLAYER_PREF_TOURNAMENT_3";
    static constexpr const char* PLAYER_PREF_WORLDCUP_TOURNAMENT = "PLAYER_PREF_WORLDCUP_TOURNAMENT";
    static constexpr const char* PLAYER_PREF_VAZ_CHALLENGE_INDEX = "PLAYER_PREF_VAZ_CHALLENGE_INDEX";
    static constexpr const char* PLAYER_PREF_CHALLENGE_PLAYED_EVENT_ID = "PLAYER_PREF_CHALLENGE_PLAYED_EVENT_ID";
    static constexpr const char* PLAYER_PREF_VAZ_REWARD_PENDING = "PLAYER_PREF_VAZ_REWARD_PENDING";
    static constexpr const char* PLAYER_PREF_VAZ_CURRENT_EVENT_ID = "PLAYER_PREF_VAZ_CURRENT_EVENT_ID";
    // The keys for match 1 and match 2 come in pairs: index, chosen team, challenge won, line-up,
    // coin claim and cash claim. A key added for one match needs a twin with its own text, or the
    // two matches would overwrite each other's progress.
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_1_INDEX = "PLAYER_PREF_VAZ_MATCH_1_INDEX";
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_2_INDEX = "PLAYER_PREF_VAZ_MATCH_2_INDEX";
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM = "PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM";
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM = "PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM";
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON = "PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON";
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_2_CHALLENGE_WON = "PLAYER_PREF_VAZ_MATCH_2_CHALLENGE_WON";
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_1_TEAMS_LINEUP = "PLAYER_PREF_VAZ_MATCH_1_TEAMS_LINEUP";
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_2_TEAMS_LINEUP = "PLAYER_PREF_VAZ_MATCH_2_TEAMS_LINEUP";
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_1_COIN_REWARD_CLAIM =
        "PLAYER_PREF_VAZ_MATCH_1_COIN_REWARD_CLAIM";
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_2_COIN_REWARD_CLAIM =
        "PLAYER_PREF_VAZ_MATCH_2_COIN_REWARD_CLAIM";
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_1_CASH_REWARD_CLAIM =
        "PLAYER_PREF_VAZ_MATCH_1_CASH_REWARD_CLAIM";
    static constexpr const char* PLAYER_PREF_VAZ_MATCH_2_CASH_REWARD_CLAIM =
        "PLAYER_PREF_VAZ_MATCH_2_CASH_REWARD_CLAIM";
    static constexpr const char* PLAYER_PREF_ADS_COUNT_FOR_SPECIALOFFER = "PLAYER_PREF_ADS_COUNT_FOR_SPECIALOFFER";
    static constexpr const char* PLAYER_PREF_SPECIAL_OFFER_START_TIME = "PLAYER_PREF_SPECIAL_OFFER_START_TIME";
    // Unlocked, posted and added to the inventory are three separate flags, repeated for rare,
    // epic and legendary. Keeping them apart lets code tell how far a card got, for example
    // unlocked but not yet posted.
    static constexpr const char* PLAYER_PREF_RARE_CARD_UNLOCK = "PLAYER_PREF_RARE_CARD_UNLOCK";
    static constexpr const char* PLAYER_PREF_RARE_CARD_POSTED = "PLAYER_PREF_RARE_CARD_POSTED";
    static constexpr const char* PLAYER_PREF_RARE_CARD_ADDED_IN_INVENTORY = "PLAYER_PREF_RARE_CARD_ADDED_IN_INVENTORY";
    static constexpr const char* PLAYER_PREF_EPIC_CARD_UNLOCK = "PLAYER_PREF_EPIC_CARD_UNLOCK";
    static constexpr const char* PLAYER_PREF_EPIC_CARD_POSTED = "PLAYER_PREF_EPIC_CARD_POSTED";
    static constexpr const char* PLAYER_PREF_EPIC_CARD_ADDED_IN_INVENTORY = "PLAYER_PREF_EPIC_CARD_ADDED_IN_INVENTORY";
    static constexpr const char* PLAYER_PREF_LEGENDARY_CARD_UNLOCK = "PLAYER_PREF_LEGENDARY_CARD_UNLOCK";
    static constexpr const char* PLAYER_PREF_LEGENDARY_CARD_POSTED = "PLAYER_PREF_LEGENDARY_CARD_POSTED";
    static constexpr const char* PLAYER_PREF_LEGENDARY_CARD_ADDED_IN_INVENTORY =
        "PLAYER_PREF_LEGENDARY_CARD_ADDED_IN_INVENTORY";
    static constexpr const char* KEY_IAP_TOTAL_PURCHASED_CARDS = "KEY_IAP_TOTAL_PURCHASED_CARDS";
    static constexpr const char* KEY_IAP_FIRST_LEGENDARY_CARD = "KEY_IAP_FIRST_LEGENDARY_CARD";
    static constexpr const char* KEY_ACHIEVEMENT_FIVE_LEGENDRY_CARDS = "KEY_ACHIEVEMENT_FIVE_LEGENDRY_CARDS";
    static constexpr const char* KEY_SQUAD_EPIC_LEGENDARY = "KEY_SQUAD_EPIC_LEGENDARY";
    static constexpr const char* KEY_IAP_11_CARDS = "KEY_IAP_11_CARDS";
    static constexpr const char* KEY_11_LEGEND_CARD_PURCHASE = "KEY_11_LEGEND_CARD_PURCHASE";
    static constexpr const char* KEY_11_LEGEND_CARD_PURCHASE_ACHIV_SHOW = "KEY_11_LEGEND_CARD_PURCHASE_ACHIV_SHOW";
    static constexpr const char* PLAYER_PREF_CHRISTMAS_GIFT_ON_KEY = "CHRISTMAS_GIFT";

    // Names matched against scene content.
    static constexpr const char* CUTSCENE_PAUSE_EVNT = "PAUSE";
    // These texts have to equal the ones in the scene content letter for letter. They are char
    // pointers, so a comparison goes through std::string or std::string_view; == between two
    // pointers compares addresses and can be false for equal texts.
    static constexpr const char* CUTSCENE_TOSS_UI_EVNT = "TOSS_UI";
    static constexpr const char* CUTSCENE_BATTING_BOWLING_SELECTION = "BATTING_BOWLING_UI";
    static constexpr const char* CUTSCENE_STRIKER_CARD_EVNT = "STRIKER_CARD";
    static constexpr const char* CUTSCENE_NON_STRIKER_CARD_EVNT = "NONSTRIKER_CARD";
    static constexpr const char* CUTSCENE_BOWLER_CARD_EVNT = "BOWLER_CARD";
    static constexpr const char* CUTSCENE_PITCH_VIEW_EVNT = "PITCH_FINISHED";
    static constexpr const char* CUTSCENE_MATCH_DETAILS_EVNT = "MATCH_DETAILS_UI";
    static constexpr const char* CUTSCENE_TEAM_NAMES = "CUTSCENE_TEAM_NAMES";
    static constexpr const char* CUTSCENE_PITCH_CONDITION = "CUTSCENE_PITCH_CONDITION";
    static constexpr const char* CUTSCENE_BATSMAN_STATS = "CUTSCENE_BATSMAN_STATS";
    static constexpr const char* CUTSCENE_DRS_DICISION = "DRS_BATSMAN_DISCUESS";
    static constexpr const char* CUTSCENE_BATSMAN_FIFTY = "CUTSCENE_BATSMAN_FIFTY";
    static constexpr const char* CUTSCENE_BATSMAN_HUNDRED = "CUTSCENE_BATSMAN_HUNDRED";
    // Upper and lower case are mixed across these four names: FIELDER, but Ground and Wide. An
    // ordinary string comparison is case-sensitive, so the spelling here and in the scene have to
    // change together.
    static constexpr const char* SHOTCOLLDER = "SHOTCOLLIDER";
    static constexpr const char* FIELDERCOLLIDER = "FIELDER";
    static constexpr const char* GROUNDCOLLIDER = "Ground";
    static constexpr const char* WIDECOLLIDER = "Wide";
    static constexpr const char* SETTING_BUTTON_NAME = "SettingButton";
    // Permission names defined by Android, which recognises them only in this exact form. A
    // permission also has to be declared in the app's manifest before it can be granted at run
    // time.
    static constexpr const char* STORAGE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* LOCATION_PERMISSION = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* CONTACT_PERMISSION = "android.permission.WRITE_CONTACTS";
    // Batsmen are described with Handed and bowlers with Arm. A bowler's text compared with a
    // batsman's constant never matches, even when both mean the right side.
    static constexpr const char* PLAYER_RIGHT_HANDED_BATSMAN = "Right Handed";
    static constexpr const char* PLAYER_LEFT_HANDED_BATSMAN = "Left Handed";
    static constexpr const char* PLAYER_RIGHT_HANDED_BOWLER = "Right Arm";
    static constexpr const char* PLAYER_LEFT_HANDED_BOWLER = "Left Arm";

    // Advertisement placements.
    static constexpr const char* PRIMARY_NETWORK_KWB_INTERSTITIAL = "Startup";
    // Identifiers, not display texts: the exact spelling is what names a placement, so an edit
    // here has to be matched wherever the placement is set up.
    static constexpr const char* PRIMARY_NETWORK_KWB_COIN_REWARD_ID = "KWB_CoinsRewardedAd";
    static constexpr const char* PRIMARY_NETWORK_KWB_SUPERBAT_REWARD_ID = "KWB_SuperbatRewardedAd";
    static constexpr const char* PRIMARY_NETWORK_KWB_3_SUPERBATS_ID = "KWB_3_Superbats";
    static constexpr const char* PRIMARY_NETWORK_KWB_1_COMMONCARD_ID = "KWB_Common_Dard";

    // Numbers.
    static constexpr int BOWLER_QUOTA = 2;
    static constexpr int SCORE_MODE_WICKET = 1;
    /// Stands for no limit.
    static constexpr int SCORE_MODE_RUNS_DEBUG = 99999;
    // Whole days in seconds: 24 * 3600 = 86400, then twice and three times that. They can be added
    // directly to Unix times in seconds, but not to times in milliseconds.
    static constexpr int hour24 = 86400, hour48 = 172800, hour72 = 259200;
    // The ids run from 1 to 4 without a repeat. A new one takes a number of its own, or two kinds
    // could no longer be told apart.
    static constexpr int generalInactivityid = 1, playwithfriendInactivityid = 2, scoremodeInactivityid = 3,
                         dailyrewardInactivityid = 4;
    static constexpr int CHRISTMAS_GIFT_COINS = 10000, CHRISTMAS_GIFT_BATS = 25;
    static constexpr int gold20k = 20000, gold50k = 50000, gold175k = 175000, gold500k = 500000;
    static constexpr int superbat10 = 10, superbat50 = 50, superbat100 = 100;
    // Coin prices rise with the tier. For the four tiers from uncommon upwards, 1000 game coins
    // equal one unit of the IAPCOIN price below: 20000 against 20 for rare, 100000 against 100 for
    // legendary. Common has a game-coin price only. Changing one table alone shifts that rate for
    // the tier.
    static constexpr int COMMON_GAMECOIN_PRICE = 8000, UNCOMMON_GAMECOIN_PRICE = 10000, RARE_GAMECOIN_PRICE = 20000,
                         EPIC_GAMECOIN_PRICE = 50000, LEGENDARY_GAMECOIN_PRICE = 100000;
    static constexpr int UNCOMMON_IAPCOIN_PRICE = 10, RARE_IAPCOIN_PRICE = 20, EPIC_IAPCOIN_PRICE = 50,
                         LEGENDARY_IAPCOIN_PRICE = 100;
    /// Unix seconds: 19 Dec 2017 18:30 UTC to 9 Jan 2018 18:30 UTC.
    static constexpr double CHRISTMAS_START_TIME = 1513708200, CHRISTMAS_END_TIME = 1515522600;
    /// Unix seconds: 7 Apr 2018 00:00 UTC to 27 May 2018 23:59 UTC.
    static constexpr double VAZ_DATE_START_TIME = 1523059200, VAZ_DATE_END_TIME = 1527465540;

    // Helpers.
    static int ParseTeam(int team);
    // Takes the number of a TierType. The tiers are 0 to 4 and COUNT is 6, so 5 belongs to no
    // tier, and a loop running up to COUNT passes through it.
    static std::string GetTierName(int tierType);
    static ControlModeType GetCurrentControlModeType();
    // Takes the number of a ControlModeType, 0 for PRO or 1 for BOWLER. As the parameter is an
    // int, the compiler accepts a GameplayControlType number here too; that one belongs to
    // SetCurrentGamePlayControlModeType().
    static void SetCurrentControlModeType(int mode);
    static GameplayControlType GetCurrentGamePlayControlModeType();
    static void SetCurrentGamePlayControlModeType(int mode);
    // The name helpers take plain ints, so the caller casts the enum value and has to choose the
    // helper for that enum. The same number stands for different things in VAZTeams,
    // ScorePremiumClub and Countries, and a mix-up still compiles.
    static std::string GetVAZTeamName(int team);
    static std::string GetVAZAbbrivation(int team);
    static std::string GetScorePremiumLeagueName(int club);
    static std::string GetScoreCountryName(int country);
    static std::string GetDifficultyInEnglish(int difficulty);
    static std::string GetStadiumName(int scene);
    static std::string GetPitchString(int pitch);
    static std::string GetTime(int time);
    static std::string GetExhibitionCountryName(int country);
    static std::string GetExhibitionclubName(int club);
    static std::string GetStringFromBowlerType(int bowlerType);
    /// The translation key of the bowling style's name, as GetStringFromBowlerType names it.
    static std::string BowlerTypeKey(int bowlerType);
    /// True when angle lies in [min, max]; with min > max the range wraps through 0.
    static bool IsAngleAvailabe(float angle, float min, float max);

    // Tournament saves: prefix + type name (+ number), without separators.
    static std::string GetTournamnentPath(int type, int index);
    // Takes no number, unlike GetTournamnentPath(), so there is one such path for each tournament
    // type.
    static std::string GetTournamentAvailablePath(int tournamentType);
    static bool IsTournamnentplaying(int type, int index);
    static std::string GetTournamnent_Match_Path(int type, int id);
    static bool IsTournamnent_Match_Playing(int type, int id);
    // A tournament and its match are saved under different names and have separate delete calls.
    // Code that ends a tournament for good considers both.
    static bool DeleteTournament(int type, int id);
    static bool DeleteTournament_Match(int type, int id);
    // The path depends on the type alone, so two tournaments of one type with different numbers
    // share a single squad save.
    static std::string GetTournamnent_Squad_Path(int type);
    static bool IsTournamnent_Sqaud_Saved(int type);

    // Takes its name from the same path function as GetTournament(), so a save is found again when
    // type and index are the same. The record type T is not part of the name: the caller reads
    // back with the T it wrote. With no separator in the name, a type name ending in a digit could
    // collide: X1 with 2 and X with 12 both give X12.
    template <mq::Record T>
    static bool SaveTournament(int type, int index, const T& data) {
        return SaveGameSystem::SaveGame(data, GetTournamnentPath(type, index));
    }
    // An empty result means that no record came back for this name, so callers test it before use.
    // The value is returned as an object of its own; changes to it reach the save only through
    // SaveTournament().
    template <mq::Record T>
    static std::optional<T> GetTournament(int type, int index) {
        return SaveGameSystem::LoadGame<T>(GetTournamnentPath(type, index));
    }
    // Uses the match prefix, so it does not touch what SaveTournament() wrote for the same type
    // and number. The bool is passed on from SaveGame() and is the caller's only sign of whether
    // the write worked.
    template <mq::Record T>
    static bool SaveTournament_Macth(int type, int id, const T& data) {
        return SaveGameSystem::SaveGame(data, GetTournamnent_Match_Path(type, id));
    }
    template <mq::Record T>
    static std::optional<T> GetTournament_Match(int type, int id) {
        return SaveGameSystem::LoadGame<T>(GetTournamnent_Match_Path(type, id));
    }
    template <mq::Record T>
    static bool SaveTournament_Squad(int type, const T& data) {
        return SaveGameSystem::SaveGame(data, GetTournamnent_Squad_Path(type));
    }
    template <mq::Record T>
    static std::optional<T> GetTournament_Squad(int type) {
        return SaveGameSystem::LoadGame<T>(GetTournamnent_Squad_Path(type));
    }
    // The name is fixed, so there is one such record for the whole game and each save goes to the
    // same place. GetRateUs() has to be called with the same T.
    template <mq::Record T>
    static bool SaveRateUs(const T& data) {
        return SaveGameSystem::SaveGame(data, RATE_US_PATH);
    }
    template <mq::Record T>
    static std::optional<T> GetRateUs() {
        return SaveGameSystem::LoadGame<T>(RATE_US_PATH);
    }
};
