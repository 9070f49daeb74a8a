#include "match/keeping/stumps_rig.h"
#include "match/engine/dls_script.h"

#include "platform/animation/animation_assets.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

#include <cmath>

namespace {

constexpr float kBailRadius = 0.009f;
constexpr mq::Vec4 kStumpColour{0.95f, 0.92f, 0.85f, 1};
constexpr float kGravity = 9.81f;
/// Keys per second of the ballistic parts of a break.
constexpr float kKeyRate = 30;

struct PartRest {
    mq::Vec3 position;
    mq::Quat rotation;
};

/// Where each part stands in the set, for the standard measures.
PartRest restOf(int part) {
    constexpr float s = 0.114f, h = 0.71f;
    switch (part) {
    case 0:
        return {{s, h / 2, 0}, mq::kIdentity};
    case 1:
        return {{0, h / 2, 0}, mq::kIdentity};
    case 2:
        return {{-s, h / 2, 0}, mq::kIdentity};
    case 3:
        return {{s / 2, h + 0.015f, 0}, mq::euler(0, 0, 90)};
    default:
        return {{-s / 2, h + 0.015f, 0}, mq::euler(0, 0, 90)};
    }
}

/// A part flung from its rest with a velocity and a spin (degrees per second), landing on the
/// ground and lying there: keys along the parabola, then still.
void fling(mq::AnimationClip& c, int part, float start, const mq::Vec3& velocity, const mq::Vec3& spin, float length) {
    std::string path = StumpsRig::kParts[part];
    PartRest rest = restOf(part);
    c.positionKey(path, 0, rest.position);
    c.rotationKey(path, 0, rest.rotation);
    c.positionKey(path, start, rest.position);
    c.rotationKey(path, start, rest.rotation);
    // Flight until the centre comes down to a lying part's height.
    float lying = part >= 3 ? kBailRadius : 0.02f;
    float a = 0.5f * kGravity, b = velocity.y, cc = rest.position.y - lying;
    float flight = (b + std::sqrt(b * b + 4 * a * cc)) / (2 * a);
    int steps = std::max(2, static_cast<int>(std::ceil(flight * kKeyRate)));
    mq::Quat rot = rest.rotation;
    for (int i = 1; i <= steps; ++i) {
        float t = flight * i / steps;
        mq::Vec3 p = rest.position + velocity * t + mq::Vec3(0, -a * t * t, 0);
        rot = mq::euler(spin * (flight / steps)) * rot;
        c.positionKey(path, start + t, p, mq::TangentMode::Linear);
        c.rotationKey(path, start + t, rot, mq::TangentMode::Linear);
    }
    mq::Vec3 landed = rest.position + velocity * flight + mq::Vec3(0, -a * flight * flight, 0);
    // A stump lies down where it fell, a bail rolls a little.
    mq::Quat down = part >= 3 ? rot : mq::euler(85, mq::eulerAngles(rot).y, 0);
    mq::Vec3 rolled = landed + mq::Vec3(velocity.x, 0, velocity.z) * 0.08f;
    rolled.y = lying;
    c.positionKey(path, start + flight + 0.25f, rolled);
    c.rotationKey(path, start + flight + 0.25f, down);
    c.positionKey(path, length, rolled);
    c.rotationKey(path, length, down);
}

/// A part knocked back to lean at an angle in its hole (degrees about x and z).
void lean(mq::AnimationClip& c, int part, float start, float aboutX, float aboutZ, float length) {
    std::string path = StumpsRig::kParts[part];
    PartRest rest = restOf(part);
    constexpr float h = 0.71f;
    mq::Quat tilt = mq::euler(aboutX, 0, aboutZ);
    // Turning about the foot of the stump: its centre moves with it.
    mq::Vec3 foot = rest.position - mq::Vec3(0, h / 2, 0);
    mq::Vec3 centre = foot + tilt * mq::Vec3(0, h / 2, 0);
    c.positionKey(path, 0, rest.position);
    c.rotationKey(path, 0, rest.rotation);
    c.positionKey(path, start, rest.position);
    c.rotationKey(path, start, rest.rotation);
    c.positionKey(path, start + 0.12f, centre);
    c.rotationKey(path, start + 0.12f, tilt);
    c.positionKey(path, length, centre);
    c.rotationKey(path, length, tilt);
}

void still(mq::AnimationClip& c, int part, float length) {
    PartRest rest = restOf(part);
    c.positionKey(StumpsRig::kParts[part], 0, rest.position);
    c.rotationKey(StumpsRig::kParts[part], 0, rest.rotation);
    c.positionKey(StumpsRig::kParts[part], length, rest.position);
    c.rotationKey(StumpsRig::kParts[part], length, rest.rotation);
}

std::shared_ptr<mq::AnimationClip> clip(const std::string& name, float length) {
    auto c = std::make_shared<mq::AnimationClip>();
    c->name = "keeping/" + name;
    c->length = length;
    return c;
}

} // namespace

void registerStumpClips() {
    constexpr float kBreak = 2.5f;
    // Standing.
    {
        auto c = clip("Stump", 1);
        for (int p = 0; p < 5; ++p) still(*c, p, 1);
        mq::AnimationAssets::addClip(c);
    }
    // Bowled: the ball from the front (-z towards +z... the bowler is at +z, the ball travels
    // towards -z) knocks the middle stump back and sends the bails flying behind.
    {
        auto c = clip("Bowled1", kBreak);
        still(*c, 0, kBreak);
        fling(*c, 1, 0, {0.2f, 1.6f, -3.2f}, {-520, 60, 0}, kBreak);
        lean(*c, 2, 0.02f, -18, 4, kBreak);
        fling(*c, 3, 0, {0.9f, 3.4f, -4.5f}, {300, 0, 700}, kBreak);
        fling(*c, 4, 0, {-0.7f, 3.0f, -5.2f}, {-250, 90, 640}, kBreak);
        mq::AnimationAssets::addClip(c);
    }
    {
        auto c = clip("Bowled2", kBreak);
        lean(*c, 0, 0.03f, -22, -8, kBreak);
        lean(*c, 1, 0, -35, 0, kBreak);
        fling(*c, 2, 0, {-0.5f, 1.2f, -2.6f}, {-480, -40, 0}, kBreak);
        fling(*c, 3, 0, {0.5f, 3.8f, -4.0f}, {200, 40, -800}, kBreak);
        fling(*c, 4, 0, {-1.1f, 3.2f, -4.6f}, {-300, 0, 660}, kBreak);
        mq::AnimationAssets::addClip(c);
    }
    // Broken by a player's hand or a throw: the bails lifted off and away, a stump knocked aslant.
    for (int side : {1, -1}) {
        std::string suffix = side > 0 ? "_Mirror" : "";
        {
            auto c = clip("WkBreak1" + suffix, kBreak);
            still(*c, 0, kBreak);
            lean(*c, 1, 0.02f, side * 14, 6, kBreak);
            still(*c, 2, kBreak);
            fling(*c, 3, 0, {0.6f, 2.6f, side * 2.4f}, {side * 380.f, 0, 600}, kBreak);
            fling(*c, 4, 0, {-0.4f, 2.9f, side * 2.9f}, {side * 300.f, 80, -560}, kBreak);
            mq::AnimationAssets::addClip(c);
        }
        {
            auto c = clip("WkBreak2" + suffix, kBreak);
            lean(*c, 0, 0.02f, side * 20, -6, kBreak);
            fling(*c, 1, 0, {0.1f, 1.4f, side * 2.2f}, {side * 500.f, 30, 0}, kBreak);
            still(*c, 2, kBreak);
            fling(*c, 3, 0, {1.0f, 2.4f, side * 2.0f}, {side * 250.f, 60, 720}, kBreak);
            fling(*c, 4, 0, {-0.8f, 3.1f, side * 2.6f}, {side * 340.f, -40, -640}, kBreak);
            mq::AnimationAssets::addClip(c);
        }
    }
}

void registerReviewCameraClips() {
    // The review's camera: still above and behind the bowler's arm, looking down the
    // pitch at the striker's stumps; then a slow move round to square of the stumps.
    const mq::Vec3 stumps{0.29f, 0.35f, -9.22f};
    const mq::Vec3 fromBehind{1.4f, 3.4f, 7.5f}, square{5.2f, 1.4f, -6.5f};
    auto look = [&](const mq::Vec3& from) { return mq::lookRotation(stumps - from); };
    {
        auto c = clip("DRSIDLE", 1);
        for (float t : {0.f, 1.f}) {
            c->positionKey("", t, fromBehind);
            c->rotationKey("", t, look(fromBehind));
        }
        mq::AnimationAssets::addClip(c);
    }
    {
        constexpr float kMove = 6;
        auto c = clip("DRSANIM", kMove);
        constexpr int kKeys = 12;
        for (int i = 0; i <= kKeys; ++i) {
            float u = static_cast<float>(i) / kKeys;
            float eased = u * u * (3 - 2 * u);
            mq::Vec3 p = mq::lerp(fromBehind, square, eased);
            // Swing out wide on the way round, keeping the stumps in view.
            p.x += std::sin(eased * mq::kPi) * 2.5f;
            c->positionKey("", u * kMove, p);
            c->rotationKey("", u * kMove, look(p));
        }
        mq::AnimationAssets::addClip(c);
    }
}

void StumpsRig::describe(mq::Fields& f) {
    f("spacing", spacing);
    f("height", height);
    f("radius", radius);
    f("triggerWidth", triggerWidth);
    f("triggerHeight", triggerHeight);
    f("layer", layer);
    f("controller", controller);
}

void StumpsRig::onEnable() {
    listen(DLSScript::OnPlayStoppedByRain(), [this](bool stopped) {
        for (auto* r : object().getComponentsInChildren<mq::MeshRenderer>(true)) r->setEnabled(!stopped);
    });
}

void StumpsRig::onCreate() {
    if (object().find(kParts[0])) return;
    auto material = mq::Material::make(kStumpColour);
    material->smoothness = 0.4f;
    auto stump = std::make_shared<mq::Mesh>(mq::Mesh::cylinder(radius, radius, height, 10));
    auto bail = std::make_shared<mq::Mesh>(mq::Mesh::cylinder(kBailRadius, kBailRadius, spacing * 0.95f, 6));
    for (int p = 0; p < 5; ++p) {
        mq::Object& part = world().create(kParts[p], &object());
        PartRest rest = restOf(p);
        part.setLocalPosition(rest.position);
        part.setLocalRotation(rest.rotation);
        part.setLayer(layer);
        auto& r = part.addComponent<mq::MeshRenderer>();
        r.mesh = p < 3 ? stump : bail;
        // Each set lights up on its own when broken.
        r.material = std::make_shared<mq::Material>(*material);
        if (p < 3) {
            auto& collider = part.addComponent<mq::CapsuleCollider>();
            collider.setRadius(radius);
            collider.setHeight(height);
        }
    }
    if (triggerWidth > 0 && triggerHeight > 0) {
        auto& box = object().addComponent<mq::BoxCollider>();
        box.setTrigger(true);
        box.setSize({triggerWidth, triggerHeight, radius * 4});
        box.setCenter({0, triggerHeight / 2, 0});
    }
    object().setLayer(layer);
    auto* anim = object().getComponent<mq::Animator>();
    if (!anim) anim = &object().addComponent<mq::Animator>();
    if (!anim->controller()) anim->setController(mq::AnimationAssets::controller(controller));
}
