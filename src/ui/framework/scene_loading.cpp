/*
 * Carries the game from one scene to the next behind an overlay that outlives both. Show starts a
 * coroutine that loads the scene named by NEXTLOADSCENE, adds a stadium for a match or checks
 * content for the menu, then waits for the new scene's screen holder and opens afterLoadingScreen
 * on it. Meanwhile update watches a deadline. A failure or timeout ends in a popup whose answer
 * quits or starts the same coroutine again for the menu, so NEXTLOADSCENE and afterLoadingScreen
 * must be set before Show.
 */
#include "ui/framework/scene_loading.h"

#include "foundation/constants.h"
#include "modes/events/scenarios/scenario_sides.h"
#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/device/content_catalog.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/template.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

SceneName SceneHandler::NEXTLOADSCENE = SceneName::InGame;
SceneName SceneHandler::CURRSCENENAME = SceneName::InGame;
std::function<void()> UIScreenSceneLoading::UpdateGroundTexture;
bool UIScreenSceneLoading::IS_STATECONTROLLER_INITIATED = false;

namespace {

const bool kReset = mq::onProcessReset([] {
    SceneHandler::NEXTLOADSCENE = SceneHandler::CURRSCENENAME = SceneName::InGame;
    UIScreenSceneLoading::IS_STATECONTROLLER_INITIATED = false;
});

constexpr const char* kDownloadFailed = "Error While Downloading";
constexpr const char* kTooLong = "Taking time more than usual, please try again after sometime";
/// The content the menu needs before it opens.
constexpr const char* kMenuLabel = "default";

/// The stadium a match is played in.
SceneName stadiumOfMatch() {
    // Net practice and scenarios bring their own stadium, so they are tested before the generally
    // chosen one.
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice) return SceneName::NET;
    if (Constants::CURR_GAME_MODE == GameMode::SCENARIO) return ScenarioSides::_Scenario_CurrStadium();
    return Constants::stadiumName;
}

} // namespace

// Queues a quit event instead of ending the process here, so the quit happens when the event is
// handled.
void SceneHandler::QuitApplication() {
    mq::WindowEvent e;
    e.kind = mq::WindowEvent::Kind::Quit;
    mq::InputQueue::shared().push(e);
}

// The overlay must be kept across scenes before loading starts: the first load replaces the
// current scene, and the coroutine runs on this object.
UIScreenSceneLoading& UIScreenSceneLoading::Show() {
    auto& overlay = mq::Template::get(kTemplate).instantiate<UIScreenSceneLoading>(nullptr);
    overlay.world().keepAcrossScenes(overlay.object());
    overlay.HandleSceneLoading();
    return overlay;
}

void UIScreenSceneLoading::describe(mq::Fields& f) {
    f("loadingGameobject", loadingGameobject);
    f("_loadingSlider", _loadingSlider);
    f("_loadingDialog", _loadingDialog);
    f("mConnectionErrorGenericPopup", mConnectionErrorGenericPopup);
}

void UIScreenSceneLoading::HandleSceneLoading() { run(HandleSceneLoad()); }

void UIScreenSceneLoading::setProgress(float value) {
    if (_loadingSlider) _loadingSlider->setValue(value, false);
}

void UIScreenSceneLoading::setStatus(std::string_view text) {
    if (_loadingDialog) _loadingDialog->setText(std::string(text));
}

void UIScreenSceneLoading::StadiumLoad(float percentage) {
    setProgress(percentage);
    mq::log::info("StadiumLoad percengate {}", percentage);
}

// Restarts the deadline that update checks. It is not switched off on success, so it also covers
// the waits for the screen holder and the match, until the overlay is destroyed.
void UIScreenSceneLoading::watch() {
    loadStartTime = world().clock().time();
    checkForLongTime = true;
}

mq::Task UIScreenSceneLoading::HandleSceneLoad() {
    // Cleared before the new scene exists, so that TempCoroutine cannot take the previous match's
    // flag for this one's.
    IS_STATECONTROLLER_INITIATED = false;
    checkForLongTime = false;
    // A load that starts from a paused match must not wait on frozen time.
    world().clock().setTimeScale(1);
    co_await mq::seconds(kSettleSeconds);

    // Copied once, because the static can be changed while this coroutine is suspended, and the
    // later steps must agree on one scene.
    const SceneName next = SceneHandler::NEXTLOADSCENE;
    mq::log::info("SceneHandler.NEXTLOADSCENE {}", mq::enumName(next));
    if (loadingGameobject) loadingGameobject->setActive(true);
    setProgress(0);
    setStatus(uiText(next == SceneName::InGame ? "preparing_game_scene" : "preparing_menu"));
    mq::SceneLoad load = mq::loadScene(
        std::string(mq::enumName(next)), mq::SceneLoadMode::Alone, {}, [this](float p) { setProgress(p); }, this);
    co_await load;
    if (load.failed()) {
        mq::log::error("{}", load.error());
        ShowErrorPopup(kDownloadFailed);
        co_return;
    }
    // The old scene and whatever locks it held are gone.
    UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON = true;
    if (mq::UiSystem::exists()) mq::UiSystem::current().setInputEnabled(true);

    if (next == SceneName::InGame) {
        SceneName stadium = stadiumOfMatch();
        mq::log::info("current game mode {}", mq::enumName(Constants::CURR_GAME_MODE));
        mq::log::info("loading stadium {}", mq::enumName(stadium));
        setStatus(uiText("loading_stadium"));
        setProgress(0);
        watch();
        mq::SceneLoad stadiumLoad = mq::loadScene(
            std::string(mq::enumName(stadium)), mq::SceneLoadMode::Beside, {}, [this](float p) { StadiumLoad(p); },
            this);
        co_await stadiumLoad;
        if (stadiumLoad.failed() || !stadiumLoad.scene()) {
            mq::log::error("{}", stadiumLoad.error());
            ShowErrorPopup(kDownloadFailed);
            co_return;
        }
        // The stadium is loaded beside the game scene, so it has to be made active explicitly; the
        // ground texture hook runs after that.
        world().setActiveScene(*stadiumLoad.scene());
        if (UpdateGroundTexture) UpdateGroundTexture();
    } else if (next == SceneName::Menu) {
        mq::log::info("player asset data download");
        if (!contentReady(kMenuLabel)) co_return;
    }

    // Reached only after the loads and checks succeeded; a failed load leaves the former name in
    // place.
    SceneHandler::CURRSCENENAME = next;
    mq::log::info("SceneHandler.CURRSCENENAME {}", mq::enumName(next));
    UiScreenHolder* holder = nullptr;
    co_await mq::until([&] { return (holder = world().findComponent<UiScreenHolder>(true)) != nullptr; });
    mq::Ref<UiScreenHolder> holderRef = holder;
    // The holder can be destroyed during a wait. Each condition therefore also ends on a dead
    // reference, and the check after it leaves the coroutine instead of waiting forever or using
    // the holder.
    co_await mq::until([&] { return !holderRef || holderRef->_IsDictionarySet; });
    if (!holderRef) co_return;
    holderRef->ContainerRef();
    co_await mq::until([&] { return !holderRef || !holderRef->IsContainerNull(); });
    if (!holderRef) co_return;
    holderRef->OpenScreen(UIScreen::afterLoadingScreen);
    run(TempCoroutine());
}

bool UIScreenSceneLoading::contentReady(std::string_view label) {
    watch();
    // What a label names ships with the game; a label that still lacks some cannot be fetched.
    if (mq::ContentCatalog::downloadSize(label) <= 0) return true;
    ShowErrorPopup(kDownloadFailed);
    return false;
}

mq::Task UIScreenSceneLoading::TempCoroutine() {
    // A match that opens on its HUD keeps the overlay up until the state controller reports in,
    // plus a short settling time. Other destinations drop the overlay at once.
    if (SceneHandler::NEXTLOADSCENE == SceneName::InGame && UIScreen::afterLoadingScreen == UIScreenState::INGAME_HUD) {
        co_await mq::until([] { return IS_STATECONTROLLER_INITIATED; });
        co_await mq::seconds(kSettleSeconds);
    }
    object().destroy();
}

void UIScreenSceneLoading::update() {
    if (!checkForLongTime || world().clock().time() <= loadStartTime + kGiveUpSeconds) return;
    mq::log::info("current time {}, loadStartTime {}", world().clock().time(), loadStartTime);
    ShowErrorPopup(kTooLong);
    // Ends the suspended load as well, so that it cannot resume and open a screen behind the
    // popup. Clearing the flag next keeps the popup from being raised every frame.
    stopTasks();
    checkForLongTime = false;
}

void UIScreenSceneLoading::ShowErrorPopup(const std::string& msg) {
    if (!mConnectionErrorGenericPopup) return;
    // In the scene being left, so that the next scene replaces it.
    auto& popup = mConnectionErrorGenericPopup->instantiate<ConnectionPopupScript>(nullptr);
    refConnectionErrorPopup = &popup;
    popup.SetResult([this](int) {
        // Answered once; the popup stays until the next scene replaces it.
        if (!refConnectionErrorPopup) return;
        refConnectionErrorPopup.reset();
        // If the menu itself was being loaded there is nothing to fall back to, so the answer
        // quits. Otherwise the menu becomes the new target.
        if (SceneHandler::NEXTLOADSCENE == SceneName::Menu) {
            SceneHandler::QuitApplication();
            return;
        }
        UIScreen::afterLoadingScreen = UIScreenState::MAIN_MENU;
        SceneHandler::NEXTLOADSCENE = SceneName::Menu;
        // The old tasks stop before the new load starts, so two loading coroutines never run on
        // one overlay.
        stopTasks();
        HandleSceneLoading();
    });
    // The label follows the same test as the handler above; change them together.
    popup.SetButton1Text(SceneHandler::NEXTLOADSCENE == SceneName::Menu ? "@quit" : "@menu");
    popup.EnbaleButton(1, true, true);
    popup.EnbaleButton(2, false, false);
    popup.SetText(msg);
}

void SceneManage::describe(mq::Fields& f) {
    f.operation("LoadScene", [this](std::string name) { LoadScene(name); });
}

// Keeps the root, not just this object, so that the whole hierarchy survives a scene change.
void SceneManage::onStart() { world().keepAcrossScenes(*object().root()); }

// Loads directly, with no overlay and without touching SceneHandler's two scene names.
void SceneManage::LoadScene(const std::string& sceneName) { mq::loadScene(sceneName); }

void ScenarioChange::describe(mq::Fields& f) {
    f.operation("ChangeScene", [this](std::string name) { ChangeScene(name); });
}

// Like SceneManage::LoadScene, but the component does not keep itself across the change.
void ScenarioChange::ChangeScene(const std::string& sceneName) { mq::loadScene(sceneName); }
