#pragma once
// The game's window: an SDL window with an OpenGL ES 3.0 context. It turns the
// system's events into WindowEvents on InputQueue::shared() (the mouse stands for
// the finger, Escape for the back key) and can read the drawn frame back into a
// PNG file. Opening fails with a message, never a crash, when there is no display
// or no GL; SDL_VIDEODRIVER=offscreen gives a context with no display at all.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

struct WindowOptions {
    std::string title = "Moraquil Cricket League";
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool resizable = true;
};

/// Shows a message that stopped the game from starting in a window of its own, for a
/// player who started it from a desktop menu with no terminal to read. Nothing where there
/// is no screen to show it on (no display, or a video driver other than a desktop's).
void showStartFailure(const std::string& title, const std::string& message);

/// Reads a size written "1280x720"; false (and nothing changed) when the text is not one.
bool parseWindowSize(std::string_view text, int& width, int& height);

class Window {
public:
    /// Opens the window and makes its context current. Null, with the reason in error, on failure.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the drawable surface in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    /// The window that is open, or null.
    static Window* current();

    /// Moves the waiting system events to InputQueue::shared(). False once quitting was asked.
    bool pumpEvents();
    bool quitRequested() const { return quit_; }
    /// Shows the drawn frame.
    void present();
    /// Waits until everything drawn so far is finished (for timing a frame).
    void finish();
    /// Starts the drawing of what was asked so far, without waiting for it.
    void flush();
    void setVsync(bool on);
    void setFullscreen(bool on);

    /// The frame drawn so far (before present), as RGBA rows from the top.
    std::vector<std::uint8_t> readPixels() const;
    /// Writes the frame drawn so far to a PNG file; false with a logged reason on failure.
    bool savePng(const std::string& path) const;

private:
    struct Native;
    explicit Window(std::unique_ptr<Native> native);
    void refreshSize();

    std::unique_ptr<Native> native_;
    int width_ = 0, height_ = 0;
    bool quit_ = false, minimised_ = false;
    /// The touch screen's fingers by their pointer id less one; a lifted finger frees its place.
    static constexpr std::int64_t kNoFinger = -1;
    std::vector<std::int64_t> fingers_;
};

/// Writes RGBA rows (from the top) to a PNG file.
bool writePng(const std::string& path, const std::uint8_t* rgba, int width, int height);

} // namespace mq
