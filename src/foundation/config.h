/*
 * Holds the two halves of a backend address: a base that can change at run time and paths fixed at
 * compile time. A caller joins them by plain string addition, starting from API_BASE_URL() because
 * two character pointers cannot be added. Nothing checks the joined result, so the slashes at both
 * ends of a path carry the meaning. The keys and public links come through functions because their
 * values are known only once the program runs.
 */
#pragma once
// Where the backend is and which path each backend call uses. A request address is
// the base address followed directly by a path, with an identifier appended where
// the path ends in "/". The base address and the keys are deployment settings:
// set once at start from the command line or the environment.

#include <string>

class Config {
public:
    /// Scheme and host of the backend, without a trailing "/".
    static const std::string& API_BASE_URL();
    // Strips every "/" at the end, so a base given with one or more still joins cleanly to a path
    // that starts with "/". Set it before the first request is built, as an address already joined
    // keeps the old base.
    static void setApiBaseUrl(std::string url);
    /// Attempts of one request that fails with a network error.
    static constexpr int MAX_RETRY = 3;
    // The first call fixes the value for the rest of the process, so the environment must be ready
    // by then. The returned reference stays valid until the program ends, and a process reset does
    // not change it.
    static const std::string& PRIMARYNETWORK_APP_KEY();
    static const std::string& SECONDARYNETWORK_APP_ID();
    static const std::string& SECONDARYNETWORK_SECURITY_KEY();
    /// The game's share link, store page, social pages and web site.
    static const std::string& SHARE_LINK();
    // This and the links below are likewise fixed at their first call.
    static const std::string& URL_ANDROID();
    static const std::string& URL_FACEBOOK();
    static const std::string& URL_TWITTER();
    static const std::string& WEB_URL();

    // Each path starts with "/", which the base lacks. One without a closing "/" is complete as it
    // stands.
    static constexpr const char* CONFIG = "/new_config";
    static constexpr const char* USER_SIGNUP = "/user/Signup";
    static constexpr const char* USER_LOGIN = "/user/login";
    static constexpr const char* USER_UPDATE = "/user/update";
    // Closes with "/" where USER_UPDATE does not: adding the identifier 42 gives
    // /user/finalupdate/42, while nothing may be added to /user/update.
    static constexpr const char* USER_FINALUPDATE = "/user/finalupdate/";
    static constexpr const char* USER_FB = "/user/fbaccount/";
    static constexpr const char* USER_GOOGLEPLAY = "/user/gplay/";
    static constexpr const char* USER_DELETE = "/user/delete/";
    static constexpr const char* OPPONENT_UPDATE = "/opponent/update";
    static constexpr const char* CURRENT_TIMESTAMP = "/current_timestamp";
    static constexpr const char* STATS = "/stats";
    static constexpr const char* VAZ_DATA = "/vaz/data";
    static constexpr const char* VAZ_CLAIM = "/vaz/claim";
    // The closing "/" is easy to lose here: without it, identifier 42 would give /leagueplayed42,
    // a different path.
    static constexpr const char* LEAGUE_PLAYED = "/leagueplayed/";
    static constexpr const char* LEAGUE_NEXTMATCH = "/user/leaguenextmatch/";
    static constexpr const char* LEAGUE_REGISTER = "/user/leagueregister";
    static constexpr const char* SCORE_REGISTER = "/user/scoreregister";
    // Despite the shared "league" wording, this path and LEAGUE_REGISTER take no identifier, while
    // LEAGUE_NEXTMATCH and LEAGUE_CLAIM_REWARD do.
    static constexpr const char* LEAGUE_POST = "/user/leaguepost";
    static constexpr const char* LEAGUE_CLAIM_REWARD = "/user/claimleaguereward/";
    static constexpr const char* SCORE_CLAIM_REWARD = "/user/claimscorereward/";
    static constexpr const char* FINAL_CLAIM = "/user/finalclaim";
    // The three leaderboard paths from here on take an identifier and use an underscore; the POST
    // ones for league and score use a slash between the words, as in /league/leaderboard. The two
    // spellings are different paths and cannot be swapped.
    static constexpr const char* GLOBAL_LEADERBOARD = "/global_leaderboard/";
    static constexpr const char* GET_SCORE_LEADERBOARD = "/score_leaderboard/";
    static constexpr const char* GET_LEAGUE_LEADERBOARD = "/league_leaderboard/";
    static constexpr const char* POST_LEAGUE_LEADERBOARD = "/league/leaderboard";
    // The weekly paths come in threes for league and for score: the bare one here, one under /show
    // and one under /claim. A renamed weekly path therefore has to be changed in three places.
    static constexpr const char* POST_WEEKLY_LEAGUE_LEADERBOARD = "/league_weekly";
    static constexpr const char* POST_SCORE_LEADERBOARD = "/score/leaderboard";
    static constexpr const char* POST_WEEKLY_SCORE_LEADERBOARD = "/score_weekly";
    static constexpr const char* SHOW_WEEKLY_SCORE_LEADERBOARD = "/show/score_weekly";
    static constexpr const char* SHOW_WEEKLY_LEAGUE_LEADERBOARD = "/show/league_weekly";
    static constexpr const char* LEAGUE_FINAL_CLAIM = "/claim/league_weekly";
    static constexpr const char* SCORE_FINAL_CLAIM = "/claim/score_weekly";
    static constexpr const char* MATCH_FRIEND = "/match/friend/";
    static constexpr const char* FB_FRIEND_WINSTATUS = "/facebook_friend/winstatus/";
    static constexpr const char* CHALLENGE_FETCH = "/challenge/fetch/";
    static constexpr const char* MATCH_HISTORY_FETCH = "/match_history/fetch/";
    static constexpr const char* RECENT_OPPONENT_STATUS = "/fetch_recent/";
    static constexpr const char* REMATCH = "/match/rematch/";
    static constexpr const char* DEDUCT_CURRENCY = "/user/deductcurrency";
    static constexpr const char* WAGER_MATCHMAKING = "/wager/match";
    static constexpr const char* CUSTOM_APPEARANCE = "/custom_appearance";
    static constexpr const char* POST_EXHIBITION_RESULT = "/exhibitionresult";
    static constexpr const char* POST_SCOREMODE_RESULT = "/scoremoderesult";
    static constexpr const char* POST_CHALLENGEMODE_RESULT = "/challengemoderesult";
    // These four take an identifier, unlike the /buy paths that follow, which are complete.
    static constexpr const char* SPECIAL_STARTER = "/specialstarter/";
    static constexpr const char* SPECIAL_BOOSTER = "/specialbooster/";
    static constexpr const char* SPECIAL_ULTIMATE = "/specialultimate/";
    static constexpr const char* SPECIAL_MORAQUIL = "/specialmoraquil/";
    static constexpr const char* BUYCASH = "/buycash";
    static constexpr const char* BUYCARDPACK = "/buycardpack";
    static constexpr const char* BUYSTADIUM = "/buystadium";
    static constexpr const char* BUYCLASSICTEAM = "/buyclassicteam";
    static constexpr const char* BUYTOURNAMENT = "/buytournament";
    static constexpr const char* ADVERTOFFERCLAIM = "/advertofferclaim";
    static constexpr const char* SELLCARD = "/sellcard";
    static constexpr const char* SELLDUPLICATES = "/sellduplicates";
    // Not the same path as UPGRADEEXISTINGCARD, which is /upgradecard: only the order of the words
    // differs, so a mix-up compiles and shows up only when the request is made.
    static constexpr const char* CARDUPGRADE = "/cardupgrade";
    static constexpr const char* BUYINSTANTUPGRADE = "/buyinstantupgrade";
    static constexpr const char* ADVERTREWARD = "/advertreward";
    static constexpr const char* DOUBLERESULT = "/doubleresult";
    static constexpr const char* BUYSHOPPACK = "/buyshoppack";
    static constexpr const char* BUYCOINS = "/buycoins";
    static constexpr const char* BUYSTORECARD = "/buystorecard";
    static constexpr const char* SOCIALBONUS = "/socialbonus";
    static constexpr const char* GETADDATA = "/getad/";
    static constexpr const char* REMOVEAD = "/removead/";
    static constexpr const char* UPGRADEEXISTINGDECK = "/upgradedeck";
    static constexpr const char* UPGRADEEXISTINGCARD = "/upgradecard";
    static constexpr const char* DAILYREWARDCARD = "/dailyreward";
    static constexpr const char* CHRISTMASGIFT = "/christmasgift";
    // The four numbered claims differ in one word of the path, and each takes an identifier.
    static constexpr const char* FIRSTSPECIALREWARD = "/claim/firstspecialreward/";
    static constexpr const char* SECONDSPECIALREWARD = "/claim/secondspecialreward/";
    static constexpr const char* THIRDSPECIALREWARD = "/claim/thirdspecialreward/";
    static constexpr const char* FOURTHSPECIALREWARD = "/claim/fourthspecialreward/";
    // The closing "/" separates this path from the timer and ad count paths below, which begin
    // with the same letters and take no identifier.
    static constexpr const char* SPECIALREWARD = "/specialreward/";
    static constexpr const char* SPECIALREWARDTIMER = "/specialrewardtimer";
    static constexpr const char* SPECIALREWARDADCOUNT = "/specialrewardadcount";
    // Among the progression paths, only this one, PROGRESSIONCHALLENGE and
    // PROGRESSIONGETENERGYTIME take an identifier.
    static constexpr const char* PROGRESSIONMAINEVENT = "/progression/events/";
    static constexpr const char* PROGRESSIONUSERSTAGE = "/progression/stage";
    static constexpr const char* PROGRESSIONUSERSETSTAGE = "/progression/setstage";
    static constexpr const char* PROGRESSIONUSERSETSTATUS = "/progression/setstatus";
    // Separate from PROGRESSIONUSERSETSTATUS, whose path ends in setstatus instead of
    // updatestatus.
    static constexpr const char* PROGRESSIONUPDATE_USERSETSTATUS = "/progression/updatestatus";
    static constexpr const char* PROGRESSIONCHALLENGE = "/progression/getchallenge/";
    static constexpr const char* PROGRESSIONRESULT = "/progression/result";
    static constexpr const char* PROGRESSIONENERGY = "/progression/energy";
    // Its counterpart PROGRESSIONGETENERGYTIME has "get" in the path and takes an identifier; this
    // one is complete.
    static constexpr const char* PROGRESSIONENERGYTIME = "/progression/energytime";
    static constexpr const char* PROGRESSIONGETENERGYTIME = "/progression/getenergytime/";
    static constexpr const char* PROGRESSIONSTAGEREWARDS = "/progression/stagerewards";
    static constexpr const char* NOTIFICATIONSYSTEM = "/admin/notification";
    static constexpr const char* GIFTUSER = "/gift";
    static constexpr const char* CLAIMASIACUPREWARD = "/claimasiacup/";
    static constexpr const char* CLAIMPSLCUPREWARD = "/claimpsl/";
    // Paths that no request method uses.
    static constexpr const char* LEAGUE_LEADERBOARD = "/league/leaderboard";
    static constexpr const char* SEARCH_MATCH = "/match/searchformatch";
    // Holds the same text as POST_SCORE_LEADERBOARD, as LEAGUE_LEADERBOARD does with
    // POST_LEAGUE_LEADERBOARD. They are separate constants, so editing one leaves its twin
    // unchanged.
    static constexpr const char* LEADERBOARD_SCORE = "/score/leaderboard";
};
