/*
 * Decides whether an advert may interrupt the player at a given place and tells the caller when to
 * go on. Each location method turns its enum value into a switch name and passes it to gate, which
 * answers the continuation with 0 or hands it to ShowForcedAd. There it is parked in onAdComplete
 * until CbOnForcedAdFinished takes it out. Rewarded videos skip the switches but use the same slot
 * and the same ending, so isRewarded tells the two kinds apart. Banners touch none of this state.
 */
#include "economy/advertising/advertising_manager.h"

#include "economy/advertising/primary_ad_network.h"
#include "foundation/application_config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/device/adverts.h"
#include "platform/device/analytics.h"
#include "ui/framework/ui_screen_holder.h"

#include <array>

AdvertisingManager::OnForceAdCompleteGeneric AdvertisingManager::onForceAdCompleteGeneric;

namespace {

mq::Ref<AdvertisingManager> sharedInstance;

// The constant exists so that the registration runs during static initialisation; the reset drops
// the shared reference.
const bool resetRegistered = mq::onProcessReset([] { sharedInstance = nullptr; });

/// The switch of each location, by the location's value.
constexpr std::array kExhibitionSwitches{"ModeSelected",
                                         "PlayMode",
                                         "StadiumSelection",
                                         "MatchSettings",
                                         "PopupConfirmation",
                                         "PlayingEleven",
                                         "Toss",
                                         "BatsmanBowlerSelection",
                                         "IngameTopPanel",
                                         "PauseButton",
                                         "PauseScorecard",
                                         "PauseSettings",
                                         "PauseAutoplay",
                                         "PauseMainMenu",
                                         "WicketsFall",
                                         "Four",
                                         "Six",
                                         "OverChange",
                                         "InningsChange",
                                         "SecondInningsComplete",
                                         "ResultScene",
                                         "MatchResume"};
// The order is part of the meaning, here and in the other tables: switchOf uses the location's
// value as the index, so value 2 reads "NotEnoughCoins". An entry inserted in the middle would
// move the later locations to the wrong switches.
constexpr std::array kWagerSwitches{"ModeSelected",   "PlaceBet",      "NotEnoughCoins",   "NotEnoughCash",
                                    "RandomOpponent", "PlayingEleven", "BatsmanSelection", "WicketsFall",
                                    "Four",           "Six",           "OverChange",       "PauseButton",
                                    "PauseScorecard", "PauseSettings", "PauseMainMenu",    "ResultScene"};
constexpr std::array kScoreSwitches{
    "ModeSelected", "CountrySelection", "BatsmanSelection", "PlayingEleven", "WicketFall",    "Four",       "Six",
    "OverChange",   "PauseButton",      "PauseScorecard",   "PauseSettings", "PauseMainMenu", "ResultScene"};
constexpr std::array kNetPracticeSwitches{"Play", "BattingBowlingSelection", "PauseButton", "PauseMainMenu"};
constexpr std::array kLeagueSwitches{"LeagueEnter", "LeagueExit"};
constexpr std::array kMySquadSwitches{"BackButton", "ChangeLineup", "Inventory", "Customize", "DuplicateCard"};
// Unlike the tables above, these names are looked up at the top level of the toggles, not inside a
// section.
constexpr std::array kMiscellaneousSwitches{"ShopOnBack",         "ScenariosOnBack",   "TournamentsOnBack",
                                            "GeneralLeaderboard", "LeagueLeaderboard", "ScoreLeaderbaord"};

// A value past the end gets the fallback instead of a read outside the table: in the four entries
// for net practice, 3 is the last valid value. A negative value turns huge in the cast and is
// caught by the same test.
template <class Table, class E>
const char* switchOf(const Table& table, E location) {
    auto index = static_cast<std::size_t>(location);
    return index < table.size() ? table[index] : "";
}

/// The note the pause-to-menu and innings-change locations add to the log.
const char* pauseNote(bool pauseMainMenu) { return pauseMainMenu ? "inside pause menu ad" : nullptr; }

} // namespace

// Gives out a reference to the counter that SpecialRewardAdverts holds, so an increment through it
// changes that one count.
int& AdvertisingManager::SPECIAL_REWARD_VIDEO_AD_COUNT() { return SpecialRewardAdverts::SPECIAL_REWARD_VIDEO_AD_COUNT; }

AdvertisingManager* AdvertisingManager::instance() {
    // Searches only while nothing is cached and a world exists, which also serves callers that
    // come before onCreate. The result can still be null.
    if (!sharedInstance && mq::World::exists())
        sharedInstance = mq::World::current().findComponent<AdvertisingManager>(false);
    return sharedInstance.get();
}

void AdvertisingManager::onCreate() {
    // The first instance stays the shared one; a second does not replace it.
    if (!sharedInstance) sharedInstance = this;
    // Looked up once and possibly null, so the methods below test it before use.
    container = world().findComponent<model::Container>(true);
}

void AdvertisingManager::onDestroy() {
    // Only the shared instance clears the reference; destroying another one leaves it alone.
    if (sharedInstance.get() == this) sharedInstance = nullptr;
}

bool AdvertisingManager::CanShowForcedAd() {
    bool ready = mq::Adverts::isInterstitialReady();
    // More than a query: a failed check starts a load, so that a later call may find an advert
    // ready. This call still answers false.
    if (!ready) mq::Adverts::loadInterstitial();
    return ready;
}

bool AdvertisingManager::IsRewardedVideoAdAvailable() { return mq::Adverts::isRewardedVideoAvailable(); }

void AdvertisingManager::ShowForcedAd(OnAdComplete continuation) {
    mq::Analytics::logEvent("ForcedAdTriggered");
    // With nothing ready the caller goes on at once with 0, and onAdComplete is left untouched.
    if (!CanShowForcedAd()) {
        if (continuation) continuation(0);
        return;
    }
    // Parked before the advert is shown, so that the callback finds it however early it comes.
    onAdComplete = std::move(continuation);
    // A forced advert is never a rewarded one, whatever an earlier unearned video left behind.
    isRewarded = false;
    if (PrimaryAdNetwork::instance)
        PrimaryAdNetwork::instance->showInterstitial(Constants::PRIMARY_NETWORK_KWB_INTERSTITIAL,
                                                     [this](int amount) { CbOnForcedAdFinished(amount); });
    mq::Analytics::logEvent("ForcedAdWatched");
}

void AdvertisingManager::ShowRewardedVideoAD(const std::string& placement, OnAdComplete continuation) {
    mq::Analytics::logEvent("RewardAdTapped");
    onAdComplete = std::move(continuation);
    if (!IsRewardedVideoAdAvailable()) return;
    // Set only once a video is available. It makes the ending count the video and leave
    // onForceAdCompleteGeneric silent.
    isRewarded = true;
    if (PrimaryAdNetwork::instance)
        PrimaryAdNetwork::instance->ShowPlacementRewardAd(placement,
                                                          [this](int amount) { CbOnForcedAdFinished(amount); });
    mq::Analytics::logEvent("RewardAdWatched");
}

// The common end of forced adverts and rewarded videos. It settles the shared state first and
// calls out afterwards.
void AdvertisingManager::CbOnForcedAdFinished(int rewardAmount) {
    // Asks for the next interstitial right away, to have it loaded by the next CanShowForcedAd.
    mq::Adverts::loadInterstitial();
    currAdCount = 0;
    // Copied and cleared before the continuation runs. If that starts a rewarded video, the flag
    // it sets must survive this call, and the test below must still see the kind that has just
    // ended.
    bool rewarded = isRewarded;
    isRewarded = false;
    // Taken out first: the continuation may start another advert.
    OnAdComplete continuation = std::move(onAdComplete);
    onAdComplete = nullptr;
    if (continuation) continuation(rewardAmount);
    // Comes after the continuation, so listeners to the general event hear of a forced advert once
    // its own caller has moved on.
    if (rewarded)
        ++SPECIAL_REWARD_VIDEO_AD_COUNT();
    else
        onForceAdCompleteGeneric();
}

// An advert needs every switch on its way to be on: "MainAdSwitch" for the whole game, the
// section's "Main" where sectionMain asks for it, and the location's own. A refusal here answers
// the continuation with 0 immediately, so the caller's flow does not stall. For example, with
// "WagerAds" on but its "Six" off, a six in that mode goes straight on.
void AdvertisingManager::gate(OnAdComplete continuation, const char* section, bool sectionMain, const char* switchName,
                              const char* note) {
    auto answerNow = [&] {
        if (continuation) continuation(0);
    };
    // A player who bought advert removal sees no forced advert, whatever switches his record holds.
    if (Constants::IS_OFFLINE_MODE_ACTIVATED || !container || !container->adServer ||
        container->adServer->isPurchased || !container->adServer->AdServerToggle)
        return answerNow();
    mq::Json toggles;
    // The record is turned into JSON so that a switch can be found by its name; the names in the
    // tables therefore have to equal the record's keys.
    mq::writeJson(toggles, *container->adServer->AdServerToggle);
    const mq::Json* switches = &toggles;
    if (*section) {
        auto it = toggles.find(section);
        // A section that is absent or not an object counts as switched off.
        if (it == toggles.end() || !it->is_object()) return answerNow();
        switches = &*it;
    }
    // Only a real boolean true counts as on. A missing key, a null or a number such as 1 reads as
    // off, without an exception.
    auto on = [](const mq::Json& j, const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_boolean() && it->get<bool>();
    };
    // "MainAdSwitch" is read from the whole record even when switches already points into a
    // section.
    if (!on(toggles, "MainAdSwitch") || (sectionMain && !on(*switches, "Main"))) return answerNow();
    mq::log::info("Inside adlocation forced ads switch {} {}", section, switchName);
    if (!on(*switches, switchName)) return answerNow();
    if (note) mq::log::info("{}", note);
    // Passing the switches is not the end: ShowForcedAd can still answer 0 when no advert is
    // loaded.
    ShowForcedAd(std::move(continuation));
}

// The innings change has a note of its own; otherwise only the way from pause to the main menu
// adds one, and null logs nothing.
void AdvertisingManager::ShowExhibitionForcedAds(OnAdComplete continuation, ExhibitionAdLocation location) {
    const char* note = location == ExhibitionAdLocation::INNINGS_CHANGE
                           ? "Innings change forced ad called"
                           : pauseNote(location == ExhibitionAdLocation::PAUSE_MAIN_MENU);
    gate(std::move(continuation), "ExhibitionAds", true, switchOf(kExhibitionSwitches, location), note);
}

void AdvertisingManager::ShowWagerForcedAds(OnAdComplete continuation, WagerAdLocation location) {
    gate(std::move(continuation), "WagerAds", true, switchOf(kWagerSwitches, location),
         pauseNote(location == WagerAdLocation::PAUSE_MAIN_MENU));
}

void AdvertisingManager::ShowScoreForcedAds(OnAdComplete continuation, ScoreAdLocation location) {
    gate(std::move(continuation), "ScoreAds", true, switchOf(kScoreSwitches, location),
         pauseNote(location == ScoreAdLocation::PAUSE_MAIN_MENU));
}

void AdvertisingManager::ShowNetPracticeForcedAds(OnAdComplete continuation, NetPracticeAdLocation location) {
    gate(std::move(continuation), "NetPracticeAds", true, switchOf(kNetPracticeSwitches, location),
         pauseNote(location == NetPracticeAdLocation::PAUSE_MAIN_MENU));
}

void AdvertisingManager::ShowLeagueForcedAds(OnAdComplete continuation, LeagueAdLocation location) {
    gate(std::move(continuation), "LeagueAds", true, switchOf(kLeagueSwitches, location), nullptr);
}

void AdvertisingManager::ShowMySqadForcedAds(OnAdComplete continuation, MySquadAdLocation location) {
    // This section is not asked for a "Main" switch; the global one and the location's own decide.
    gate(std::move(continuation), "MySquadAds", false, switchOf(kMySquadSwitches, location), nullptr);
}

void AdvertisingManager::ShowMiscellaneousForcedAds(OnAdComplete continuation, Miscellaneous location) {
    gate(std::move(continuation), "", false, switchOf(kMiscellaneousSwitches, location), nullptr);
}

void AdvertisingManager::ShowBannerAd(bool bottom) {
    // Banners do not consult the toggles. A missing container does not hold one back either,
    // whereas gate refuses without it.
    if (Constants::IS_OFFLINE_MODE_ACTIVATED || (container && container->adServer && container->adServer->isPurchased))
        return;
    mq::Adverts::loadBanner(bottom ? mq::BannerPosition::Bottom : mq::BannerPosition::Top);
}

void AdvertisingManager::ShowCustomizeBannerAd(bool bottom) {
    constexpr int kWidth = 350, kHeight = 40;
    // Passes an explicit size, where ShowBannerAd leaves the size to loadBanner.
    mq::Adverts::loadBanner(bottom ? mq::BannerPosition::Bottom : mq::BannerPosition::Top, kWidth, kHeight);
}

void AdvertisingManager::DestroyBannerAd() { mq::Adverts::destroyBanner(); }
