// Draws the widget gallery page and writes it as a PNG:
//   ui_gallery OUT.png [WIDTHxHEIGHT]
// It runs offscreen (SDL_VIDEODRIVER=offscreen) with the real content.

#include "gallery_fixture.h"
#include "platform/core/log.h"
#include "platform/render/window.h"
#include "platform/scene/content_error.h"
#include "platform/ui/ui_renderer.h"

#include <cstdio>
#include <cstdlib>

// Exits with 2 for a bad command line, 1 when the window, the page or the PNG fails, and 0 once
// the picture is written.
int main(int argc, char** argv) {
    using namespace mq;
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_gallery OUT.png [WIDTHxHEIGHT]\n");
        return 2;
    }
    WindowOptions options;
    options.width = 1920;
    options.height = 1080;
    if (argc > 2 && !parseWindowSize(argv[2], options.width, options.height)) {
        std::fprintf(stderr, "ui_gallery: \"%s\" is not a size like 1920x1080\n", argv[2]);
        return 2;
    }
    std::string error;
    auto window = Window::open(options, error);
    if (!window) {
        std::fprintf(stderr, "ui_gallery: %s\n", error.c_str());
        return 1;
    }
    try {
        // The page takes the size the window reports, not the one asked for. Being declared inside
        // the try, it and its renderer are destroyed before the window.
        test::GalleryFixture page(window->width(), window->height());
        page.ui.setRenderer(std::make_unique<GlUiRenderer>());
        // Three steps of a sixtieth advance the page by 0.05 s before the draw calls are read and
        // the picture is saved.
        for (int i = 0; i < 3; ++i) page.world.frame(1 / 60.f, true);
        log::info("interface: {} draw calls", page.ui.renderer()->drawCalls());
        if (!window->savePng(argv[1])) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ui_gallery: %s\n", e.what());
        return 1;
    }
    return 0;
}
