// Times the view from behind the bowler's arm: a stadium with its crowd and fifteen
// skinned figures on the field, drawn at a size and quality, GPU work included.
//
//   stadium_bench [--venue MELBOURNE] [--time DAY|NIGHT|RAINY] [--quality low|medium|high|ultra]
//                 [--size 1280x720] [--frames 60] [--out view.png] [--hide NAME]...
//
// --hide deactivates the stadium's part of that name ("Stands", "Crowd Parent", ...) to see what it costs.

#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/venue.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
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

constexpr int kFigures = 15;
// A stand-in for a player's figure of the same cost: about 2,000 triangles on twenty bones.
constexpr int kBones = 20;

/// A figure of capsules, each bound to its own bone, skinned as one mesh.
void standIn(World& world, Object& root, const Vec4& shirt) {
    auto& skin = root.addComponent<SkinnedMeshRenderer>();
    Mesh body;
    for (int b = 0; b < kBones; ++b) {
        Object& bone = world.create("bone", &root);
        float side = b % 2 ? 1.f : -1.f;
        bone.setLocalPosition({side * 0.05f * (b % 5), 0.1f + 0.085f * b, 0});
        Mesh part = Mesh::capsule(0.07f, 0.3f, 8, 3);
        part.setColour(b < 8 ? Vec4(0.95f, 0.95f, 0.95f, 1) : shirt);
        part.bindToBone(b);
        body.append(part, trs(bone.localPosition(), kIdentity, Vec3(1)));
        skin.bones.emplace_back(&bone);
    }
    skin.mesh = std::make_shared<Mesh>(std::move(body));
    skin.material = Material::make(Vec4(1));
    skin.captureBindPose();
}

int usage(const char* why) {
    std::fprintf(stderr,
                 "stadium_bench: %s\nusage: stadium_bench [--venue TYPE] [--time DAY|NIGHT|RAINY] "
                 "[--quality low|medium|high|ultra] [--size WxH] [--frames N] [--out FILE.png]\n",
                 why);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    WindowOptions options;
    options.vsync = false;
    Quality quality = Quality::Medium;
    StadiumType type = StadiumType::MELBOURNE;
    StadiumTime time = StadiumTime::DAY;
    int frames = 60;
    std::string out;
    std::vector<std::string> hide;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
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
            if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            auto q = enumFromName<Quality>(name);
            if (!q) return usage("unknown quality");
            quality = *q;
        } else if (a == "--size") {
            if (!parseWindowSize(v, options.width, options.height)) return usage("--size wants WxH");
        } else if (a == "--frames") {
            frames = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--hide") {
            hide.push_back(v);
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
    world.addSystem(renderer);

    const auto& geometry = match::GroundGeometry::shared();
    const auto* venue = match::VenueTable::shared().find(type);
    if (!venue) return usage("no such venue in the table");
    match::StadiumDress dress;
    dress.time = time;
    dress.graphicsLevel = static_cast<int>(quality);
    match::buildStadium(world, geometry, *venue, dress);

    // Fifteen figures: the two batsmen, the bowler, the keeper, two umpires and nine fielders.
    const Vec3 spots[kFigures] = {{0.09f, 0, -8.6f}, {1.25f, 0, 9.4f}, {0.6f, 0, 11}, {0.29f, 0, -21},
                                  {0.29f, 0, 11.5f}, {-22, 0, -8},     {3, 0, -20},   {5, 0, -18},
                                  {22, 0, -12},      {30, 0, 10},      {-25, 0, 15},  {-40, 0, -40},
                                  {45, 0, 45},       {0, 0, 70},       {-60, 0, 20}};
    for (int i = 0; i < kFigures; ++i) {
        Object& f = world.create("Figure");
        f.setPosition(spots[i]);
        standIn(world, f, i < 2 ? Vec4(0.12f, 0.3f, 0.72f, 1) : Vec4(0.95f, 0.76f, 0.2f, 1));
    }

    for (const auto& name : hide)
        while (Object* part = world.find(name)) part->setActive(false);

    Object& eye = world.create("Main Camera");
    auto& camera = eye.addComponent<Camera>();
    match::placeCamera(camera, geometry.cameras.behindBowlersArm);

    constexpr float kStep = 1 / 60.f;
    for (int i = 0; i < 5; ++i) world.frame(kStep);
    glFinish();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        world.frame(kStep);
        glFinish();
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto& st = renderer.stats();
    std::printf("%s %s %s %dx%d: %.2f ms a frame (%d draws, %d triangles, %d culled, %d shadow casters)\n",
                venue->type.c_str(), std::string(enumName(time)).c_str(), std::string(enumName(quality)).c_str(),
                window->width(), window->height(), ms / frames, st.drawCalls, st.triangles, st.culled,
                st.shadowCasters);
    if (!out.empty() && !window->savePng(out)) return 1;
    return 0;
}
