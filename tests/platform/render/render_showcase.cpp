/*
 * Builds a cricket ground with posed figures out of generated meshes and textures, then plays one
 * stroke on it from the world's clock. `build` sets the environment and lights, calls `ground` for
 * the static parts, and makes the jointed players through `figure`. The blade position of the
 * batsman's pose at tau 0 becomes the contact point that the ball's path and the sparks share, so
 * he has to be placed and posed before those are set up. `Motion` keeps bare pointers to what it
 * moves; its `update` turns clock time into scene time and `animate` sets the poses and the ball
 * from that time alone.
 */
#include "platform/render/render_showcase.h"

#include "platform/core/world.h"
#include "platform/render/billboards.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

#include <cmath>
#include <vector>

namespace showcase {

using namespace mq;

namespace {
// The x of the pitch's long axis. The strip, creases, stumps, batsmen and the ball's release and
// bounce are placed relative to it; most fielders stand at plain x values and would not follow a
// change.
constexpr float kPitchLine = 0.29f;
// Puts the batsman 0.72 m in front of the stumps at z = -9.22. The ball comes towards him from
// positive z, and its bounce point is derived from this value.
constexpr float kStrikerZ = -8.5f;
// Radii from the middle. The first tier of seats starts at 88, so the boards have to stay inside
// that.
constexpr float kRope = 82, kBoards = 85.5f;
// Sizes the table of positions in `build`. `Motion::fielders` ends up one longer, because the
// non-striker is added to it as well.
constexpr int kFielders = 13;
/// The first floodlight tower's bearing; the others follow every 90 degrees, none behind the batsman.
constexpr float kTowerDegrees = 5;

// Takes 0xRRGGBB and maps each byte to 0..1: 0xFFC531 gives 255, 197, 49 and so about (1, 0.77,
// 0.19). Alpha comes from the second argument, never from the hex value.
Vec4 rgb(int hex, float a = 1) {
    return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, a};
}

// The parameter `euler` hides the function of that name, hence the qualified call. Angles are in
// degrees.
Mat4 at(const Vec3& p, const Vec3& euler = Vec3(0), const Vec3& scale = Vec3(1)) {
    return trs(p, mq::euler(euler), scale);
}

/// Mown stripes with a little grain, for the outfield.
std::shared_ptr<Texture> grassTexture() {
    // 256 rows in bands of 32 make eight stripes, light and dark in turn. The last band is dark
    // and the first is light, so the pattern runs on without a seam when the texture repeats.
    constexpr int n = 256;
    std::vector<std::uint8_t> px(n * n * 4);
    // A fixed seed gives the same grain on each run, which keeps rendered pictures comparable.
    Random r(3);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool light = (y / 32) % 2 == 0;
            // With `value()` in 0..1 the light stripes lie between 0.93 and 1.0 and the dark ones
            // between about 0.80 and 0.86. The factor does not pass 1, so the products below fit
            // in a byte.
            float g = (light ? 1.0f : 0.86f) * (0.93f + 0.07f * r.value());
            std::uint8_t* p = &px[(y * n + x) * 4];
            p[0] = std::uint8_t(70 * g);
            p[1] = std::uint8_t(150 * g);
            p[2] = std::uint8_t(58 * g);
            p[3] = 255;
        }
    auto t = Texture::fromPixels(n, n, std::move(px));
    t->setWrap(Texture::Wrap::Repeat);
    t->setFilter(Texture::Filter::Mipmap);
    return t;
}

/// A spectator seen from the middle: head and shoulders over a shirt, white to be tinted.
std::shared_ptr<Texture> crowdTexture() {
    constexpr int w = 32, h = 64;
    // The zero fill matters: pixels outside the head and body are not written again and keep alpha
    // 0, which the crowd's cutout material leaves out.
    std::vector<std::uint8_t> px(w * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres, so the shape is symmetrical about the middle: columns 0
            // and 31 give fx of -0.484 and 0.484. Row 0 is the top, with fy = 0.992.
            float fx = (x + 0.5f) / w - 0.5f, fy = 1 - (y + 0.5f) / h; // fy up from the bottom
            std::uint8_t* p = &px[(y * w + x) * 4];
            // A radius of about 0.18 in fractions of the card. As the picture is twice as high as
            // wide, that is nearly 6 pixels across and 11 up.
            bool head = fx * fx + (fy - 0.78f) * (fy - 0.78f) < 0.032f;
            // Half as wide as 0.42 up to fy = 0.5, then narrowing into shoulders: at 0.64 the half
            // width is 0.42 - 0.14 * 1.6 = 0.196.
            bool body = fy < 0.64f && std::fabs(fx) < 0.42f - std::max(0.f, fy - 0.5f) * 1.6f;
            // The head reaches down to about fy = 0.60 and the body up to 0.64, so the order of
            // the tests decides that the head shows where they overlap.
            if (head) {
                p[0] = 150, p[1] = 105, p[2] = 80, p[3] = 255;
            } else if (body) {
                p[0] = p[1] = p[2] = 235, p[3] = 255;
            }
        }
    auto t = Texture::fromPixels(w, h, std::move(px));
    t->setFilter(Texture::Filter::Mipmap);
    return t;
}

/// Bones of the figure, parent first; positions are relative to the parent, in metres.
struct BoneSpec {
    const char* name;
    // Index into `kBones`, or -1 for the figure's root object. It must be smaller than the bone's
    // own index, because `figure` looks the parent up among the bones it has already created.
    int parent;
    Vec3 offset;
};
constexpr BoneSpec kBones[] = {
    {"hips", -1, {0, 0.98f, 0}},      {"spine", 0, {0, 0.16f, 0}},    {"chest", 1, {0, 0.2f, 0}},
    {"neck", 2, {0, 0.2f, 0}},        {"head", 3, {0, 0.1f, 0}},      {"upperArm.L", 2, {-0.2f, 0.14f, 0}},
    {"foreArm.L", 5, {0, -0.29f, 0}}, {"hand.L", 6, {0, -0.26f, 0}},  {"upperArm.R", 2, {0.2f, 0.14f, 0}},
    {"foreArm.R", 8, {0, -0.29f, 0}}, {"hand.R", 9, {0, -0.26f, 0}},  {"thigh.L", 0, {-0.1f, -0.04f, 0}},
    {"shin.L", 11, {0, -0.44f, 0}},   {"foot.L", 12, {0, -0.44f, 0}}, {"thigh.R", 0, {0.1f, -0.04f, 0}},
    {"shin.R", 14, {0, -0.44f, 0}},   {"foot.R", 15, {0, -0.44f, 0}},
};
constexpr int kBoneCount = sizeof(kBones) / sizeof(kBones[0]);

// Filled by position in `build`, with four colours and then two flags of the same type, so
// reordering the fields would silently swap them.
struct Kit {
    Vec4 shirt, trousers, skin, helmet;
    // `pads` also turns the hands from skin colour to glove white.
    bool pads, bat;
};

/// A part of the figure bound to one bone, modelled in the figure's rest pose.
void part(Mesh& body, Mesh shape, int bone, const Mat4& place, const Vec4& colour) {
    // `shape` is a copy, so the caller's mesh stays as it was. Colour and bone are set over the
    // whole shape before it is appended, which is how one merged mesh can hold parts of different
    // colours on different bones.
    shape.setColour(colour);
    shape.bindToBone(bone);
    body.append(shape, place);
}

/// A figure of seventeen bones in its rest pose (arms down), as one skinned mesh.
Mesh figureMesh(const Kit& kit, const Vec3 (&rest)[kBoneCount]) {
    Mesh m;
    // A limb hangs down from its joint: the cylinder is centred half its length below, and a
    // sphere of the top radius covers the joint when it bends. The lengths passed in equal the
    // offsets of the next bone in `kBones` (0.29, 0.26, 0.44), so change both together or gaps
    // appear.
    auto limb = [&](int bone, float top, float bottom, float length, const Vec4& colour) {
        part(m, Mesh::cylinder(bottom, top, length, 10), bone, at(rest[bone] + Vec3(0, -length * 0.5f, 0)), colour);
        part(m, Mesh::sphere(top, 10, 6), bone, at(rest[bone]), colour);
    };
    // Pairs of radius and height measured from the spine joint at 1.14, so the torso runs from
    // 1.02 to 1.66. Starting and ending at radius 0 closes the turned shape.
    Vec2 torso[] = {{0.0f, -0.12f}, {0.15f, -0.1f}, {0.16f, 0.05f}, {0.15f, 0.2f},
                    {0.19f, 0.42f}, {0.12f, 0.5f},  {0.0f, 0.52f}};
    // Turned on a lathe the torso would be round; scaling z by 0.62 flattens it, so the widest
    // radius of 0.19 is about 0.12 from front to back.
    part(m, Mesh::lathe(torso, 14), 1, at(rest[1]) * at(Vec3(0), Vec3(0), {1, 1, 0.62f}), kit.shirt);
    part(m, Mesh::sphere(0.16f, 12, 8), 0, at(rest[0], Vec3(0), {1.05f, 0.75f, 0.75f}), kit.trousers);
    part(m, Mesh::cylinder(0.05f, 0.05f, 0.12f, 8), 3, at(rest[3] + Vec3(0, 0.04f, 0)), kit.skin);
    part(m, Mesh::sphere(0.11f, 14, 10), 4, at(rest[4] + Vec3(0, 0.1f, 0), Vec3(0), {0.9f, 1.05f, 1}), kit.skin);
    // A helmet (or cap) over the top of the head, with a peak towards the front.
    Vec2 dome[] = {{0.125f, 0.0f}, {0.125f, 0.06f}, {0.1f, 0.13f}, {0.0f, 0.16f}};
    // Sits just outside the head: the skull's top is about 0.216 above the joint and the dome's is
    // 0.08 + 0.16 = 0.24.
    part(m, Mesh::lathe(dome, 14), 4, at(rest[4] + Vec3(0, 0.08f, 0)), kit.helmet);
    // The offset along +z makes that the figure's front; the shoes and leg pads are shifted the
    // same way.
    part(m, Mesh::box({0.2f, 0.02f, 0.1f}), 4, at(rest[4] + Vec3(0, 0.1f, 0.13f), {-10, 0, 0}), kit.helmet);
    for (int side = 0; side < 2; ++side) {
        // Start indices of the two chains in `kBones`. Forearm and hand, shin and foot are reached
        // as +1 and +2 from here.
        int arm = side == 0 ? 5 : 8, leg = side == 0 ? 11 : 14;
        limb(arm, 0.055f, 0.045f, 0.29f, kit.shirt);
        limb(arm + 1, 0.045f, 0.038f, 0.26f, kit.skin);
        part(m, Mesh::sphere(0.05f, 8, 6), arm + 2, at(rest[arm + 2] + Vec3(0, -0.05f, 0)),
             kit.pads ? rgb(0xF4F4F0) : kit.skin);
        limb(leg, 0.085f, 0.06f, 0.44f, kit.trousers);
        limb(leg + 1, 0.058f, 0.045f, 0.44f, kit.trousers);
        // Bound to the shin and not the thigh, so that the pad follows the lower leg when the knee
        // bends.
        if (kit.pads)
            part(m, Mesh::box({0.15f, 0.5f, 0.1f}), leg + 1, at(rest[leg + 1] + Vec3(0, -0.22f, 0.05f)), rgb(0xF4F4F0));
        part(m, Mesh::box({0.1f, 0.07f, 0.26f}), leg + 2, at(rest[leg + 2] + Vec3(0, -0.02f, 0.06f)), rgb(0xEDEDED));
    }
    if (kit.bat) {
        // Handle in the right hand, blade hanging below it.
        part(m, Mesh::cylinder(0.018f, 0.018f, 0.3f, 8), 10, at(rest[10] + Vec3(0, -0.08f, 0)), rgb(0x202020));
        // Centred 0.5 below the hand, so the blade spans 0.22 to 0.78 below it and meets the end
        // of the handle. `bladeCentre` uses the same 0.5; move one and the ball no longer meets
        // the bat.
        part(m, Mesh::box({0.11f, 0.56f, 0.05f}), 10, at(rest[10] + Vec3(0, -0.5f, 0.0f)), rgb(0xE2C28A));
    }
    return m;
}

/// A skinned figure under `root`; returns its bones.
std::vector<Object*> figure(World& world, Object& root, const Kit& kit) {
    std::vector<Object*> bones;
    Vec3 rest[kBoneCount];
    for (int i = 0; i < kBoneCount; ++i) {
        Object* parent = kBones[i].parent < 0 ? &root : bones[kBones[i].parent];
        Object& bone = world.create(kBones[i].name, parent);
        bone.setLocalPosition(kBones[i].offset);
        bones.push_back(&bone);
        // Measured in the root's own space, so the mesh comes out the same wherever the root
        // stands and however it is turned. Callers can therefore place the root before or after
        // calling this.
        rest[i] = root.inverseTransformPoint(bone.position());
    }
    auto& skin = root.addComponent<SkinnedMeshRenderer>();
    skin.mesh = std::make_shared<Mesh>(figureMesh(kit, rest));
    // The indices given to `bindToBone` count positions in this list, so it has to keep the order
    // of `kBones`.
    for (auto* b : bones) skin.bones.push_back(b);
    // Has to run while the bones still stand as the mesh was modelled. Posing them first would
    // make that pose count as undeformed and distort the figure from then on.
    skin.captureBindPose();
    auto material = std::make_shared<Material>();
    material->smoothness = 0.25f;
    skin.material = material;
    return bones;
}

/// The batsman's drive at `tau` seconds from contact: from the backlift, through the
/// ball with the blade coming down in front of the pads, into the follow-through.
void swing(const std::vector<Object*>& b, float tau) {
    // Runs smoothly from -1 through 0 at contact to 1, fastest at contact: tau = -0.5 gives -0.96
    // and tau = 0.25 gives 0.76. It levels off by itself, so no clamping is needed however long
    // the scene runs.
    float u = std::tanh(tau * 4);
    b[0]->setLocalEulerAngles({0, -50 + 20 * u, 0});
    b[2]->setLocalEulerAngles({12 - 6 * u, -25 + 35 * u, 0});
    b[4]->setLocalEulerAngles({14, 55 - 10 * u, 0});
    // The upper arms go from 80 degrees in the backlift through -15 at contact to -110. The right
    // arm uses the same formula, which keeps the hands travelling together.
    b[5]->setLocalEulerAngles({-15 - 95 * u, 0, 10});
    b[6]->setLocalEulerAngles({-15, 0, 0});
    b[8]->setLocalEulerAngles({-15 - 95 * u, 0, -12});
    b[9]->setLocalEulerAngles({-20, 0, 0});
    // The bat is bound to this bone, so the wrist steers the blade: 85 degrees before, 45 at
    // contact, 5 afterwards.
    b[10]->setLocalEulerAngles({45 - 40 * u, 0, 0});
    // Front foot forward and bent, back leg braced.
    b[11]->setLocalEulerAngles({-30, 0, -4});
    b[12]->setLocalEulerAngles({28, 0, 0});
    b[13]->setLocalEulerAngles({-8, 0, 0});
    b[14]->setLocalEulerAngles({18, 0, 6});
    b[15]->setLocalEulerAngles({8, 0, 0});
}

/// Where the middle of the blade is, in the world.
Vec3 bladeCentre(const std::vector<Object*>& b) { return b[10]->transformPoint({0, -0.5f, 0}); }

/// A fielder crouched and rocking on his toes.
void ready(const std::vector<Object*>& b, float t, float phase) {
    // `phase` shifts the sine so that neighbouring figures do not rock in step; `animate` passes
    // the figure's index.
    float s = std::sin(t * 3 + phase);
    // Lower than the rest height of 0.98, with 2 cm of movement. The position is set outright and
    // not added to, so calling this in each frame cannot make it drift.
    b[0]->setLocalPosition({0, 0.9f + 0.02f * s, 0});
    b[1]->setLocalEulerAngles({25, 0, 0});
    b[5]->setLocalEulerAngles({-30, 0, -15});
    b[6]->setLocalEulerAngles({-40, 0, 0});
    b[8]->setLocalEulerAngles({-30, 0, 15});
    b[9]->setLocalEulerAngles({-40, 0, 0});
    b[11]->setLocalEulerAngles({-30, 0, -8});
    b[12]->setLocalEulerAngles({35, 0, 0});
    b[14]->setLocalEulerAngles({-30, 0, 8});
    b[15]->setLocalEulerAngles({35, 0, 0});
}

// Makes the static surroundings. `night` affects just the tint of the crowd here; lights and sky
// are the business of `build`.
void ground(World& world, bool night) {
    Object& field = world.create("outfield");
    auto& grass = field.addComponent<MeshRenderer>();
    grass.mesh = std::make_shared<Mesh>(Mesh::plane({240, 240}, 8, {24, 24}));
    grass.material = Material::make(Vec4(1));
    grass.material->texture = grassTexture();

    grass.material->smoothness = 0.05f;
    grass.castShadows = false;

    // Pitch, creases and stumps in one mesh.
    Mesh pitch = Mesh::box({3.05f, 0.02f, 22});
    pitch.setColour(rgb(0xC9B48A));
    // Thicker than the pitch and laid 0.012 higher: its top is at 0.0245 against 0.01, which keeps
    // the two surfaces from flickering through each other.
    Mesh crease = Mesh::box({3.0f, 0.025f, 0.06f});
    crease.setColour(rgb(0xF7F7F2));
    Mesh stump = Mesh::cylinder(0.018f, 0.018f, 0.71f, 8);
    stump.setColour(rgb(0xF1E6CF));
    Mesh dressed;
    dressed.append(pitch, at({kPitchLine, 0.0f, 0}));
    for (float z : {-8.f, 8.f, -9.22f, 9.22f}) dressed.append(crease, at({kPitchLine, 0.012f, z}));
    // Three stumps 0.11 apart at each end. A height of 0.355 is half their length, so they stand
    // on the ground.
    for (float z : {-9.22f, 9.22f})
        for (int i = -1; i <= 1; ++i) dressed.append(stump, at({kPitchLine + i * 0.11f, 0.355f, z}));
    auto& strip = world.create("pitch").addComponent<MeshRenderer>();
    strip.mesh = std::make_shared<Mesh>(std::move(dressed));
    strip.material = Material::make(Vec4(1));

    // Rope, boards and tiers, merged so that the whole bowl is one draw.
    Mesh rope = Mesh::ring(kRope - 0.12f, kRope + 0.12f, 160);
    rope.setColour(rgb(0xF2F2F2));
    Mesh boards = Mesh::cylinder(kBoards, kBoards, 1.0f, 160, false);
    boards.setColour(rgb(0x16254D));
    Mesh bowl;
    bowl.append(rope, at({0, 0.03f, 0}));
    // The boards face inwards: a cylinder seen from inside, turned over.
    bowl.append(boards, at({0, 0.5f, 0}, Vec3(0), {-1, 1, 1}));
    constexpr int kTiers = 12;
    // The steps join up: a riser's top is at its tread's height, and a tread's outer edge is the
    // next riser's radius. They run from radius 88 at height 1.2 to 105.6 at 12.2. The crowd below
    // repeats these formulas, with 0.8 added to sit in the middle of the tread.
    for (int i = 0; i < kTiers; ++i) {
        float r = 88 + i * 1.6f, y = 1.2f + i * 1.0f;
        Mesh riser = Mesh::cylinder(r, r, 1.0f, 120, false);
        riser.setColour(i % 2 ? rgb(0x233A73) : rgb(0x1C2F5E));
        bowl.append(riser, at({0, y - 0.5f, 0}, Vec3(0), {-1, 1, 1}));
        Mesh tread = Mesh::ring(r, r + 1.6f, 120);
        tread.setColour(rgb(0x2B3F70));
        bowl.append(tread, at({0, y, 0}));
    }
    auto& stands = world.create("stands").addComponent<MeshRenderer>();
    stands.mesh = std::make_shared<Mesh>(std::move(bowl));
    stands.material = Material::make(Vec4(1));
    // The camera stands inside these open cylinders and looks at their inner faces, so both sides
    // are drawn.
    stands.material->doubleSided = true;

    // The crowd: one card per seat, in one instanced draw.
    auto& crowd = world.create("crowd").addComponent<InstancedMeshRenderer>();
    Mesh card = Mesh::quad({0.55f, 1.1f});
    // Moves the origin to the card's lower edge, so that scaling a spectator by 0.9 to 1.1 leaves
    // his feet on the tread.
    card.transform(at({0, 0.55f, 0}));
    crowd.mesh = std::make_shared<Mesh>(std::move(card));
    crowd.material = std::make_shared<Material>();
    crowd.material->texture = crowdTexture();
    crowd.material->blend = BlendMode::Cutout;
    crowd.material->lit = false;
    // The cards are unlit and would stay at daytime brightness, so the darkening for night is done
    // through the material's colour.
    if (night) crowd.material->colour = Vec4(0.72f, 0.74f, 0.85f, 1);
    // The 7 in the random pick below is the length of this array; change them together.
    const int shirts[] = {0xFFC531, 0x2E7DEB, 0xE9473F, 0xF4F4F4, 0x39B36B, 0x1B2A55, 0xF08A24};
    // One sequence supplies empty seats, jitter, size and colour in turn. Adding or moving a draw
    // changes the whole crowd from that point on.
    Random r(11);
    for (int i = 0; i < kTiers; ++i) {
        float radius = 88.8f + i * 1.6f, y = 1.2f + i * 1.0f;
        // One seat per 0.75 m of circumference, rounded down: radius 88.8 gives 557.9 / 0.75, so
        // 743 seats.
        int seats = static_cast<int>(2 * kPi * radius / 0.75f);
        for (int s = 0; s < seats; ++s) {
            if (r.value() < 0.18f) continue; // empty seats
            // The jitter of a fifth of a seat either way leaves neighbours at least 0.6 seats,
            // about 0.45 m, apart.
            float a = (s + r.range(-0.2f, 0.2f)) / seats * 2 * kPi;
            Vec3 p(std::sin(a) * radius, y, std::cos(a) * radius);
            InstancedMeshRenderer::Instance inst;
            // Cards face the middle: their front (-z) towards the centre.
            inst.transform = trs(p, lookRotation(Vec3(p.x, 0, p.z)), Vec3(r.range(0.9f, 1.1f)));
            inst.colour = rgb(shirts[r.range(0, 7)]) * r.range(0.8f, 1.f);
            // The brightness factor above scales alpha too, so alpha is put back to 1 and the
            // cutout depends on the texture alone.
            inst.colour.a = 1;
            crowd.instances.push_back(inst);
        }
    }
    crowd.markChanged();
    crowd.castShadows = false; // flat cards on the tiers: their shadows would only speckle the seats

    // Floodlight towers outside the bowl, their lamps glowing.
    Mesh towers, lamps;
    // At radius 116 the towers clear the last tread, which ends at 107.2. A mast is 36 high and
    // centred at 18; the head spans 35 to 41 and overlaps its top.
    for (int i = 0; i < 4; ++i) {
        float a = (kTowerDegrees + 90 * i) * kDeg2Rad;
        Vec3 base(std::sin(a) * 116, 0, std::cos(a) * 116);
        Mesh mast = Mesh::cylinder(0.9f, 0.5f, 36, 10);
        mast.setColour(rgb(0x8E96A8));
        towers.append(mast, at(base + Vec3(0, 18, 0)));
        Mesh head = Mesh::box({11, 6, 0.8f});
        head.setColour(rgb(0x2A2F3A));
        towers.append(head, trs(base + Vec3(0, 38, 0), lookRotation(-base), Vec3(1)));
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 4; ++col) {
                Vec3 local((col - 1.5f) * 2.5f, (row - 0.5f) * 2.6f, -0.45f);
                lamps.append(Mesh::box({2.1f, 2.1f, 0.2f}),
                             trs(base + Vec3(0, 38, 0) + lookRotation(-base) * local, lookRotation(-base), Vec3(1)));
            }
    }
    auto& masts = world.create("floodlights").addComponent<MeshRenderer>();
    masts.mesh = std::make_shared<Mesh>(std::move(towers));
    masts.material = Material::make(Vec4(1));
    // The lamps are a mesh of their own because they need another material than the masts and cast
    // no shadow.
    auto& glow = world.create("lamps").addComponent<MeshRenderer>();
    glow.mesh = std::make_shared<Mesh>(std::move(lamps));
    glow.material = Material::make(rgb(0xFFF8E0), false);
    glow.castShadows = false;
}

/// Moves the scene by itself: the drive, the fielders on their toes, the ball and the sparks.
struct Motion : Component {
    // Bones in the order of `kBones`, as `swing` expects.
    std::vector<Object*> batsman;
    // One list of bones per figure in the ready pose. The non-striker comes first, then the
    // fielders.
    std::vector<std::vector<Object*>> fielders;
    Object* ball = nullptr;
    // In world space, taken from the posed bat while the scene is built. Moving the batsman later
    // would not update it.
    Vec3 contact{0};
    ParticleSystem* sparks = nullptr;
    // Clock time of the first `update`; a negative value means that none has run yet.
    double start = -1;

    void update() override;
};

} // namespace

Camera& build(World& world, bool night) {
    Object& director = world.create("showcase");
    // Filled in step by step as the objects below are made. `update` uses its pointers without
    // checking them, so no frame may run before this function is done.
    auto& s = director.addComponent<Motion>();
    // Shared by whatever is drawn, not owned by this scene. The day branch sets the sky's top and
    // horizon and the fog colour, and takes the other colours as they stand.
    Environment& env = Environment::current();
    Object& sun = world.create("sun");
    auto& light = sun.addComponent<Light>();
    if (night) {
        // Under the lights: a dark sky, the floodlight banks as the main light from high up, and
        // a warm pool from each tower.
        env.skyTop = rgb(0x050A1C);
        env.skyHorizon = rgb(0x1B2A52);
        env.skyBottom = rgb(0x0B1530);
        env.sunGlow = 0;
        env.ambientSky = rgb(0x28324F);
        env.ambientEquator = rgb(0x1E2436);
        env.ambientGround = rgb(0x10140E);
        env.fogColour = rgb(0x141E3A);
        sun.setEulerAngles({62, 200, 0});
        light.colour = rgb(0xE8F0FF);
        light.intensity = 0.95f;
        light.shadowStrength = 0.65f;
        // On the same bearings as the towers, but further in. From radius 90 and height 40 it is
        // about 98 m to the middle, well within the range of 160.
        for (int i = 0; i < 4; ++i) {
            float a = (kTowerDegrees + 90 * i) * kDeg2Rad;
            Object& pool = world.create("floodlight");
            pool.setPosition({std::sin(a) * 90, 40, std::cos(a) * 90});
            auto& lamp = pool.addComponent<Light>();
            lamp.type = Light::Type::Point;
            lamp.colour = rgb(0xFFE9C4);
            lamp.intensity = 0.35f;
            lamp.range = 160;
        }
    } else {
        env.skyTop = rgb(0x2D6FD0);
        env.skyHorizon = rgb(0xBFD8EE);
        env.fogColour = rgb(0xB9CFE4);
        sun.setEulerAngles({48, 35, 0});
        light.colour = rgb(0xFFF3DC);
        light.intensity = 1.05f;
        light.shadowStrength = 0.7f;
    }
    // From the camera, which stands near the middle, the stands and towers are less than 150 m
    // away and stay free of fog.
    env.fogStart = 150;
    env.fogEnd = 700;

    ground(world, night);

    const Kit batting{rgb(0x1F4FB8), rgb(0x1F4FB8), rgb(0xB07A55), rgb(0x0B1530), true, true};
    const Kit fielding{rgb(0xF2C230), rgb(0x1B6E46), rgb(0x8A5A3C), rgb(0x1B6E46), false, false};
    Object& striker = world.create("batsman");
    striker.setPosition({kPitchLine - 0.49f, 0, kStrikerZ});
    s.batsman = figure(world, striker, batting);
    // Pose first, then measure: at tau 0 the blade is where it will be at contact. The striker
    // already has his position, so the result is in world space.
    swing(s.batsman, 0);
    s.contact = bladeCentre(s.batsman);

    Object& other = world.create("non-striker");
    other.setPosition({kPitchLine + 1.2f, 0, 9.6f});
    other.setEulerAngles({0, 200, 0});
    // Goes in with the fielders so that `animate` gives him the ready pose, despite his batting
    // kit.
    s.fielders.push_back(figure(world, other, batting));

    const Vec3 spots[kFielders] = {{kPitchLine, 0, -11.5f},
                                   {2.6f, 0, -12},
                                   {4.5f, 0, -11},
                                   {18, 0, -6},
                                   {25, 0, 12},
                                   {-20, 0, 4},
                                   {-14, 0, -18},
                                   {30, 0, 40},
                                   {-35, 0, 45},
                                   {0, 0, 60},
                                   {-55, 0, -10},
                                   {50, 0, -30},
                                   {kPitchLine + 1.5f, 0, 12}};
    for (int i = 0; i < kFielders; ++i) {
        Object& f = world.create("fielder");
        f.setPosition(spots[i]);
        // Target and figure are both at height 0, so the turn is about the vertical axis and
        // nobody leans.
        f.lookAt({kPitchLine, 0, kStrikerZ});
        s.fielders.push_back(figure(world, f, fielding));
    }

    // The ball, leaving a trail on its way to the bat.
    Object& ball = world.create("ball");
    auto& shape = ball.addComponent<MeshRenderer>();
    shape.mesh = std::make_shared<Mesh>(Mesh::sphere(0.036f, 12, 8));
    shape.material = Material::make(rgb(0xB3141C));
    shape.material->smoothness = 0.6f;
    auto& trail = ball.addComponent<TrailRenderer>();
    trail.time = 0.35f;
    trail.width = {0.07f, 0.0f};
    trail.colour = Gradient(rgb(0xFFFFFF, 0.9f), rgb(0xFFC531, 0.0f));
    s.ball = &ball;

    // Sparks where bat meets ball.
    Object& burst = world.create("sparks");
    burst.setPosition(s.contact);
    burst.setEulerAngles({-40, 20, 0});
    auto& sparks = burst.addComponent<ParticleSystem>();
    sparks.material = defaultBillboardMaterial(true);
    // The system stays silent until `animate` starts it. With a rate of 0 the particles come from
    // the explicit `emit` there.
    sparks.playOnEnable = false;
    sparks.loop = false;
    sparks.rate = 0;
    sparks.maxParticles = 120;
    sparks.lifetime = {0.4f, 0.9f};
    sparks.speed = {2.5f, 6};
    sparks.angle = 60;
    sparks.gravity = 0.6f;
    sparks.drag = 1.2f;
    sparks.startSize = {0.04f, 0.08f};
    sparks.sizeOverLife = {1, 0.3f};
    sparks.startColour = Vec4(1, 1, 1, 0.75f);
    sparks.colourOverLife = Gradient(rgb(0xFFD760), rgb(0xFF7A10, 0));
    // A fixed seed, so that the burst looks the same in each picture.
    sparks.seed = 5;
    s.sparks = &sparks;

    Object& eye = world.create("camera");
    eye.setPosition({4.6f, 1.9f, -4.2f});
    eye.lookAt({kPitchLine - 0.6f, 0.95f, kStrikerZ - 0.6f});
    auto& cam = eye.addComponent<Camera>();
    cam.depth = 100; // over any camera of the game
    cam.setFocalLength(30);
    cam.farClip = 900;
    cam.effects.vignette = 0.35f;
    cam.effects.saturation = 1.1f;
    cam.effects.contrast = 1.05f;
    return cam;
}

namespace {
/// The scene at time t: the ball flies in, meets the bat at kContact and the sparks fly.
void animate(Motion& s, float t) {
    constexpr float kContact = kContactSeconds;
    // Negative before contact, which gives the backlift, and positive after it.
    swing(s.batsman, t - kContact);
    for (std::size_t i = 0; i < s.fielders.size(); ++i) ready(s.fielders[i], t, float(i));
    Vec3 release(kPitchLine + 0.3f, 2.1f, 9), contact = s.contact;
    Vec3 bounce(kPitchLine, 0.04f, kStrikerZ + 5);
    Vec3 p;
    // The flight is two straight legs: 0.63 s from release to bounce, then 0.27 s up to the bat.
    // Both formulas give `bounce` at 0.63 s, and the second ends on `contact`, so the ball does
    // not jump.
    if (t < kContact * 0.7f) {
        p = lerp(release, bounce, t / (kContact * 0.7f));
    } else if (t < kContact) {
        p = lerp(bounce, contact, (t - kContact * 0.7f) / (kContact * 0.3f));
    } else {
        // Struck: away through the covers, rising.
        float u = t - kContact;
        // A throw with starting velocity (9, 6, 14) under gravity, 4.9 being half of 9.8. At u = 0
        // this is the contact point; half a second later the ball is 3 - 1.225 = 1.775 m higher.
        p = contact + Vec3(9, 6 - 4.9f * u, 14) * u;
    }
    s.ball->setPosition(p);
    // Contact seldom falls exactly on a frame, so the test is "at or after". While the burst plays
    // or its particles live, the other two conditions hold back a second one; without them each
    // frame would add 36 more.
    if (t >= kContact && !s.sparks->isPlaying() && s.sparks->particleCount() == 0) {
        s.sparks->play();
        s.sparks->emit(36);
    }
}
} // namespace

void Motion::update() {
    // Starting at the first update and not in `build` keeps loading time out of the animation. The
    // subtraction below is done in double and narrowed afterwards, so a clock that has run for
    // long does not cost precision.
    if (start < 0) start = world().clock().time();
    animate(*this, static_cast<float>(world().clock().time() - start));
}

} // namespace showcase
