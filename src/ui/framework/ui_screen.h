#pragma once
// The base of every full screen. A screen is a component on a direct child of its
// scene's UiScreenHolder, registered there under its own UIScreenState; one screen of
// a scene is open at a time. Switching runs the open screen's exit transition; its end
// closes that screen and opens the next one (inside the scene), or hands over to the
// scene-loading overlay (into another scene). Input is off from the start of the exit
// transition until the next screen's enter transition has ended.
//
// A screen derives from UIScreen, is authored in one layout file, and fills in
//   OpenAbstart()  - calls Open() first, then refreshes its content;
//   CloseAbstart() - calls Close() (clean-up may follow);
//   InitScreen()   - one-time set-up, run on every screen when its scene has loaded;
//   onBackPressed() - the screen's answer to the back key.
// Subclasses that override onCreate, onStart, onEnable, onDisable, update or describe
// call the base version first.

#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"
#include "ui/framework/ui_screen_state.h"

#include <string>
#include <string_view>

namespace mq {
class Animator;
class CanvasGroup;
class Text;
} // namespace mq

class UiScreenHolder;

/// Flags that a switch into the Menu scene raises for screens of the menu. Their
/// owners read them by these names.
struct MenuArrival {
    /// The next menu holder posts the special-reward advert count.
    static inline bool POST_SPECIAL_AD_COUNT = false;
    /// The main menu offers its festive popup the next time it opens.
    static inline bool _SHOW_DIWALI_POPUP = false;
};

class UIScreen : public mq::Component {
public:
    MQ_NESTED_ENUM(AnimationType, FADE, DIRECT, GENERIC)
    MQ_NESTED_ENUM(GenericAnimationEventType, EnterStart, EnterEnd, ExitStart, ExitEnd)
    using OnGenericAnimation = mq::StaticEvent<GenericAnimationEventType>;

    /// Seconds of game time of a FADE transition.
    static constexpr float kFadeSeconds = 1;
    /// Seconds of game time before a GENERIC transition plays its clip.
    static constexpr float kGenericDelaySeconds = 0.1f;
    static constexpr const char* ANIM_TRIGGER_ENTER_ANIMTION = "Enter";
    static constexpr const char* ANIM_TRIGGER_EXIT_ANIMTION = "Exit";
    /// The fonts of headings in English, and of texts in Hindi and Marathi.
    static constexpr const char* kEnglishFont = "FontAssets/BebasNeue Bold SDF";
    static constexpr const char* kDevanagariFont = "FontAssets/Kruti_Dev_010";

    /// The screen's own canvas group; FADE transitions tween its alpha.
    mq::Ref<mq::CanvasGroup> canvasGroup;
    /// What opens when this screen has finished closing (SCENE_LOADING: the loading overlay).
    UIScreenState mTempNextScreenHolder = UIScreenState::NONE;
    UIScreenState _ScreeName = UIScreenState::NONE;
    AnimationType _TransitionAnimationType = AnimationType::DIRECT;
    /// Title in the menu bar's inner tab while the screen is open.
    std::string _MyScreenName;
    mq::Ref<UiScreenHolder> _UiScreeenHolder;
    mq::Ref<mq::Animator> mAnim;

    // Navigation, for the whole run (reset with the process state).
    /// The screen opened last.
    static UIScreenState currentScreen;
    /// The screen closed last.
    static UIScreenState previousScreen;
    /// The screen the loading overlay opens once the next scene has loaded.
    static UIScreenState afterLoadingScreen;
    static bool isPreviousScreenPlaywithFriends;
    /// Raised at each of the four steps of every screen's transitions.
    static OnGenericAnimation OnGenericAnimationEvent;

    /// Switches to another screen of this scene.
    void ChangeScreenWitoutLoading(UIScreenState uiScreenSatte_);
    /// Switches to a screen of another scene, through the loading overlay.
    void ChangeScreenWithLoading(UIScreenState uiScreenSatte_, SceneName sceneName);
    /// The registered screen of `uiscreenState` (NONE: of the stored next screen), which
    /// becomes the stored next screen; null, with an error in the log, when there is none.
    UIScreen* GetScreen(UIScreenState uiscreenState);
    UIScreen* GetLodingScreen();
    bool IsTransistAnimationPlaying() const { return mIsTransistAnimationPlaying; }
    void PlayGenericAnimation(int animationType);

    // Transition steps; a GENERIC screen's clips call them by their events.
    virtual void OnEnterAnimationStarted();
    virtual void OnEnterAnimationEnded();
    virtual void OnExitAnimationStarted();
    virtual void OnExitAnimationEnded();

    virtual void OpenAbstart() = 0;
    virtual void CloseAbstart() = 0;
    virtual void InitScreen() = 0;

    // Localised texts with the font of the current language, for screens.
    static void UpdateLocalizeText(mq::Text& text, std::string_view localizeKey);
    static void UpdateLocalizeText(mq::Text& text, std::string_view localizeKey, float engFontSize, float hinFontSize,
                                   float marFontSize);
    static void UpdateLocalizeText(mq::Text& text, std::string_view localizeKey, std::string_view appendText,
                                   float engFontSize, float hinFontSize, float marFontSize);
    static void UpdateTextAsset(mq::Text& text, float engFontSize, float hinFontSize, float marFontSize);
    static void LoadAndUpdateFont(mq::Text& text, std::string_view fontFile, float fontSize, float spacing);

    void onCreate() override;
    void update() override;
    void describe(mq::Fields& f) override;

protected:
    virtual void PlayEnterAnimation();
    virtual void PlayExitAnimation();
    virtual void onBackPressed() = 0;
    virtual void Close();
    virtual void Open();

private:
    mq::Task genericAnimation(int animationType);
    void setInput(bool enabled) const;
    void showMenuBar() const;
    bool mIsTransistAnimationPlaying = false;
    /// From the start of an exit until the screen closes, or opens again.
    bool mExitUnderWay = false;
};
