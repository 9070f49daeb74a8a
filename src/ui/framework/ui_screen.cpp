/*
 * Runs the switch from one screen to another. A change request stores the next screen and starts
 * the exit; the end of the exit calls CloseAbstart, whose Close opens the stored screen or the
 * loading overlay, and that screen's Open plays its enter transition and sets up the menu bar. The
 * current, previous and after-loading screens are statics, shared by the screens of every scene.
 * Text helpers at the end choose font, size and spacing by language.
 */
#include "ui/framework/ui_screen.h"

#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/popup.h"
#include "ui/framework/scene_loading.h"
#include "ui/framework/ui_screen_holder.h"

UIScreenState UIScreen::currentScreen = UIScreenState::NONE;
UIScreenState UIScreen::previousScreen = UIScreenState::NONE;
UIScreenState UIScreen::afterLoadingScreen = UIScreenState::NONE;
bool UIScreen::isPreviousScreenPlaywithFriends = false;
UIScreen::OnGenericAnimation UIScreen::OnGenericAnimationEvent;

namespace {

// The initialiser registers the callback, so the navigation statics and the arrival flags go back
// to their defaults at a process reset.
const bool kReset = mq::onProcessReset([] {
    UIScreen::currentScreen = UIScreen::previousScreen = UIScreen::afterLoadingScreen = UIScreenState::NONE;
    UIScreen::isPreviousScreenPlaywithFriends = false;
    MenuArrival::POST_SPECIAL_AD_COUNT = MenuArrival::_SHOW_DIWALI_POPUP = false;
});

/// Tab screens: the menu bar shows its main tabs and news on them.
bool isMainTab(UIScreenState s) {
    using enum UIScreenState;
    return s == MAIN_MENU || s == MANAGE_CARD || s == SHOP || s == EXTRAS || s == PLAY;
}

void setActive(const mq::Ref<mq::Object>& o, bool active) {
    if (o) o->setActive(active);
}

constexpr float kDefaultFontSize = 25;
constexpr float kEnglishSpacing = 2.5f;

} // namespace

void MenuBar::describe(mq::Fields& f) {
    f("MainTabGameObject", MainTabGameObject);
    f("InnerTabGameObject", InnerTabGameObject);
    f("NewsPanel", NewsPanel);
}

void UIScreen::onCreate() {
    canvasGroup = get<mq::CanvasGroup>();
    mAnim = get<mq::Animator>();
    if (mq::Object* parent = object().parent()) _UiScreeenHolder = parent->getComponentInParent<UiScreenHolder>(true);
}

void UIScreen::describe(mq::Fields& f) {
    f("_ScreeName", _ScreeName);
    f("_TransitionAnimationType", _TransitionAnimationType);
    f("_MyScreenName", _MyScreenName);
    f.operation("OnEnterAnimationStarted", [this] { OnEnterAnimationStarted(); });
    f.operation("OnEnterAnimationEnded", [this] { OnEnterAnimationEnded(); });
    f.operation("OnExitAnimationStarted", [this] { OnExitAnimationStarted(); });
    f.operation("OnExitAnimationEnded", [this] { OnExitAnimationEnded(); });
}

void UIScreen::update() {
    if (!mq::UiSystem::exists() || !mq::UiSystem::current().backPending()) return;
    // The key is only peeked at until this point. When a popup, a transition, matchmaking or the
    // holder blocks it, it stays pending for others and is not swallowed.
    if (Popup::CURR_POPUP_ID != 0 || IsTransistAnimationPlaying() || !UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON ||
        currentScreen == UIScreenState::MATCHMAKING || (_UiScreeenHolder && _UiScreeenHolder->ISMenuFTUEON_New()))
        return;
    if (mq::UiSystem::current().takeBack()) onBackPressed();
}

void UIScreen::ChangeScreenWitoutLoading(UIScreenState uiScreenSatte_) {
    // Stored before the exit starts, because a DIRECT exit reaches Close, which reads it, before
    // PlayExitAnimation returns.
    mTempNextScreenHolder = uiScreenSatte_;
    PlayExitAnimation();
}

void UIScreen::ChangeScreenWithLoading(UIScreenState uiScreenSatte_, SceneName sceneName) {
    UiScreenHolder::playSound(InterfaceSound::SCREEN_SWIPE);
    if (sceneName == SceneName::Menu) {
        MenuArrival::POST_SPECIAL_AD_COUNT = true;
        MenuArrival::_SHOW_DIWALI_POPUP = true;
    }
    // SCENE_LOADING is what makes Close show the overlay; the real target waits in
    // afterLoadingScreen. Both, and the scene name, have to be set before the exit, which may
    // finish within the call.
    mTempNextScreenHolder = UIScreenState::SCENE_LOADING;
    afterLoadingScreen = uiScreenSatte_;
    SceneHandler::NEXTLOADSCENE = sceneName;
    PlayExitAnimation();
}

UIScreen* UIScreen::GetScreen(UIScreenState uiscreenState) {
    // NONE keeps the stored screen, which is how Close asks for the one set by the change request.
    if (uiscreenState != UIScreenState::NONE) mTempNextScreenHolder = uiscreenState;
    return GetLodingScreen();
}

UIScreen* UIScreen::GetLodingScreen() {
    UiScreenHolder* holder =
        object().parent() ? object().parent()->getComponentInParent<UiScreenHolder>(true) : nullptr;
    UIScreen* screen = holder ? holder->screen(mTempNextScreenHolder) : nullptr;
    if (!screen)
        mq::log::error("{}: no screen {} is registered in this scene", object().path(),
                       mq::enumName(mTempNextScreenHolder));
    return screen;
}

void UIScreen::Open() {
    mExitUnderWay = false;
    // Set before showMenuBar, which chooses the tabs by currentScreen.
    currentScreen = _ScreeName;
    object().setActive(true);
    PlayEnterAnimation();
    UiScreenHolder::playSound(InterfaceSound::SCREEN_SWIPE);
    showMenuBar();
}

void UIScreen::showMenuBar() const {
    if (!_UiScreeenHolder || !_UiScreeenHolder->MenuHUD) return;
    MenuBar& bar = *_UiScreeenHolder->MenuHUD;
    if (bar.MainTabGameObject) {
        bool tab = isMainTab(currentScreen);
        setActive(bar.MainTabGameObject, tab);
        setActive(bar.InnerTabGameObject, !tab);
        setActive(bar.NewsPanel, tab);
        if (!tab) {
            bar.currentUIName = _MyScreenName;
            bar.updateInnerTab();
        }
    }
    // This screen is no main tab, so the branch above has just shown the inner tab; both are
    // hidden here, and the order matters.
    if (currentScreen == UIScreenState::LEADERBOARD_GRIDVIEWLIST_LEAGUE) {
        setActive(bar.MainTabGameObject, false);
        setActive(bar.InnerTabGameObject, false);
    }
    // A main tab, but without the news that the tab branch turned on.
    if (currentScreen == UIScreenState::MANAGE_CARD) setActive(bar.NewsPanel, false);
}

void UIScreen::Close() {
    mExitUnderWay = false;
    previousScreen = _ScreeName;
    if (mTempNextScreenHolder == UIScreenState::SCENE_LOADING) {
        UIScreenSceneLoading::Show();
    } else if (UIScreen* next = GetScreen(UIScreenState::NONE); next && next != this) {
        next->OpenAbstart();
    } else {
        // A switch to a screen this scene lacks leaves the player where he was, not on
        // a blank scene with the input off; so does one that came back to this screen
        // during its exit (two tabs tapped at once), which opens it again.
        OpenAbstart();
        return;
    }
    // The next screen is opened while this one is still active. The reopening branch returns
    // before this line, which would otherwise hide the screen it has just opened.
    object().setActive(false);
}

// DIRECT runs both steps in one call, so input is off only for that moment. FADE ends through the
// tween's callback, and GENERIC through the steps its clip calls.
void UIScreen::PlayEnterAnimation() {
    switch (_TransitionAnimationType) {
    case AnimationType::FADE:
        OnEnterAnimationStarted();
        mq::tween::alpha(object(), 1, kFadeSeconds).onComplete([this] { OnEnterAnimationEnded(); });
        break;
    case AnimationType::DIRECT:
        OnEnterAnimationStarted();
        OnEnterAnimationEnded();
        break;
    case AnimationType::GENERIC:
        PlayGenericAnimation(0);
        break;
    }
}

void UIScreen::PlayExitAnimation() {
    // One exit at a time. The input stays on until the exit's first frame, so a second
    // change can come during it: it only changes the screen that the exit leads to.
    if (mExitUnderWay) return;
    // Raised before the steps run: a DIRECT exit finishes within this call and Close clears the
    // flag. Raising it afterwards would leave it up, and a screen that Close had reopened could
    // not exit again.
    mExitUnderWay = true;
    switch (_TransitionAnimationType) {
    case AnimationType::FADE:
        OnExitAnimationStarted();
        mq::tween::alpha(object(), 0, kFadeSeconds).onComplete([this] { OnExitAnimationEnded(); });
        break;
    case AnimationType::DIRECT:
        OnExitAnimationStarted();
        OnExitAnimationEnded();
        break;
    case AnimationType::GENERIC:
        PlayGenericAnimation(1);
        break;
    }
}

void UIScreen::PlayGenericAnimation(int animationType) { run(genericAnimation(animationType)); }

// The wait comes first in both directions. 0 plays the enter clip and 1 the exit clip; other
// values play nothing. The clips drive the steps, so a GENERIC screen needs an Animator.
mq::Task UIScreen::genericAnimation(int animationType) {
    co_await mq::seconds(kGenericDelaySeconds);
    if (!mAnim) co_return;
    if (animationType == 0)
        mAnim->play(ANIM_TRIGGER_ENTER_ANIMTION, 0);
    else if (animationType == 1)
        mAnim->play(ANIM_TRIGGER_EXIT_ANIMTION, 0);
}

void UIScreen::setInput(bool enabled) const {
    if (_UiScreeenHolder && _UiScreeenHolder->_CurrEventSystem)
        _UiScreeenHolder->_CurrEventSystem->setInputEnabled(enabled);
}

void UIScreen::OnEnterAnimationStarted() {
    OnGenericAnimationEvent(GenericAnimationEventType::EnterStart);
    setInput(false);
    mIsTransistAnimationPlaying = true;
}

void UIScreen::OnEnterAnimationEnded() {
    OnGenericAnimationEvent(GenericAnimationEventType::EnterEnd);
    setInput(true);
    mIsTransistAnimationPlaying = false;
}

void UIScreen::OnExitAnimationStarted() {
    OnGenericAnimationEvent(GenericAnimationEventType::ExitStart);
    mIsTransistAnimationPlaying = true;
    setInput(false);
}

void UIScreen::OnExitAnimationEnded() {
    OnGenericAnimationEvent(GenericAnimationEventType::ExitEnd);
    // Input and the playing flag are left as they are. The next screen's OnEnterAnimationEnded
    // turns input on again, and this screen's own flag drops when it is next opened and its enter
    // transition ends.
    CloseAbstart();
}

void UIScreen::UpdateLocalizeText(mq::Text& text, std::string_view localizeKey) {
    UpdateLocalizeText(text, localizeKey, "", kDefaultFontSize, kDefaultFontSize, kDefaultFontSize);
}

void UIScreen::UpdateLocalizeText(mq::Text& text, std::string_view localizeKey, float engFontSize, float hinFontSize,
                                  float marFontSize) {
    UpdateLocalizeText(text, localizeKey, "", engFontSize, hinFontSize, marFontSize);
}

// The style is set before the text; appendText is joined on as given, untranslated.
void UIScreen::UpdateLocalizeText(mq::Text& text, std::string_view localizeKey, std::string_view appendText,
                                  float engFontSize, float hinFontSize, float marFontSize) {
    UpdateTextAsset(text, engFontSize, hinFontSize, marFontSize);
    text.setText(mq::Translations::shared().get(localizeKey) + std::string(appendText));
}

// A language other than these three leaves the text's style as it is. Spacing is set to 0 for
// Hindi and Marathi so that the English spacing does not linger after a change of language.
void UIScreen::UpdateTextAsset(mq::Text& text, float engFontSize, float hinFontSize, float marFontSize) {
    const std::string& code = mq::Translations::shared().language();
    if (code == "en")
        LoadAndUpdateFont(text, kEnglishFont, engFontSize, kEnglishSpacing);
    else if (code == "hi")
        LoadAndUpdateFont(text, kDevanagariFont, hinFontSize, 0);
    else if (code == "mr")
        LoadAndUpdateFont(text, kDevanagariFont, marFontSize, 0);
}

void UIScreen::LoadAndUpdateFont(mq::Text& text, std::string_view fontFile, float fontSize, float spacing) {
    text.style.font = fontFile;
    text.style.size = fontSize;
    text.style.characterSpacing = spacing;
}
