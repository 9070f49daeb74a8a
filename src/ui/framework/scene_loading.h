#pragma once
// Every change of scene goes through the loading overlay. A screen asks for it with
// UIScreen::ChangeScreenWithLoading; once that screen has closed, the overlay is made
// from its layout, kept across the scene change, and runs its load sequence: the next
// scene alone (with a progress bar), the stadium beside it for a match, the content of
// the label the menu needs, then the new scene's holder opens the screen that was
// asked for, and the overlay goes. A step that takes over 300 s gives up with a
// message from which the player can only go to the menu (or quit, when the menu itself
// failed).
//
// The load starts at time scale 1 (a paused match must not freeze it), and once the
// old scene is gone the input switch and the back-key gate are on again, whatever
// locks the old scene left behind.

#include "foundation/game_enums.h"
#include "platform/core/component.h"

#include <functional>
#include <string>
#include <string_view>

namespace mq {
class Slider;
class Template;
class Text;
} // namespace mq
class ConnectionPopupScript;
class UiScreenHolder;

/// The scene state of the whole run.
class SceneHandler : public mq::Component {
public:
    using SceneName = ::SceneName;
    /// The scene the next (or current) load leads to.
    static SceneName NEXTLOADSCENE;
    /// The scene loaded last.
    static SceneName CURRSCENENAME;

    /// Asks the app to end, as closing its window does.
    static void QuitApplication();
};

class UIScreenSceneLoading : public mq::Component {
public:
    /// The overlay's layout.
    static constexpr const char* kTemplate = "framework/scene_loading";
    /// A watched step that takes longer than this gives up, in seconds of game time.
    static constexpr float kGiveUpSeconds = 300;
    /// Game time before the load starts and before the overlay goes after a match load.
    static constexpr float kSettleSeconds = 0.1f;

    /// Called after the stadium has become the active scene, when set.
    static std::function<void()> UpdateGroundTexture;
    /// Set by the match when its pre-game view starts; cleared at the start of every load.
    static bool IS_STATECONTROLLER_INITIATED;

    mq::Ref<mq::Object> loadingGameobject;
    mq::Ref<mq::Slider> _loadingSlider;
    mq::Ref<mq::Text> _loadingDialog;
    const mq::Template* mConnectionErrorGenericPopup = nullptr;
    mq::Ref<ConnectionPopupScript> refConnectionErrorPopup;
    /// Game time at which the watched step started.
    double loadStartTime = 0;
    bool checkForLongTime = false;

    /// Makes the overlay, keeps it across scene changes and starts its load sequence.
    static UIScreenSceneLoading& Show();

    void HandleSceneLoading();
    void ShowErrorPopup(const std::string& msg);
    void StadiumLoad(float percentage);

    void update() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task HandleSceneLoad();
    /// Whether the content of a label is all there; else the error popup shows.
    bool contentReady(std::string_view label);
    mq::Task TempCoroutine();
    void setProgress(float value);
    void setStatus(std::string_view text);
    void watch();
};

/// Loads a scene by name at once, for authored buttons; keeps its own object across scenes.
class SceneManage : public mq::Component {
public:
    void LoadScene(const std::string& sceneName);
    void onStart() override;
    void describe(mq::Fields& f) override;
};

/// Loads a scene by name at once, without the overlay, for authored buttons.
class ScenarioChange : public mq::Component {
public:
    void ChangeScene(const std::string& sceneName);
    void describe(mq::Fields& f) override;
};
