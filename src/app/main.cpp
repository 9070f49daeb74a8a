// moraquil: the game in a window. Every failure to start (a bad option, a data folder that
// cannot be written, no display, wrong content) ends with one message and a non-zero exit.

#include "app/game.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/device/reachability.h"
#include "platform/render/window.h"
#include "platform/scene/content_error.h"
#include "platform/storage/data_folder.h"

#include <CLI/CLI.hpp>

#ifdef MQ_DEVELOPER_TOOLS
#include "tools/debug_overlays.h"
#include "tools/tools_module.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <thread>

namespace {

/// A frame longer than this (a stall, a debugger) counts as this long, in seconds.
constexpr float kMaxFrameSeconds = 0.25f;
/// Without vsync, frames are held to this rate.
constexpr double kFallbackFps = 60;
/// A frame shorter than this means that presenting did not wait for the display, in seconds.
constexpr double kNoVsyncSeconds = 1.0 / 240;

struct AppOptions {
    mq::GameOptions game;
    mq::WindowOptions window;
    /// A developer build's switches: a tool's scene in place of the game, the match's overlays.
    std::string tool;
    bool debugOverlays = false;
};

/// 64 bits of the system's entropy.
std::uint64_t freshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

/// -1 to go on, else the exit code.
int parseOptions(int argc, char** argv, AppOptions& out) {
    CLI::App app{"Moraquil Cricket League", "moraquil"};
    std::string data, content, size;
    app.add_option("--data", data,
                   "Folder of saves and settings (default " + mq::DataFolder::defaultPath().string() + ")");
    app.add_flag("--offline", out.game.offline, "Play without the network");
    app.add_option("--size", size, "Window size, WIDTHxHEIGHT (default 1280x720)");
    app.add_flag("--fullscreen", out.window.fullscreen, "Fill the screen");
    app.add_option("--server", out.game.serverUrl, "Backend to talk to (default: the one inside the game)");
    app.add_option("--content", content, "Content folder (default the one of the source tree)");
    app.add_option("--competition-minutes", out.game.competitionMinutes,
                   "Length of a league or score window of the backend inside the game, in minutes (default a week)")
        ->check(CLI::Range(1, 7 * 24 * 60));
#ifdef MQ_DEVELOPER_TOOLS
    app.add_option("--tool", out.tool, std::string("Open a developer tool: ") + tools::toolNames());
    app.add_flag("--debug-overlays", out.debugOverlays, "Show the batting-grid view and the frame rate in matches");
#endif
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) { return app.exit(e); }
    if (!size.empty() && !mq::parseWindowSize(size, out.window.width, out.window.height)) {
        std::fprintf(stderr, "moraquil: --size: \"%s\" is not WIDTHxHEIGHT, such as 1280x720\n", size.c_str());
        return 2;
    }
    // --offline in the window is the player's choice, not a network that failed.
    mq::Reachability::setChosenOffline(out.game.offline);
    out.game.dataFolder = data;
    out.game.contentFolder = content;
    // The window is played, not replayed: each launch draws its own tosses, rain and deliveries,
    // where a fixed seed would repeat them whatever the player did in the menus.
    out.game.seed = freshSeed();
#ifdef MQ_DEVELOPER_TOOLS
    if (!out.tool.empty() && !tools::findToolScene(out.tool.c_str())) {
        std::fprintf(stderr, "moraquil: --tool: no tool \"%s\"; the tools are %s\n", out.tool.c_str(),
                     tools::toolNames());
        return 2;
    }
    mq::Game::addModule(tools::registerToolsModule);
    if (out.debugOverlays) tools::enableDebugOverlays();
#endif
    return -1;
}

/// A failure to start, on the terminal and in a window.
int startFailure(const std::string& message) {
    std::fprintf(stderr, "moraquil: %s\n", message.c_str());
    mq::showStartFailure("Moraquil Cricket League", message);
    return 1;
}

int run(const AppOptions& options) {
    std::string error;
    std::unique_ptr<mq::Window> window; // outlives the game, whose drawing needs its context
    mq::Game game;
    if (!game.open(options.game, error)) return startFailure(error);
    window = mq::Window::open(options.window, error);
    if (!window) return startFailure(error);
    if (!game.start(window.get(), error)) return startFailure(error);
#ifdef MQ_DEVELOPER_TOOLS
    if (!options.tool.empty() && !tools::openTool(options.tool.c_str(), error)) return startFailure(error);
#endif

    // A frame's picture is shown in the next frame, once that one's game work is done: the
    // rasteriser draws the picture meanwhile, instead of the game waiting for it.
    bool pictureWaiting = false;
    game.world().setBeforeDrawing([&] {
        if (pictureWaiting) window->present();
        pictureWaiting = false;
    });
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (window->pumpEvents() && !game.quitRequested()) {
        auto now = Clock::now();
        float seconds = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameSeconds);
        last = now;
        game.frame(seconds, true);
        window->flush();
        pictureWaiting = true;
        auto spent = std::chrono::duration<double>(Clock::now() - now).count();
        if (spent < kNoVsyncSeconds)
            std::this_thread::sleep_until(
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / kFallbackFps)));
    }
    game.world().setBeforeDrawing({});
    game.quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    AppOptions options;
    if (int code = parseOptions(argc, argv, options); code >= 0) return code;
    try {
        return run(options);
    } catch (const mq::ContentError& e) { return startFailure(e.what()); } catch (const std::exception& e) {
        return startFailure(e.what());
    }
}
