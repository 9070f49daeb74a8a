/*
 * Opens a GL window, feeds its input to the game and reads frames back from it. Window::open
 * builds a Native step by step and hands it to the Window, so a failure at any step releases just
 * what was made by then. After that the game pumps events, draws and presents. The cached drawable
 * size is shared state: pointer positions, Resize events and frame capture are computed from it,
 * so it is refreshed whenever the window may have changed size. The GL calls act on whichever
 * context is current, which open arranges.
 */
#include "platform/render/window.h"

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/render/gl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace mq {

namespace {
// Set by the constructor and cleared by the destructor; it does not own the window.
Window* openWindow = nullptr;

/// Keeps the GL driver's libraries loaded until the process ends. Reopening a window
/// then costs no driver reload, and what the driver never frees is reported under its
/// own library's name (which the leak checker's suppressions know) instead of as an
/// unknown module.
void pinGraphicsLibraries() {
    std::vector<std::string> names;
    // The callback has to be a plain function pointer, so the lambda captures nothing and gets the
    // vector through the void pointer. It only collects names; dlopen runs after the walk has
    // ended, so the loader's list is not changed while it is being walked. Returning 0 continues
    // the walk.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            // The main program is usually listed with an empty name, which matches none of the
            // patterns.
            std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string::npos || name.find("libEGL") != std::string::npos ||
                name.find("libGLES") != std::string::npos || name.find("libgallium") != std::string::npos ||
                name.find("libglapi") != std::string::npos || name.find("libLLVM") != std::string::npos)
                static_cast<std::vector<std::string>*>(out)->push_back(name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD finds only libraries that are already loaded, and RTLD_NODELETE marks them as
    // never to be unloaded. The returned handles are dropped on purpose, since nothing is ever
    // closed. This only works once a context exists and the driver is in memory.
    for (auto& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
} // namespace

// Owns the SDL side of a window. One is created only after SDL_InitSubSystem has succeeded, so its
// destructor gives back exactly one initialisation. Either pointer may still be null when open
// gives up halfway.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Native() {
        // The context goes before the window it was made for, and the video subsystem goes last
        // because both depend on it.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

void showStartFailure(const std::string& title, const std::string& message) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    // A driver named other than a desktop's (offscreen, dummy, a test's) has no screen to show it on.
    if (driver && std::string_view(driver) != "x11" && std::string_view(driver) != "wayland") return;
    // The null parent means the box needs no open Window, so it can also report that opening one
    // failed.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0)
        log::info("the start failure could not be shown in a window: {}", SDL_GetError());
}

// Splits at the first 'x' and parses both sides into locals, so the outputs are written only once
// everything has passed. For "1280x720" x is 4: characters 0 to 3 give 1280 and those from 5 on
// give 720.
bool parseWindowSize(std::string_view text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    auto a = std::from_chars(text.data(), text.data() + x, w);
    auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // Both numbers must use up their whole side. In "1280x720x2" the second parse stops at the
    // next 'x', short of the end, so the text is refused. An empty side or a number too large for
    // int sets ec, and zero or negative sizes are refused too.
    if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() || b.ptr != text.data() + text.size() ||
        w <= 0 || h <= 0)
        return false;
    width = w;
    height = h;
    return true;
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    auto native = std::make_unique<Native>();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // With high DPI allowed, the drawable can have more pixels than the window has points;
    // pumpEvents converts between the two.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (!native->window) {
        // The error text is copied before the return destroys native, whose SDL calls could
        // replace it.
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context) {
        error = std::string("no OpenGL ES 3.0 context (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_MakeCurrent(native->window, native->context);
    gl::newContext();
    pinGraphicsLibraries();
    // The constructor is private, so std::make_unique cannot be used here. The swap interval set
    // next belongs to the current context, so this comes after SDL_GL_MakeCurrent.
    std::unique_ptr<Window> window(new Window(std::move(native)));
    window->setVsync(options.vsync);
    log::info("window {}x{}, {} on {}", window->width(), window->height(),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return window;
}

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {
    refreshSize();
    openWindow = this;
}

Window::~Window() {
    // If a newer window has taken the pointer over, closing this one leaves it alone.
    if (openWindow == this) openWindow = nullptr;
}

Window* Window::current() { return openWindow; }

void Window::refreshSize() { SDL_GL_GetDrawableSize(native_->window, &width_, &height_); }

// Empties SDL's queue in one call, translating each event through one of the three lambdas or in
// place. Quitting does not stop the loop: later events are still delivered, and quit_ stays set,
// so every later call returns false too.
bool Window::pumpEvents() {
    auto& queue = InputQueue::shared();
    // Mouse positions come in window points; the game works in drawable pixels.
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(native_->window, &pointsW, &pointsH);
    // Drawable pixels per window point. A 1280 point window with a 2560 pixel drawable gives 2, so
    // a click at x 100 lands at 200. The lower bound of 1 avoids dividing by zero.
    Vec2 scale(float(width_) / std::max(pointsW, 1), float(height_) / std::max(pointsH, 1));
    auto pointer = [&](WindowEvent::Kind kind, int x, int y) {
        WindowEvent e;
        e.kind = kind;
        e.position = Vec2(float(x), float(y)) * scale;
        queue.push(e);
    };
    // Each finger of a touch screen is a pointer of its own; the mouse is pointer 0.
    auto finger = [&](WindowEvent::Kind kind, const SDL_TouchFingerEvent& f) {
        WindowEvent e;
        e.kind = kind;
        // SDL gives finger positions as fractions of the window, so they are multiplied by the
        // drawable size directly: 0.5 of 2560 is 1280.
        e.position = Vec2(f.x * float(width_), f.y * float(height_));
        const auto id = static_cast<std::int64_t>(f.fingerId);
        // A finger keeps its place in fingers_ while it is down. A new one takes the first freed
        // place, and the list grows only when there is none. With fingers A and B down the ids are
        // 1 and 2; if A lifts and C lands, C gets 1 while B stays 2.
        auto known = std::find(fingers_.begin(), fingers_.end(), id);
        if (known == fingers_.end()) {
            known = std::find(fingers_.begin(), fingers_.end(), kNoFinger);
            if (known == fingers_.end()) known = fingers_.insert(fingers_.end(), id);
            *known = id;
        }
        e.pointerId = static_cast<int>(known - fingers_.begin()) + 1;
        // Freed only after pointerId was computed, so the PointerUp still carries the finger's own
        // id.
        if (kind == WindowEvent::Kind::PointerUp) *known = kNoFinger;
        queue.push(e);
    };
    auto plain = [&](WindowEvent::Kind kind) {
        WindowEvent e;
        e.kind = kind;
        queue.push(e);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            plain(WindowEvent::Kind::Quit);
            break;
        case SDL_FINGERDOWN:
            finger(WindowEvent::Kind::PointerDown, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            finger(WindowEvent::Kind::PointerMove, event.tfinger);
            break;
        case SDL_FINGERUP:
            finger(WindowEvent::Kind::PointerUp, event.tfinger);
            break;
        // The mouse events that SDL makes from a touch come as fingers above.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.button.button == SDL_BUTTON_LEFT)
                pointer(WindowEvent::Kind::PointerDown, event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.button.button == SDL_BUTTON_LEFT)
                pointer(WindowEvent::Kind::PointerUp, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer(WindowEvent::Kind::PointerMove, event.motion.x, event.motion.y);
            break;
        case SDL_KEYDOWN:
            // Holding a key down yields one event, not a stream of them.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                plain(WindowEvent::Kind::Back);
            } else if (event.key.keysym.sym == SDLK_SPACE ||
                       (event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z)) {
                WindowEvent e;
                e.kind = WindowEvent::Kind::Key;
                // SDL's codes for space and a to z are their ASCII values, so the cast gives the
                // character. Letters are always lower case, whether or not Shift is held.
                e.key = static_cast<char>(event.key.keysym.sym);
                queue.push(e);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            plain(WindowEvent::Kind::Suspend);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            plain(WindowEvent::Kind::Resume);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                // minimised_ keeps Suspend and Resume paired. A window also reports being restored
                // after it was maximised, or maximised straight from normal size, and neither may
                // send a Resume without an earlier Suspend.
                if (!minimised_) plain(WindowEvent::Kind::Suspend);
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                if (minimised_) plain(WindowEvent::Kind::Resume);
                minimised_ = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                // Comes first so that the event carries the new size in pixels.
                refreshSize();
                WindowEvent e;
                e.kind = WindowEvent::Kind::Resize;
                e.width = width_;
                e.height = height_;
                queue.push(e);
                break;
            }
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    return !quit_;
}

void Window::present() { SDL_GL_SwapWindow(native_->window); }

void Window::finish() { glFinish(); }

void Window::flush() { glFlush(); }

void Window::setVsync(bool on) {
    // Adaptive sync first; plain vsync when the driver has no adaptive mode.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::setFullscreen(bool on) {
    SDL_SetWindowFullscreen(native_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Updates the size at once, without waiting for the size event to be pumped.
    refreshSize();
}

std::vector<std::uint8_t> Window::readPixels() const {
    // The cast makes the product a std::size_t, so a large window cannot overflow int.
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width_) * height_ * 4);
    // Reads the window's own framebuffer, and leaves it bound with a pack alignment of 1 for
    // whatever GL code runs next.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> rows(bottomUp.size());
    std::size_t row = static_cast<std::size_t>(width_) * 4;
    // GL returns the bottom row first, so rows are copied in reverse: at height 720, output row 0
    // comes from row 719.
    for (int y = 0; y < height_; ++y)
        std::memcpy(rows.data() + y * row, bottomUp.data() + (height_ - 1 - y) * row, row);
    return rows;
}

bool Window::savePng(const std::string& path) const {
    auto rows = readPixels();
    // The window's alpha is meaningless on screen; make the picture opaque.
    for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    return writePng(path, rows.data(), width_, height_);
}

bool writePng(const std::string& path, const std::uint8_t* rgba, int width, int height) {
    // The surface borrows the caller's pixels instead of copying them, so rgba must stay alive
    // until SDL_FreeSurface. The const_cast is there because SDL takes a non-const pointer; saving
    // only reads them. Rows must be packed, at width * 4 bytes each.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::error("{}: cannot make the picture: {}", path, SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log::error("{}: cannot write the picture: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace mq
