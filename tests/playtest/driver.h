#pragma once
// The touch driver: the whole game, headless on a virtual clock, driven only as a
// player can drive it (touches through hit-testing and the back key). It reads the
// game to report what is on screen; it never calls into the game to change it.

#include "platform/core/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct LaunchOptions {
    std::string data; // empty: a fresh temporary folder
    std::uint64_t seed = 1;
    int fps = 60;
    int width = 1280, height = 720;
    double now = 1767225600; // the calendar at the start: 2026-01-01 00:00 UTC
    bool offline = false;
    /// The no-network run asked for, as the window's --offline asks: no connection to report.
    bool chosenOffline = false;
    std::string server;
    /// Opens a GL context so that frames can be drawn; a run that takes no pictures goes
    /// without one, and without its memory.
    bool pictures = true;
    /// The length of a league or score window of the backend inside the game, in minutes; 0 for a week.
    int competitionMinutes = 0;
};

/// What a touch would reach now: the target's name, its visible text and its centre in pixels.
struct Target {
    std::string name, text;
    float x = 0, y = 0;
};

struct Look {
    std::optional<std::string> screen, subState;
    std::vector<std::string> popups, texts;
    std::vector<Target> targets;
};

/// Reports of the game's own layers (screens, popups, sub-states) plug in here.
struct GameProbe {
    std::function<std::optional<std::string>()> screen, subState;
    std::function<std::vector<std::string>()> popups;
};
GameProbe& gameProbe();

class Driver {
public:
    explicit Driver(LaunchOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Starts the game; false with the reason when it cannot start.
    bool launch(std::string& error);
    const LaunchOptions& options() const { return options_; }

    /// Runs frames of 1/fps seconds for this much game time (at least one frame).
    void wait(double seconds);
    /// Game time run since the launch, in seconds.
    double gameSeconds() const { return static_cast<double>(frames_) / options_.fps; }
    /// What is on screen; without the texts when they are not wanted (the bot reads none).
    Look look(bool withTexts = true);

    void tap(mq::Vec2 pixels);
    /// Taps the centre of a named target; fails when it is hidden or covered, or input is off.
    bool tap(const std::string& name, std::string& error);
    /// Taps the centres of named targets one after another as quick fingers do, each tap
    /// whole within a frame and `framesApart` frames between one tap and the next (0: all in
    /// the same frame). Every target is found before the first tap; fails, tapping nothing,
    /// when one is missing.
    bool tapInTurn(const std::vector<std::string>& names, int framesApart, std::string& error);
    void press(mq::Vec2 pixels);
    void move(mq::Vec2 pixels);
    void release();
    void back();
    /// A key of the keyboard going down (its lower-case character, ' ' for the space bar).
    void key(char key);
    void suspend();
    void resume();
    /// Runs one more frame, drawn, and writes it into a PNG file.
    bool shot(const std::string& file, std::string& error);
    /// Writes the frame that the last `wait` drew into a PNG file, without running another:
    /// only when that frame was drawn (every frame is, or it was asked for by `drawNextFrame`).
    bool saveDrawn(const std::string& file, std::string& error);
    /// Draws the next frame that runs, and only that one, so that `saveDrawn` can keep it: a
    /// picture taken so runs no frame of its own, and the game plays on as it would undrawn.
    void drawNextFrame() { drawNext_ = true; }
    /// Whether the frame just run was drawn.
    bool lastFrameDrawn() const { return lastDrawn_; }
    /// While set, every frame is drawn and its real time in milliseconds (the game's work and
    /// the drawing) goes to report; an empty function stops it. As in the game, a frame's
    /// picture is waited for in the next frame, once that one's game work is done, or before
    /// anything else the driver does (a look, a touch by name, a picture), so that no time
    /// outside the frames hides the drawing.
    void drawEveryFrame(std::function<void(double milliseconds)> report);
    /// Of the frame just reported: the milliseconds spent waiting for its picture.
    double settledMs() const { return settledMs_; }
    /// Called after every frame that `wait` runs (an empty function stops it); it may take pictures.
    void afterEachFrame(std::function<void()> call);
    /// Quits the game cleanly (also done by the destructor).
    void quit();

private:
    struct Game;
    void frame();
    /// Waits for the picture of the last frame, if it is still being drawn, and reports its time.
    void settle();
    void collectTargets(Look& look, bool withTexts) const;
    bool findTarget(const std::string& name, Target& out, std::string& error) const;
    LaunchOptions options_;
    std::unique_ptr<Game> game_;
    mq::Vec2 pointer_{0};
    bool pressed_ = false;
    long long frames_ = 0;
    std::function<void(double)> drawnFrames_;
    bool drawNext_ = false, lastDrawn_ = false;
    /// A drawn frame whose picture may still be being drawn, and the real time it took so far.
    bool pictureWaiting_ = false;
    double waitingFrameMs_ = 0, settledMs_ = 0;
    std::function<void()> afterFrame_;
};

} // namespace playtest
