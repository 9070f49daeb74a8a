/*
 * Runs the whole game inside the test process and steps it frame by frame. Input calls push events
 * into the shared queue and then run a frame for the game to take them in. A drawn frame leaves
 * its picture waiting, and settle() collects it later: from the hook that launch() puts before the
 * world's drawing, or at the start of a look, a named tap, a save or the quit. launch() must
 * succeed before a frame runs, because it makes the runner that frames go through.
 */
#include "playtest/driver.h"

#include "platform/core/reset.h"

#include "app/game.h"
#include "app/game_runner.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/frame_profile.h"
#include "platform/core/input.h"
#include "platform/core/world.h"
#include "platform/device/reachability.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/ui/ui_system.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace playtest {

GameProbe& gameProbe() {
    static GameProbe probe;
    return probe;
}

struct Driver::Game {
    // The window outlives the game, whose renderer frees GL objects in its context.
    std::unique_ptr<mq::Window> window;
    mq::Game game;
    std::unique_ptr<mq::GameRunner> runner;
    std::filesystem::path temporaryData;
    bool started = false;
};

Driver::Driver(LaunchOptions options) : options_(std::move(options)), game_(std::make_unique<Game>()) {}

Driver::~Driver() { quit(); }

bool Driver::launch(std::string& error) {
    // Every launch is a fresh run of the app, even when a test runs several in one process.
    mq::resetProcessState();
    mq::GameOptions game;
    if (options_.data.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "moraquil-playtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary data folder";
            return false;
        }
        // Noted before the game opens, so that quit() removes the folder even when a later step of
        // the launch fails.
        game_->temporaryData = pattern;
        game.dataFolder = pattern;
    } else {
        game.dataFolder = options_.data;
    }
    game.offline = options_.offline;
    mq::Reachability::setChosenOffline(options_.chosenOffline);
    game.serverUrl = options_.server;
    game.seed = options_.seed;
    game.virtualCalendar = options_.now;
    game.competitionMinutes = options_.competitionMinutes;
    game.windowWidth = options_.width;
    game.windowHeight = options_.height;
    if (!game_->game.open(game, error)) return false;

    // Headless: no sound device, nothing decoded or mixed; with no pictures to take, the
    // images' pixels wait in their files until something reads them.
    mq::AudioMixer::playWithoutDevice();
    mq::Texture::setPixelsOnDemand(!options_.pictures);
    if (options_.pictures) {
        // Pictures need a GL context, never a display: draw into an offscreen surface.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        mq::WindowOptions window;
        window.width = options_.width;
        window.height = options_.height;
        window.vsync = false;
        window.resizable = false;
        std::string windowError;
        // A null window does not stop the launch: frames then run undrawn and shot() reports the
        // lack of a context.
        game_->window = mq::Window::open(window, windowError);
    }
    if (!game_->game.start(game_->window.get(), error)) return false;
    // The hook captures this driver, so quit() takes it out again before the game stops.
    game_->game.world().setBeforeDrawing([this] { settle(); });
    game_->runner = std::make_unique<mq::GameRunner>(game_->game, options_.fps);
    game_->started = true;
    return true;
}

void Driver::frame() {
    lastDrawn_ = (drawnFrames_ || drawNext_) && game_->window;
    drawNext_ = false;
    if (!lastDrawn_) {
        settle();
        game_->runner->frame(false);
        mq::profile::endFrame();
        ++frames_;
        return;
    }
    auto start = std::chrono::steady_clock::now();
    // The hook may call settle() inside the next line, which stores the wait for the previous
    // picture here; zero stands when none was waiting.
    settledMs_ = 0;
    game_->runner->frame(true); // the last frame's picture is waited for just before this one draws
    game_->window->flush();
    mq::profile::endFrame();
    ++frames_;
    // The wait for the previous picture is taken out, as it belongs to that frame. If this frame
    // took 12 ms and 4 of them were that wait, 8 is kept; should its own picture later need 3 ms,
    // settle() reports 11.
    waitingFrameMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() - settledMs_;
    pictureWaiting_ = true;
}

void Driver::settle() {
    if (!pictureWaiting_) return;
    // Cleared before the report goes out, so a report that looks at the screen comes back here and
    // returns at once.
    pictureWaiting_ = false;
    auto start = std::chrono::steady_clock::now();
    game_->window->finish();
    settledMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (drawnFrames_) drawnFrames_(waitingFrameMs_ + settledMs_);
}

void Driver::drawEveryFrame(std::function<void(double)> report) {
    // The picture still waiting goes to the old report, not to the new one.
    settle();
    drawnFrames_ = std::move(report);
}

void Driver::afterEachFrame(std::function<void()> call) { afterFrame_ = std::move(call); }

void Driver::wait(double seconds) {
    // Rounded to the nearest frame: at 60 fps, 0.02 s is 1.2 and gives 1 frame, 0.1 s gives 6, and
    // 0 still gives 1.
    int frames = std::max(1, static_cast<int>(std::lround(seconds * options_.fps)));
    for (int i = 0; i < frames; ++i) {
        frame();
        if (afterFrame_) afterFrame_();
    }
}

Look Driver::look(bool withTexts) {
    settle();
    Look look;
    auto& probe = gameProbe();
    if (probe.screen) look.screen = probe.screen();
    if (probe.subState) look.subState = probe.subState();
    if (probe.popups) look.popups = probe.popups();
    collectTargets(look, withTexts);
    return look;
}

namespace {
void send(mq::WindowEvent::Kind kind, mq::Vec2 at = mq::Vec2(0)) {
    mq::WindowEvent e;
    e.kind = kind;
    e.position = at;
    mq::InputQueue::shared().push(e);
}
} // namespace

void Driver::press(mq::Vec2 p) {
    pointer_ = p;
    pressed_ = true;
    send(mq::WindowEvent::Kind::PointerDown, p);
    frame();
}

void Driver::move(mq::Vec2 p) {
    pointer_ = p;
    send(mq::WindowEvent::Kind::PointerMove, p);
    frame();
}

void Driver::release() {
    if (!pressed_) return;
    pressed_ = false;
    send(mq::WindowEvent::Kind::PointerUp, pointer_);
    frame();
}

// Takes two frames, the touch going down in the first and up in the second at the same place.
void Driver::tap(mq::Vec2 p) {
    press(p);
    release();
}

bool Driver::tap(const std::string& name, std::string& error) {
    settle();
    Target target;
    if (!findTarget(name, target, error)) return false;
    tap({target.x, target.y});
    return true;
}

bool Driver::tapInTurn(const std::vector<std::string>& names, int framesApart, std::string& error) {
    settle();
    // Positions are fixed here, so a tap that moves or closes something does not change where the
    // later ones land.
    std::vector<Target> targets(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!findTarget(names[i], targets[i], error)) return false;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        pointer_ = {targets[i].x, targets[i].y};
        send(mq::WindowEvent::Kind::PointerDown, pointer_);
        send(mq::WindowEvent::Kind::PointerUp, pointer_);
        // With framesApart 0 only the last tap runs a frame, so the events of all taps reach it
        // together.
        if (i + 1 == targets.size() || framesApart > 0) frame();
        // With framesApart 3 and two names, the first tap gets one frame above and two here, the
        // second just one: 4 in all.
        for (int f = 1; f < framesApart && i + 1 < targets.size(); ++f) frame();
    }
    return true;
}

void Driver::back() {
    send(mq::WindowEvent::Kind::Back);
    frame();
}

void Driver::key(char key) {
    mq::WindowEvent e;
    e.kind = mq::WindowEvent::Kind::Key;
    e.key = key;
    mq::InputQueue::shared().push(e);
    frame();
}

void Driver::suspend() {
    send(mq::WindowEvent::Kind::Suspend);
    frame();
}

void Driver::resume() {
    send(mq::WindowEvent::Kind::Resume);
    frame();
}

bool Driver::shot(const std::string& file, std::string& error) {
    if (!game_->window) {
        error = "no GL context for pictures";
        return false;
    }
    // Goes to the runner directly, so this frame is neither timed nor reported; the hook still
    // settles an earlier picture first. It counts as game time like other frames.
    game_->runner->frame(true);
    ++frames_;
    lastDrawn_ = true;
    if (!game_->window->savePng(file)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

bool Driver::saveDrawn(const std::string& file, std::string& error) {
    if (!game_->window || !lastDrawn_) {
        error = "no frame was drawn";
        return false;
    }
    settle();
    if (!game_->window->savePng(file)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

// Each part clears its own mark, so a second call, such as the destructor's after an explicit
// quit, does nothing.
void Driver::quit() {
    if (game_->started) {
        settle();
        game_->game.world().setBeforeDrawing({});
        game_->game.quit();
        game_->game.stop();
        game_->started = false;
    }
    // Only a folder that launch() made is removed, not one given in the options, and it goes even
    // when the game did not start.
    if (!game_->temporaryData.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(game_->temporaryData, ignored);
        game_->temporaryData.clear();
    }
}

void Driver::collectTargets(Look& look, bool withTexts) const {
    if (!mq::UiSystem::exists()) return;
    auto& ui = mq::UiSystem::current();
    if (withTexts) look.texts = ui.visibleTexts();
    for (auto& t : ui.targets()) look.targets.push_back({t.name, t.text, t.position.x, t.position.y});
}

// Fills out only for a reachable target, and leaves its text empty; in other cases error says why.
bool Driver::findTarget(const std::string& name, Target& out, std::string& error) const {
    if (!mq::UiSystem::exists()) {
        error = "the game has no interface";
        return false;
    }
    mq::Vec2 where{0};
    switch (mq::UiSystem::current().targetState(name, &where)) {
    case mq::TargetState::Reachable:
        out = {name, "", where.x, where.y};
        return true;
    case mq::TargetState::Hidden:
        error = "\"" + name + "\" is hidden";
        break;
    case mq::TargetState::Covered:
        error = "\"" + name + "\" is covered";
        break;
    case mq::TargetState::Missing:
        error = "no target named \"" + name + "\"";
        break;
    case mq::TargetState::InputOff:
        error = "input is off";
        break;
    }
    return false;
}

} // namespace playtest
