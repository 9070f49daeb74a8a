// The home screen's friends from the social network: the connect question and the login,
// the look-up of the account that holds the player's social id once per identity, the bonus
// of a first social login, and the choice between two saves of one player.

#include "economy/model/currency_controller.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/player_save.h"
#include "foundation/user.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "online/social/facebook_initialization.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/device/social_login.h"
#include "platform/device/store.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/social_popups.h"

namespace {
constexpr float kPostDelaySeconds = 0.1f;
} // namespace

void UIScreenMainMenu::CbOnPlaywithFriendsClick() {
    // Without a connection nothing is opened; the connection popup gets this same method as its
    // retry, so the whole check runs again from the top.
    if (!utils::GameUtils::isConnectedToInternet()) {
        requests_.showConnectionPopup(
            {Constants::internetConnectionError, [this] { CbOnPlaywithFriendsClick(); }, requests_.goOffline(), {}});
        return;
    }
    UiScreenHolder::GameTrigger = "PlayWithFriend";
    if (!mq::SocialLogin::isLoggedIn()) {
        if (!popupFacebookConnect || !_UiScreeenHolder || refFacebookConnectPopup) return;
        auto& popup = _UiScreeenHolder->openPopup<FacebookConnectPopup>(*popupFacebookConnect);
        refFacebookConnectPopup = mq::Ref<Popup>(&popup);
        popup.SetResult([this](int answer) {
            // Other results leave the popup and its reference in place. 0 closes it and does no
            // more; 1 closes it and goes on to the login, unless one is already running.
            if (answer != 0 && answer != 1) return;
            if (refFacebookConnectPopup) refFacebookConnectPopup->ClosePopupAbstarct();
            refFacebookConnectPopup = {};
            if (answer == 1 && !mIsFacebookFriendInitStarted) {
                if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
                // The mark is stored before the login starts, so it is in place by the time any
                // callback of that login runs.
                PlayerPrefsPlus::StoreData(provider::UserProvider::kFirstFacebookLoginKey, 1);
                startSocialLogin();
            }
        });
        return;
    }
    // A player who is already logged in skips the question, but still goes through
    // startSocialLogin, whose callback fetches the account and changes the screen. The flag keeps
    // a second tap from starting a parallel run.
    if (!mIsFacebookFriendInitStarted) startSocialLogin();
}

void UIScreenMainMenu::startSocialLogin() {
    // Raised before the call, because onFriendList lowers it: were it raised afterwards, a
    // callback that ran at once would leave it true and block each later login.
    mIsFacebookFriendInitStarted = true;
    // The callback holds a checked reference instead of a bare this, since the login may finish
    // after the screen is gone.
    const bool started =
        FacebookInitialization::LogInForFriends(requests_.container(), [self = mq::Ref<UIScreenMainMenu>(this)] {
            if (self) self->onFriendList();
        });
    // When the login did not start, the flag and the spinner are put back here, so that the player
    // can try again.
    if (started) return;
    mIsFacebookFriendInitStarted = false;
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
}

void UIScreenMainMenu::onFriendList() {
    mIsFacebookFriendInitStarted = false;
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    // The look-up is sent before the screen changes and its answer is not awaited, so the friends'
    // screen opens whatever the backend replies.
    lookUpSocialAccount();
    ChangeScreenWitoutLoading(UIScreenState::PLAY_WITH_FRIEND);
}

void UIScreenMainMenu::lookUpSocialAccount() {
    const model::Container* c = requests_.container();
    if (!c || !c->user) return;
    const std::string fbid = textOr(c->user->fbid);
    // An id equal to the stored one has been dealt with, so nothing is sent; a different id, after
    // a change of social account, is looked up anew. The key is only read here, not written.
    if (fbid.empty() || PlayerPrefsPlus::GetString(provider::UserProvider::kSocialLookedUpKey, "") == fbid) return;
    // A copy travels with the request, so it carries the user as it was at this moment even if
    // onCloudSaveChoice later puts another one in the container.
    const model::User local = *c->user;
    requests_.send([fbid, local](provider::UserProvider& p) { p.fetchFacebookAccount(fbid, local); },
                   [](provider::APIRESPONSE) {}, {}, BackendRequests::Spinner::None);
}

void UIScreenMainMenu::OnFirstFacebookLogin() {
    if (!_UiScreeenHolder || !_UiScreeenHolder->_rewardPopup) return;
    // The spinner goes off before the reward popup opens; the bonus itself is claimed only when
    // the popup gives its result, whatever its value.
    _UiScreeenHolder->DeActivateLoadingSpinner();
    auto& popup = _UiScreeenHolder->openPopup<PopupReward>(*_UiScreeenHolder->_rewardPopup);
    refFirstLoginRewardPopup = mq::Ref<Popup>(&popup);
    popup.SetText(Constants::REWARD_FB_FIRST_LOGIN_MESSAGE, PopupReward::ShareLocation::FACEBOOK_LOGIN);
    popup.SetResult([this](int) {
        // The backend pays the cash; the claim keeps its id, so that a retry is paid once.
        firstLoginBonusId_ = mq::Store::newPurchaseId();
        // Home may already have given way to the friends' screen, and a task of its own would
        // not run there: the claim is then sent at once.
        if (object().activeInHierarchy())
            run(requests_.sendAfter(
                kPostDelaySeconds, firstLoginBonusCall(),
                [this](provider::APIRESPONSE code) { onFirstLoginBonusPosted(code); }, firstLoginBonusRetry()));
        else
            sendFirstLoginBonus();
    });
}

// Serves both as the direct way, when this screen is inactive, and as the retry. It makes no new
// id: firstLoginBonusId_ is still the one drawn when the popup gave its result.
void UIScreenMainMenu::sendFirstLoginBonus() {
    requests_.send(
        firstLoginBonusCall(), [this](provider::APIRESPONSE code) { onFirstLoginBonusPosted(code); },
        firstLoginBonusRetry());
}

// Builds the request with the user id and the claim id copied in, so a call that runs after a
// delay does not depend on the members or the container staying the same. With no user,
// claim.userid keeps its default.
BackendRequests::Call UIScreenMainMenu::firstLoginBonusCall() const {
    const model::Container* c = requests_.container();
    model::SocialBonusClaim claim;
    if (c && c->user) claim.userid = c->user->id;
    return [claim, id = firstLoginBonusId_](provider::UserProvider& p) {
        // The id is set on the provider ahead of claimSocialBonus, so that it is there when the
        // claim is made.
        p.purchaseId = id;
        p.claimSocialBonus(claim);
    };
}

ConnectionRetry UIScreenMainMenu::firstLoginBonusRetry() {
    return {Constants::serverConnectionError, [this] { sendFirstLoginBonus(); }, requests_.goOffline()};
}

void UIScreenMainMenu::onFirstLoginBonusPosted(provider::APIRESPONSE code) {
    // The popup is closed on success and failure alike; a failed claim then stops here, with no
    // event, log entry or change of screen.
    if (refFirstLoginRewardPopup) refFirstLoginRewardPopup->ClosePopupAbstarct();
    refFirstLoginRewardPopup = {};
    if (code != provider::APIRESPONSE::SUCCESS) return;
    // Listeners such as the menu bar's UpdateCurrencyUi redraw their figures on this event.
    CurrencyController::OnCurrencyUpdateEvent().raise();
    const model::Container* c = requests_.container();
    mq::Analytics::logEvent("CoinsEarned",
                            {{"CoinAmount", "1000"},
                             {"Location", "FBReward"},
                             {"Balance after earning", std::to_string(c && c->user ? c->user->coins : 0)}});
    ChangeScreenWitoutLoading(UIScreenState::PLAY_WITH_FRIEND);
}

void UIScreenMainMenu::OnCloudSaveConflict(const model::User& local, const model::User& cloud) {
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    // Both records are copied because the answer comes later, when the caller's references may no
    // longer be valid. onCloudSaveChoice reads these members and does nothing if either is
    // missing.
    localUser = std::make_shared<model::User>(local);
    cloudUser = std::make_shared<model::User>(cloud);
    if (!popupCloudSaveConflict || !_UiScreeenHolder || refCloudSaveConflictPopup) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupCloudSaveConflict>(*popupCloudSaveConflict);
    refCloudSaveConflictPopup = mq::Ref<Popup>(&popup);
    popup.setText(*localUser, *cloudUser);
    popup.SetResult([this](int answer) { onCloudSaveChoice(answer); });
}

void UIScreenMainMenu::onCloudSaveChoice(int answer) {
    if (answer != 0 && answer != 1) return;
    model::Container* c = requests_.container();
    if (!c || !cloudUser || !localUser) return;
    if (answer == 0) {
        // The cloud record: posted under this device's token, which the backend moves to that account.
        SavePlayer(*cloudUser);
        // The container takes the chosen record before postUserData is called, so the post is made
        // with the cloud save already in force. It gets a copy of its own, apart from cloudUser.
        c->setUser(std::make_shared<model::User>(*cloudUser));
        requests_.postUserData([](provider::APIRESPONSE) {}, {}, BackendRequests::Spinner::None);
    } else {
        SavePlayer(*localUser);
        c->setUser(std::make_shared<model::User>(*localUser));
        // The id is taken out as a string, so the request stays valid if another conflict replaces
        // cloudUser first. Keeping the local save means that the cloud account is deleted.
        const std::string cloudId = textOr(cloudUser->id);
        requests_.send([cloudId](provider::UserProvider& p) { p.deleteUser(cloudId); }, [](provider::APIRESPONSE) {},
                       {}, BackendRequests::Spinner::None);
    }
    if (refCloudSaveConflictPopup) refCloudSaveConflictPopup->ClosePopupAbstarct();
    refCloudSaveConflictPopup = {};
    // The mark is stored only after a choice of 0 or 1 has been applied; the early returns above
    // leave it unset and the popup open.
    PlayerPrefsPlus::StoreData(kCloudSaveConflictKey, 1);
    // The friends list is asked for last, once the container holds the user that the player
    // settled on.
    if (FacebookInitialization* social = FacebookInitialization::instance()) social->GetFriendsListData();
}
