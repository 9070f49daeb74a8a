/*
 * Runs scene loads and start-up popups against a small content tree written to a temporary
 * directory. The fixture registers the components, writes the scene and layout files and points
 * the shared assets at them; the tests then ask a screen for another scene, let time run and look
 * at what the new scene holds. The current and previous screen, the scene name and the popup count
 * are static, so they carry over from one scene to the next and are checked after the old one has
 * gone.
 */
#include "framework_fixture.h"

#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "platform/device/share.h"
#include "platform/scene/assets.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "ui/framework/framework_module.h"
#include "ui/framework/scene_loading.h"
#include "ui/framework/start_up_loading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace framework_test;
using enum UIScreenState;

namespace {

// Two screens share the canvas so that a load can name one and leave the other closed, and the
// Data object brings the Container that the new holder has to find.
const char* kMenu = R"(<scene>
  <object name="Data" component="Container"/>
  <object name="Canvas" component="Canvas UiScreenHolder">
    <object name="Home" component="CanvasGroup NotingScreen" _ScreeName="MAIN_MENU"/>
    <object name="Offline" component="CanvasGroup NotingScreen" _ScreeName="OFFLINE_MAIN_MENU"/>
  </object>
</scene>
)";

struct SceneLoadingTest : ::testing::Test, FrameworkFixture {
    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("mq_framework_" + std::to_string(::getpid()));

    // The XML names its components by string, so each name used in the files below has to be
    // registered before a scene or template is read.
    SceneLoadingTest() {
        mq::registerSceneModule();
        registerFrameworkModule();
        auto& r = mq::ComponentRegistry::shared();
        r.add<mq::Canvas>("Canvas");
        r.add<mq::CanvasGroup>("CanvasGroup");
        r.add<model::Container>("Container");
        r.add<NotingScreen>("NotingScreen");
        write("scenes/Menu.xml", kMenu);
        write("scenes/InGame.xml",
              "<scene>\n  <object name=\"Canvas\" component=\"Canvas UiScreenHolder\"/>\n</scene>\n");
        write("layouts/framework/scene_loading.xml",
              R"(<object component="UIScreenSceneLoading" mConnectionErrorGenericPopup="framework/error"/>)");
        write("layouts/framework/error.xml", R"(<object component="Canvas ConnectionPopupScript"/>)");
        mq::Assets::shared().setRoot(root);
    }
    // The shared assets outlive the test, so they go back to the default root before the directory
    // they point at is deleted.
    ~SceneLoadingTest() override {
        mq::Assets::shared().setRoot(mq::Assets::defaultRoot());
        std::filesystem::remove_all(root);
    }
    void write(const std::string& relative, const std::string& text) {
        auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

} // namespace

TEST_F(SceneLoadingTest, ALoadFromAPausedLockedSceneOpensTheNamedScreenOfTheNextScene) {
    scene({{SERVER_LOADING, UIScreen::AnimationType::DIRECT}});
    holder->OpenScreen(SERVER_LOADING);
    // What a paused match leaves behind: frozen time and locked input.
    world.clock().setTimeScale(0);
    holder->DisableAllUI();

    // The call itself has to set the time scale back to 1 and bring up the overlay, which is why
    // both are checked before any frame runs.
    holder->screen(SERVER_LOADING)->ChangeScreenWithLoading(OFFLINE_MAIN_MENU, SceneName::Menu);
    EXPECT_EQ(world.clock().timeScale(), 1);
    ASSERT_NE(world.findComponent<UIScreenSceneLoading>(true), nullptr);
    run(2);

    EXPECT_EQ(world.findComponent<UIScreenSceneLoading>(true), nullptr);
    EXPECT_EQ(SceneHandler::CURRSCENENAME, SceneName::Menu);
    EXPECT_EQ(UIScreen::currentScreen, OFFLINE_MAIN_MENU);
    EXPECT_EQ(UIScreen::previousScreen, SERVER_LOADING);
    EXPECT_TRUE(UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON);
    EXPECT_TRUE(ui.inputEnabled());
    auto* next = world.findComponent<UiScreenHolder>(true);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->Container_Ref(), nullptr);
    // MAIN_MENU is initialised although it is not the screen asked for, and counting exactly one
    // catches a holder that initialises its screens twice.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "init MAIN_MENU"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "open OFFLINE_MAIN_MENU"), 1);
}

TEST_F(SceneLoadingTest, AMatchWhoseStadiumFailsToLoadOffersTheMenuAndTheAnswerLoadsIt) {
    scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    holder->OpenScreen(MAIN_MENU);
    Constants::stadiumName = SceneName::EDEN_NIGHT; // no such scene here
    // The InGame scene itself exists and only the stadium is absent, so the load fails part of the
    // way through and the overlay has to offer its error popup.
    holder->screen(MAIN_MENU)->ChangeScreenWithLoading(INGAME_HUD, SceneName::InGame);
    run(1);
    auto* overlay = world.findComponent<UIScreenSceneLoading>(true);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->refConnectionErrorPopup);
    ConnectionPopupScript& popup = *overlay->refConnectionErrorPopup;
    EXPECT_EQ(Popup::CURR_POPUP_ID, 1);

    // Answer 0 starts a second load, this time of the Menu scene, and ends on MAIN_MENU rather
    // than on the INGAME_HUD first asked for.
    popup.OnButtonClicked(0);
    run(2);
    EXPECT_EQ(SceneHandler::CURRSCENENAME, SceneName::Menu);
    EXPECT_EQ(UIScreen::currentScreen, MAIN_MENU);
    // The error popup went with the match scene, and was uncounted once.
    EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
    EXPECT_EQ(world.findComponent<UIScreenSceneLoading>(true), nullptr);
}

TEST_F(SceneLoadingTest, ForceUpdateAndMaintenanceStopTheStartUpForGood) {
    write("layouts/framework/force.xml", R"(<object component="Canvas PopupForceUpdate"/>)");
    write("layouts/framework/maintenance.xml", R"(<object component="Canvas PopupMaintenanceMode"/>)");
    scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    // The object is created inactive so that the component can be added and disabled before
    // activation; on an active object it could start its own sequence first.
    mq::Object& o = world.createInactive("ServerLoading", canvas);
    auto& startUp = o.addComponent<UIScreeServerLoading>();
    startUp.setEnabled(false); // its own start-up sequence stays out of this
    o.setActive(true);
    startUp.screenHolder = holder;
    startUp.popupForceUpdate = &mq::Template::get("framework/force");
    startUp.popupMaintenanceMode = &mq::Template::get("framework/maintenance");
    std::vector<std::string> opened;
    // The launcher stands in for opening a link: it notes the address in a local vector and
    // reports success.
    mq::Links::setLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });

    startUp.HandleForceUpdate();
    // The back key comes first, so the assertion after it shows that the popup ignores the key.
    back();
    ASSERT_TRUE(startUp.refPopupForceupdate);
    startUp.refPopupForceupdate->CbOnClick(1);
    frame();
    EXPECT_EQ(opened, std::vector<std::string>{Config::URL_ANDROID()});
    EXPECT_TRUE(startUp.refPopupForceupdate); // it cannot be closed
    startUp.refPopupForceupdate->ClosePopupAbstarct();
    frame();
    EXPECT_TRUE(startUp.refPopupForceupdate);

    // The queue is emptied so that the event popped below can only have come from the maintenance
    // popup's button.
    mq::InputQueue::shared().clear();
    startUp.handleMaintenanceMode();
    ASSERT_TRUE(startUp.refPopupMaintenanceMode);
    startUp.refPopupMaintenanceMode->CbOnClick(1);
    mq::WindowEvent e;
    ASSERT_TRUE(mq::InputQueue::shared().pop(e));
    EXPECT_EQ(e.kind, mq::WindowEvent::Kind::Quit);
    // The launcher refers to the local vector, so it is dropped before that vector goes out of
    // scope.
    mq::Links::setLauncher({});
}
