/*
 * Wires the engine to the game and takes one run through its stages. open registers the modules
 * and settles the folders, the server address, the texts and the theme; start builds the world
 * with its systems and loads the first scene; frame advances it; stop takes it down. start reads
 * the options that open stored, so open comes first, and both report failure by returning false
 * with a message in error. On a virtual calendar, frame also copies the world's clock into an
 * atomic that the backend inside the game reads as its own time.
 */
#include "app/game.h"

#include <algorithm>
#include <vector>

#include "online/model/pending_results.h"
#include "online/online_module.h"
#include "server/backend.h"

#include "economy/screens/economy_module.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/foundation_module.h"
#include "foundation/game_utils.h"
#include "match/batting/batting_module.h"
#include "match/bowling/bowling_module.h"
#include "match/cameras/cameras_module.h"
#include "match/commentary/commentary_module.h"
#include "match/cutscenes/cutscenes_module.h"
#include "match/engine/engine_module.h"
#include "match/fielding/fielding_module.h"
#include "match/keeping/keeping_module.h"
#include "match/presentation/dressing/player_color_manager.h"
#include "match/presentation/effects/result_effects.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/stadium/stadium_scene.h"
#include "match/running/running_module.h"
#include "modes/events/cup/screens/cup_module.h"
#include "modes/events/events_module.h"
#include "modes/events/scenarios/screens/scenarios_module.h"
#include "modes/extras/screens/extras_module.h"
#include "modes/online/screens/online_modes_module.h"
#include "modes/online/screens/versus_module.h"
#include "modes/tournaments/screens/tournaments_module.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/device/adverts.h"
#include "platform/device/reachability.h"
#include "platform/device/social_login.h"
#include "platform/net/http_client.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/scene/assets.h"
#include "platform/scene/content_error.h"
#include "platform/scene/layout_elements.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/scene_module.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_renderer.h"
#include "platform/ui/ui_system.h"
#include "teams/screens/teams_module.h"
#include "ui/framework/framework_module.h"
#include "ui/match/match_ui_module.h"
#include "ui/menus/menus_module.h"

namespace mq {

Game::Game() = default;

Game::~Game() { stop(); }

void Game::stop() {
    // world_ doubles as the sign that there is something to take down, so the destructor's call
    // after an explicit stop returns here.
    if (!world_) return;
    // The stored function holds a raw pointer to the renderer, so it has to be gone before the
    // renderer is.
    DeviceInfo::apply() = {};
    // The handler reaches world_ through pause, so it is unsubscribed before anything is
    // dismantled.
    windowEvents_.reset();
    // Objects go first, while the systems that they talk to are still there.
    for (Scene* scene : std::vector<Scene*>(world_->scenes()))
        if (!scene->persistent()) world_->unloadScene(*scene);
    // The loop above passes over persistent scenes, so these roots are destroyed one by one. Both
    // loops walk a copy, because the world's own list may change under them.
    for (Object* root : std::vector<Object*>(world_->persistentScene().roots())) root->destroy();
    // Finishes the destruction asked for above while the interface, tweens, animation and physics
    // still exist; from the next line on they are released.
    world_->flushDestroyed();
    ui_.reset();
    // There is no renderer in a run without a window. The world was given a reference to it, so it
    // is removed there before it is freed; the same holds for http_ below.
    if (renderer_) world_->removeSystem(*renderer_);
    renderer_.reset();
    tweens_.reset();
    animation_.reset();
    physics_.reset();
    world_->removeSystem(*http_);
    http_.reset();
    // The world goes after the systems, since they were built with a reference to it.
    world_.reset();
    // The backend's last writes go into its copy while the data folder is surely still there.
    if (backend_) backend_->stop();
}

namespace {
// A static inside a function is built on first use, so a module can be added before any Game
// exists, as main does while it parses the options.
std::vector<void (*)()>& addedModules() {
    static std::vector<void (*)()> modules;
    return modules;
}
} // namespace

// Adding the same function twice keeps one entry. The list is read when registerModules runs, so a
// module added after open waits for the next registration.
void Game::addModule(void (*registerModule)()) {
    auto& modules = addedModules();
    if (std::find(modules.begin(), modules.end(), registerModule) == modules.end()) modules.push_back(registerModule);
}

void Game::registerModules() {
    registerSceneModule();
    registerAnimationModule();
    registerPhysicsModule();
    registerRenderModule();
    players::registerPlayerClips();
    registerStadiumModule();
    match::registerResultEffectsModule();
    registerDressingModule();
    registerUiModule();
    registerFoundationComponents();
    registerFrameworkModule();
    registerOnlineModule();
    registerTeamsModule();
    registerEconomyModule();
    registerEventsModule();
    registerOnlineModesModule();
    registerVersusModule();
    registerExtrasModule();
    registerTournamentsModule();
    registerCupModule();
    registerScenariosModule();
    registerMenusModule();
    registerMatchEngineModule();
    registerBowlingModule();
    registerBattingModule();
    registerRunningModule();
    registerFieldingModule();
    registerKeepingModule();
    registerCamerasModule();
    registerCutscenesModule();
    registerCommentaryModule();
    registerMatchUiModule();
    // Added modules come after the built-in ones, in the order they were added.
    for (auto registerModule : addedModules()) registerModule();
    // The lambda asks Translations at the time of each check, so it can be installed here although
    // open loads the strings later.
    LayoutElements::shared().setTranslationCheck([](std::string_view key) { return Translations::shared().has(key); });
}

// The data folder is opened before the backend gets a database path inside it, and the content
// folder is checked before anything is loaded from it. A failure returns at once and leaves the
// earlier steps in place.
bool Game::open(const GameOptions& options, std::string& error) {
    options_ = options;
    registerModules();

    auto data = options.dataFolder.empty() ? DataFolder::defaultPath() : options.dataFolder;
    if (!DataFolder::open(data, error)) return false;
    // A match that ended just before the game last stopped is over: its result waits to be
    // sent, and its save is not offered again.
    model::pending_results::dropFinishedMatchSaves();

    auto content = options.contentFolder.empty() ? Assets::defaultRoot() : options.contentFolder;
    std::error_code ec;
    // The overload with an error code does not throw: a path that is missing or cannot be examined
    // gives false and so ends in the message below.
    if (!std::filesystem::is_directory(content, ec)) {
        error = content.string() + ": no content folder there";
        return false;
    }
    Assets::shared().setRoot(content);
    SocialLogin::setFriendsTable(content / "tables" / "social" / "Friends.json");
    Reachability::setOffline(options.offline);
    // A given address wins even together with offline. The backend inside the game is made only
    // when there is neither an address nor offline; offline alone sets no address here.
    if (!options.serverUrl.empty()) {
        if (!options.serverUrl.starts_with("http://") && !options.serverUrl.starts_with("https://")) {
            error = "--server: \"" + options.serverUrl + "\" is not an http:// or https:// address";
            return false;
        }
        // Works on a copy, so options_ keeps the address as it was given; the loop removes all
        // trailing slashes, not just one.
        std::string base = options.serverUrl;
        while (base.ends_with('/')) base.pop_back();
        Config::setApiBaseUrl(base);
    } else if (!options.offline) {
        server::BackendOptions backend{server::Backend::databaseIn(data), content, 0, {}, {}};
        // Widened to 64 bits before the multiplication. 90 minutes become 5400 seconds, and the
        // default 0 stays 0, which stands for a week.
        backend.competitionSeconds = std::int64_t{options.competitionMinutes} * 60;
        if (options.virtualCalendar) {
            // A run on the virtual clock replays exactly: the backend reads the same calendar.
            backendNow_ =
                std::make_shared<std::atomic<std::int64_t>>(static_cast<std::int64_t>(*options.virtualCalendar));
            // The lambda owns a share of the counter, so the value lives as long as the backend's
            // clock does. It is atomic so that a read may come from another thread than the one
            // running frame. Until the first frame it holds the starting calendar, cut to whole
            // seconds.
            backend.now = [now = backendNow_] { return now->load(); };
            backend.randomBytes = server::Backend::seededRandom(options.seed);
        }
        backend_ = std::make_unique<server::Backend>(std::move(backend));
        std::string why;
        if (backend_->start(why)) {
            // The address is asked for only after a successful start.
            Config::setApiBaseUrl(backend_->baseUrl());
            if (const auto found = backend_->recovery(); found.kind == server::Recovery::Kind::Restored) {
                Constants::SERVER_DATA_RESTORED = true;
                Constants::SERVER_DATA_RESTORED_AT = found.restoredAt;
            }
        } else {
            // The game still plays offline; its requests fail and it says so.
            log::error("the backend inside the game did not start: {}", why);
            backend_.reset();
        }
    }
    utils::GameUtils::reachability() = [] { return Reachability::reachable(); };
    // These loaders report trouble by throwing; the catch turns that into open's false and
    // message.
    try {
        Translations::shared().load(content / "strings");
        TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        theme::load(content / "theme" / "theme.xml");
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // Needs the loaded strings, because the stored code is compared with the languages on offer.
    restoreInterfaceLanguage();
    log::info("data in {}, content in {}", data.string(), content.string());
    return true;
}

// A stored code that is not among the offered languages, or none at all, leaves the current
// language alone. The subscription comes after the switch, so restoring a language does not write
// it back.
void Game::restoreInterfaceLanguage() {
    Translations& translations = Translations::shared();
    const std::string kept = Preferences::getString(kInterfaceLanguageKey);
    for (const Language& language : translations.offered())
        if (language.code == kept) translations.setLanguage(kept);
    // Stored in the frame it is chosen, so that a process killed right after keeps it.
    languageStore_ = translations.languageChanged.subscribe(
        [](const std::string& code) { Preferences::setString(kInterfaceLanguageKey, code); });
}

bool Game::start(Window* window, std::string& error) {
    const GameOptions& options = options_;
    world_ = std::make_unique<World>();
    if (options.virtualCalendar) world_->clock().setVirtualCalendar(*options.virtualCalendar);
    // Both generators, the world's and the shared one, get the seed before the first scene loads,
    // so that its draws repeat for the same seed too.
    world_->random().setSeed(options.seed);
    Random::shared().setSeed(options.seed);
    http_ = std::make_unique<HttpClient>();
    world_->addSystem(*http_);
    // These systems receive the world in their constructors, while http_ and the renderer are also
    // handed to addSystem here.
    physics_ = std::make_unique<PhysicsSystem>(*world_);
    animation_ = std::make_unique<AnimationSystem>(*world_);
    tweens_ = std::make_unique<Tweens>(*world_);
    // The interface draws after the 3D cameras: it comes after the renderer.
    if (window) {
        renderer_ = std::make_unique<RenderSystem>(*world_, window);
        world_->addSystem(*renderer_);
        // The graphics level that the settings store is the renderer's quality level.
        DeviceInfo::apply() = [renderer = renderer_.get()](int level, int) {
            // Levels outside 0 to 3 are pulled to the nearest end: 7 becomes 3 and -1 becomes 0.
            renderer->setQuality(static_cast<Quality>(std::clamp(level, 0, 3)));
        };
    }
    ui_ = std::make_unique<UiSystem>(*world_);
    if (window) {
        ui_->setWindowSize(window->width(), window->height());
        ui_->setRenderer(std::make_unique<GlUiRenderer>());
    } else {
        // Without a window nothing is drawn, but the layout still needs a size to work with.
        ui_->setWindowSize(options.windowWidth, options.windowHeight);
    }
    // A tap that reaches no interface goes to the collider under it, seen by the main camera.
    ui_->setWorldPicker([world = world_.get()](Vec2 pixels) -> Object* {
        Camera* camera = Camera::main(*world);
        if (!camera) return nullptr;
        auto hit = Physics::pick(camera->screenToRay(pixels));
        return hit ? &hit->object() : nullptr;
    });
    // Preferences are written when the app goes to the background or quits.
    Object& keeper = world_->create("Preferences");
    keeper.addComponent<PreferencesKeeper>();
    // Done before the first scene loads, so the keeper stays through that load and later ones.
    world_->keepAcrossScenes(keeper);
    windowEvents_ = ui_->windowEvent.subscribe([this](const WindowEvent& e) {
        if (e.kind == WindowEvent::Kind::Suspend || e.kind == WindowEvent::Kind::Resume)
            pause(e.kind == WindowEvent::Kind::Suspend);
        // Only notes the wish. The loop that drives the frames reads quitRequested and then calls
        // quit itself.
        if (e.kind == WindowEvent::Kind::Quit) quitRequested_ = true;
    });

    try {
        // Only wrong content becomes a message here; other exceptions pass to the caller. The
        // world stays after a failure, and stop clears it away.
        loadSceneNow(kFirstScene);
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
    return true;
}

void Game::frame(float realSeconds, bool draw) {
    world_->frame(realSeconds, draw);
    // Stored after the world's frame, so the backend reads the calendar as the last finished frame
    // left it, in whole seconds. The pointer is null unless the backend was set up on a virtual
    // calendar.
    if (backendNow_) backendNow_->store(static_cast<std::int64_t>(world_->clock().calendar()));
}

void Game::pause(bool paused) {
    Adverts::setPaused(paused);
    world_->appPause(paused);
}

// Tells the world that the app is quitting but destroys nothing; that is left to stop.
void Game::quit() { world_->appQuit(); }

} // namespace mq
