/*
 * Lets the player choose between a random opponent and a friend, and runs the social login that
 * the second choice needs. Both choices write IS_EXHIBITION_RANDOM_OPPONENT before they lead on.
 * The friend's path checks the connection, asks through a popup when no login exists, and ends in
 * startSocialLogin. mIsFacebookFriendInitStarted marks a login in progress and is lowered on
 * success, on cancel and when the login does not start.
 */
#include "modes/online/screens/exhibition_opponent.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "online/provider/user_provider.h"
#include "online/social/facebook_initialization.h"
#include "platform/core/fields.h"
#include "platform/device/social_login.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/social_popups.h"

namespace {
constexpr int kHomeTab = 0, kPlayTab = 1;
} // namespace

void UIScreenExhibitionOpponentFinding::describe(mq::Fields& f) {
    UIScreen::describe(f);
    f.operation("searchForOpponent", [this] { searchForOpponent(); });
    f.operation("CbOnPlaywithFriendsClick", [this] { CbOnPlaywithFriendsClick(); });
    f("_facebookConnectPopup", _facebookConnectPopup);
    f.operation("CbOnBackButtonClicked", [this] { CbOnBackButtonClicked(); });
}

void UIScreenExhibitionOpponentFinding::OpenAbstart() {
    Open();
    if (auto* ads = AdvertisingManager::instance()) ads->ShowBannerAd(true);
}

void UIScreenExhibitionOpponentFinding::CloseAbstart() {
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    Close();
}

void UIScreenExhibitionOpponentFinding::onBackPressed() {
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    CbOnBackButtonClicked();
}

void UIScreenExhibitionOpponentFinding::CbOnBackButtonClicked() {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) {
        ChangeScreenWitoutLoading(UIScreenState::OFFLINE_MAIN_MENU);
        return;
    }
    if (!_UiScreeenHolder || !_UiScreeenHolder->MenuHUD) return;
    // The menu bar remembers which tab the player came from, and that decides where back leads.
    // With another value there, no transition is made.
    const UIScreenState bar = _UiScreeenHolder->MenuHUD->MainMenuScreenName;
    if (bar == UIScreenState::PLAY)
        UiScreenHolder::MainMenuTransitionEvent(kPlayTab);
    else if (bar == UIScreenState::MAIN_MENU)
        UiScreenHolder::MainMenuTransitionEvent(kHomeTab);
}

void UIScreenExhibitionOpponentFinding::searchForOpponent() {
    Constants::IS_EXHIBITION_RANDOM_OPPONENT = true;
    ChangeScreenWitoutLoading(UIScreenState::MY_SQUAD);
}

void UIScreenExhibitionOpponentFinding::onEnable() {
    UIScreen::onEnable();
    // A cancelled login does not reach the success callback, so the flag and the spinner are reset
    // here; otherwise a later attempt would be held off by the raised flag.
    listen(FacebookInitialization::_onFacebookCancelEvent, [this] {
        mIsFacebookFriendInitStarted = false;
        if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    });
}

void UIScreenExhibitionOpponentFinding::CbOnPlaywithFriendsClick() {
    // Checked before anything is written, and the retry enters this method again from the top.
    if (!utils::GameUtils::isConnectedToInternet()) {
        requests_.showConnectionPopup(
            {Constants::internetConnectionError, [this] { CbOnPlaywithFriendsClick(); }, requests_.goOffline(), {}});
        return;
    }
    Constants::IS_EXHIBITION_RANDOM_OPPONENT = false;
    UiScreenHolder::GameTrigger = "PlayWithFriend";
    if (mq::SocialLogin::isLoggedIn()) {
        if (!mIsFacebookFriendInitStarted) startSocialLogin();
        return;
    }
    // A popup still referenced here is open, so a second tap does not stack another one.
    if (!_facebookConnectPopup || !_UiScreeenHolder || mfacebookConnectPopup) return;
    auto& popup = _UiScreeenHolder->openPopup<FacebookConnectPopup>(*_facebookConnectPopup);
    mfacebookConnectPopup = mq::Ref<Popup>(&popup);
    popup.SetResult([this](int answer) {
        // 1 starts the login and closes the popup, 0 only closes it, and other answers leave it
        // open.
        if (answer != 0 && answer != 1) return;
        if (answer == 1 && !mIsFacebookFriendInitStarted) {
            if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
            PlayerPrefsPlus::StoreData(provider::UserProvider::kFirstFacebookLoginKey, 1);
            startSocialLogin();
        }
        if (mfacebookConnectPopup) mfacebookConnectPopup->ClosePopupAbstarct();
        mfacebookConnectPopup = {};
    });
}

void UIScreenExhibitionOpponentFinding::startSocialLogin() {
    // Raised before the call, because a login that finished inside it would otherwise leave the
    // flag up afterwards.
    mIsFacebookFriendInitStarted = true;
    // The callback holds a checked reference, as the login can outlast this screen.
    const bool started = FacebookInitialization::LogInForFriends(
        requests_.container(), [self = mq::Ref<UIScreenExhibitionOpponentFinding>(this)] {
            if (self) self->CbOnFacebookFreindCallback();
        });
    if (started) return;
    mIsFacebookFriendInitStarted = false;
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
}

void UIScreenExhibitionOpponentFinding::CbOnFacebookFreindCallback() {
    mIsFacebookFriendInitStarted = false;
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    ChangeScreenWitoutLoading(UIScreenState::PLAY_WITH_FRIEND);
}
