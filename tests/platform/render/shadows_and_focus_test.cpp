// Planar shadows (the lights' directions, the shader variant by the number of lights, a
// shadow drawn on the ground) and the depth of field (its passes and half-size targets,
// and a blurred background behind a sharp subject).

#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/depth_of_field.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/planar_shadows.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace mq;

namespace {

// The window's width is also the row stride of the pixel lookups below, so the window and the
// lookups have to share these constants.
constexpr int kW = 160, kH = 120;

// A world with one control and one caster but no window. Tests drive the control by hand and read
// the result from the shadow's material instead of from pixels.
struct ShadowScene {
    ShadowScene() {
        resetProcessState();
        control = &world.create("control").addComponent<PlanarShadowControl>();
        Object& caster = world.create("caster");
        caster.setPosition({1, 0, 2});
        auto& r = caster.addComponent<MeshRenderer>();
        r.mesh = std::make_shared<Mesh>(planarShadowMesh(Mesh::box({0.4f, 1.8f, 0.4f})));
        r.material = std::make_shared<Material>();
        shadow = &caster.addComponent<PlanarShadow>();
    }
    // Appends to the control's list, so the number of calls is the number of lights. The position
    // counts for ESS_Point and the rotation for ESS_Dir.
    Object& light(const Vec3& at, const Vec3& euler = Vec3(0)) {
        Object& o = world.create("light");
        o.setPosition(at);
        o.setEulerAngles(euler);
        control->m_LightSources.emplace_back(&o);
        return o;
    }
    // Goes through m_Rd without a check, so the tests call this after StartShadow and
    // UpdateShadows.
    const Material& material() const { return *shadow->m_Rd->material; }

    World world;
    PlanarShadowControl* control = nullptr;
    PlanarShadow* shadow = nullptr;
};

void expectNear(const Vec4& a, const Vec4& b) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 1e-5f) << i;
}

} // namespace

TEST(PlanarShadows, PointLightsGiveTheWayToTheLightAndDirectionalOnesTheirForwardAxis) {
    ShadowScene s;
    s.control->m_ShadowSource = PlanarShadowControl::EShadowSource::ESS_Point;
    // The light stands straight above the caster at (1, 0, 2). The difference (0, 30, 0), scaled
    // to length one, is the (0, 1, 0) expected below.
    s.light({1, 30, 2});
    s.control->StartShadow();
    s.control->UpdateShadows();
    EXPECT_TRUE(s.control->isShadowOn);
    ASSERT_EQ(s.control->m_PlanarShadows.size(), 1u);
    expectNear(s.material().getVector("_ShadowProjDir1"), Vec4(0, 1, 0, 1));
    expectNear(s.material().getVector("_WorldPos"), Vec4(1, 0, 2, 0));
    EXPECT_FLOAT_EQ(s.material().getFloat("_ShadowInvLen"), 0.1f);
    EXPECT_EQ(s.material().shader, Shader::find(kPlanarShadowShaders[0]));
    EXPECT_TRUE(s.shadow->m_Rd->enabled()) << "shown once the control starts";

    s.control->m_ShadowSource = PlanarShadowControl::EShadowSource::ESS_Dir;
    // A quarter turn about x takes the forward axis from +z to -y. The sign is therefore opposite
    // to the point light's: this vector runs along the light, not towards it.
    s.control->m_LightSources.front()->setEulerAngles({90, 0, 0}); // pointing straight down
    s.control->UpdateShadows();
    expectNear(s.material().getVector("_ShadowProjDir1"), Vec4(0, -1, 0, 1));

    // The shared settings are globals that every shadow reads.
    EXPECT_EQ(Shader::globals().getVector("_Global_ShadowPlane"), Vec4(0, 1, 0, 0));
    expectNear(Shader::globals().getVector("_Global_ShadowFadeParams"), Vec4(0.1f, 4, 0.8f, 0));
}

TEST(PlanarShadows, TheVariantFollowsTheNumberOfLightsAndFiveLightsLeaveItAsItWas) {
    ShadowScene s;
    s.control->m_ShadowSource = PlanarShadowControl::EShadowSource::ESS_Point;
    for (int i = 0; i < 3; ++i) s.light({float(i) * 10, 40, 0});
    s.control->StartShadow();
    s.control->UpdateShadows();
    // The table is indexed by the number of lights less one, so three lights take entry 2.
    EXPECT_EQ(s.material().shader, Shader::find(kPlanarShadowShaders[2]));
    // Held by value, so the later comparison is with the direction as it was before the lights
    // changed.
    Vec4 third = s.material().getVector("_ShadowProjDir3");
    EXPECT_EQ(third.w, 1);
    EXPECT_FALSE(s.material().properties.has("_ShadowProjDir4"));

    // Both lights go in before the next update, so the control steps from three lights to five and
    // never sees four. That is why the fourth direction must still be absent, not merely old.
    s.light({0, 40, 30});
    s.light({30, 40, 30});
    // Moving the third light would change its direction if it were computed again, so an equal
    // value afterwards shows that nothing was written.
    s.control->m_LightSources[2]->setPosition({-50, 10, -50});
    s.control->UpdateShadows();
    EXPECT_EQ(s.material().shader, Shader::find(kPlanarShadowShaders[2])) << "five lights: no variant";
    EXPECT_EQ(s.material().getVector("_ShadowProjDir3"), third) << "five lights: no direction";
    EXPECT_FALSE(s.material().properties.has("_ShadowProjDir4"));
}

TEST(PlanarShadows, ACasterAddedAfterTheStartJoinsAndAPlaneHeightReachesItsMaterial) {
    ShadowScene s;
    s.light({0, 40, 0});
    s.control->StartShadow();
    Object& late = s.world.create("late");
    auto& r = late.addComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(planarShadowMesh(Mesh::box({1, 1, 1})));
    r.material = std::make_shared<Material>();
    late.addComponent<PlanarShadow>();
    // StartShadow is not repeated: one frame has to be enough for the newcomer to join the scene's
    // first caster, making two.
    s.world.frame(1 / 60.f, false);
    EXPECT_EQ(s.control->m_PlanarShadows.size(), 2u);

    Object& plane = s.world.create("plane");
    auto& pr = plane.addComponent<MeshRenderer>();
    pr.material = std::make_shared<Material>();
    auto& simple = plane.addComponent<PlanarShadowSimple>();
    simple.planeHeight = 0.25f;
    s.world.frame(1 / 60.f, false);
    // Read from the material given to the renderer above, so the component has to write to that
    // very object and not to a copy.
    EXPECT_FLOAT_EQ(pr.material->getFloat("planeHeight"), 0.25f);
}

TEST(PlanarShadows, TheShadowMeshHoldsFourNumberedCopies) {
    Mesh box = Mesh::box({1, 1, 1});
    Mesh four = planarShadowMesh(box);
    ASSERT_EQ(four.vertexCount(), 4 * box.vertexCount());
    EXPECT_EQ(four.triangleCount(), 4 * box.triangleCount());
    // Alpha carries the number of the copy, not an opacity: 0 on the first vertex and 3 on the
    // last.
    EXPECT_EQ(four.colours[0].a, 0);
    EXPECT_EQ(four.colours.back().a, 3);
}

namespace {

/// Records what the effect asks of the renderer.
struct RecordingPass : ImageEffectPass {
    // Odd on purpose of the check: halving as integers drops the remainder, so 1081 by 721 must
    // give targets of 540 by 360.
    int w = 1081, h = 721;
    std::vector<std::pair<int, int>> sizes;
    std::vector<int> passes;
    std::vector<const Shader*> shaders;
    // The requested size is only written down. One pixel is enough, because blit below never
    // touches the textures.
    std::shared_ptr<Texture> temporary(int width, int height, Texture::Format) override {
        sizes.emplace_back(width, height);
        return Texture::fromPixels(1, 1, {0, 0, 0, 255});
    }
    void blit(Texture&, Texture&, const Material& m) override {
        // The number is copied at the moment of the call, so the record stays right even if the
        // effect sets the same material again for its next pass.
        passes.push_back(static_cast<int>(m.getFloat("_Pass")));
        shaders.push_back(m.shader);
    }
    int width() const override { return w; }
    int height() const override { return h; }
    std::shared_ptr<Texture> depth() const override { return nullptr; }
    Vec2 clipPlanes() const override { return {0.3f, 1000}; }
};

} // namespace

TEST(DepthOfField, FourPassesOverTwoHalfSizeTargetsEachWithAProgramOfItsOwn) {
    resetProcessState();
    World world;
    auto& dof = world.create("camera").addComponent<DepthOfFieldEffect>();
    RecordingPass pass;
    auto source = Texture::fromPixels(1, 1, {0, 0, 0, 255});
    dof.render(pass, *source, *source);
    ASSERT_TRUE(dof.dofMaterial);
    // No full-size target: the circle of confusion comes from the depth where it is wanted.
    std::vector<std::pair<int, int>> sizes{{540, 360}, {540, 360}};
    EXPECT_EQ(pass.sizes, sizes);
    std::vector<int> order{1, 2, 3, 4};
    EXPECT_EQ(pass.passes, order);
    // A program of its own for each pass: a software rasteriser runs every branch of a shader,
    // so a pass chosen at run time would cost the full-size passes the disc's sixteen taps.
    std::set<const Shader*> distinct(pass.shaders.begin(), pass.shaders.end());
    EXPECT_EQ(distinct.size(), 4u);
    // A null shader would count as one of the four distinct values, so it is ruled out separately.
    EXPECT_FALSE(distinct.count(nullptr));
    // The test sets no field of the effect, so 10, 3 and 4 are its defaults as they reach the
    // material.
    EXPECT_FLOAT_EQ(dof.dofMaterial->getFloat("_FocusDistance"), 10);
    EXPECT_FLOAT_EQ(dof.dofMaterial->getFloat("_FocusRange"), 3);
    EXPECT_FLOAT_EQ(dof.dofMaterial->getFloat("_BokehRadius"), 4);
    EXPECT_TRUE(dof.dofMaterial->getTexture("_DoFTex"));
}

namespace {

/// A small offscreen window, a camera looking down at a white ground.
class Floodlit : public testing::Test {
protected:
    void SetUp() override {
        resetProcessState();
        WindowOptions options;
        options.width = kW;
        options.height = kH;
        options.vsync = false;
        std::string error;
        window = Window::open(options, error);
        // A fatal failure here skips the test body, but TearDown still runs, with no renderer
        // made.
        ASSERT_TRUE(window) << error;
        renderer = std::make_unique<RenderSystem>(world, window.get());
        world.addSystem(*renderer);
        // Fog would tint the ground, and the shadow test expects an exact 255 in each channel.
        Environment::current().fog = false;
        Object& eye = world.create("camera");
        eye.setPosition({0, 12, -6});
        eye.lookAt({0, 0, 0});
        camera = &eye.addComponent<Camera>();
        camera->clear = Camera::Clear::Colour;
        // Blue adds up to 255 and the white ground to 765, so a sample that misses the ground
        // cannot pass for lit ground.
        camera->background = {0, 0, 1, 1};
        Object& ground = world.create("ground");
        auto& g = ground.addComponent<MeshRenderer>();
        g.mesh = std::make_shared<Mesh>(Mesh::plane({40, 40}));
        g.material = Material::make(Vec4(1), false);
    }
    void TearDown() override {
        // The world outlives the renderer, so it has to let go of the system before the members
        // are destroyed.
        if (renderer) world.removeSystem(*renderer);
    }
    // Sums red, green and blue of the pixel under a world point, from 0 to 765. Screen position
    // (80, 60) gives byte (60 * 160 + 80) * 4 = 38720. The point has to project inside the window,
    // since the index is used as it comes.
    int brightness(const Vec3& world) {
        Vec3 p = camera->worldToScreen(world);
        std::size_t i = (static_cast<std::size_t>(p.y) * kW + static_cast<std::size_t>(p.x)) * 4;
        return pixels[i] + pixels[i + 1] + pixels[i + 2];
    }
    // Lookups read the copy taken here, so a change to the scene shows up only after another call.
    void draw() {
        world.frame(1 / 60.f);
        pixels = window->readPixels();
    }

    // Members are destroyed in reverse order: the renderer goes before the window and the world it
    // was built with.
    World world;
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderSystem> renderer;
    Camera* camera = nullptr;
    std::vector<std::uint8_t> pixels;
};

} // namespace

TEST_F(Floodlit, APlanarShadowFallsAwayFromEachLightOnTheGround) {
    Object& caster = world.create("caster");
    auto& body = caster.addComponent<MeshRenderer>();
    body.mesh = std::make_shared<Mesh>(Mesh::box({0.5f, 2, 0.5f}));
    // Lifts the box so that it stands on the ground, from height 0 to 2, while the object's origin
    // stays at ground level. It must come before the shadow mesh is built from these vertices.
    body.mesh->transform(trs({0, 1, 0}, kIdentity, Vec3(1)));
    body.material = Material::make({0.9f, 0.1f, 0.1f, 1}, false);
    // With the ordinary shadow off, any darkening of the ground comes from the planar one.
    body.castShadows = false;
    Object& flat = world.create("shadow", &caster);
    auto& r = flat.addComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(planarShadowMesh(*body.mesh));
    r.material = std::make_shared<Material>();
    r.setEnabled(false);
    flat.addComponent<PlanarShadow>();

    auto& control = world.create("lights").addComponent<PlanarShadowControl>();
    control.m_ShadowSource = PlanarShadowControl::EShadowSource::ESS_Point;
    // Slightly above the ground at height 0, because two surfaces at the same depth would compete
    // for the same pixels.
    control.m_ShadowPlaneHeight = 0.02f;
    control.m_Intensity = 0.6f;
    Object& left = world.create("left");
    left.setPosition({-6, 6, 0});
    Object& right = world.create("right");
    right.setPosition({6, 6, 0});
    control.m_LightSources = {Ref<Object>(&left), Ref<Object>(&right)};

    draw();
    int lit = brightness({1.2f, 0, 0});
    EXPECT_EQ(lit, 3 * 255) << "no shadow before the control starts";
    control.StartShadow();
    draw();
    // A shadow away from each light, and none on the ground beyond the caster's sides.
    EXPECT_LT(brightness({1.2f, 0, 0}), lit - 100) << "towards +x, away from the left light";
    EXPECT_LT(brightness({-1.2f, 0, 0}), lit - 100) << "towards -x, away from the right light";
    // Both lights are at z 0, so the shadows stretch along x and leave this point fully lit.
    EXPECT_EQ(brightness({0, 0, 2.5f}), lit);
}

TEST_F(Floodlit, TheDepthOfFieldBlursWhatLiesFarBehindTheFocus) {
    // A sharp-edged stripe far behind the focus, seen before and after the effect.
    camera->object().setPosition({0, 0, -4});
    camera->object().setRotation(kIdentity);
    camera->background = {0, 0, 0, 1};
    Object& wall = world.create("wall");
    wall.setPosition({0, 0, 60});
    auto& w = wall.addComponent<MeshRenderer>();
    w.mesh = std::make_shared<Mesh>(Mesh::box({2, 100, 0.1f}));
    w.material = Material::make(Vec4(1), false);
    // The camera now sits at the ground's own height. Hiding the ground leaves the white stripe as
    // the only bright thing in the picture.
    world.find("ground")->setActive(false);
    // Samples three pixels to the right of the stripe's edge at x 1, half its width of 2. Red
    // alone is enough for white on black, and the capture by reference makes each call read the
    // latest draw.
    auto edge = [&] {
        Vec3 p = camera->worldToScreen({1, 0, 60});
        std::size_t i = (static_cast<std::size_t>(p.y) * kW + static_cast<std::size_t>(p.x + 3)) * 4;
        return int(pixels[i]);
    };
    draw();
    EXPECT_LT(edge(), 10) << "just outside the stripe, sharp";
    auto& dof = camera->object().addComponent<DepthOfFieldEffect>();
    // The wall is 64 units from the camera, far outside a focus at 4 with a range of 2. The effect
    // is added only after the first draw, so the two pictures differ in nothing else.
    dof.focusDistance = 4;
    dof.focusRange = 2;
    draw();
    EXPECT_GT(edge(), 20) << "the stripe's light spreads past its edge";
}
