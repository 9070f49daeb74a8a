// Times the view from behind the bowler's arm: a stadium with its crowd and the fifteen
// players on the field, drawn at a size and quality, GPU work included.
//
//   stadium_bench [--venue MELBOURNE] [--time DAY|NIGHT|RAINY] [--quality low|medium|high|ultra]
//                 [--size 1280x720] [--frames 60] [--out view.png] [--hide NAME]...
//
// --hide deactivates the stadium's part of that name ("Stands", "Crowd Parent", ...) to see what it costs.

#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/venue.h"
#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "players_on_the_field.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

using namespace mq;

namespace {

// Returns 2 so that main can print the reason and leave in one statement. A window that does not
// open or a picture that is not saved ends the run with 1 instead, so a script can tell a refused
// option from a failed run.
int usage(const char* why) {
    std::fprintf(stderr,
                 "stadium_bench: %s\nusage: stadium_bench [--venue TYPE] [--time DAY|NIGHT|RAINY] "
                 "[--quality low|medium|high|ultra] [--size WxH] [--frames N] [--out FILE.png]\n",
                 why);
    return 2;
}

/// One timed frame, drawn to the end. Kept out of line so that an instruction counter can
/// count these frames alone (valgrind --tool=callgrind --toggle-collect=drawTimedFrame).
[[gnu::noinline]] void drawTimedFrame(World& world, float step) {
    world.frame(step);
    // glFinish returns only when the GPU has completed the commands given so far. Without it the
    // loop would time little more than the queuing of work, and one frame's drawing could be
    // charged to a later one.
    glFinish();
}

} // namespace

int main(int argc, char** argv) {
    WindowOptions options;
    // With vsync on, a frame would wait for the display's refresh and the average would measure
    // the screen instead of the drawing.
    options.vsync = false;
    Quality quality = Quality::Medium;
    StadiumType type = StadiumType::MELBOURNE;
    StadiumTime time = StadiumTime::DAY;
    int frames = 60;
    std::string out;
    std::vector<std::string> hide;
    bool parts = false;
    // Draws as the medium level did before its savings: soft shadows everywhere, the vignette,
    // every part of a player casting, a highlight on the grass and the paint.
    bool asBefore = false;
    // Parts of the quality level to turn off: shadows, soft, vignette, lights.
    std::vector<std::string> without;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Options come in pairs, so even the switches take a value: "--parts yes" turns the table
        // on and any other word leaves it off. An option standing last is refused here before its
        // name is looked at.
        if (i + 1 >= argc) return usage(("missing a value after " + a).c_str());
        std::string v = argv[++i];
        if (a == "--venue") {
            auto t = enumFromName<StadiumType>(v);
            if (!t) return usage("unknown venue");
            type = *t;
        } else if (a == "--time") {
            auto t = enumFromName<StadiumTime>(v);
            if (!t) return usage("unknown time");
            time = *t;
        } else if (a == "--quality") {
            std::string name = v;
            // Only the first letter is raised, so "medium" becomes "Medium", the enumerator's
            // spelling. The cast to unsigned char is needed because toupper is undefined for
            // negative values, which a plain char may hold.
            if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            auto q = enumFromName<Quality>(name);
            if (!q) return usage("unknown quality");
            quality = *q;
        } else if (a == "--size") {
            if (!parseWindowSize(v, options.width, options.height)) return usage("--size wants WxH");
        } else if (a == "--frames") {
            // atoi gives 0 for text that is no number, and the floor of 1 keeps the averages below
            // from dividing by zero.
            frames = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--hide") {
            hide.push_back(v);
        } else if (a == "--without") {
            without.push_back(v);
        } else if (a == "--as-before") {
            asBefore = v == "yes";
        } else if (a == "--parts") {
            parts = v == "yes";
        } else if (a == "--out") {
            out = v;
        } else {
            return usage(("unknown option " + a).c_str());
        }
    }
    std::string error;
    auto window = Window::open(options, error);
    if (!window) {
        std::fprintf(stderr, "stadium_bench: %s\n", error.c_str());
        return 1;
    }
    World world;
    world.setActiveScene(world.createScene("Stadium"));
    RenderSystem renderer(world, window.get());
    renderer.setQuality(quality);
    // Taken after setQuality, so the changes below start from the chosen level. This is a copy:
    // nothing reaches the renderer until setSettings.
    QualitySettings settings = renderer.settings();
    for (const auto& w : without) {
        if (w == "soft") settings.softShadows = false;
        if (w == "vignette") settings.vignette = false;
        if (w == "lights") settings.pointLights = 0;
        // Applied once for each time it is given, so "--without fine --without fine" leaves a
        // quarter of the resolution.
        if (w == "fine") settings.shadowResolution /= 2;
    }
    // Comes after the --without loop and so wins over it: with both options given, the vignette is
    // on again.
    if (asBefore) {
        settings.softShadowDistance = 1e6f;
        settings.vignette = true;
    }
    renderer.setSettings(settings);
    world.addSystem(renderer);

    const auto& geometry = match::GroundGeometry::shared();
    const auto* venue = match::VenueTable::shared().find(type);
    if (!venue) return usage("no such venue in the table");
    match::StadiumDress dress;
    dress.time = time;
    // The enumerator's number serves as the graphics level, so reordering Quality would change how
    // the stadium is dressed.
    dress.graphicsLevel = static_cast<int>(quality);
    match::buildStadium(world, geometry, *venue, dress);

    mq::scenes::playersOnTheField(world, geometry);

    // Shadows are a property of the lights and not of the settings, so they can be turned off only
    // now that the stadium and the players have brought their lights into the world.
    for (const auto& w : without)
        if (w == "shadows")
            for (auto* light : Light::all(world)) light->castShadows = false;
    if (asBefore) {
        for (auto* r : Renderer::all(world)) {
            const std::string& name = r->object().name();
            if (name == "shadow_caster") r->setEnabled(false);
            // A part counts as a player's when its object has a parent and it is either skinned or
            // named like a head piece. rfind(text, 0) == 0 tests for a prefix, so "face" matches
            // any name that starts with it.
            bool playerPart =
                r->object().parent() && (r->kind() == Renderer::Kind::Skinned || name.rfind("face", 0) == 0 ||
                                         name.rfind("beard", 0) == 0 || name == "far_head");
            if (playerPart && name != "lettering" && name != "planar_shadow" && name != "shadow_caster")
                r->castShadows = true;
            // The value is written through the renderer's material, so other renderers holding the
            // same material change with it.
            if (name == "Outfield" || name == "Square" || name == "Markings" || name == "Sight Screens")
                r->material->smoothness = 0.05f;
        }
        for (auto* r : Renderer::all(world))
            if (r->object().parent() && r->object().parent()->name() == "head_wear") r->castShadows = true;
    }
    // Each pass deactivates one object and looks the name up again, so several parts of one name
    // all go. The loop ends only because find passes over what is already inactive.
    for (const auto& name : hide)
        while (Object* part = world.find(name)) part->setActive(false);

    Object& eye = world.create("Main Camera");
    auto& camera = eye.addComponent<Camera>();
    match::placeCamera(camera, geometry.cameras.behindBowlersArm);

    constexpr float kStep = 1 / 60.f;
    // Five frames run untimed so that first-use work stays out of the average, and the wait after
    // them keeps their GPU work out of the first timed frame.
    for (int i = 0; i < 5; ++i) world.frame(kStep);
    glFinish();
    // Reads a clock in milliseconds: 2 s and 500000000 ns give 2500.
    auto cpu = [](clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    auto start = std::chrono::steady_clock::now();
    double processStart = cpu(CLOCK_PROCESS_CPUTIME_ID), threadStart = cpu(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < frames; ++i) drawTimedFrame(world, kStep);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The work apart from the wall clock, which a loaded machine stretches: all threads, and the main one.
    double processMs = cpu(CLOCK_PROCESS_CPUTIME_ID) - processStart,
           threadMs = cpu(CLOCK_THREAD_CPUTIME_ID) - threadStart;
    // These counts are printed as they stand after the loop, while the three times are divided by
    // the number of frames.
    const auto& st = renderer.stats();
    std::printf("%s %s %s %dx%d: %.2f ms a frame, work %.2f ms (main thread %.2f) (%d draws, %d triangles, %d "
                "culled, %d shadow casters)\n",
                venue->type.c_str(), std::string(enumName(time)).c_str(), std::string(enumName(quality)).c_str(),
                window->width(), window->height(), ms / frames, processMs / frames, threadMs / frames, st.drawCalls,
                st.triangles, st.culled, st.shadowCasters);
    if (parts) {
        // What the last frame drew, by the name of each renderer's object and its parent's.
        std::map<std::string, std::pair<int, int>> byName;
        for (auto* r : Renderer::all(world)) {
            if (!r->isVisible()) continue;
            int triangles = 0;
            if (auto* m = dynamic_cast<MeshRenderer*>(r); m && m->mesh) triangles = int(m->mesh->indices.size() / 3);
            if (auto* m = dynamic_cast<SkinnedMeshRenderer*>(r); m && m->mesh)
                triangles = int(m->mesh->indices.size() / 3);
            if (auto* m = dynamic_cast<InstancedMeshRenderer*>(r); m && m->mesh) {
                // A negative drawCount means every instance; otherwise it is capped by the
                // instances there are. With drawCount 10, 20 instances and a mesh of 12 indices,
                // the row gains 10 x 4 = 40 triangles.
                int n =
                    m->drawCount < 0 ? int(m->instances.size()) : std::min<int>(m->drawCount, int(m->instances.size()));
                triangles = n * int(m->mesh->indices.size() / 3);
            }
            const Object* parent = r->object().parent();
            auto& e = byName[(parent ? parent->name() + "/" : "") + r->object().name()];
            e.first += 1;
            e.second += triangles;
        }
        // A map stays ordered by its key, so the rows are copied out to be sorted by triangles,
        // the heaviest first.
        std::vector<std::pair<std::string, std::pair<int, int>>> rows(byName.begin(), byName.end());
        std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.second.second > b.second.second; });
        for (auto& [name, e] : rows) std::printf("  %-40s %4d draws %7d triangles\n", name.c_str(), e.first, e.second);
    }
    if (!out.empty() && !window->savePng(out)) return 1;
    return 0;
}
