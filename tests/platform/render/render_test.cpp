/*
 * Draws small scenes and checks the pixels read back along with the renderer's statistics; further
 * tests cover camera maths, particles, trails, shader files, mesh builders and content authoring
 * without a window. The `Drawn` fixture ties a world, a window and a render system together. A
 * test places objects through its helpers, calls `draw` to run one frame and copy the picture,
 * then samples it with `at`, mostly at points projected by `worldToScreen`. Samples come from the
 * latest `draw`, so a change to the scene shows up after another call. Shaders, the environment
 * and the asset root are reached through static calls and shared between tests, hence the resets
 * and restores.
 */
#include "platform/core/fields.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/render/billboards.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/image_effect.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/scene/assets.h"
#include "platform/scene/component_registry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

using namespace mq;

namespace {
// Several tests sample the middle as a literal (80, 60) or count pixels across, so a new size
// means revisiting their numbers.
constexpr int kW = 160, kH = 120;

// Ints, so that tests can add and subtract channels freely; a sum of the three reaches 765.
struct Rgb {
    int r, g, b;
};

/// A world drawn into a small offscreen window.
class Drawn : public testing::Test {
protected:
    void SetUp() override {
        // Comes first, so that nothing an earlier test left in shared state reaches the window or
        // the world.
        resetProcessState();
        WindowOptions options;
        options.width = kW;
        options.height = kH;
        // Lets `draw` run without waiting for the display.
        options.vsync = false;
        std::string error;
        window = Window::open(options, error);
        // A fatal failure here skips the test body, but `TearDown` still runs, with `renderer`
        // null.
        ASSERT_TRUE(window) << error;
        renderer = std::make_unique<RenderSystem>(world, window.get());
        world.addSystem(*renderer);
        // Fog would blend its colour into surfaces and upset the comparisons of exact colours.
        Environment::current().fog = false;
    }
    void TearDown() override {
        // Detaches the system while both it and the world are still alive. The check covers a
        // window that failed to open, in `SetUp` or halfway through a test.
        if (renderer) world.removeSystem(*renderer);
    }

    // Clears to pure blue, the colour `isBackground` recognises. Tests that change `background`
    // have to compare channels themselves.
    Camera& camera(const Vec3& at, const Vec3& lookAt, float depth = 0) {
        Object& o = world.create("camera");
        o.setPosition(at);
        o.lookAt(lookAt);
        auto& c = o.addComponent<Camera>();
        c.depth = depth;
        c.clear = Camera::Clear::Colour;
        c.background = {0, 0, 1, 1};
        return c;
    }
    // Shines obliquely downwards; tests that need shadows in a known place turn it themselves.
    Light& sun() {
        Object& o = world.create("sun");
        o.setEulerAngles({50, 30, 0});
        auto& l = o.addComponent<Light>();
        l.colour = Vec4(1);
        return l;
    }
    // A unit cube centred on `at`, with a material of its own, so a test can change one box
    // without touching another. Its top is 0.5 above the centre before scaling.
    MeshRenderer& box(const Vec3& at, const Vec4& colour) {
        Object& o = world.create("box");
        o.setPosition(at);
        auto& mr = o.addComponent<MeshRenderer>();
        mr.mesh = std::make_shared<Mesh>(Mesh::box({1, 1, 1}));
        mr.material = Material::make(colour);
        return mr;
    }
    void draw() {
        // Runs a whole frame, so particles and other timed components advance by a sixtieth of a
        // second as well.
        world.frame(1 / 60.f);
        pixels = window->readPixels();
    }
    Rgb at(int x, int y) const {
        // Rows of four bytes per pixel with no padding: (80, 60) starts at (60 * 160 + 80) * 4 =
        // 38720. There is no bounds check, so `draw` must have run and the point must lie inside
        // the window.
        std::size_t i = (static_cast<std::size_t>(y) * kW + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Cuts the fraction off, which picks the pixel containing the point. The depth in z is
    // ignored.
    Rgb at(const Vec3& screen) const { return at(int(screen.x), int(screen.y)); }
    // Compares channels with each other, so a red surface passes in brighter or dimmer light:
    // (120, 40, 40) does, (120, 80, 40) does not. The floor of 60 rejects near black.
    static bool reddish(Rgb c) { return c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b; }
    static bool isBackground(Rgb c) { return c.r < 10 && c.g < 10 && c.b > 240; }

    // Members are destroyed in reverse order, so the renderer goes before the window and the world
    // it was built on.
    World world;
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderSystem> renderer;
    std::vector<std::uint8_t> pixels;
};
} // namespace

TEST_F(Drawn, ACameraSeesALitBoxWhereItProjects) {
    Camera& cam = camera({0, 2, -5}, {0, 0, 0});
    sun();
    auto& b = box({1, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
    draw();
    Vec3 centre = cam.worldToScreen(b.object().position());
    EXPECT_GT(centre.x, kW / 2); // right of the middle: +x is right
    EXPECT_TRUE(reddish(at(centre))) << at(centre).r << "," << at(centre).g << "," << at(centre).b;
    EXPECT_TRUE(isBackground(at(5, 5)));
    // The mirrored position has to be empty; a picture flipped left to right would fail here.
    EXPECT_TRUE(isBackground(at(cam.worldToScreen({-1, 0, 0}))));
    // The top faces the sun and is lit more than the front, which faces away from it.
    Vec3 top = cam.worldToScreen({1, 0.5f, 0.2f}), front = cam.worldToScreen({1, -0.2f, -0.5f});
    EXPECT_GT(at(top).r, at(front).r);
    EXPECT_EQ(renderer->stats().culled, 0);
    // The box counts as a shadow caster, which makes the zero draw calls further down a statement
    // about shadows too.
    EXPECT_EQ(renderer->stats().shadowCasters, 1);

    // Out of view (and of the shadows' reach): culled before drawing.
    b.object().setPosition({500, 0, 0});
    draw();
    EXPECT_EQ(renderer->stats().drawCalls, 0);
    EXPECT_EQ(renderer->stats().culled, 1);
}

TEST_F(Drawn, OpaqueSurfacesAreDrawnByTheirRenderOrder) {
    // Two boxes in one place: of equal depth, the one drawn last shows, whatever its program.
    camera({0, 0, -5}, {0, 0, 0});
    auto& red = box({0, 0, 0}, {1, 0, 0, 1});
    auto& green = box({0, 0, 0}, {0, 1, 0, 1});
    // Without lighting the colours come out as given, so the sample tells clearly which box is in
    // front.
    red.material->lit = green.material->lit = false;
    // A white texel leaves the green as it is but gives this box a texture, which the red one
    // lacks, so the two materials differ in more than colour.
    green.material->texture = Texture::fromPixels(1, 1, {255, 255, 255, 255});
    // Both directions are tried, so neither creation order nor grouping by material can pass by
    // luck. Green stays at its default order: red at 1 is drawn after it and shows, red at -1 is
    // covered.
    for (int redOrder : {1, -1}) {
        red.material->renderOrder = redOrder;
        draw();
        Rgb c = at(kW / 2, kH / 2);
        EXPECT_EQ(reddish(c), redOrder > 0) << redOrder << ": " << c.r << "," << c.g << "," << c.b;
    }
}

TEST_F(Drawn, TheCameraOfHighestDepthWinsAndNoCameraIsLegal) {
    draw(); // no camera: the window is cleared and nothing breaks
    EXPECT_EQ(renderer->stats().cameras, 0);

    // The higher depth goes to the camera created first, so winning by being the latest would not
    // pass.
    Camera& a = camera({0, 0, -5}, {0, 0, 0}, 1);
    Camera& b = camera({0, 0, -5}, {0, 0, 0}, 0);
    a.background = {1, 0, 0, 1};
    b.background = {0, 1, 0, 1};
    draw();
    EXPECT_EQ(at(80, 60).r, 255);
    EXPECT_EQ(Camera::main(world), &a);
    // The camera on top clears the whole window: the one below it is not drawn at all.
    EXPECT_EQ(renderer->stats().cameras, 1);
    // Swapping the order on live cameras shows that depth is read again for the new frame.
    a.depth = -1;
    draw();
    EXPECT_EQ(at(80, 60).g, 255);
    EXPECT_EQ(Camera::main(world), &b);

    // A smaller viewport on top leaves the rest to the camera below.
    a.depth = 2;
    // The left half of the window, up to x = 80. The samples at 20 and 140 fall well to either
    // side of that edge.
    a.viewport = {0, 0, 0.5f, 1};
    draw();
    EXPECT_EQ(at(20, 60).r, 255);
    EXPECT_EQ(at(140, 60).g, 255);
    EXPECT_EQ(renderer->stats().cameras, 2);
    // Nor does one on top that keeps what is below it.
    a.viewport = {0, 0, 1, 1};
    // Clearing depth alone keeps the colours underneath, so the lower camera has to be drawn even
    // though the upper one covers the full window.
    a.clear = Camera::Clear::DepthOnly;
    draw();
    EXPECT_EQ(renderer->stats().cameras, 2);
}

TEST_F(Drawn, ASkinnedMeshFollowsItsBone) {
    Camera& cam = camera({0, 0, -6}, {0, 0, 0});
    sun();
    Object& figure = world.create("figure");
    Object& hip = world.create("hip", &figure);
    Object& hand = world.create("hand", &hip);
    hand.setLocalPosition({0, 0, 0});
    auto& skin = figure.addComponent<SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Mesh>(Mesh::box({0.6f, 0.6f, 0.6f}));
    // The index counts positions in `skin.bones` below, so 1 means `hand`.
    mesh->bindToBone(1);
    skin.mesh = mesh;
    skin.bones = {&hip, &hand};
    // Captured while the bones are at the origin without rotation. The hand's local space then
    // equals the mesh's own space, and that is what lets the check on `skinnedPosition` compare
    // with a plain `transformPoint`.
    skin.captureBindPose();
    skin.material = Material::make({0.9f, 0.1f, 0.1f, 1});
    draw();
    EXPECT_TRUE(reddish(at(cam.worldToScreen({0, 0, 0}))));

    // The animation moves the bone object; the mesh goes with it.
    hand.setLocalPosition({1.5f, 0.8f, 0});
    hand.setLocalEulerAngles({0, 0, 45});
    EXPECT_NEAR(distance(skin.skinnedPosition(0), hand.transformPoint(mesh->positions[0])), 0, 1e-4f);
    draw();
    EXPECT_TRUE(reddish(at(cam.worldToScreen({1.5f, 0.8f, 0}))));
    // The old place must be empty, otherwise the mesh would have been stretched or drawn twice
    // instead of moved.
    EXPECT_TRUE(isBackground(at(cam.worldToScreen({0, 0, 0}))));
}

TEST_F(Drawn, EveryQualityDrawsTheSceneWithItsEffects) {
    Camera& cam = camera({0, 2, -5}, {0, 0, 0});
    cam.effects.saturation = 1.2f;
    cam.effects.vignette = 0.5f;
    sun();
    auto& b = box({0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
    // Walks the enum's values, so a newly added quality is tested without a change here.
    for (auto q : enumValues<Quality>()) {
        renderer->setQuality(q);
        draw();
        EXPECT_TRUE(reddish(at(cam.worldToScreen(b.object().position())))) << enumName(q);
        // Errors are collected after each quality's frame, so the failure message names the
        // setting that caused them.
        EXPECT_TRUE(gl::checkErrors("the quality test")) << enumName(q);
    }
    // A full fade covers everything, at any quality.
    cam.effects.fade = 1;
    cam.effects.fadeColour = {0, 0, 0, 1};
    renderer->setQuality(Quality::Low);
    draw();
    // A sum of 0 means that each channel is exactly black; a fade that left a trace of the scene
    // would fail.
    EXPECT_EQ(at(80, 60).r + at(80, 60).g + at(80, 60).b, 0);
}

namespace {
/// Inverts the picture in two passes through a temporary target (each pass inverts half way).
struct Invert : ImageEffect {
    std::shared_ptr<Material> material;
    // Defines the shader before the material that names it. At an amount of 1 the fragment code
    // returns the inverse, at 0 the colour unchanged.
    void onCreate() override {
        Shader::define("Test/Invert", "",
                       "uniform float amount; void main() { vec4 c = texture(_MainTex, v_uv);"
                       " o_colour = vec4(mix(c.rgb, 1.0 - c.rgb, amount), 1.0); }");
        material = std::make_shared<Material>("Test/Invert");
    }
    void render(ImageEffectPass& pass, Texture& source, Texture& destination) override {
        // A pass reads one texture and writes another, so chaining two needs a target in between.
        // It has the size of the pass, which keeps pixels one to one.
        auto half = pass.temporary(pass.width(), pass.height());
        // The first pass inverts in full and the second copies, so blue (0, 0, 1) arrives as
        // yellow (1, 1, 0). Both use one material whose value changes in between, so the result
        // also depends on each blit using the value set just before it.
        material->setFloat("amount", 1);
        pass.blit(source, *half, *material);
        material->setFloat("amount", 0);
        pass.blit(*half, destination, *material);
    }
};
} // namespace

TEST_F(Drawn, ShadowsPointLightsHighlightsAndTexturesReachOnlyTheSurfacesThatHaveThem) {
    // Two floors side by side under a sun from straight above, each with a box over it.
    Camera& cam = camera({0, 6, -4}, {0, 0, 0});
    // With the light straight down, a shadow lies directly below its box, so the places to sample
    // follow from the boxes' x and z.
    sun().object().setEulerAngles({90, 0, 0});
    // Little ambient light leaves a strong difference between sun and shadow.
    Environment::current().ambientSky = Environment::current().ambientEquator = Vec4(0.1f, 0.1f, 0.1f, 1);
    MeshRenderer* floors[2];
    for (int i = 0; i < 2; ++i) {
        // Centred at -0.6 and 0.2 thick, the floor has its top at -0.5, the height of the sampled
        // points.
        floors[i] = &box({i ? 1.5f : -1.5f, -0.6f, 0}, {0.6f, 0.6f, 0.6f, 1});
        floors[i]->object().setLocalScale({2.5f, 0.2f, 4});
        // Takes highlights out of the shadow comparison; the one wanted later is switched on by
        // itself.
        floors[i]->material->smoothness = 0;
        box({i ? 1.5f : -1.5f, 1.2f, 0}, {0.6f, 0.6f, 0.6f, 1}).object().setLocalScale({0.4f, 0.4f, 0.4f});
    }
    // The second floor is the control: same light, same box above, but no shadow may appear on it.
    floors[1]->receiveShadows = false;
    // Sum of the three channels at a projected point, 0 to 765. The margins below are on that
    // scale.
    auto brightness = [&](const Vec3& p) {
        Rgb c = at(cam.worldToScreen(p));
        return c.r + c.g + c.b;
    };
    const Vec3 under[2] = {{-1.5f, -0.5f, 0}, {1.5f, -0.5f, 0}}, open[2] = {{-1.5f, -0.5f, 1.3f}, {1.5f, -0.5f, 1.3f}};
    for (auto q : {Quality::Low, Quality::Medium}) { // hard and soft
        renderer->setQuality(q);
        draw();
        EXPECT_LT(brightness(under[0]), brightness(open[0]) - 60) << enumName(q) << ": the shadow of the box";
        EXPECT_NEAR(brightness(under[1]), brightness(open[1]), 6) << enumName(q) << ": a floor that receives none";
    }

    // A highlight only on a glossy surface: near the camera's foot the floor mirrors the sun.
    renderer->setQuality(Quality::Medium);
    // Sun and camera are both high above this spot, so an upward surface reflects the light
    // roughly towards the camera.
    const Vec3 shine = {1.5f, -0.5f, -1.6f};
    draw();
    // Kept from the frame before the gloss is raised. Nothing else changes between the two draws,
    // so the difference is the highlight.
    int matte = brightness(shine);
    floors[1]->material->smoothness = 0.3f;
    draw();
    EXPECT_GT(brightness(shine), matte + 30);

    // A point light brightens what lies within its reach, where the quality draws point lights.
    Object& lamp = world.create("lamp");
    // Straight above the open spot of the first floor and 0.7 over its surface, well within the
    // range of 2.
    lamp.setPosition({-1.5f, 0.2f, 1.3f});
    auto& point = lamp.addComponent<Light>();
    point.type = Light::Type::Point;
    point.range = 2;
    point.colour = {1, 0, 0, 1};
    draw();
    // Must be read before the next `draw`, which replaces the pixels. The Low quality frame then
    // serves as the same scene without the lamp.
    Rgb lamplit = at(cam.worldToScreen(open[0]));
    renderer->setQuality(Quality::Low);
    draw();
    EXPECT_GT(lamplit.r, at(cam.worldToScreen(open[0])).r + 40);

    // A texture shows through; taken away again, the plain colour is back.
    lamp.setActive(false);
    renderer->setQuality(Quality::Medium);
    // Pure green multiplied into the grey floor leaves no red, hence the limit of 10.
    floors[0]->material->texture = Texture::fromPixels(1, 1, {0, 255, 0, 255});
    draw();
    EXPECT_LT(at(cam.worldToScreen(open[0])).r, 10);
    floors[0]->material->texture = nullptr;
    draw();
    EXPECT_GT(at(cam.worldToScreen(open[0])).r, 60);
    // A shader of the game can ask whether a texture is bound.
    Shader::define("Test/Bound", Shader::find("Standard")->vertex(),
                   "out vec4 o_colour; void main() { o_colour = vec4(mq_HasTexture, 0.0, 1.0 - mq_HasTexture, 1.0); }");
    // The colours are chosen to suit the helpers: no texture gives the background's blue, a bound
    // one gives red. The floor is visible both times, and its colour alone answers the question.
    // The texture was removed above, so the first draw covers the case without one.
    floors[0]->material->shader = Shader::find("Test/Bound");
    draw();
    EXPECT_TRUE(isBackground(at(cam.worldToScreen(open[0]))));
    floors[0]->material->texture = Texture::fromPixels(1, 1, {0, 255, 0, 255});
    draw();
    EXPECT_TRUE(reddish(at(cam.worldToScreen(open[0]))));
}

TEST_F(Drawn, AFlatFaceLitPerVertexLooksAsOneLitPerPixel) {
    // A floor in the sun, half in the shadow of a box, with a point light of short reach on it.
    Camera& cam = camera({0, 6, -4}, {0, 0, 0});
    sun().object().setEulerAngles({70, 20, 0});
    Environment::current().ambientSky = Vec4(0.2f, 0.25f, 0.3f, 1);
    auto& floor = box({0, -0.6f, 0}, {0.6f, 0.5f, 0.4f, 1});
    floor.object().setLocalScale({6, 0.2f, 6});
    floor.material->smoothness = 0;
    box({0, 1.2f, 0}, {0.6f, 0.6f, 0.6f, 1});
    Object& lamp = world.create("lamp");
    lamp.setPosition({1.8f, 0, 1});
    auto& point = lamp.addComponent<Light>();
    point.type = Light::Type::Point;
    point.range = 1.5f;
    point.colour = {1, 0.2f, 0.2f, 1};
    renderer->setQuality(Quality::Medium);
    // In order: open sun, the box's shadow, below the lamp, and away from both. The checks at the
    // end rely on these positions.
    const Vec3 spots[] = {{-2, -0.5f, -1.5f}, {0, -0.5f, 0.3f}, {1.8f, -0.5f, 1}, {2.5f, -0.5f, -2}};
    std::vector<Rgb> perPixel, perVertex;
    // Per pixel comes first as the reference. Only `vertexLighting` differs between the two runs,
    // and each pushes its spots in the same order, so equal indices can be compared.
    for (bool byVertex : {false, true}) {
        QualitySettings settings = QualitySettings::of(Quality::Medium);
        settings.vertexLighting = byVertex;
        renderer->setSettings(settings);
        draw();
        for (const Vec3& p : spots) (byVertex ? perVertex : perPixel).push_back(at(cam.worldToScreen(p)));
    }
    // The lamp is the hard part: it reaches 1.5 m, while the nearest floor corner at (3, -0.5, 3)
    // is about 2.4 m away. Values from the corners alone would miss it at spot 2.
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        EXPECT_NEAR(perVertex[i].r, perPixel[i].r, 3) << i;
        EXPECT_NEAR(perVertex[i].g, perPixel[i].g, 3) << i;
        EXPECT_NEAR(perVertex[i].b, perPixel[i].b, 3) << i;
    }
    // The spots differ: the sun, the shadow and the lamp each show.
    EXPECT_GT(perPixel[0].g, perPixel[1].g + 20) << "in the sun, and in the box's shadow";
    // Without a visible lamp the agreement at spot 2 would prove nothing.
    EXPECT_GT(perPixel[2].r, perPixel[3].r + 30) << "under the lamp, and away from it";
}

TEST_F(Drawn, ShadowsLaidOverTheGroundLookAsShadowsLookedUpByIt) {
    // A level floor with a box above it; a post stands on the floor in the box's shadow.
    Camera& cam = camera({0, 6, -4}, {0, 0, 0});
    sun().object().setEulerAngles({70, 20, 0});
    Environment::current().ambientSky = Vec4(0.2f, 0.25f, 0.3f, 1);
    auto& floor = box({0, -0.6f, 0}, {0.6f, 0.5f, 0.4f, 1});
    floor.object().setLocalScale({6, 0.2f, 6});
    floor.material->smoothness = 0;
    // Leaves the box and the post as the casters.
    floor.castShadows = false;
    box({0, 1.2f, 0}, {0.6f, 0.6f, 0.6f, 1});
    auto& post = box({0.25f, -0.2f, 0.9f}, {0.2f, 0.4f, 0.9f, 1});
    // Centred at -0.2 and 0.6 high, the post runs from the floor's top at -0.5 up to 0.1.
    post.object().setLocalScale({0.2f, 0.6f, 0.2f});
    // Sunlit floor, shaded floor, the top of the post, and the top of the box. The last two are
    // not ground: a shadow laid over the floor must neither spill onto the box nor change how the
    // post is shaded.
    const Vec3 spots[] = {{-2, -0.5f, -1.5f}, {0, -0.5f, 0.3f}, {0.25f, 0.1f, 0.9f}, {0, 1.7f, 0}};
    std::vector<Rgb> lookedUp, laidOver;
    for (auto q : {Quality::Low, Quality::Medium}) { // hard and soft
        renderer->setQuality(q);
        // For each quality the looked-up version is drawn before the laid-over one. Both lists end
        // up with eight entries, 0 to 3 for Low and 4 to 7 for Medium, and an index in a failure
        // message can be read that way.
        for (bool ground : {false, true}) {
            floor.groundShadows = ground;
            draw();
            for (const Vec3& p : spots) (ground ? laidOver : lookedUp).push_back(at(cam.worldToScreen(p)));
        }
    }
    for (std::size_t i = 0; i < lookedUp.size(); ++i) {
        // A few steps out of 255 are allowed, since the two ways need not round alike.
        EXPECT_NEAR(laidOver[i].r, lookedUp[i].r, 4) << i;
        EXPECT_NEAR(laidOver[i].g, lookedUp[i].g, 4) << i;
        EXPECT_NEAR(laidOver[i].b, lookedUp[i].b, 4) << i;
    }
    EXPECT_GT(lookedUp[0].g, lookedUp[1].g + 20) << "the floor in the sun, and in the box's shadow";
}

TEST_F(Drawn, AShadowFallsAlongTheSunFarFromItsCasterAndGoesWithIt) {
    // A box high above a floor that lies only where the slanting sun throws its shadow.
    Light& light = sun();
    Environment::current().ambientSky = Environment::current().ambientEquator = Vec4(0.1f, 0.1f, 0.1f, 1);
    const Vec3 toGround = light.object().forward(), above(0, 2.5f, 0);
    // Follows the light from the box's centre down to the floor's top at -0.5. That is a drop of
    // 3, so the distance is 3 / sin 50 degrees, about 3.9, and the shadow lands some 2.5 m to the
    // side. It needs a light that points downwards, or the divisor would be zero or negative.
    const Vec3 spot = above + toGround * ((above.y + 0.5f) / -toGround.y), step(3, 0, 0);
    // Seen from beyond the shadows, so that the box is never in front of them.
    Camera& cam = camera(spot + step * 0.5f + normalized(Vec3(toGround.x, 0, toGround.z)) * 5.f + Vec3(0, 6, 0),
                         spot + step * 0.5f);
    auto& caster = box(above, {0.6f, 0.6f, 0.6f, 1});
    // A second caster far along, whose shadow stays while the first one's moves.
    const Vec3 still = step * -2.f;
    box(above + still, {0.6f, 0.6f, 0.6f, 1});
    auto& floor = box(spot + step * 0.5f + Vec3(0, -0.6f, 0), {0.6f, 0.6f, 0.6f, 1});
    // Sixteen wide around spot + 1.5 in x covers -6.5 to 9.5 from the first shadow. The shadows at
    // -6, 0 and 3 all fall on it.
    floor.object().setLocalScale({16, 0.2f, 3});
    floor.material->smoothness = 0;
    floor.castShadows = false;
    auto brightness = [&](const Vec3& p) {
        Rgb c = at(cam.worldToScreen(p));
        return c.r + c.g + c.b;
    };
    // The caster reaches at most about 0.7 from its centre sideways, so 1.5 across is in full sun.
    // It serves as the reference for lit floor.
    const Vec3 aside = spot + normalized(Vec3(-toGround.z, 0, toGround.x)) * 1.5f; // across the sun's way
    renderer->setQuality(Quality::Medium);
    draw();
    EXPECT_LT(brightness(spot), brightness(aside) - 60) << "the shadow lands where the sun throws it";

    // Moved along, the caster takes its shadow with it and leaves nothing behind.
    caster.object().setPosition(above + step);
    // The first pass is the frame right after the move, the second one in which nothing moved. A
    // shadow kept from an earlier frame, or one dropped when the scene comes to rest, would show
    // in one of them.
    for (int frame = 0; frame < 2; ++frame) {
        draw();
        EXPECT_NEAR(brightness(spot), brightness(aside), 6) << frame;
        EXPECT_LT(brightness(spot + step), brightness(aside) - 60) << frame;
        // The unmoved caster must not lose its shadow when the other one's is updated.
        EXPECT_LT(brightness(spot + still), brightness(aside) - 60) << frame << ": the other caster's shadow";
    }
}

TEST_F(Drawn, ImageEffectsRunOverThePicture) {
    Camera& cam = camera({0, 0, -5}, {0, 0, 0});
    cam.background = {0, 0, 1, 1};
    cam.object().addComponent<Invert>();
    // The lowest and the highest setting, since the picture may take a different route through the
    // renderer. The exact yellow at the end also shows that the effect ran once: twice would give
    // blue again.
    for (auto q : {Quality::Low, Quality::Ultra}) {
        renderer->setQuality(q);
        draw();
        Rgb c = at(80, 60);
        EXPECT_EQ(c.r, 255) << enumName(q);
        EXPECT_EQ(c.g, 255) << enumName(q);
        EXPECT_EQ(c.b, 0) << enumName(q);
    }
}

TEST_F(Drawn, ACameraDrawsIntoATexture) {
    Camera& cam = camera({0, 0, -5}, {0, 0, 0});
    auto target = Texture::renderTarget(32, 32);
    cam.targetTexture = target;
    cam.background = {0, 1, 0, 1};
    // Unlit, so that the middle of the texture is plain red.
    box({0, 0, 0}, {1, 0, 0, 1}).material->lit = false;
    draw();
    EXPECT_EQ(renderer->stats().cameras, 1);
    EXPECT_FALSE(isBackground(at(80, 60))); // the window shows nothing of it
    // `readPixels` copies the window, not the texture, so the texture is attached to a framebuffer
    // of its own and read from there.
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->id(), 0);
    std::uint8_t centre[4], corner[4];
    // One texel in the middle, where the box is, and one in the corner, which it does not reach.
    glReadPixels(16, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
    // Goes back to the default framebuffer before deleting this one, so later GL work does not
    // find it bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fb);
    EXPECT_GT(centre[0], 200);
    // The camera's own green and not the fixture's blue, which shows that the clear went to the
    // target.
    EXPECT_EQ(corner[1], 255);
}

TEST_F(Drawn, LevelsOfDetailFollowTheScreenHeight) {
    camera({0, 1, -5}, {0, 1, 0});
    Object& figure = world.create("figure");
    auto& near = box({0, 0, 0}, {1, 0, 0, 1});
    auto& far = box({0, 0, 0}, {0, 1, 0, 1});
    near.object().setParent(&figure);
    far.object().setParent(&figure);
    auto& lod = figure.addComponent<LodGroup>();
    // Each entry pairs a least share of the screen's height with what to show from there up. Under
    // the last limit neither box shows.
    lod.levels = {{0.3f, {&near}}, {0.05f, {&far}}};
    struct Case {
        float z;
        int level;
    };
    // At 5 m a 1.8 m figure fills about half the height of a 60 degree view.
    for (auto c : {Case{0, 0}, Case{20, 1}, Case{200, 2}}) {
        // The camera is at z = -5, so the distances are 5, 25 and 205 m. For a height of 1.8 in a
        // 60 degree view that is a share of about 0.31, 0.06 and 0.01, to either side of the
        // limits 0.3 and 0.05.
        figure.setPosition({0, 0, c.z});
        draw();
        // Level 2 is one past the last entry and stands for "show nothing", which the two
        // visibility checks confirm.
        EXPECT_EQ(lod.currentLevel(), c.level) << c.z;
        EXPECT_EQ(near.isVisible(), c.level == 0) << c.z;
        EXPECT_EQ(far.isVisible(), c.level == 1) << c.z;
    }
}

TEST_F(Drawn, GlobalsMaterialsAndPropertyBlocksSetShaderValuesInThatOrder) {
    Camera& cam = camera({0, 0, -6}, {0, 0, 0});
    Shader::define("Test/Tinted", Shader::find("Standard")->vertex(),
                   "uniform vec4 _Tint; out vec4 o_colour; void main() { o_colour = _Tint; }");
    // Three boxes hold the same material, so a value written into it by mistake would show on the
    // others.
    auto shared = std::make_shared<Material>("Test/Tinted");
    MeshRenderer* boxes[3];
    for (int i = 0; i < 3; ++i) {
        boxes[i] = &box({-1.5f + 1.5f * i, 0, 0}, Vec4(1));
        boxes[i]->material = shared;
    }
    // The weakest source. It reaches the first box because neither its material nor its renderer
    // sets `_Tint`.
    Shader::setGlobalColour("_Tint", {1, 0, 0, 1});
    boxes[1]->ownMaterial().setColour("_Tint", {0, 1, 0, 1}); // a copy: the others keep the global
    boxes[2]->properties.setColour("_Tint", {0, 0, 1, 1});    // this renderer only
    draw();
    auto colourOf = [&](int i) { return at(cam.worldToScreen(boxes[i]->object().position())); };
    EXPECT_EQ(colourOf(0).r, 255);
    EXPECT_EQ(colourOf(1).g, 255);
    EXPECT_EQ(colourOf(2).b, 255);
    // A value that was not set reads as zero, so this shows that the material's own copy and the
    // property block left no trace in the shared one.
    EXPECT_EQ(shared->getVector("_Tint"), Vec4(0)); // the shared material was never touched

    // The main colour and texture offset are the named values "_Color" and "_MainTex_ST".
    Material m;
    m.setColour("_Color", {0.5f, 0.5f, 0.5f, 1});
    m.setTextureOffset({0.5f, -0.25f});
    EXPECT_EQ(m.colour, Vec4(0.5f, 0.5f, 0.5f, 1));
    // Scale in x and y, which stays at 1, then the offset in z and w.
    EXPECT_EQ(m.getVector("_MainTex_ST"), Vec4(1, 1, 0.5f, -0.25f));
}

TEST_F(Drawn, TexturesAndMeshesDrawAgainInTheContextOfANewWindow) {
    Camera& cam = camera({0, 0, -5}, {0, 0, 0});
    auto& b = box({0, 0, 0}, Vec4(1));
    b.material->lit = false;
    b.material->texture = Texture::fromPixels(1, 1, {200, 30, 30, 255});
    draw();
    EXPECT_TRUE(reddish(at(cam.worldToScreen({0, 0, 0}))));

    // The order matters: the world lets go of the system, then the renderer goes while its
    // window's context still exists, and the window last.
    world.removeSystem(*renderer);
    renderer.reset();
    window.reset();
    // The box, its mesh and its texture were used in the first context and live on. To show again
    // they must be uploaded anew, since their old GL names mean nothing in the new one.
    WindowOptions options;
    options.width = kW;
    options.height = kH;
    std::string error;
    window = Window::open(options, error);
    ASSERT_TRUE(window) << error;
    renderer = std::make_unique<RenderSystem>(world, window.get());
    world.addSystem(*renderer);
    draw();
    EXPECT_TRUE(reddish(at(cam.worldToScreen({0, 0, 0}))));
    EXPECT_TRUE(gl::checkErrors("the second window"));
}

TEST_F(Drawn, LinesSpritesAndParticlesFaceTheCamera) {
    // Seen from the front, obliquely and from above, a flat strip or quad would vanish edge-on; these must not.
    for (Vec3 eye : {Vec3(0, 0, -6), Vec3(4, 3, -4), Vec3(0, 6, 0.01f)}) {
        // Clears the previous round's scene, or its objects would be drawn along with the new
        // ones. Destruction is deferred, which lets these loops run over the lists, and the flush
        // below completes it before new objects are made.
        for (auto* r : Renderer::all(world)) r->object().destroy();
        for (auto* c : Camera::sorted(world)) c->object().destroy();
        world.flushDestroyed();
        Camera& cam = camera(eye, {0, 0, 0});
        auto& line = world.create("line").addComponent<LineRenderer>();
        // Lies along x through the origin, with the sprite above it and the puff below.
        line.points = {{-1.5f, 0, 0}, {0, 0, 0}, {1.5f, 0, 0}};
        line.width = {0.4f, 0.4f};
        line.colour = Gradient({1, 0, 0, 1}, {1, 0, 0, 1});
        Object& s = world.create("sprite");
        s.setPosition({0, 1.2f, 0});
        auto& sprite = s.addComponent<SpriteRenderer>();
        sprite.colour = {0, 1, 0, 1};
        sprite.size = {0.8f, 0.8f};
        Object& p = world.create("puff");
        p.setPosition({0, -1.2f, 0});
        auto& puff = p.addComponent<ParticleSystem>();
        // No emission, no speed and a long life: the single particle from `emit(1)` sits still at
        // the object's position when the frame is drawn.
        puff.rate = 0;
        puff.speed = {0, 0};
        puff.startSize = {1, 1};
        puff.startColour = {1, 1, 0, 1};
        puff.lifetime = {10, 10};
        puff.playOnEnable = false;
        puff.emit(1);
        draw();
        // The line is sampled at x = 0.5 because, seen from above, the sprite and the puff cover
        // its middle.
        Rgb l = at(cam.worldToScreen({0.5f, 0, 0})), sp = at(cam.worldToScreen(s.position())),
            pu = at(cam.worldToScreen(p.position()));
        EXPECT_TRUE(reddish(l)) << eye.x << "," << eye.y << " line " << l.r << " " << l.g << " " << l.b;
        if (eye.y < 5) { // from above, the sprite and the puff lie on the line
            EXPECT_GT(sp.g, 200) << eye.x << " sprite";
            EXPECT_GT(pu.r + pu.g, 300) << eye.x << " particle";
        }
    }
}

TEST_F(Drawn, AFarSmallThingIsNeverDrawnSmallerThanItsLeastSize) {
    // A 7 cm ball and a 5 cm wide trail 150 m away cover a tenth of a pixel each: drawn to
    // scale they vanish; with a least size they cover at least that many pixels across.
    Camera& cam = camera({0, 0, -150}, {0, 0, 0});
    Object& o = world.create("ball");
    auto& ball = o.addComponent<MeshRenderer>();
    ball.mesh = std::make_shared<Mesh>(Mesh::sphere(0.036f, 12, 8));
    ball.material = Material::make({1, 0, 0, 1}, false);
    auto& line = world.create("trail").addComponent<LineRenderer>();
    line.points = {{-200, 8, 0}, {200, 8, 0}};
    line.width = {0.05f, 0.05f};
    line.colour = Gradient({1, 0, 0, 1}, {1, 0, 0, 1});
    // Counts reddish pixels along one row and down the middle column. The second figure does not
    // depend on `row` and takes in both the ball and the trail.
    auto covered = [&](int row) {
        int across = 0, tall = 0;
        for (int x = 0; x < kW; ++x) across += reddish(at(x, row)) ? 1 : 0;
        for (int y = 0; y < kH; ++y) tall += reddish(at(kW / 2, y)) ? 1 : 0;
        return std::pair{across, tall};
    };
    draw();
    // At 150 m, in a 60 degree view, a pixel is about 1.4 m, so the trail at y = 8 runs some 5 or
    // 6 rows above the ball and does not disturb the ball's row.
    const int ballRow = int(cam.worldToScreen({0, 0, 0}).y), lineRow = int(cam.worldToScreen({0, 8, 0}).y);
    EXPECT_LE(covered(ballRow).first, 1) << "drawn to scale, the ball is at most a pixel";
    ball.minPixels = 4;
    line.minPixels = 3;
    draw();
    const auto [ballAcross, ballAndLineTall] = covered(ballRow);
    // Asked for 4 pixels, a round shape may cover one less or slightly more, depending on where it
    // falls on the pixel grid.
    EXPECT_GE(ballAcross, 3);
    EXPECT_LE(ballAcross, 6);
    EXPECT_GE(ballAndLineTall, 5) << "the ball's pixels and the trail's, up the middle";
    EXPECT_GT(covered(lineRow).first, kW - 4) << "the trail across the whole picture";
    // Near, both are drawn to scale.
    cam.object().setPosition({0, 0, -1});
    cam.object().lookAt({0, 0, 0});
    draw();
    // The ball's diameter over the size of a pixel at 1 m. With a 60 degree view that is 0.072 /
    // 0.0096, about 7.5 pixels: more than the least size of 4, so the limit must have no effect
    // here.
    const float toScale = 2 * 0.036f / (2 * std::tan(cam.fieldOfView * 0.5f * kDeg2Rad) / kH);
    EXPECT_NEAR(covered(int(cam.worldToScreen({0, 0, 0}).y)).first, toScale, 2.5f);
}

TEST_F(Drawn, ABrokenShaderIsReportedAndSkipped) {
    camera({0, 0, -5}, {0, 0, 0});
    // The fragment code uses a name that is not declared, so it cannot compile, while the vertex
    // code is valid.
    Shader::define("Broken", "void main() { gl_Position = vec4(0.0); }", "out vec4 o; void main() { o = nope; }");
    auto& b = box({0, 0, 0}, {1, 0, 0, 1});
    b.material->shader = Shader::find("Broken");
    draw();
    // Skipping means that no call is made for the box, and the picture is then just the camera's
    // clear colour.
    EXPECT_EQ(renderer->stats().drawCalls, 0);
    EXPECT_TRUE(isBackground(at(80, 60)));
}

TEST(Camera, MapsTheWorldToTheViewportAndBack) {
    World world;
    // Stands in for a window and gives an aspect of 2. It is static state, which is why the test
    // resets the process at its end.
    Camera::setScreenSize(200, 100);
    Object& o = world.create("camera");
    auto& cam = o.addComponent<Camera>();
    // At 90 degrees the view's half height equals the distance, which keeps the expected values
    // easy to work out.
    cam.fieldOfView = 90;
    struct Case {
        Vec3 world, viewport;
    };
    // At distance 10 the view is 20 high and 40 wide. So y = 5 gives 0.5 + 5 / 20 = 0.75, x = 20
    // gives 0.5 + 20 / 40 = 1, the right edge, and (-10, -10) gives 0.25 and 0. The third value is
    // the distance itself.
    for (auto c : {Case{{0, 0, 10}, {0.5f, 0.5f, 10}}, Case{{0, 5, 10}, {0.5f, 0.75f, 10}},
                   Case{{20, 0, 10}, {1, 0.5f, 10}}, Case{{-10, -10, 10}, {0.25f, 0, 10}}}) {
        Vec3 v = cam.worldToViewport(c.world);
        EXPECT_NEAR(distance(v, c.viewport), 0, 1e-4f) << v.x << " " << v.y << " " << v.z;
        EXPECT_NEAR(distance(cam.viewportToWorld(v), c.world), 0, 1e-3f);
    }
    // The sign of z is how a caller tells a point behind the camera.
    EXPECT_LT(cam.worldToViewport({0, 0, -3}).z, 0); // behind

    // Moved and turned: a point straight ahead stays in the middle; screen y runs down.
    o.setPosition({3, 1, 0});
    o.setEulerAngles({0, 90, 0}); // now looking along +x
    EXPECT_NEAR(distance(cam.worldToViewport({13, 1, 0}), Vec3(0.5f, 0.5f, 10)), 0, 1e-4f);
    // Five above the axis at distance 10 is 0.75 of the viewport upwards; measured from the top of
    // 100 rows that is 25.
    Vec3 s = cam.worldToScreen({13, 6, 0});
    EXPECT_NEAR(s.x, 100, 1e-3f);
    EXPECT_NEAR(s.y, 25, 1e-3f);
    // The middle of the 200 by 100 screen, so the ray follows the camera's own direction.
    Ray ray = cam.screenToRay({100, 50});
    EXPECT_NEAR(distance(ray.direction, Vec3(1, 0, 0)), 0, 1e-4f);

    cam.setFocalLength(50);
    // Equals 2 * atan(12 / 50), the angle over a frame 24 high at a focal length of 50.
    EXPECT_NEAR(cam.fieldOfView, 26.99f, 0.01f);
    EXPECT_NEAR(cam.focalLength(), 50, 1e-3f);
    resetProcessState();
}

TEST(Particles, TheSameSeedGivesTheSameParticles) {
    World world;
    // Settings go in before `simulate`, since they decide what is emitted. The result is a
    // reference into the world, which outlives the uses below.
    auto make = [&](std::uint64_t seed) -> ParticleSystem& {
        Object& o = world.create("sparks");
        auto& p = o.addComponent<ParticleSystem>();
        p.seed = seed;
        p.rate = 100;
        p.maxParticles = 30;
        p.gravity = 1;
        p.simulate(0.2f);
        return p;
    };
    auto& a = make(7);
    auto& b = make(7);
    auto& c = make(8);
    // 0.2 s at 100 a second makes 20, still under the cap of 30. The counts are asserted because
    // the loop below reads that many entries.
    ASSERT_EQ(a.particleCount(), 20);
    ASSERT_EQ(b.particleCount(), 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    // Guards against a seed that is ignored, in which case the comparison above would pass as
    // well.
    EXPECT_NE(a.particles()[0].position, c.particles()[0].position);
    // Another half second would add 50 particles; the cap stops the count at 30.
    a.simulate(0.5f);
    EXPECT_EQ(a.particleCount(), 30); // capped
    // After this nothing new is emitted, and two seconds are enough for the remaining particles to
    // reach the end of their lives.
    a.stop();
    a.simulate(2);
    EXPECT_FALSE(a.isAlive());
}

TEST(Trail, KeepsThePathOfTheLastSeconds) {
    World world;
    Object& ball = world.create("ball");
    auto& trail = ball.addComponent<TrailRenderer>();
    trail.time = 0.1f;
    for (int i = 0; i < 10; ++i) {
        // One metre per frame, so no two samples fall on the same place.
        ball.setPosition({float(i), 0, 0});
        world.frame(0.02f, false);
    }
    // 0.1 s at 0.02 s a frame: six points at most (both ends included).
    EXPECT_LE(trail.pointCount(), 6);
    // Five is accepted as well as six, because adding up 0.02 in floating point may put the oldest
    // point just outside the limit.
    EXPECT_GE(trail.pointCount(), 5);
    BillboardBatch batch;
    trail.build(batch);
    // The strip has two edges, so its vertices come in pairs.
    EXPECT_EQ(batch.vertices.size() % 2, 0u);
    EXPECT_GT(batch.indices.size(), 0u);
}

TEST(ShaderFiles, ErrorsNameTheFileAndLine) {
    std::string path = testing::TempDir() + "bad.glsl";
    {
        // The inner scope closes the file, so its text is on disk before it is loaded.
        std::ofstream f(path);
        // The faulty heading is the fourth line, counting the leading comment, and the message has
        // to name that line.
        f << "// a comment\n-- vertex\nvoid main() {}\n-- pixels\n";
    }
    std::string error;
    EXPECT_FALSE(Shader::load("Bad", path, error));
    EXPECT_EQ(error, path + ":4: unknown section \"pixels\" (expected \"-- vertex\" or \"-- fragment\")");
    {
        std::ofstream f(path);
        f << "-- vertex\nvoid main() {}\n-- fragment\nvoid main() {}\n";
    }
    EXPECT_TRUE(Shader::load("Good", path, error)) << error;
    EXPECT_NE(Shader::find("Good")->fragment().find("#line 4"), std::string::npos);
    std::remove(path.c_str());

    // A shader named in content is read from the content folder's shaders/ on first use.
    auto root = std::filesystem::path(testing::TempDir()) / "shader_content";
    // The name "Planar Shadow/One" maps to a subfolder and a file, here with a space in the path.
    std::filesystem::create_directories(root / "shaders" / "Planar Shadow");
    {
        std::ofstream f(root / "shaders" / "Planar Shadow" / "One.glsl");
        f << "-- vertex\nvoid main() {}\n-- fragment\nout vec4 o; void main() { o = vec4(1.0); }\n";
    }
    // The asset root is shared by the process, so the old one is kept and put back before the
    // folder is deleted.
    auto previous = Assets::shared().root();
    Assets::shared().setRoot(root);
    const Shader* found = Shader::find("Planar Shadow/One");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->origin(), (root / "shaders" / "Planar Shadow" / "One.glsl").string());
    // A name with no file behind it gives null and does not fail in any other way.
    EXPECT_FALSE(Shader::find("Planar Shadow/Two"));
    Assets::shared().setRoot(previous);
    std::filesystem::remove_all(root);
}

TEST(Meshes, BuildersMakeClosedShapesFacingOutwards) {
    auto faceOut = [](const Mesh& m) {
        // Every triangle is wound to face the way its normals point (counter-clockwise as seen).
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
            Vec3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
            // With x to the right, y up and z forwards, a triangle that is counter-clockwise to
            // the viewer has a cross product pointing away from him. It must therefore oppose the
            // normals. Triangles of no area give 0 and pass.
            if (glm::dot(glm::cross(b - a, c - a), n) > 0) return false;
        }
        return true;
    };
    // Starts and ends at radius 0, so the turned shape has no holes.
    Vec2 profile[] = {{0, 0}, {0.3f, 0.1f}, {0.2f, 1}, {0, 1.1f}};
    Vec2 outline[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}; // an L: concave
    for (auto& m : {Mesh::box({1, 2, 3}), Mesh::sphere(1), Mesh::capsule(0.3f, 1.8f), Mesh::cylinder(0.5f, 0.2f, 1),
                    Mesh::plane({10, 10}, 4), Mesh::lathe(profile), Mesh::extrude(outline, 0.5f), Mesh::ring(1, 2)}) {
        EXPECT_TRUE(faceOut(m));
        EXPECT_EQ(m.normals.size(), m.positions.size());
        EXPECT_EQ(m.indices.size() % 3, 0u);
    }
    // Six sides of two triangles, and two caps of 6 - 2 = 4 each: 20 in total. A concave outline
    // needs as many as a convex one.
    EXPECT_EQ(Mesh::extrude(outline, 0.5f).triangleCount(), 6 * 2 + 4 * 2);
    Mesh capsule = Mesh::capsule(0.3f, 1.8f);
    // The height of 1.8 includes the rounded ends, so the shape reaches 0.9 from its centre; the
    // radius is not added on top.
    EXPECT_NEAR(capsule.bounds().max.y, 0.9f, 1e-4f);
    EXPECT_NEAR(capsule.bounds().max.x, 0.3f, 1e-4f);

    Mesh a = Mesh::box({1, 1, 1}), b = Mesh::sphere(0.5f);
    b.setColour({1, 0, 0, 1});
    // Holds pointers, so both meshes have to stay alive until `merge` has run.
    std::pair<const Mesh*, Mat4> parts[] = {{&a, Mat4(1)}, {&b, trs({3, 0, 0}, kIdentity, Vec3(1))}};
    Mesh merged = Mesh::merge(parts);
    EXPECT_EQ(merged.vertexCount(), a.vertexCount() + b.vertexCount());
    // Once one part has colours, the merged mesh needs one for each vertex, including those of
    // parts without.
    EXPECT_EQ(merged.colours.size(), merged.positions.size());
    EXPECT_EQ(merged.colours.front(), Vec4(1)); // the box had none: white
    EXPECT_NEAR(merged.bounds().max.x, 3.5f, 1e-4f);
    // A mirroring transform keeps the faces outwards.
    Mesh mirrored;
    // Mirroring one axis reverses the winding of the triangles, so `append` has to turn their
    // order round to compensate.
    mirrored.append(a, trs(Vec3(0), kIdentity, {-1, 1, 1}));
    EXPECT_TRUE(faceOut(mirrored));
}

namespace {
/// Authored text by field name, as a content file would give it.
struct AuthoredFields : Fields {
    // The transparent comparison `std::less<>` lets `text` look up a `string_view` without
    // building a string first.
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::string> errors;
    // Null means that the field was not authored. Otherwise the pointer leads into `values` and
    // holds until that map is replaced.
    const std::string* text(std::string_view name) override {
        auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    }
    Object* object(std::string_view) override { return nullptr; }
    // Collects messages instead of failing, so a test can check both that there are none and what
    // they say.
    void error(std::string_view name, std::string_view message) override {
        errors.push_back(std::string(name) + ": " + std::string(message));
    }
};
} // namespace

TEST(RenderModule, ContentFilesCanAuthorCamerasLightsAndEffects) {
    // Has to come first: the components below are created by name, and the registry has to know
    // those names.
    registerRenderModule();
    World world;
    Object& o = world.create("broadcast");
    auto* c = dynamic_cast<Camera*>(ComponentRegistry::shared().create("Camera", o));
    ASSERT_TRUE(c);
    AuthoredFields f;
    f.values = {{"depth", "2"}, {"clear", "DepthOnly"}, {"focalLength", "50"}, {"vignette", "0.3"}};
    c->describe(f);
    EXPECT_TRUE(f.errors.empty());
    EXPECT_EQ(c->depth, 2);
    EXPECT_EQ(c->clear, Camera::Clear::DepthOnly);
    // The file gives a focal length while the camera keeps an angle, so reading the field includes
    // the conversion: 50 becomes 2 * atan(12 / 50).
    EXPECT_NEAR(c->fieldOfView, 26.99f, 0.01f);
    EXPECT_FLOAT_EQ(c->effects.vignette, 0.3f);

    auto* p = dynamic_cast<ParticleSystem*>(ComponentRegistry::shared().create("ParticleSystem", o));
    ASSERT_TRUE(p);
    // Covers text of different kinds: a name from an enum, a pair of numbers, an integer and a hex
    // colour.
    f.values = {{"shape", "Sphere"}, {"lifetime", "0.5 1.5"}, {"seed", "9"}, {"endColourOverLife", "#FFC531"}};
    p->describe(f);
    EXPECT_EQ(p->shape, ParticleSystem::Shape::Sphere);
    EXPECT_EQ(p->lifetime, Vec2(0.5f, 1.5f));
    EXPECT_EQ(p->seed, 9u);
    f.values = {{"shape", "Cube"}};
    p->describe(f);
    // Errors have been piling up in `f` since the first `describe`, so a total of one also shows
    // that the valid values before this caused none.
    EXPECT_EQ(f.errors.size(), 1u);
    // The message has to name the field, so that an author can find it in the file.
    EXPECT_NE(f.errors.back().find("shape"), std::string::npos);
    EXPECT_TRUE(ComponentRegistry::shared().has("TrailRenderer"));
    EXPECT_TRUE(Assets::shared().hasKind("texture"));
}
