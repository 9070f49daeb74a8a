// Draws the renderer's showcase to a PNG, or times its frames with --measure.
//
//   render_demo [--out demo.png] [--size 1280x720] [--quality low|medium|high|ultra] [--night] [--measure N]

#include "platform/core/world.h"
#include "platform/render/gl.h"
#include "platform/render/render_showcase.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mq;

namespace {
// Returns 2 so that main can hand it straight back as the exit code for a bad command line,
// distinct from the 1 used when the window or the PNG fails.
int usage(const char* why) {
    std::fprintf(stderr,
                 "render_demo: %s\nusage: render_demo [--out FILE.png] [--size WxH] "
                 "[--quality low|medium|high|ultra] [--night] [--measure FRAMES]\n",
                 why);
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    std::string out = "render_demo.png";
    WindowOptions options;
    // Waiting for the display would hide the real frame time when measuring.
    options.vsync = false;
    Quality quality = Quality::High;
    int measure = 0;
    bool night = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--night") {
            night = true;
            continue;
        }
        // Every option but --night takes a value, so a last argument without one ends here, even
        // if its name is unknown.
        if (i + 1 >= argc) return usage(("missing a value after " + a).c_str());
        std::string v = argv[++i];
        if (a == "--out")
            out = v;
        else if (a == "--size") {
            if (!parseWindowSize(v, options.width, options.height)) return usage("--size wants WxH");
        } else if (a == "--quality") {
            // The first letter is raised before comparing, so "high" matches the enum name "High".
            bool found = false;
            for (auto q : enumValues<Quality>())
                if (std::string(enumName(q)) == std::string(1, char(std::toupper(v[0]))) + v.substr(1))
                    quality = q, found = true;
            if (!found) return usage("unknown quality");
        } else if (a == "--measure")
            measure = std::atoi(v.c_str());
        else
            return usage(("unknown option " + a).c_str());
    }
    std::string error;
    auto window = Window::open(options, error);
    if (!window) {
        std::fprintf(stderr, "render_demo: %s\n", error.c_str());
        return 1;
    }
    World world;
    RenderSystem renderer(world, window.get());
    renderer.setQuality(quality);
    world.addSystem(renderer);
    showcase::build(world, night);

    constexpr float kStep = 1 / 60.f;
    if (measure > 0) {
        // Time drawn frames of the moving scene, GPU work included.
        for (int i = 0; i < 5; ++i) world.frame(kStep);
        // Waits for the GPU to finish the five warm-up frames, so their work does not run into the
        // first timed one.
        glFinish();
        std::vector<double> ms;
        for (int i = 0; i < measure; ++i) {
            auto start = std::chrono::steady_clock::now();
            world.frame(kStep);
            // Without this wait the clock would stop once the commands were issued, not when the
            // GPU had carried them out.
            glFinish();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // The median and p90 are read by position, so the times must be in order: of 100 frames
        // they are entries 50 and 90.
        std::sort(ms.begin(), ms.end());
        auto& st = renderer.stats();
        std::printf("%s %dx%d: median %.2f ms, p90 %.2f ms a frame (%d draws, %d triangles, %d culled, "
                    "%d shadow casters)\n",
                    std::string(enumName(quality)).c_str(), window->width(), window->height(), ms[ms.size() / 2],
                    ms[ms.size() * 9 / 10], st.drawCalls, st.triangles, st.culled, st.shadowCasters);
        return 0;
    }
    // Step without drawing up to the moment just after the stroke, then draw once.
    constexpr float kShot = showcase::kContactSeconds + 0.07f;
    // The division rounds down and the loop runs one step more. A kShot of 1.07 s would give 64,
    // so 65 steps, with only the last one drawn.
    int frames = static_cast<int>(kShot / kStep);
    for (int i = 0; i <= frames; ++i) world.frame(kStep, i == frames);
    if (!window->savePng(out)) return 1;
    std::printf("%s\n", out.c_str());
    return 0;
}
