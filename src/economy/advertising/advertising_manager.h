#pragma once
// The one place the game shows adverts through. A forced (interstitial) advert at a
// place of a game mode shows only when the player's advert record switches it on; a
// rewarded video shows for a named placement; banners come and go. Every advert ends
// by calling the caller's one continuation with a reward amount: 0 when a forced
// advert closed or was not shown, the placement's reward when a video was earned, and
// no call at all for a video that was not available or not earned.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/static_event.h"

#include <functional>
#include <string>

namespace model {
class Container;
}

MQ_ENUM(ExhibitionAdLocation, MODE_SELECTED, PLAYER_MODE, STADIUM_SELECTION, MATCH_SETTINGS, POPUP_CONFIRMATION,
        PLAYING_ELEVEN, TOSS, BATSMAN_BOWLER_SELECTION, INGAME_TOPPANEL, PAUSE_BUTTON, PAUSE_SCORECARD, PAUSE_SETTINGS,
        PAUSE_AUTOPLAY, PAUSE_MAIN_MENU, WICKETS_FALL, FOUR, SIX, OVER_CHANGE, INNINGS_CHANGE, SECOND_INNINGS_COMPLETE,
        RESULT_SCENE, MATCH_RESUME)
MQ_ENUM(WagerAdLocation, MODE_SELECTED, PLACE_BET, NOT_ENOUGH_COINS, NOT_ENOUGH_CASH, RANDOM_OPPONENT, PLAYING_ELEVEN,
        BATSMAN_SELECTION, WICKETS_FALL, FOUR, SIX, OVER_CHANGE, PAUSE_BUTTON, PAUSE_SCORECARD, PAUSE_SETTINGS,
        PAUSE_MAIN_MENU, RESULT_SCENE)
MQ_ENUM(ScoreAdLocation, MODE_SELECTED, COUNTRY_SELECTION, BATSMAN_SELECTION, PLAYING_ELEVEN, WICKETS_FALL, FOUR, SIX,
        OVER_CHANGE, PAUSE_BUTTON, PAUSE_SCORECARD, PAUSE_SETTINGS, PAUSE_MAIN_MENU, RESULT_SCENE)
MQ_ENUM(NetPracticeAdLocation, PLAY, BATTING_BOWLING_SELECTION, PAUSE_BUTTON, PAUSE_MAIN_MENU)
MQ_ENUM(LeagueAdLocation, LEAGUE_ENTER, LEAGUE_EXIT)
MQ_ENUM(MySquadAdLocation, BACK_BUTTON, CHANGE_LINEUP, INVENTORY, CUSTOMIZE, DUPLICATE_CARD)
MQ_ENUM(Miscellaneous, SHOP_ON_BACK, SCENARIOS_ON_BACK, TOURNAMENT_ON_BACK, GENEREL_LEADERBOARD, LEAGUE_LEADERBOARD,
        SCORE_LEADERBOARD)

class AdvertisingManager : public mq::Component {
public:
    using OnAdComplete = std::function<void(int rewardAmount)>;
    using OnForceAdCompleteGeneric = mq::StaticEvent<>;

    /// Rewarded videos finished since their count was last posted (the holder posts and resets it).
    static int& SPECIAL_REWARD_VIDEO_AD_COUNT();
    /// Raised after every advert that was not a rewarded video.
    static OnForceAdCompleteGeneric onForceAdCompleteGeneric;

    /// Set while the advert being shown is a rewarded video.
    bool isRewarded = false;
    mq::Ref<model::Container> container;
    int adTriggerCount = 2;
    int currAdCount = 0;
    OnAdComplete onAdComplete;

    /// The scene's gate; null when the scene has none.
    static AdvertisingManager* instance();

    bool CanShowForcedAd();
    bool IsRewardedVideoAdAvailable();
    void ShowForcedAd(OnAdComplete continuation);
    void ShowRewardedVideoAD(const std::string& placement, OnAdComplete continuation);
    void ShowExhibitionForcedAds(OnAdComplete continuation, ExhibitionAdLocation location);
    void ShowWagerForcedAds(OnAdComplete continuation, WagerAdLocation location);
    void ShowScoreForcedAds(OnAdComplete continuation, ScoreAdLocation location);
    void ShowNetPracticeForcedAds(OnAdComplete continuation, NetPracticeAdLocation location);
    void ShowLeagueForcedAds(OnAdComplete continuation, LeagueAdLocation location);
    void ShowMySqadForcedAds(OnAdComplete continuation, MySquadAdLocation location);
    void ShowMiscellaneousForcedAds(OnAdComplete continuation, Miscellaneous location);
    void CbOnForcedAdFinished(int rewardAmount);
    void ShowBannerAd(bool bottom);
    void ShowCustomizeBannerAd(bool bottom);
    void DestroyBannerAd();
    void UpdateAdcount() { ++currAdCount; }
    void ResetAdCount() { currAdCount = 0; }

    void onCreate() override;
    void onDestroy() override;

private:
    /// The gate of one mode: `section` of the switch set (empty for the top level),
    /// whether its Main switch counts, and the location's switch.
    void gate(OnAdComplete continuation, const char* section, bool sectionMain, const char* switchName,
              const char* note);
};
