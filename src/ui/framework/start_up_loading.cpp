/*
 * Takes the player from the connection check through sign-in and the backend's login chain to the
 * menu. onStart goes offline, signs in or reports a missing connection; a fresh sign-in waits for
 * the splash loop, then LoadingComplete sends the config request. Meanwhile update watches the
 * splash and moves the bar from the progress counter in Constants. Success sends the pending
 * results before the tap button appears. Failures meet in one connection popup, whose answer
 * either signs in again or goes offline.
 */
#include "ui/framework/start_up_loading.h"

#include "platform/device/reachability.h"
#include "ui/framework/device_notices.h"

#include "foundation/api_response.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "online/http/rest_api_manager.h"
#include "online/provider/user_provider.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/device/app_version.h"
#include "platform/device/games_service.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/scene_loading.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

/// The percentage never reads 100: the screen moves on first.
constexpr float kHighestPercent = 99;
/// A moment for the screen to settle before the first request, in seconds.
constexpr float kBeforeConfigSeconds = 0.001f;
// Preference key: the value 1 keeps the stored username from being replaced by the games-service
// name.
constexpr const char* kFacebookNameSet = "FACEBOOKNAMESET";
constexpr const char* kPlayOffline = "PLAY OFFLINE";
constexpr const char* kPlayOfflineKey = "@play_offline";
constexpr const char* kStartAfresh = "@start_afresh";
/// The message of a restored database, with the time of its copy in place of the placeholder.
constexpr const char* kRestoredMessage = "data_restored";
constexpr const char* kRestoredNothing = "data_restored_empty";
constexpr const char* kPlaceholder = "{0}";
// The "UTC" is literal text, so the time must be broken down with gmtime_r and not as local time.
constexpr const char* kRestoredTimeFormat = "%Y-%m-%d %H:%M UTC";

} // namespace

void UIScreeServerLoading::describe(mq::Fields& f) {
    UIScreen::describe(f);
    f("tapToContinueButton", tapToContinueButton);
    f("loadingPanel", loadingPanel);
    f("tapCanvasImage", tapCanvasImage);
    f("mloadingText", mloadingText);
    f("apiManager", apiManager);
    f("container", container);
    f("popupForceUpdate", popupForceUpdate);
    f("popupMaintenanceMode", popupMaintenanceMode);
    f("popupMessage", popupMessage);
    f("loadingFillPanel", loadingFillPanel);
    f("slider", slider);
    f("enableGlowPercentage", enableGlowPercentage);
    f("glowObj", glowObj);
    f("txtVersionNumber", txtVersionNumber);
    f("mSplash2019Anim", mSplash2019Anim);
    f.operation("CbOnTapToContinueClicked", [this] { CbOnTapToContinueClicked(); });
}

void UIScreeServerLoading::OpenAbstart() { Open(); }

void UIScreeServerLoading::onEnable() {
    UIScreen::onEnable();
    // Both events can come at any point of the login chain; passing true labels the second button
    // for offline play.
    listen(provider::UserProvider::OnConnectionErrorEvent(),
           [this](const std::string& message) { Error_OnConnectionErrorEvent(message, true); });
    listen(provider::UserProvider::OnAccountUnreachableEvent(),
           [this](provider::UserProvider::Unreachable why) { accountUnreachable(why); });
}

void UIScreeServerLoading::onStart() {
    UpdateVersionNumber();
    if (auto* audio = AudioHandler::SharedInstance()) audio->PlayMainMenuSound();
    // Must be set before anything can fail: Error_OnConnectionErrorEvent shows nothing while
    // screenHolder is null.
    screenHolder = _UiScreeenHolder;
    ToggleUI(false);
    if (mq::Reachability::chosenOffline()) {
        // The player chose to play without the network: no connection to report.
        GoToOffLine();
        return;
    }
    if (utils::GameUtils::isConnectedToInternet())
        authenticateGooglePlay();
    else
        Error_OnConnectionErrorEvent(Constants::internetConnectionError, true);
}

// A version name of 1.2 with bundle code 34 reads "v 1.2.34".
void UIScreeServerLoading::UpdateVersionNumber() {
    if (txtVersionNumber)
        txtVersionNumber->setText("v " + std::string(mq::AppVersion::name()) + "." +
                                  std::to_string(utils::GameUtils::GetAndroidBundleVersionCode()));
}

// Puts the progress state back to its start, so the bar fills from 0 and the glow may come on
// again. isLoading and the popup refs are left alone.
void UIScreeServerLoading::InitMemeberVars() {
    t = 0;
    mStartLoading = mIsLoadingComplete = mIsLoadingStarted = isglowEnabled = false;
}

void UIScreeServerLoading::ToggleUI(bool show) {
    if (loadingFillPanel) loadingFillPanel->setActive(show);
    if (loadingPanel) loadingPanel->setActive(show);
}

void UIScreeServerLoading::takeSignedInPlayer() {
    if (!container) return;
    // A preference that was never set reads as 0, so the games-service name is taken. The id below
    // is written in either case.
    if (PlayerPrefsPlus::GetInt(kFacebookNameSet, 0) != 1) container->username = mq::GamesService::playerName();
    container->googleid = mq::GamesService::playerId();
}

// Also the way back in after an error, hence the bar set to 0. A player who is already signed in
// goes straight to LoadingComplete, without the wait for the splash; a new sign-in goes through
// StartLoading.
void UIScreeServerLoading::authenticateGooglePlay() {
    if (slider) slider->setValue(0, false);
    if (mq::GamesService::isSignedIn()) {
        // Already signed in: the look-up still needs the id (and the name).
        takeSignedInPlayer();
        run(LoadingComplete());
        return;
    }
    mq::GamesService::signIn(
        [this](bool ok) {
            if (!ok) {
                Error_OnConnectionErrorEvent(Constants::autheticationErrorConnectionError, true);
                return;
            }
            // Name and id have to be in the container before the login chain starts.
            takeSignedInPlayer();
            run(StartLoading());
        },
        this);
}

mq::Task UIScreeServerLoading::StartLoading() {
    isLoading = true;
    ToggleUI(false);
    isLoading = false;
    provider::UserProvider::CheckInternet();
    // Stays off until offerToContinue turns it on again.
    if (tapCanvasImage) tapCanvasImage->setEnabled(false);
    if (slider) slider->setValue(0, false);
    // HandleSplahsAnim sets this flag from update, so the layout has to bind mSplash2019Anim. Once
    // set it stays set, and a later sign-in passes here without waiting.
    co_await mq::until([this] { return mStartLoading; });
    ToggleUI(true);
    co_await LoadingComplete();
}

// Latches: leaving the loop state later does not clear the flag.
void UIScreeServerLoading::HandleSplahsAnim() {
    if (mSplash2019Anim && mSplash2019Anim->currentState(0).is(kSplashLoopState)) mStartLoading = true;
}

void UIScreeServerLoading::update() {
    HandleSplahsAnim();
    if (!isLoading) UIScreen::update();
    // The bar moves only between the start of the request chain and its success; an error clears
    // mIsLoadingStarted and halts it until the next LoadingComplete.
    if (mIsLoadingStarted && !mIsLoadingComplete) MovingBallStorke();
}

// Two things drive the bar: target is the share of calls done, and t eases towards it. With 11
// calls and a progress of 5, target is 5 / 10 = 0.5; at t = 0.5 the bar stands at 0.25 and the
// text at floor(0.5 * 99 * 0.5) = 24%. Before the first progress report t does not advance.
void UIScreeServerLoading::MovingBallStorke() {
    if (Constants::DOWNLOAD_PROGRESS_VALUE <= 0) return;
    float target = utils::GameUtils::ConvertRange(0, static_cast<float>(Constants::NO_OF_API_CALLS - 1), 0, 1,
                                                  Constants::DOWNLOAD_PROGRESS_VALUE);
    float value = mq::lerp(0.f, target, t);
    if (slider) slider->setValue(value, false);
    if (value >= enableGlowPercentage && !isglowEnabled && glowObj) {
        glowObj->color.a = 1;
        isglowEnabled = true;
    }
    // t keeps growing past 1, so the clamp holds the text within 0 to 99.
    float percent = std::clamp(std::floor(mq::lerp(0.f, target * kHighestPercent, t)), 0.f, kHighestPercent);
    if (mloadingText) mloadingText->setText(std::to_string(static_cast<int>(percent)) + "%");
    // The further the chain has come, the faster t grows: at target 0.5 it takes two seconds to
    // gain 1.
    t += target * world().clock().deltaTime();
}

void UIScreeServerLoading::OnApiResonse(provider::APIRESPONSE response) {
    if (response == provider::APIRESPONSE::SUCCESS) {
        sendPendingResults();
    } else if (response == provider::APIRESPONSE::FAILURE) {
        // false only leaves the second button's label as authored when a new popup opens; the
        // answers mean the same. Other responses are ignored.
        Error_OnConnectionErrorEvent(Constants::serverConnectionError, false);
    }
}

void UIScreeServerLoading::sendPendingResults() {
    // offerToContinue runs only from the sender's callback, so the tap button cannot appear before
    // the sender reports back.
    pendingResults_.send(apiManager, container, *this, [this] { offerToContinue(); });
}

void UIScreeServerLoading::offerToContinue() {
    // Stops the bar in update before its panels are hidden.
    mIsLoadingComplete = true;
    ToggleUI(false);
    // The active button is also the gate that CbOnTapToContinueClicked tests.
    if (tapToContinueButton) tapToContinueButton->setActive(true);
    if (tapCanvasImage) tapCanvasImage->setEnabled(true);
    if (Constants::SERVER_DATA_RESTORED) tellRestored();
}

std::string UIScreeServerLoading::RestoredMessage(long long restoredAt) {
    std::string message = mq::Translations::shared().get(kRestoredMessage);
    // Default for a time of 0 or less, when the restored copy held no write; a positive time
    // replaces it. For example, 86400 gives "1970-01-02 00:00 UTC", 20 characters, which fits the
    // buffer.
    std::string when = mq::Translations::shared().get(kRestoredNothing);
    if (restoredAt > 0) {
        const auto time = static_cast<std::time_t>(restoredAt);
        std::tm utc{};
        gmtime_r(&time, &utc);
        char text[32];
        std::strftime(text, sizeof text, kRestoredTimeFormat, &utc);
        when = text;
    }
    // Only the first placeholder is filled; a translation without one is returned unchanged.
    if (auto at = message.find(kPlaceholder); at != std::string::npos)
        message.replace(at, std::string_view(kPlaceholder).size(), when);
    return message;
}

void UIScreeServerLoading::tellRestored() {
    // Cleared before the early return, so the news is told at most once, even if no popup can be
    // opened.
    Constants::SERVER_DATA_RESTORED = false;
    if (!screenHolder || !popupMessage) return;
    auto& popup = screenHolder->openPopup<GenericPopup>(*popupMessage);
    popup.Settext(RestoredMessage(Constants::SERVER_DATA_RESTORED_AT));
    // The lambda holds a Ref and tests it, because the popup may be gone by the time an answer
    // comes.
    popup.SetResult([popup = mq::Ref<GenericPopup>(&popup)](int) {
        if (popup) popup->ClosePopupAbstarct();
    });
}

void UIScreeServerLoading::accountUnreachable(provider::UserProvider::Unreachable why) {
    // Has to come first: it opens the popup, or reuses the open one, whose buttons are relabelled
    // below. If none could be opened there is nothing to offer, and unreachable_ stays unset.
    Error_OnConnectionErrorEvent(provider::UserProvider::UnreachableMessage(why), true);
    if (!refConnectionErrorPopup) return;
    unreachable_ = why;
    refConnectionErrorPopup->SetButton1Text(kStartAfresh);
    refConnectionErrorPopup->SetButton2Text(kPlayOfflineKey);
}

void UIScreeServerLoading::Error_OnConnectionErrorEvent(const std::string& message, bool isfromAutheticate_) {
    // Halts the bar, even when no popup can be shown.
    mIsLoadingStarted = false;
    // One popup however many reports a failure makes: the latest says what went wrong.
    if (refConnectionErrorPopup) {
        // Only the message changes; the buttons and the answer handler stay as they were.
        refConnectionErrorPopup->SetText(message);
        return;
    }
    if (!screenHolder || !screenHolder->mConnectionErrorGenericPopup) return;
    auto& popup = screenHolder->openPopup<ConnectionPopupScript>(*screenHolder->mConnectionErrorGenericPopup);
    refConnectionErrorPopup = &popup;
    popup.SetResult([this](int answer) { CbConnectionErrorMethod(answer); });
    popup.SetText(message);
    if (isfromAutheticate_) popup.SetButton2Text(kPlayOffline);
}

// Answer 1 goes offline and 0 tries again. A 0 without a connection does nothing, so the popup
// stays and the player can press again once online. The back key's 2 matches neither branch.
void UIScreeServerLoading::CbConnectionErrorMethod(int answer) {
    if (answer == 1) {
        if (refConnectionErrorPopup) refConnectionErrorPopup->ClosePopupAbstarct();
        // Forgotten at once, so that the next failure opens a new popup and does not write into
        // the closed one.
        refConnectionErrorPopup = {};
        unreachable_.reset();
        GoToOffLine();
    } else if (answer == 0 && utils::GameUtils::isConnectedToInternet()) {
        if (refConnectionErrorPopup) refConnectionErrorPopup->ClosePopupAbstarct();
        refConnectionErrorPopup = {};
        // In place of the retry, the fresh start that the popup offered.
        if (unreachable_) provider::UserProvider::StartAfresh(*unreachable_);
        // Reset after use, so a later plain retry does not start the account afresh again.
        // StartAfresh runs before the sign-in below, which begins the chain anew.
        unreachable_.reset();
        object().setActive(true);
        authenticateGooglePlay();
    }
}

void UIScreeServerLoading::GoToOffLine() {
    // Set before the change of scene, so the mode is in place when the menu loads.
    Constants::IS_OFFLINE_MODE_ACTIVATED = true;
    ChangeScreenWithLoading(UIScreenState::OFFLINE_MAIN_MENU, SceneName::Menu);
}

void UIScreeServerLoading::CbOnTapToContinueClicked() {
    if (!tapToContinueButton || !tapToContinueButton->activeSelf()) return;
    // An earlier offline choice may have left this true; the online menu needs it false.
    Constants::IS_OFFLINE_MODE_ACTIVATED = false;
    ChangeScreenWithLoading(UIScreenState::MAIN_MENU, SceneName::Menu);
}

void UIScreeServerLoading::HandleForceUpdate() {
    if (!screenHolder || !popupForceUpdate) return;
    refPopupForceupdate = &screenHolder->openPopup<PopupForceUpdate>(*popupForceUpdate);
    refPopupForceupdate->SetResult([this](int answer) { CbOnForcePopupClicked(answer); });
}

// The answer's number is ignored. The popup's own close is empty, so it stays up after the link
// has opened.
void UIScreeServerLoading::CbOnForcePopupClicked(int) { openLinkWithNotice(Config::URL_ANDROID()); }

void UIScreeServerLoading::handleMaintenanceMode() {
    if (!screenHolder || !popupMaintenanceMode) return;
    refPopupMaintenanceMode = &screenHolder->openPopup<PopupMaintenanceMode>(*popupMaintenanceMode);
    refPopupMaintenanceMode->SetResult([this](int answer) { cbOnMaintenanceModeClicked(answer); });
}

void UIScreeServerLoading::cbOnMaintenanceModeClicked(int) { SceneHandler::QuitApplication(); }

mq::Task UIScreeServerLoading::LoadingComplete() {
    co_await mq::seconds(kBeforeConfigSeconds);
    // Set again on each run, since an error clears it; from here on update moves the bar.
    mIsLoadingStarted = true;
    // The progress bar shows the chain's progress: no spinner.
    requests_.send(
        [this](provider::UserProvider& p) {
            // Both handlers are set before GetConfig, so that its reply finds them in place.
            p.onForceUpdate = [this] { HandleForceUpdate(); };
            p.onMaintenanceMode = [this] { handleMaintenanceMode(); };
            p.GetConfig();
        },
        [this](provider::APIRESPONSE response) { OnApiResonse(response); }, {}, BackendRequests::Spinner::None);
}

void VideoLogoScript::describe(mq::Fields& f) { f("onHidden", onHidden); }

void VideoLogoScript::onStart() {
    // Hidden before the call, so the logo is already gone when the next step takes over.
    object().setActive(false);
    onHidden();
}
