// Pausing a match (the pause button, the back key, the app going to the background), the
// pause menu of the mode, resuming with changed controls, and leaving the match.

#include "ui/match/ui_screen_hud.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/match_popups.h"
#include "ui/match/pause_menus.h"
#include "ui/menus/net_practice.h"

namespace {

// Requests to pause end in ShowPausePopup, which stops the world clock through onPauseClick and
// then opens the popup of the current mode. The popup later answers with a result number, and the
// delegate bound to it turns that number into resuming, leaving or, in net practice, starting
// again. The state shared by these steps is isPause and the clock's time scale, which is 0 while
// paused; the pause menus' ways out set it back to 1 before they change the screen. Control
// changes made in a menu stay on the popup until it is resumed or left, so they are read from it
// there.
GameMode mode() { return Constants::CURR_GAME_MODE; }
// A missing controller or a controller without a current state counts as not in play, so callers
// need no null checks of their own.
bool inGameState(const StateController* c) {
    return c && c->CurrentState() && c->CurrentState()->_MyStateName == IngameState::InGame;
}
void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
void fireControlAnalytics() {
    mq::Analytics::logEvent(std::string(mq::enumName(Constants::GetCurrentGamePlayControlModeType())));
}

} // namespace

namespace {

/// A scenario match plays the challenge's eleven in the user's own lists: leaving it without
/// its result puts the user's lists back before any menu shows or posts them.
void restoreScenarioDeck(StateController* c) {
    // Does nothing outside scenario mode, so the shared exits can call it unconditionally. They
    // call it before the screen change, because the menus must find the user's own lists.
    if (Constants::CURR_GAME_MODE == GameMode::SCENARIO && c && c->container) c->container->updateDeck();
}

} // namespace

void UIScreenHUD::onBackPressed() {
    // The key is ignored while a card pack is shown, outside the in-game state and in the
    // tutorial. Unlike OnPauseEvent, this path does work in net practice.
    if (!mHandleBackButton || mIsCardPackShown || !inGameState(controller()) || mode() == GameMode::FTUE) return;
    btn = _PauseButton;
    ShowPausePopup();
}

// Only the change to paused acts. Coming back to the app does not resume the match; the user does
// that from the menu that was opened here.
void UIScreenHUD::OnPauseEvent(bool paused) {
    if (!paused || !inGameState(controller()) || mode() == GameMode::NetPractice || mode() == GameMode::FTUE) return;
    // With isPause set the match is already stopped, so a second event must not open another menu.
    if (!mHandleBackButton || isPause) return;
    show(_PauseButton, true);
    ShowPausePopup();
}

void UIScreenHUD::CbOnGPGButtonClicked() {
    btn = _PauseButton;
    ShowPausePopup();
}

// Tells whether the current mode has a popup to open, so that ShowPausePopup can refuse before it
// stops the clock. A new mode needs a case here, or its pause requests are silently dropped.
bool UIScreenHUD::hasPausePopup() const {
    switch (mode()) {
    case GameMode::EXHIBITION_MATCH:
        return _PopupExhibitionPause != nullptr;
    case GameMode::Score:
    case GameMode::VAZ:
    case GameMode::WAGER_MATCH:
    case GameMode::LEAGUE:
    case GameMode::ASIA_CUP_2018:
    case GameMode::SCENARIO:
        return popupWagerPause != nullptr;
    case GameMode::NetPractice:
        return popupNetPractice != nullptr;
    default:
        // The tutorial has no pause.
        return false;
    }
}

void UIScreenHUD::ShowPausePopup() {
    // A pause with no menu to leave it by would freeze the match for good.
    if (isPause || !hasPausePopup()) return;
    // isPause is false at this point, so this call takes the pausing half of the toggle. The check
    // above guarantees that; with isPause set, the same call would restart the clock.
    onPauseClick();
    if (mode() == GameMode::EXHIBITION_MATCH)
        CbOnExhibtionPause();
    else if (mode() == GameMode::NetPractice)
        CbOnNetPracticeButtonClicked();
    else
        CbOnWagerPauseButtonClicked();
}

void UIScreenHUD::CbOnNetPracticeButtonClicked() {
    if (!popupNetPractice || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupNetPractice>(*popupNetPractice);
    // The instance returned by openPopup is kept, not the authored popupNetPractice it was opened
    // from. The result delegate closes this instance.
    mPopupNetPracticeRef = mq::Ref<Popup>(&popup);
    popup.OpenAbstart();
    popup.SetResult([this](int result) { CbNetPracticeResultDelegate(result); });
}

// Result 3 leaves for the menu, 2 starts the practice again and 0 resumes. Any other number runs
// no branch, so the clock stays stopped. The popup may be gone when the result arrives, hence the
// null checks.
void UIScreenHUD::CbNetPracticeResultDelegate(int result) {
    Popup* popup = mPopupNetPracticeRef.get();
    AudioHandler* audio = AudioHandler::SharedInstance();
    if (result == 3) {
        if (popup) popup->ClosePopupAbstarct();
        // Takes the resuming half of the toggle, since the match is paused here, and so clears
        // isPause before the scene is left.
        onPauseClick();
        // onPauseClick leaves the radar alone in net practice, so it has to be hidden explicitly.
        ShowRadar(false);
        world().clock().setTimeScale(1);
        if (audio) {
            audio->OnGameResume();
            // Everything is stopped before the menu sound starts; in the other order the menu
            // sound would be stopped with the rest.
            audio->StopAllAudio();
            audio->OnGameResume();
            audio->PlayMainMenuSound();
        }
        ChangeScreenWithLoading(Constants::IS_OFFLINE_MODE_ACTIVATED ? UIScreenState::OFFLINE_MAIN_MENU
                                                                     : UIScreenState::MAIN_MENU,
                                SceneName::Menu);
    } else if (result == 2) {
        // The popup has stored the new practice: it starts again from the next ball.
        onPauseClick();
        resetNetPracticeHud();
        if (popup) popup->ClosePopupAbstarct();
        moveTo(SubState::INGAME_TAPTOCONTINUE);
    } else if (result == 0) {
        if (popup) popup->ClosePopupAbstarct();
        ShowRadar(false);
        world().clock().setTimeScale(1);
        if (audio) audio->OnGameResume();
        onPauseClick();
    }
}

// A toggle driven by isPause: the first call stops the match, the next one sets it going again.
// Callers must know which half they will get, because there is no argument to choose it.
void UIScreenHUD::onPauseClick() {
    show(_PauseButton, true);
    AudioHandler* audio = AudioHandler::SharedInstance();
    if (!isPause) {
        if (audio) audio->onGamePause();
        if (mode() != GameMode::NetPractice) ShowRadar(false);
        show(_LoftButton, false);
        // Time scale 0 holds whatever runs on the world clock. Each way back to play has to set it
        // to 1 again.
        world().clock().setTimeScale(0);
        isPause = true;
        return;
    }
    if (audio) audio->OnGameResume();
    if (mode() != GameMode::NetPractice) ShowRadar(true);
    const bool swipe = Constants::GetCurrentGamePlayControlModeType() == Constants::GameplayControlType::SWIPE;
    // In these two modes the loft button needs both swipe control and the user batting; elsewhere
    // swipe alone decides. With swipe control and IS_BOWLING_MODE true, the button is hidden in an
    // exhibition match but shown in a league match.
    if (mode() == GameMode::NetPractice || mode() == GameMode::EXHIBITION_MATCH)
        show(_LoftButton, !Constants::IS_BOWLING_MODE && swipe);
    else
        show(_LoftButton, swipe);
    world().clock().setTimeScale(1);
    isPause = false;
}

void UIScreenHUD::onResumeClick() {
    if (AudioHandler* audio = AudioHandler::SharedInstance()) audio->OnGameResume();
    EnbaleHUDParent(true);
    ShowRadar(true);
    world().clock().setTimeScale(1);
}

void UIScreenHUD::CbOnExhibtionPause() {
    StateController* c = controller();
    if (!_PopupExhibitionPause || !_UiScreeenHolder || !c) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupExhibitionPause>(*_PopupExhibitionPause);
    refPopupExhibitionPause = &popup;
    // The popup needs the controller before UpdateHUD fills it in, and the result handler is bound
    // last.
    popup.AttchStateController(*c);
    popup.UpdateHUD();
    popup.SetResult([this](int result) { CbOnExhibitionPauseClicked(result); });
}

// Result 6 switches to offline mode and leaves, 1 leaves for the main menu that fits the current
// online state, and 0 resumes. The popup pointer may be null; both helpers accept that.
void UIScreenHUD::CbOnExhibitionPauseClicked(int result) {
    PopupExhibitionPause* popup = refPopupExhibitionPause.get();
    if (result == 6) {
        // Set before leaving, so that the flag already agrees with the offline menu that is loaded
        // next.
        Constants::IS_OFFLINE_MODE_ACTIVATED = true;
        leaveFromPause(popup, UIScreenState::OFFLINE_MAIN_MENU);
    } else if (result == 1) {
        leaveFromPause(popup, Constants::IS_OFFLINE_MODE_ACTIVATED ? UIScreenState::OFFLINE_MAIN_MENU
                                                                   : UIScreenState::MAIN_MENU);
    } else if (result == 0) {
        resumeWithControlChanges(popup, /*exhibition=*/true);
    }
}

void UIScreenHUD::CbOnWagerPauseButtonClicked() {
    StateController* c = controller();
    if (!popupWagerPause || !_UiScreeenHolder || !c) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupWagerPause>(*popupWagerPause);
    mPopupWagerPauseRef = &popup;
    // The Asia Cup has its own set-up. The other modes that arrive here share InitPopupWager, and
    // among them only a scenario match goes without the wager layout.
    if (mode() == GameMode::ASIA_CUP_2018)
        popup.InitAsiaCup2018(*c);
    else
        popup.InitPopupWager(*c, /*wagerLayout=*/mode() != GameMode::SCENARIO);
    popup.SetResult([this](int result) { CbWagerAPauseResultDelegate(result); });
}

void UIScreenHUD::CbWagerAPauseResultDelegate(int result) {
    // The cast yields null when the popup is gone or is not a PauseMenuPopup. Leaving and resuming
    // then still work, just without any control changes.
    auto* popup = dynamic_cast<PauseMenuPopup*>(mPopupWagerPauseRef.get());
    if (result == PauseMenuPopup::kLeaveOffline) {
        Constants::IS_OFFLINE_MODE_ACTIVATED = true;
        leaveFromPause(popup, UIScreenState::OFFLINE_MAIN_MENU);
    } else if (result == PauseMenuPopup::kLeave) {
        leaveFromPause(popup, UIScreenState::MAIN_MENU);
    } else if (result == PauseMenuPopup::kResume) {
        resumeWithControlChanges(popup, /*exhibition=*/false);
    }
}

// The common exit of the exhibition and wager menus. A control change is stored first, because its
// values live on the popup that is closed next.
void UIScreenHUD::leaveFromPause(PauseMenuPopup* popup, UIScreenState screen) {
    if (popup && popup->mIsControlModeChanged) {
        Constants::SetCurrentGamePlayControlModeType(popup->mCurrGameplayControlType);
        Constants::SetCurrentControlModeType(popup->mCurrControlType);
    }
    if (popup) popup->ClosePopupAbstarct();
    ShowRadar(false);
    if (AudioHandler* audio = AudioHandler::SharedInstance()) {
        audio->StopAllAudio();
        audio->OnGameResume();
        audio->PlayMainMenuSound();
    }
    world().clock().setTimeScale(1);
    // The flag is cleared directly instead of through onPauseClick, whose resuming half would
    // bring the radar and perhaps the loft button back on a screen that is being left.
    isPause = false;
    restoreScenarioDeck(controller());
    ChangeScreenWithLoading(screen, SceneName::Menu);
}

void UIScreenHUD::resumeWithControlChanges(PauseMenuPopup* popup, bool exhibition) {
    // Must find isPause set: this is the toggle's resuming half, and a call while play is running
    // would stop the match instead.
    onPauseClick();
    StateController* c = controller();
    const bool changed = popup && popup->mIsControlModeChanged;
    // After a simulation that left the innings running, striker and bowler may be others:
    // the delivery is set up afresh.
    auto* exhibitionPause = dynamic_cast<PopupExhibitionPause*>(popup);
    // True only for an exhibition popup that simulated part of the match without completing the
    // autoplay. The cast gives null for other menus and for a null popup, so the later uses of
    // popup and c are covered by this condition.
    const bool simulated = exhibitionPause && exhibitionPause->mIsSimulated && c && !c->mIsAutoplayCompleted;
    // Requesting the sub-state it is already in makes the controller enter the delivery set-up
    // again. If the controls were changed as well, the next branch is taken, which makes the same
    // request after storing them.
    if (simulated && !changed && c->CurrentSubState() == SubState::INGAME_TAPTOCONTINUE) {
        popup->ClosePopupAbstarct();
        c->RequestSubState(SubState::INGAME_TAPTOCONTINUE);
    } else if (changed && c && c->CurrentSubState() == SubState::INGAME_TAPTOCONTINUE) {
        Constants::SetCurrentControlModeType(popup->mCurrControlType);
        Constants::SetCurrentGamePlayControlModeType(popup->mCurrGameplayControlType);
        if (popup) popup->ClosePopupAbstarct();
        c->RequestSubState(SubState::INGAME_TAPTOCONTINUE);
    } else if (changed) {
        // The ball is not waiting for a tap here, so the delivery is not set up again. The
        // gameplay control type is stored at once, while the other type is kept in
        // mCurrControlTypeHolder with mIsGameSettingChanged raised. An exhibition match stores
        // both at once and fills the second holder too.
        Constants::SetCurrentGamePlayControlModeType(popup->mCurrGameplayControlType);
        mIsGameSettingChanged = true;
        mCurrControlTypeHolder = popup->mCurrControlType;
        if (exhibition) {
            mCurrGamePlayControlTypeHolder = popup->mCurrGameplayControlType;
            Constants::SetCurrentControlModeType(popup->mCurrControlType);
        }
    }
    if (popup) popup->ClosePopupAbstarct();
    ShowRadar(true);
    world().clock().setTimeScale(1);
    if (AudioHandler* audio = AudioHandler::SharedInstance()) audio->OnGameResume();
}

// The order of the tests matters: net practice goes straight to the menu, score mode and a quick
// VAZ match go to the score result, the remaining VAZ matches are forfeited, and the other modes
// ask for confirmation first.
void UIScreenHUD::OnMainMenuButtonClicked() {
    AudioHandler* audio = AudioHandler::SharedInstance();
    if (mode() == GameMode::NetPractice) {
        ShowRadar(false);
        world().clock().setTimeScale(1);
        if (audio) audio->OnGameResume();
        CbOnBackButttonClicked();
        return;
    }
    if (mode() == GameMode::Score ||
        (mode() == GameMode::VAZ && Constants::CURR_VAZ_SUB_MODE == VazSubGameMode::QUICK_MATCH)) {
        ShowRadar(false);
        world().clock().setTimeScale(1);
        if (audio) audio->OnGameResume();
        if (StateController* c = controller()) c->PlayCutscene(CutsceneType::PLAYER_SELECTION, nullptr);
        ChangeScreenWitoutLoading(UIScreenState::RESULT_SCORE_MODE);
        fireControlAnalytics();
        return;
    }
    // Quick matches have returned above, so this covers the other VAZ sub-modes. The result screen
    // is only noted in mTempNextScreenHolder before the exit animation starts; no screen is
    // changed here.
    if (mode() == GameMode::VAZ) {
        Constants::IS_FORFIT_MATCH = true;
        world().clock().setTimeScale(1);
        mTempNextScreenHolder = UIScreenState::RESULT_VAZ_MODE;
        PlayExitAnimation();
        return;
    }
    if (!exitMatchPopup || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<ExitMatchPopup>(*exitMatchPopup);
    mExitMatchPopup = &popup;
    popup.SetResult([this](int result) { CbExitPopupDelegate(result); });
}

// Result 2 goes to the main menu and 1 forfeits the match and shows its result. Any other number
// only closes the popup, and the match carries on as it was.
void UIScreenHUD::CbExitPopupDelegate(int result) {
    if (result == 2) {
        world().clock().setTimeScale(1);
        CbOnBackButttonClicked();
    } else if (result == 1) {
        world().clock().setTimeScale(1);
        isWinScreen = false;
        // The forfeit is marked and the game forced to its end before the result screen is
        // requested, so that screen finds both already in place.
        if (_UiScreeenHolder) _UiScreeenHolder->isMatchForefeit = true;
        if (AudioHandler* audio = AudioHandler::SharedInstance()) audio->OnGameResume();
        if (StateController* c = controller()) c->ForceGameOver();
        ChangeScreenWitoutLoading(UIScreenState::RESULT);
        fireControlAnalytics();
    }
    if (mExitMatchPopup) mExitMatchPopup->ClosePopupAbstarct();
}

void UIScreenHUD::CbOnBackButttonClicked() {
    mTempNextScreenHolder = UIScreenState::SCENE_LOADING;
    UIScreen::afterLoadingScreen = UIScreenState::MAIN_MENU;
    // Has to come before the menu is loaded; in the other modes it has no effect.
    restoreScenarioDeck(controller());
    ChangeScreenWithLoading(UIScreenState::MAIN_MENU, SceneName::Menu);
}

void UIScreenHUD::CbPauseScreenOnRestartClicked() {
    // The restart may come from a paused match, where the scale is 0, and the reloaded scene would
    // otherwise begin with its clock stopped.
    world().clock().setTimeScale(1);
    ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
}

void UIScreenHUD::soundOnOffOperation() {
    if (!_popupAudioSetting || !_UiScreeenHolder) return;
    refPopupAudioSetting = &_UiScreeenHolder->openPopup<Popup>(*_popupAudioSetting);
    // Whatever the result number, the answer closes the popup. The reference is tested again
    // because the popup may be gone by the time the answer comes.
    refPopupAudioSetting->SetResult([this](int) {
        if (refPopupAudioSetting) refPopupAudioSetting->ClosePopupAbstarct();
    });
}

void UIScreenHUD::GoTomainMenu() {
    restoreScenarioDeck(controller());
    ChangeScreenWithLoading(Constants::IS_OFFLINE_MODE_ACTIVATED ? UIScreenState::OFFLINE_MAIN_MENU
                                                                 : UIScreenState::MAIN_MENU,
                            SceneName::Menu);
}
