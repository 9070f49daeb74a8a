/*
 * Runs the home screen, its exhibition chooser and the offline menu. Opening the home screen
 * online resets the per-visit state, checks the daily reward once per process and then the other
 * offers. Button handlers record the section and an analytics event, pass a forced advert or a
 * backend request where one is due, and then change screen. The handlers share the Constants
 * globals, above all CURR_GAME_MODE and IS_OFFLINE_MODE_ACTIVATED, so these must be set before the
 * next screen opens. The offline menu signs in, fetches the config and sends pending results
 * before it clears the offline flag and loads the home screen.
 */
#include "ui/menus/main_menu.h"

#include "modes/online/screens/opponent_search.h"
#include "ui/framework/device_notices.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/screens/coin_shop.h"
#include "economy/screens/daily_reward.h"
#include "foundation/api_response.h"
#include "foundation/application_config.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/save_game_system.h"
#include "modes/online/screens/reward_claim_popup.h"
#include "modes/online/screens/saved_match_panel.h"
#include "online/provider/user_provider.h"
#include "online/social/facebook_initialization.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reset.h"
#include "platform/core/task.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/device/games_service.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/framework/scene_loading.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"

#include "ui/menus/competition_claim.h"
#include "ui/menus/competition_windows.h"
#include "ui/menus/forced_advert.h"
#include "ui/menus/game_setting.h"
#include "ui/menus/menu_bar.h"
#include "ui/menus/menu_tutorial.h"
#include <cstdio>
#include <ctime>

namespace {
/// Seconds between the spinner and a reward's details.
constexpr float kClaimDelaySeconds = 0.1f;
// Seconds to wait before the scenario request, the sign-in check and the go-online request.
constexpr float kRequestDelaySeconds = 0.1f;
// Preference that is 1 when the user name must not be replaced by the games service's name at
// sign-in.
constexpr const char* kFacebookNameSet = "FACEBOOKNAMESET";
// Preference with the local date and time of the last daily reward, written by LocalDateTimeText
// and read back by DaysSince.
constexpr const char* kDailyRewardTime = "DAILYREWARDTIME";
// Preference with the number of the day claimed last. HandleDailyReward counts on from it and
// wraps after 7.
constexpr const char* kDailyRewardId = "DAILYREWARDID";
// The variable exists so that its initializer registers the callback at load time. The callback
// clears a static flag that would otherwise outlive a reset and keep the daily reward from being
// checked again.
const bool kReset = mq::onProcessReset([] { UIScreenMainMenu::IS_DAILYREWARD_SHOWN = false; });
} // namespace

// The exhibition chooser.

void PopupMatchChoose::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, cash, boosterPack, specialOffer, boosterPackLabel, cashLabel);
    f.operation("CbOnButtonClicked", [this](int i) { CbOnButtonClicked(i); });
    f.operation("ClosePopupAbstarct", [this] { ClosePopupAbstarct(); });
}

void PopupMatchChoose::onStart() {
    // The banner started here is taken down by ClosePopupAbstarct, so the popup has to be closed
    // through that method.
    if (auto* ads = AdvertisingManager::instance()) ads->ShowBannerAd(true);
}

void PopupMatchChoose::onEnable() {
    Popup::onEnable();
    // One draw decides all three panels, so that at most one shows: r = 1 shows boosterPack and
    // hides cash and specialOffer.
    const int r = world().random().range(0, 3);
    if (cash) cash->setActive(r == 0);
    if (boosterPack) boosterPack->setActive(r == 1);
    if (specialOffer) specialOffer->setActive(r == 2);
}

// An overload that takes the two price texts from the caller, not the parameterless update() that
// runs at each frame.
void PopupMatchChoose::update(const std::string& boosterPackPrice, const std::string& cashPrice) {
    if (boosterPackLabel) boosterPackLabel->setText(boosterPackPrice);
    if (cashLabel) cashLabel->setText(cashPrice);
}

void PopupMatchChoose::ClosePopupAbstarct() {
    ClosePopup();
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    // Runs the dismissal callback when the popup closes without a choice. It is moved out and the
    // member cleared before the call, so a second close cannot run it again, and the callback may
    // safely set a new one.
    if (!mChosen && OnDismissed) {
        auto dismissed = std::move(OnDismissed);
        OnDismissed = {};
        dismissed();
    }
}

// The home screen.

void UIScreenMainMenu::CbOnLeaderboardButtonClicked() {
    // Kept as a lambda because it has two users: it runs at once when connected, and otherwise
    // goes to the connection popup to be run from there. It does not test the connection again.
    auto open = [this] {
        Constants::IS_LEADERBOARD_VISITED = false;
        ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_GRIDVIEWLIST_GLOBAL);
    };
    if (utils::GameUtils::isConnectedToInternet()) {
        open();
        return;
    }
    requests_.showConnectionPopup({Constants::serverConnectionError, open, requests_.goOffline(), {}});
}

void UIScreenMainMenu::CbOnLeagueButtonCliked() { competitionPressed("LeagueClicked", "LEAGUE", GameMode::LEAGUE); }

void UIScreenMainMenu::CbOnScoreButtonCliked() { competitionPressed("ScoreClicked", "SCORE", GameMode::Score); }

// Common path of the League and Score buttons: records the press, sets the mode, then either opens
// the weekly leaderboard or, if a reward is due, starts the claim. For League the event and its
// parameter are both "LeagueClicked", with the value "HOME".
void UIScreenMainMenu::competitionPressed(const char* event, const char* section, GameMode mode) {
    if (_UiScreeenHolder) {
        _UiScreeenHolder->analyticsDictionary.clear();
        _UiScreeenHolder->analyticsDictionary[event] = "HOME";
        if (_UiScreeenHolder->MenuHUD) _UiScreeenHolder->MenuHUD->setSelectedSectionName(section);
    }
    mq::Analytics::logEvent(event, {{event, "HOME"}});
    Constants::IS_BOWLING_MODE = false;
    // Must be set before claimReward runs, which tells League from Score by this global alone.
    Constants::CURR_GAME_MODE = mode;
    if (!competition::ClaimDue(requests_.container(), mode == GameMode::LEAGUE)) {
        ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_LEAGUE_WEEKLY);
        return;
    }
    run(claimReward());
}

mq::Task UIScreenMainMenu::claimReward() {
    return competition::ClaimModeReward(requests_, kClaimDelaySeconds, Constants::CURR_GAME_MODE == GameMode::LEAGUE,
                                        popupRewardClaim);
}

void UIScreenMainMenu::describe(mq::Fields& f) {
    UIScreen::describe(f);
    // The data keys need not match the member names: here "quitPopUp" fills quitPopUpTemplate.
    // Renaming a key would break the link to the data, while a member can be renamed freely.
    f("quitPopUp", quitPopUpTemplate);
    // The exhibition helper reads its own fields from the same object, so its keys share one
    // namespace with those of this screen.
    exhibition.describe(f);
    f("PopupDailyReward", popupDailyReward);
    f("PopupGameSetting", popupGameSetting);
    f.operation("CbOnGPGButtonClicked", [this] { CbOnGPGButtonClicked(); });
    MQ_FIELDS(f, starterPack1, starterPack2);
    f.operation("CbOnExhibitionSelection", [this] { CbOnExhibitionSelection(); });
    f("OpponentSearchingPopup", popupOpponentSearching);
    f.operation("CbOnWagerSelection", [this] { CbOnWagerSelection(); });
    f.operation("CbQuickMatchButtonClicked", [this] { CbQuickMatchButtonClicked(); });
    f.operation("CbOnScenarioButtonClicked", [this] { CbOnScenarioButtonClicked(); });
    f.operation("CbOnQuitClicked", [this] { CbOnQuitClicked(); });
    f.operation("SpecialOfferClickHandle", [this] { SpecialOfferClickHandle(); });
    f.operation("CbShopButtonClicked", [this] { CbShopButtonClicked(); });
    f.operation("CbOnLeaderboardButtonClicked", [this] { CbOnLeaderboardButtonClicked(); });
    f.operation("CbOnLeagueButtonCliked", [this] { CbOnLeagueButtonCliked(); });
    f.operation("CbOnScoreButtonCliked", [this] { CbOnScoreButtonCliked(); });
    f("PopupRewardClaim", popupRewardClaim);
    f("FacebookConnectPopup", popupFacebookConnect);
    f("PopupCloudSaveConflict", popupCloudSaveConflict);
    f.operation("CbOnPlaywithFriendsClick", [this] { CbOnPlaywithFriendsClick(); });
    f.operation("CbOnTournamentClicked", [this] { ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_SELECT); });
    f.operation("cbOnVAZClicked", [this] { cbOnVAZClicked(); });
    f.operation("CbOnLiveEventClicked", [this] { ChangeScreenWitoutLoading(UIScreenState::LIVE_EVENT_SELECTION); });
    MQ_FIELDS(f, dynaminModePriority);
    f("PopupRateUs", popupRateUs);
    f("PopupNewsScript", popupNews);
    f.operation("ShowNewsPopup", [this] { ShowNewsPopup(); });
    f("MarketingPopup", popupMarketing);
    f("GiftingPopup", popupGifting);
    f("PopupDiwali", popupDiwali);
    f("PopupChristmas", popupChristmas);
    f("TournamentSlotPopup", popupGenericNotice);
    MQ_FIELDS(f, _ChristmasGiftButton, _Claim_Icon);
    f.operation("CbChristmasGiftClicked", [this] { CbChristmasGiftClicked(); });
}

void UIScreenMainMenu::cbOnVAZClicked() {
    const model::Container* c = requests_.container();
    // The first-use flag is stored when the config is loaded and the mode is live at the server's
    // time, not the device's. The screen opens in either case.
    if (c && c->appConfig && c->appConfig->appConfig &&
        utils::GameUtils::IsVAZLive(static_cast<double>(c->appConfig->appConfig->currenttime)))
        PlayerPrefsPlus::StoreData(Constants::PLAYER_PREF_VAZ_FTUE, 1);
    ChangeScreenWitoutLoading(UIScreenState::VAZ_MODE);
}

void UIScreenMainMenu::InitScreen() {
    // Gives every mode an entry set to false. OpenAbstart later resets the entries that exist, so
    // the full set has to be made here.
    for (int k = 0; k < static_cast<int>(DynaminMode::COUNT); ++k) dynamicEventActive[k] = false;
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    // Reached online only; offline the container member is left untouched.
    if (_UiScreeenHolder) container = mq::Ref<model::Container>(_UiScreeenHolder->Container_Ref());
}

void UIScreenMainMenu::OpenAbstart() {
    Open();
    // Cleared before the offline return, so that no event stays marked live from an earlier visit.
    // Online, UpdateDynamicEventData runs further down, after this reset.
    for (auto& [key, live] : dynamicEventActive) live = false;
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    // The default mode for what is started from here. CbQuickMatchButtonClicked reads it to choose
    // the next screen, and the League, Score and wager handlers set their own.
    Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
    UIScreen::isPreviousScreenPlaywithFriends = false;
    PlayerPrefsPlus::StoreData("THREESUPERBATSINAROW", 0);
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    if (!IS_DAILYREWARD_SHOWN) {
        // Set before the check rather than after the claim, so coming back to the home screen in
        // the same process does not open the reward again, whatever the outcome was.
        IS_DAILYREWARD_SHOWN = true;
        HandleDailyReward();
    }
    HandleSpecialreward();
    UpdateDynamicEventData();
    HandleRateusPopup();
    showChristmasGiftButton();
}

// The daily login reward.

std::string UIScreenMainMenu::LocalDateTimeText(long long serverTime) {
    // Writes the server's time in the device's time zone. The text must begin with year, month and
    // day joined by dashes, since DaysSince reads those three numbers and ignores the rest. With a
    // four-digit year it takes 19 characters and the terminator, well within the buffer.
    const auto seconds = static_cast<std::time_t>(serverTime);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Counts calendar days, not spans of 24 hours: a reward stored at 23:50 and checked at 00:10 the
// next day gives 1, although 20 minutes have passed. Returns nullopt if the text does not begin
// with a date, and a negative number if the stored date lies ahead of the server's.
std::optional<int> UIScreenMainMenu::DaysSince(const std::string& stored, long long serverTime) {
    std::tm then{};
    if (std::sscanf(stored.c_str(), "%d-%d-%d", &then.tm_year, &then.tm_mon, &then.tm_mday) != 3) return std::nullopt;
    // std::tm counts years from 1900 and months from 0, while the text has the full year and
    // months from 1.
    then.tm_year -= 1900;
    then.tm_mon -= 1;
    const auto seconds = static_cast<std::time_t>(serverTime);
    std::tm now{};
    localtime_r(&seconds, &now);
    // A fresh tm with the date alone, so that the hour, the minute and the daylight saving flag of
    // now do not enter the difference.
    std::tm today{};
    today.tm_year = now.tm_year;
    today.tm_mon = now.tm_mon;
    today.tm_mday = now.tm_mday;
    // Both dates at midnight of the same clock, so the difference is a whole number of days.
    const std::time_t a = timegm(&then), b = timegm(&today);
    // timegm reads both dates as UTC, where a day is always 86400 seconds. With local time, a
    // change of the clocks would make a 23-hour day and the division would lose it.
    return static_cast<int>((b - a) / 86400);
}

// Chooses the day to offer from the calendar days since the last one: exactly 1 continues the run,
// 0 or less offers nothing, and a longer gap or a missing or unreadable date starts again at day
// 1. Without a loaded config there is no server time, and nothing happens.
void UIScreenMainMenu::HandleDailyReward() {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    model::Container* c = requests_.container();
    if (!c || !c->appConfig || !c->appConfig->appConfig) return;
    const long long serverTime = c->appConfig->appConfig->currenttime;
    const auto seconds_ = static_cast<std::time_t>(serverTime);
    std::tm now{};
    localtime_r(&seconds_, &now);
    // Delay of the reminder: the hours left in the day, counted from the start of the current
    // hour, plus 11 hours (39600 s). At 20:15 this is 4 * 3600 + 39600 = 54000 s, or 15 hours, so
    // it comes at 11:15 the next day. The minutes are not subtracted, which puts it between 11:00
    // and 12:00.
    const int seconds = (24 - now.tm_hour) * 3600 + 39600;
    const std::string stored = PlayerPrefsPlus::GetString(kDailyRewardTime, "");
    if (auto days = stored.empty() ? std::nullopt : DaysSince(stored, serverTime)) {
        if (*days == 1) {
            PlayerPrefsPlus::StoreData(kDailyRewardTime, LocalDateTimeText(serverTime));
            const int last = PlayerPrefsPlus::GetInt(kDailyRewardId, 0);
            // The run goes from 1 to 7 and round again: after day 3 comes 4, after day 7 comes 1.
            // With nothing stored, last is 0 and this gives 1.
            mDailyrewardKey = last == 7 ? 1 : last + 1;
            ShowDailyreward(mDailyrewardKey, seconds);
            return;
        }
        if (*days <= 0) { // taken today
            ShowDiwaliPopup();
            return;
        }
    }
    mDailyrewardKey = 1;
    ShowDailyreward(mDailyrewardKey, seconds);
}

void UIScreenMainMenu::ShowDailyreward(int rewardId, int seconds) {
    // Scheduled before the checks below, so the reminder is set even when the popup cannot be
    // opened.
    utils::GameUtils::sendLocalNotification(4, seconds, "Daily Reward", "Your Daily Reward is available. Claim Now");
    if (!popupDailyReward || !_UiScreeenHolder) return;
    auto* bar = dynamic_cast<UIMenuHUD*>(_UiScreeenHolder->MenuHUD.get());
    if (bar) bar->EnableBG(true);
    auto& popup = _UiScreeenHolder->openPopup<PopupDailyReward>(*popupDailyReward);
    refPopupDailyReward = mq::Ref<Popup>(&popup);
    popup.UpdateRewardPanel(rewardId, _UiScreeenHolder.get());
    // The callback keeps a second reference of the concrete type because refPopupDailyReward is a
    // plain Popup without mPaidDay. If day 4 was offered but mPaidDay is 5, then 5 is stored on
    // success and the next day offers 6.
    popup.SetResult([this, shown = mq::Ref<PopupDailyReward>(&popup)](int answer) {
        // The day claimed is the one the backend paid.
        if (shown && shown->mPaidDay > 0) mDailyrewardKey = shown->mPaidDay;
        // Answer 1 goes to the offline menu, with the offline flag set before the load. Answer 0
        // takes the bar's background away again and records the claim. Other answers leave the
        // popup open.
        if (answer == 1) {
            if (refPopupDailyReward) refPopupDailyReward->ClosePopupAbstarct();
            refPopupDailyReward = {};
            Constants::IS_OFFLINE_MODE_ACTIVATED = true;
            ChangeScreenWithLoading(UIScreenState::OFFLINE_MAIN_MENU, SceneName::Menu);
        } else if (answer == 0) {
            if (auto* b = _UiScreeenHolder ? dynamic_cast<UIMenuHUD*>(_UiScreeenHolder->MenuHUD.get()) : nullptr)
                b->EnableBG(false);
            if (refPopupDailyReward) refPopupDailyReward->ClosePopupAbstarct();
            refPopupDailyReward = {};
            OnsuccessFullDailyreward();
        }
    });
}

void UIScreenMainMenu::OnsuccessFullDailyreward() {
    model::Container* c = requests_.container();
    if (!c || !c->appConfig || !c->appConfig->appConfig) return;
    // Date and day are stored together, since HandleDailyReward needs both: the date to see
    // whether the run goes on, the day to count from. mDailyrewardKey must already hold the paid
    // day.
    PlayerPrefsPlus::StoreData(kDailyRewardTime, LocalDateTimeText(c->appConfig->appConfig->currenttime));
    PlayerPrefsPlus::StoreData(kDailyRewardId, mDailyrewardKey);
    run(fetchNotification());
}

void UIScreenMainMenu::onStart() {
    // The reminders that bring the player back, before anything else of the first start.
    utils::GameUtils::sendLocalNotification(1, 86400, "Your Squad is ready to play.", "Time to get back in the game.");
    // The stored flag limits this reminder, and the score one below, to a single scheduling, after
    // 3 days (259200 s) and 2 days (172800 s). The one above has no flag and is scheduled at each
    // start of this screen, one day (86400 s) ahead.
    if (PlayerPrefsPlus::GetInt("PLAYWITHFRIENDLOCALNOTIFICATION", 0) == 0) {
        utils::GameUtils::sendLocalNotification(
            2, 259200, "Play with friends",
            "Challenge your friends' squads in a friendly match. Play with friends now!");
        PlayerPrefsPlus::StoreData("PLAYWITHFRIENDLOCALNOTIFICATION", 1);
    }
    if (PlayerPrefsPlus::GetInt("SCOREMODELOCALNOTIFICATION", 0) == 0) {
        utils::GameUtils::sendLocalNotification(3, 172800, "Score some runs",
                                                "Play score mode with your favourite national teams!");
        PlayerPrefsPlus::StoreData("SCOREMODELOCALNOTIFICATION", 1);
    }
    if (auto* bar = _UiScreeenHolder ? dynamic_cast<UIMenuHUD*>(_UiScreeenHolder->MenuHUD.get()) : nullptr)
        bar->ActivatePrefab(true);
}

void UIScreenMainMenu::onEnable() {
    UIScreen::onEnable();
    listen(UpdateScoreButton::onScoreEventStatusChange, [this] { UpdateDynamicEventData(); });
    listen(UpdateLeagueButton::onLeagueEventStatusChange, [this] { UpdateDynamicEventData(); });
    listen(provider::UserProvider::OnCloudSaveConflictEvent(),
           [this](const model::User& local, const model::User& cloud) { OnCloudSaveConflict(local, cloud); });
    listen(provider::UserProvider::OnFirstFacebookLogin(), [this] { OnFirstFacebookLogin(); });
    // A cancelled Facebook login has to undo what its start did: the started mark is cleared and
    // the spinner, put up by the startSpinner listener, goes down. Otherwise the spinner would
    // stay over the menu.
    listen(FacebookInitialization::_onFacebookCancelEvent, [this] {
        mIsFacebookFriendInitStarted = false;
        if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    });
    listen(FacebookInitialization::startSpinner, [this] {
        if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    });
    // A single draw drives both packs in opposite ways, so exactly one is offered each time the
    // screen is enabled.
    const bool second = world().random().range(0, 2) == 1;
    if (starterPack2) starterPack2->setActive(second);
    if (starterPack1) starterPack1->setActive(!second);
    if (auto* saved = object().getComponentInChildren<MainMenuExhibitionHandler>(true))
        saved->OnContinue = [this](bool vsComputer) { ContinueSavedMatch(vsComputer); };
}

void UIScreenMainMenu::OnEnterAnimationEnded() {
    UIScreen::OnEnterAnimationEnded();
    // The tour needs both the holder's flag and its object. It starts after the enter animation,
    // so it does not appear over a screen that is still moving.
    if (!_UiScreeenHolder || !_UiScreeenHolder->ISMenuFTUEON_New() || !_UiScreeenHolder->_MenuFtueObject) return;
    // The tour opens on its welcome panel; the panel's continue runs the first step.
    mq::Object& tour = *_UiScreeenHolder->_MenuFtueObject;
    tour.setActive(true);
    if (auto* ftue = tour.getComponent<MenuFTUE>(); ftue && ftue->_CongrationParent)
        ftue->_CongrationParent->setActive(true);
}

void UIScreenMainMenu::onBackPressed() {
    // The Christmas gift is a panel of this screen, not a popup: the back key does what its ✕ does.
    if (refPopupChristmas) {
        closeChristmasGift();
        return;
    }
    // A set refQuitPopUp means the question is already open, so pressing back again does not stack
    // a second one. The result callback empties it, which lets the next press ask anew.
    if (!quitPopUpTemplate || !_UiScreeenHolder || refQuitPopUp) return;
    auto& popup = _UiScreeenHolder->openPopup<quitPopUp>(*quitPopUpTemplate);
    refQuitPopUp = mq::Ref<quitPopUp>(&popup);
    popup.UpdateText("@quit", "@quit_question", "@yes", "@no");
    popup.SetResult([this](int answer) {
        if (refQuitPopUp) refQuitPopUp->ClosePopupAbstarct();
        refQuitPopUp = {};
        if (answer == 1) SceneHandler::QuitApplication();
    });
}

void UIScreenMainMenu::CbOnGPGButtonClicked() {
    if (!popupGameSetting || !_UiScreeenHolder || refPopupGameSetting) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupGameSetting>(*popupGameSetting);
    refPopupGameSetting = mq::Ref<Popup>(&popup);
    // False because the popup is opened from the home screen and not over a match. Whatever the
    // answer, the callback closes the popup and empties the reference, without which the button
    // would do nothing the next time.
    popup.InitPopGameSetiing(false);
    popup.SetResult([this](int) {
        if (refPopupGameSetting) refPopupGameSetting->ClosePopupAbstarct();
        refPopupGameSetting = {};
    });
}

void UIScreenMainMenu::CbOnExhibitionSelection() {
    if (auto* bar = _UiScreeenHolder ? dynamic_cast<UIMenuHUD*>(_UiScreeenHolder->MenuHUD.get()) : nullptr)
        bar->selectedSectionName = "EXHIBITION";
    // The rest waits until the advert step is over. By then the screen may be gone, so the
    // continuation holds a reference and checks it instead of capturing this.
    afterForcedAdvert(&AdvertisingManager::ShowExhibitionForcedAds, ExhibitionAdLocation::MODE_SELECTED,
                      [self = mq::Ref<UIScreenMainMenu>(this)] {
                          if (!self) return;
                          Constants::IS_BOWLING_MODE = false;
                          self->ShowMatchChoosePopup();
                      });
}

void UIScreenMainMenu::CbOnWagerSelection() {
    if (_UiScreeenHolder) {
        _UiScreeenHolder->analyticsDictionary.clear();
        _UiScreeenHolder->analyticsDictionary["WagerMatchClicked"] = "HOME";
        if (_UiScreeenHolder->MenuHUD) _UiScreeenHolder->MenuHUD->setSelectedSectionName("WAGER");
    }
    mq::Analytics::logEvent("WagerMatchClicked", {{"WagerMatchClicked", "HOME"}});
    afterForcedAdvert(&AdvertisingManager::ShowWagerForcedAds, WagerAdLocation::MODE_SELECTED,
                      [self = mq::Ref<UIScreenMainMenu>(this)] {
                          if (!self) return;
                          // The match globals are set in the continuation, just before the screen
                          // change, so nothing that runs during the advert can leave other values
                          // for MY_SQUAD.
                          Constants::IS_BOWLING_MODE = false;
                          Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
                          self->ChangeScreenWitoutLoading(UIScreenState::MY_SQUAD);
                      });
}

void UIScreenMainMenu::CbOnScenarioButtonClicked() {
    if (_UiScreeenHolder) {
        _UiScreeenHolder->analyticsDictionary.clear();
        _UiScreeenHolder->analyticsDictionary["ScenariosClicked"] = "HOME";
        if (_UiScreeenHolder->MenuHUD) _UiScreeenHolder->MenuHUD->setSelectedSectionName("SCENARIO");
    }
    mq::Analytics::logEvent("ScenariosClicked", {{"ScenariosClicked", "HOME"}});
    // The events are fetched on the first press; once that has succeeded, later presses of this
    // screen object open the list directly.
    if (mIsScenarioEventDatafetchedFromServer)
        ChangeScreenWitoutLoading(UIScreenState::SCENARIO_MAIN_EVENTSCREEN);
    else
        run(fetchScenarioEvents());
}

// Returns an empty task when no user is loaded, so the press then has no effect. The retry given
// to the connection popup runs this whole method again, including that check.
mq::Task UIScreenMainMenu::fetchScenarioEvents() {
    model::Container* c = requests_.container();
    if (!c || !c->user) return {};
    return requests_.sendAfter(
        kRequestDelaySeconds,
        [this](provider::UserProvider& p) {
            // The container is read again here rather than taken from c above, because the request
            // is made after a delay in which the user may have been replaced.
            const model::Container* now = requests_.container();
            p.getProgressionMainEvents(now && now->user ? textOr(now->user->id) : "");
        },
        [this](provider::APIRESPONSE code) {
            // Any other reply leaves the flag unset, so the next press sends the request again.
            if (code != provider::APIRESPONSE::PROGRESSION_MAIN_EVENT_SUCCESS) return;
            mIsScenarioEventDatafetchedFromServer = true;
            ChangeScreenWitoutLoading(UIScreenState::SCENARIO_MAIN_EVENTSCREEN);
        },
        {Constants::serverConnectionError, [this] { run(fetchScenarioEvents()); }, requests_.goOffline(), {}});
}

void UIScreenMainMenu::CbQuickMatchButtonClicked() {
    if (!popupOpponentSearching || !_UiScreeenHolder) return;
    // No bet and no ground were chosen: an earlier match's stakes, prizes and entry must not
    // be charged or paid for this one.
    Constants::CURR_INGAME_BET_AMOUNT = Constants::CURR_PREMIUM_BET_AMOUNT = 0;
    Constants::CURR_INGAME_BET_WIN_AMOUNT = Constants::CURR_PREMIUM_BET_WIN_AMOUNT = 0;
    Constants::SELECTED_STADIUM_NORMAL_COST = Constants::SELECTED_STADIUM_PREMIUM_COST = 0;
    Constants::SELECTED_STADIUM_ENTRY_BY_VIDEO = false;
    Constants::CURR_BetType = BetType::INGAME_CURRENCY;
    mq::Ref<UIScreenMainMenu> self(this);
    OpponentSearchingPopup::Outcome outcome;
    // The search popup is told not to show its own notice, because the notFound handler below
    // already moves on to another screen.
    outcome.showNotFound = false;
    outcome.found = [self] {
        if (!self) return;
        // The mode is read when an opponent is found, not when the button is pressed. With
        // WAGER_MATCH as set by OpenAbstart, the next screen is MATCHMAKING.
        self->ChangeScreenWitoutLoading(Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH
                                            ? UIScreenState::EXHIBITION_MATCH
                                            : UIScreenState::MATCHMAKING);
    };
    // An invalid result and an empty search end alike, on OPPONENT_FINDING, so both share one
    // handler.
    outcome.invalid = outcome.notFound = [self] {
        if (self) self->ChangeScreenWitoutLoading(UIScreenState::OPPONENT_FINDING);
    };
    OpponentSearchingPopup::open(*_UiScreeenHolder, *popupOpponentSearching, std::move(outcome));
}

void UIScreenMainMenu::ContinueSavedMatch(bool vsComputer) {
    exhibition.OnMatchChosen(*this, vsComputer ? ExhibitionEntry::kAgainstComputer : ExhibitionEntry::kAgainstPlayer);
}

// The offline menu.

void UIScreenOfflineMainMenu::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _Text_Login, _LoginButton, popupForceUpdate);
    f.operation("CbOnExhibitionMatchClicked", [this] { CbOnExhibitionMatchClicked(); });
    f.operation("CbOnNetPracticeButtonClicked", [this] { CbOnNetPracticeButtonClicked(); });
    f.operation("CbOnGoOnlineClicked", [this] { CbOnGoOnlineClicked(); });
}

void UIScreenOfflineMainMenu::OpenAbstart() {
    Open();
    // Reaching this menu by any route puts the game in offline mode. OnApiResonse clears the flag
    // once the player is online again.
    Constants::IS_OFFLINE_MODE_ACTIVATED = true;
}

void UIScreenOfflineMainMenu::onEnable() {
    UIScreen::onEnable();
    // Changes the text of a connection popup that is already open, so the player sees the exact
    // reason. With none open the event has no effect.
    listen(provider::UserProvider::OnAccountUnreachableEvent(), [this](provider::UserProvider::Unreachable why) {
        if (refConnectionErrorPopup) refConnectionErrorPopup->SetText(provider::UserProvider::UnreachableMessage(why));
    });
}

// Polls the connection and the sign-in at each frame and turns them into the login button's label
// and action: 1 signs in, 2 goes online, 3 shows the connection error. CbOnGoOnlineClicked acts on
// the number, so the two methods must agree on it.
void UIScreenOfflineMainMenu::update() {
    UIScreen::update();
    if (!_LoginButton) return;
    std::string label;
    if (utils::GameUtils::isConnectedToInternet()) {
        _LoginButton->interactable = true;
        const bool signedIn = mq::GamesService::isSignedIn();
        mLoginButtonBehaviour = signedIn ? 2 : 1;
        label = signedIn ? "@hud_go_online" : "@login";
    } else {
        // Without a connection the label is the go-online one, and a press explains the problem
        // instead of sending a request. While the button is not interactable the earlier action is
        // kept.
        if (_LoginButton->interactable) mLoginButtonBehaviour = 3;
        label = "@hud_go_online";
    }
    // Compared with the text's source so that setText runs when the label changes and not at every
    // frame.
    if (_Text_Login && _Text_Login->source() != label) _Text_Login->setText(label);
}

void UIScreenOfflineMainMenu::CbOnGoOnlineClicked() {
    switch (mLoginButtonBehaviour) {
    case 1:
        run(HandleAuthenticate());
        break;
    case 2:
        run(HandleGoOnline());
        break;
    case 3:
        Error_OnConnectionErrorEvent(Constants::serverConnectionError);
        break;
    default:
        break;
    }
}

// Signs in to the games service and then goes online. A player who is already signed in after the
// short wait skips the sign-in. The spinner is taken down on each way out, success or not.
mq::Task UIScreenOfflineMainMenu::HandleAuthenticate() {
    if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    co_await mq::seconds(kRequestDelaySeconds);
    if (mq::GamesService::isSignedIn()) {
        if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
        run(HandleGoOnline());
        co_return;
    }
    mq::GamesService::signIn(
        [this](bool ok) {
            if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
            if (!ok) {
                Error_OnConnectionErrorEvent(Constants::autheticationErrorConnectionError);
                return;
            }
            model::Container* c = requests_.container();
            if (c) {
                // The player id is always taken over, but the name only if no Facebook name has
                // been set, so that signing in does not overwrite it. Both are stored before
                // HandleGoOnline sends its request.
                if (PlayerPrefsPlus::GetInt(kFacebookNameSet, 0) != 1) c->username = mq::GamesService::playerName();
                c->googleid = mq::GamesService::playerId();
            }
            run(HandleGoOnline());
        },
        this);
}

mq::Task UIScreenOfflineMainMenu::HandleGoOnline() {
    return requests_.sendAfter(
        kRequestDelaySeconds,
        [this](provider::UserProvider& p) {
            // Both handlers are set before GetConfig is called, so that they are in place for
            // whatever it reports.
            p.onForceUpdate = [this] { HandleForceUpdate(); };
            // A maintenance notice has no handler of its own here: the spinner goes and the notice says why.
            p.onMaintenanceMode = [this] {
                if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
                Error_OnConnectionErrorEvent(Constants::serverConnectionError);
            };
            p.GetConfig();
        },
        [this](provider::APIRESPONSE code) { OnApiResonse(code); });
}

void UIScreenOfflineMainMenu::OnApiResonse(provider::APIRESPONSE code) {
    if (code == provider::APIRESPONSE::SUCCESS) {
        // Signed in: the results that a stop left unsent go first, as at the start-up, with
        // the spinner still up.
        if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
        model::Container* c = requests_.container();
        // The offline flag is cleared in the completion callback, not before, so the game counts
        // as offline until the pending results have been dealt with.
        pendingResults_.send(c ? c->apiManager : nullptr, c, *this, [this] {
            if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
            // Must come before the load: the home screen's InitScreen and OpenAbstart return early
            // while this flag is set, and the menu would open without its container, rewards and
            // events.
            Constants::IS_OFFLINE_MODE_ACTIVATED = false;
            ChangeScreenWithLoading(UIScreenState::MAIN_MENU, SceneName::Menu);
        });
        return;
    }
    // Codes other than SUCCESS and FAILURE show nothing here; a forced update and maintenance come
    // through the handlers set in HandleGoOnline.
    if (code == provider::APIRESPONSE::FAILURE) Error_OnConnectionErrorEvent(Constants::serverConnectionError);
}

void UIScreenOfflineMainMenu::HandleForceUpdate() {
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    if (!popupForceUpdate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupForceUpdate>(*popupForceUpdate);
    refPopupForceupdate = mq::Ref<Popup>(&popup);
    // Any answer opens the page for the update. The popup is not closed here, so it is still there
    // when the player comes back without updating.
    popup.SetResult([](int) { openLinkWithNotice(Config::URL_ANDROID()); });
}

void UIScreenOfflineMainMenu::Error_OnConnectionErrorEvent(const std::string& message) {
    if (!_UiScreeenHolder || !_UiScreeenHolder->mConnectionErrorGenericPopup) return;
    auto& popup = _UiScreeenHolder->openPopup<ConnectionPopupScript>(*_UiScreeenHolder->mConnectionErrorGenericPopup);
    // Kept so that the listener in onEnable can replace the message while the popup is open. The
    // result callback empties it on closing.
    refConnectionErrorPopup = mq::Ref<ConnectionPopupScript>(&popup);
    // The popup has two buttons; this notice offers no choice, so the first becomes the OK button
    // and the second is switched off.
    popup.EnbaleButton(1, true, true);
    popup.SetButton1Text("@ok");
    popup.EnbaleButton(2, false, false);
    popup.SetText(message);
    popup.SetResult([this](int) {
        if (refConnectionErrorPopup) refConnectionErrorPopup->ClosePopupAbstarct();
        refConnectionErrorPopup = {};
    });
}

void UIScreenOfflineMainMenu::CbOnExhibitionMatchClicked() {
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::IS_ASIA_2018_EVENT = false;
    // An offline exhibition from this menu begins afresh: a saved one is deleted before the screen
    // opens, so there is nothing to continue.
    if (SaveGameSystem::DoesSaveGameExist(Constants::EXHIBITION_OFFLINE_FILE))
        SaveGameSystem::DeleteSaveGame(Constants::EXHIBITION_OFFLINE_FILE);
    ChangeScreenWitoutLoading(UIScreenState::EXHIBITION_MATCH);
}

void UIScreenOfflineMainMenu::CbOnNetPracticeButtonClicked() { ChangeScreenWitoutLoading(UIScreenState::NET_PRACTICE); }

void UIScreenMainMenu::SpecialOfferClickHandle() {
    // The section is recorded before the change of screen, as in the other button handlers;
    // without a menu bar the offer still opens.
    if (_UiScreeenHolder && _UiScreeenHolder->MenuHUD)
        _UiScreeenHolder->MenuHUD->setSelectedSectionName("SPECIAL OFFER");
    mq::Analytics::logEvent("SPECIAL REWARDS BUTTON");
    ChangeScreenWitoutLoading(UIScreenState::SPECIALOFFER_ADS);
}

void UIScreenMainMenu::CbShopButtonClicked() {
    // A static of the shop screen, set first so that it already says COIN when the event below
    // sends the menu to the STORE tab.
    UIScreenShop::CURR_SHOT_TAB_TYPE = UIScreenShop::SHOPTABTYPE::COIN;
    UiScreenHolder::MainMenuTransitionEvent(static_cast<int>(UIMenuHUD::MainTab::STORE));
}
