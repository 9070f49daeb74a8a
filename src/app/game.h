#pragma once
// The game as one object: every module registered, the world with its engine systems,
// the data folder and the content folder. This is the one place where the engine and
// the game are wired together; the windowed app (main.cpp) and the headless driver
// (game_runner.h) both start the game through it.

#include "platform/core/event.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {
class Backend;
}

namespace mq {

class AnimationSystem;
class HttpClient;
class PhysicsSystem;
class RenderSystem;
class Tweens;
class UiSystem;
class Window;
class World;

struct GameOptions {
    std::filesystem::path dataFolder;    // empty: DataFolder::defaultPath()
    std::filesystem::path contentFolder; // empty: the source tree's content/
    bool offline = false;
    std::string serverUrl; // empty: the backend inside the game
    std::uint64_t seed = 1;
    /// The size the interface lays out for when there is no window, in pixels.
    int windowWidth = 1280, windowHeight = 720;
    /// The calendar at the start, in Unix seconds, for a run on a virtual clock.
    std::optional<double> virtualCalendar;
    /// The length of a league or score window of the backend inside the game, in minutes;
    /// 0 for a week.
    int competitionMinutes = 0;
};

class Game {
public:
    /// The scene the game opens with.
    static constexpr const char* kFirstScene = "StartUp";

    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Registers every module's components, layout elements and asset kinds.
    static void registerModules();
    /// Adds a module to those registered when a game opens (the developers' tools).
    static void addModule(void (*registerModule)());

    /// Registers the modules and opens the data and content folders (before any window).
    /// False, with one message for the user in `error`, on failure.
    bool open(const GameOptions& options, std::string& error);
    /// Creates the world and its systems and loads the first scene. `window` is null when
    /// nothing is drawn. False, with one message for the user in `error` (with file and
    /// line for content), on failure.
    bool start(Window* window, std::string& error);

    World& world() { return *world_; }
    HttpClient& http() { return *http_; }
    const GameOptions& options() const { return options_; }

    /// One frame of the world that lasted `realSeconds`.
    void frame(float realSeconds, bool draw);
    /// The app went to the background (true) or came back.
    void pause(bool paused);
    void quit();
    /// Whether the game asked to end (a popup's quit answer), as closing the window does.
    bool quitRequested() const { return quitRequested_; }
    /// Destroys every object, then the systems, then the world (also on destruction).
    /// Call it before the window closes: drawing systems release GL objects.
    void stop();

private:
    /// The preference that holds the interface language's code.
    static constexpr std::string_view kInterfaceLanguageKey = "INTERFACE_LANGUAGE";
    /// Switches to the stored interface language and stores every later choice.
    void restoreInterfaceLanguage();

    GameOptions options_;
    /// The backend inside the game; it outlives the world that talks to it.
    std::unique_ptr<server::Backend> backend_;
    /// The calendar that the backend reads on a virtual clock, in Unix seconds.
    std::shared_ptr<std::atomic<std::int64_t>> backendNow_;
    std::unique_ptr<World> world_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<RenderSystem> renderer_;
    std::unique_ptr<UiSystem> ui_;
    Subscription windowEvents_;
    /// Keeps the interface language that the player chose in the preferences.
    Subscription languageStore_;
    bool quitRequested_ = false;
};

} // namespace mq
