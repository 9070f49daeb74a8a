/*
 * Drives a real SDL window and its GL context, then checks what comes back as pixels, as a PNG
 * file or as events in the shared InputQueue. The texture tests open no window: they compare
 * pictures whose pixels are made on demand with pictures decoded or painted at once. Two pieces of
 * state outlive a test here, so the order of calls matters. The queue is cleared before events are
 * pushed, and the on-demand switch is turned off again right after the one call it is meant for.
 */
#include "platform/core/input.h"
#include "platform/render/gl.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace mq;

namespace {
// A failure here is only recorded, because ASSERT_ macros cannot be used in a function that
// returns a value. The caller may therefore receive null and has to assert the window before using
// it.
std::unique_ptr<Window> openSmall() {
    WindowOptions options;
    options.width = 64;
    options.height = 48;
    options.vsync = false;
    std::string error;
    auto window = Window::open(options, error);
    EXPECT_TRUE(window) << error;
    return window;
}
} // namespace

TEST(Window, ParsesSizes) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    };
    // Both outputs start at 0 and must still be 0 after a rejected text, so "640x" may not leave
    // 640 behind in w.
    for (auto c : {Case{"1280x720", true, 1280, 720}, Case{"640x", false, 0, 0}, Case{"x480", false, 0, 0},
                   Case{"0x10", false, 0, 0}, Case{"12x34z", false, 0, 0}, Case{"big", false, 0, 0}}) {
        int w = 0, h = 0;
        EXPECT_EQ(parseWindowSize(c.text, w, h), c.ok) << c.text;
        EXPECT_EQ(w, c.w) << c.text;
        EXPECT_EQ(h, c.h) << c.text;
    }
}

TEST(Window, ClearsAndReadsTheFrameBack) {
    auto window = openSmall();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->width(), 64);
    glViewport(0, 0, 64, 48);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // GL counts y from the bottom, so this box covers rows 40 to 47 of 48. glClear respects the
    // scissor box, which leaves the other forty rows red.
    glScissor(0, 40, 64, 8); // the top rows
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    auto pixels = window->readPixels();
    ASSERT_EQ(pixels.size(), 64u * 48 * 4);
    EXPECT_EQ(pixels[2], 255); // the first row read back is the top one: blue
    EXPECT_EQ(pixels[0], 0);
    // Row 47, column 0 starts at byte 47 * 64 * 4 = 12032. Its red byte is full because the bottom
    // row lies outside the blue box.
    std::size_t last = (47 * 64) * 4;
    EXPECT_EQ(pixels[last], 255);

    std::string path = testing::TempDir() + "frame.png";
    ASSERT_TRUE(window->savePng(path));
    auto back = Texture::load(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 64);
    // Blue in the first pixel again shows that the PNG kept both the row order and the channel
    // order.
    EXPECT_EQ(back->pixels()[2], 255);
    std::remove(path.c_str());
}

TEST(Window, SystemEventsBecomeWindowEvents) {
    auto window = openSmall();
    ASSERT_TRUE(window);
    InputQueue::shared().clear();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    // SDL copies the event into its own queue, so the same variable can be zeroed and filled for
    // the next one.
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.repeat = 1; // a held key is one Back
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);

    // The pushed quit makes the pump return false, yet the events that came before it must still
    // reach the queue.
    EXPECT_FALSE(window->pumpEvents());
    std::vector<WindowEvent> got;
    WindowEvent w;
    // Moves and resizes are dropped because the window system may send them on its own, in numbers
    // the test cannot foresee.
    while (InputQueue::shared().pop(w))
        if (w.kind != WindowEvent::Kind::PointerMove && w.kind != WindowEvent::Kind::Resize) got.push_back(w);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, WindowEvent::Kind::PointerDown);
    EXPECT_EQ(got[0].position, Vec2(10, 20));
    EXPECT_EQ(got[1].kind, WindowEvent::Kind::Back);
    EXPECT_EQ(got[2].kind, WindowEvent::Kind::Quit);
}

TEST(Texture, PicturesLoadedForTheirSizeAloneHaveTheSizeOfTheirPixels) {
    // A headless run reads an SVG's size from its root element and rasterises it only when
    // its pixels are wanted: every picture of the game must come out at that size.
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(MQ_CONTENT_DIR) + "/art")) {
        if (entry.path().extension() != ".svg") continue;
        const std::string path = entry.path().string();
        Texture::setPixelsOnDemand(true);
        auto sized = Texture::load(path);
        Texture::setPixelsOnDemand(false);
        auto decoded = Texture::load(path);
        ASSERT_TRUE(sized && decoded) << path;
        // The size is asked for before the pixels, so it is the size known without rasterising
        // that gets compared.
        EXPECT_EQ(sized->size(), decoded->size()) << path;
        EXPECT_EQ(sized->pixels(), decoded->pixels()) << path;
        ++pictures;
    }
    // Without this count, an empty art folder would pass with no picture compared.
    EXPECT_GT(pictures, 100);
}

TEST(Texture, PaintedPixelsWaitUntilWantedOnDemand) {
    int paints = 0;
    const auto paint = [&paints] {
        ++paints;
        // Two by three pixels of four bytes make 24 bytes. An alpha byte of 51 reads as 51 / 255 =
        // 0.2.
        return std::vector<std::uint8_t>(2 * 3 * 4, 51);
    };
    Texture::setPixelsOnDemand(true);
    auto later = Texture::painted(2, 3, paint);
    Texture::setPixelsOnDemand(false);
    EXPECT_EQ(later->size(), Vec2(2, 3));
    EXPECT_EQ(paints, 0);
    // This is the first call that needs pixels, so it triggers the paint. The pixels() call below
    // reuses the result, and the count stays at 1.
    EXPECT_FLOAT_EQ(later->alphaAt({0.5f, 0.5f}), 0.2f);
    EXPECT_EQ(later->pixels(), std::vector<std::uint8_t>(24, 51));
    EXPECT_EQ(paints, 1);

    auto now = Texture::painted(2, 3, paint);
    // With the switch off the painter has already run, before anyone asks for pixels.
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(now->pixels(), later->pixels());
    EXPECT_EQ(paints, 2);
}

TEST(Texture, LoadsHeadlessAndReportsMissingFiles) {
    const std::string disc = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                             "<circle cx='8' cy='8' r='7' fill='#FFC531'/></svg>";
    std::string svg = testing::TempDir() + "disc.svg";
    FILE* f = std::fopen(svg.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs(disc.c_str(), f);
    std::fclose(f);
    auto t = Texture::load(svg, 32, 32);
    std::remove(svg.c_str());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 32);
    EXPECT_EQ(t->height(), 32);
    EXPECT_GT(t->alphaAt({0.5f, 0.5f}), 0.9f);
    // This point is about 0.3 units from the corner of the 16-unit picture, well outside the disc
    // of radius 7 around (8, 8).
    EXPECT_LT(t->alphaAt({0.02f, 0.02f}), 0.1f);
    EXPECT_FALSE(Texture::load("no/such/picture.png"));
    auto fromMemory = Texture::decode(reinterpret_cast<const std::uint8_t*>(disc.data()), disc.size(), 8, 8);
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(fromMemory->width(), 8);
}
