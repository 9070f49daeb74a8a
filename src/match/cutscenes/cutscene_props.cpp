#include "match/cutscenes/cutscene_props.h"

#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_kit.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/timeline.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

#include <array>
#include <cmath>
#include <memory>

namespace match {

namespace {

using mq::Mat4;
using mq::Mesh;
using mq::Vec2;
using mq::Vec3;
using mq::Vec4;

constexpr std::string_view kTrophy = "trophy";
constexpr std::array<std::string_view, 1> kProps{kTrophy};

// The trophy's measures (metres): the plinth, the handles (a half ring each side of the cup,
// their outer edges kTrophyGrip apart, where the palms hold them).
constexpr float kPlinthWidth = 0.17f, kPlinthHeight = 0.1f;
constexpr float kHandleRadius = 0.06f, kHandleTube = 0.011f, kHandleHeight = 0.4f;
constexpr float kHandleAt = mq::players::kTrophyGrip / 2 - kHandleRadius;

const Vec4 kGold{0.96f, 0.76f, 0.27f, 1}, kNavy{0.086f, 0.145f, 0.302f, 1};

/// The cup, its stem and its lid: a turned profile, (radius, height) from the plinth up.
Mesh cupMesh() {
    const Vec2 profile[] = {{0.0f, 0.1f},     {0.056f, 0.1f},   {0.04f, 0.115f},  {0.022f, 0.135f}, {0.017f, 0.18f},
                            {0.032f, 0.197f}, {0.032f, 0.212f}, {0.016f, 0.232f}, {0.02f, 0.258f},  {0.05f, 0.28f},
                            {0.085f, 0.31f},  {0.105f, 0.36f},  {0.116f, 0.42f},  {0.121f, 0.468f}, {0.128f, 0.478f},
                            {0.118f, 0.486f}, {0.1f, 0.492f},   {0.07f, 0.512f},  {0.03f, 0.53f},   {0.011f, 0.542f},
                            {0.022f, 0.556f}, {0.016f, 0.57f},  {0.0f, 0.575f}};
    return Mesh::lathe(profile, 32);
}

/// One handle: a half ring standing on the cup's side, bulging outwards along +x.
Mesh handleMesh() {
    constexpr int kRound = 10;
    std::array<Vec2, kRound + 1> tube{};
    for (int i = 0; i <= kRound; ++i) {
        const float a = 2 * mq::kPi * static_cast<float>(i) / kRound;
        tube[static_cast<std::size_t>(i)] = {kHandleRadius + kHandleTube * std::cos(a), kHandleTube * std::sin(a)};
    }
    // Turned through half a circle from +z over +x to -z, then stood up so that the ring runs
    // from above the handle's middle to below it.
    Mesh ring = Mesh::lathe(tube, 16, 180);
    ring.transform(mq::trs(Vec3(0), mq::euler(-90, 0, 0), Vec3(1)));
    return ring;
}

Mesh goldMesh() {
    Mesh gold = cupMesh();
    const Mesh handle = handleMesh();
    for (const float side : {1.f, -1.f}) {
        gold.append(handle, mq::trs(Vec3(side * kHandleAt, kHandleHeight, 0), mq::euler(0, side < 0 ? 180.f : 0.f, 0),
                                    Vec3(1)));
    }
    // The band round the plinth.
    gold.append(Mesh::box({kPlinthWidth + 0.006f, 0.014f, kPlinthWidth + 0.006f}),
                mq::trs(Vec3(0, kPlinthHeight * 0.7f, 0), mq::kIdentity, Vec3(1)));
    return gold;
}

mq::MeshRenderer& meshOn(mq::World& world, mq::Object& parent, const char* name, Mesh mesh, const Vec4& colour,
                         float smoothness) {
    mq::Object& o = world.create(name, &parent);
    auto& r = o.addComponent<mq::MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(std::move(mesh));
    auto material = mq::Material::make(colour);
    material->smoothness = smoothness;
    r.material = std::move(material);
    return r;
}

} // namespace

std::span<const std::string_view> cutscenePropNames() { return kProps; }

void HeldProp::lateUpdate() {
    mq::Object* actor = timeline ? timeline->actor(holder) : nullptr;
    const auto* skeleton = actor ? actor->getComponentInChildren<mq::Skeleton>(false) : nullptr;
    const mq::Object* left = skeleton ? skeleton->bone(mq::HumanBone::PropL) : nullptr;
    const mq::Object* right = skeleton ? skeleton->bone(mq::HumanBone::PropR) : nullptr;
    held_ = left && right;
    if (model && model->activeSelf() != held_) model->setActive(held_);
    if (!held_) {
        letGo();
        return;
    }
    if (!kit_)
        if (auto* kit = actor->getComponentInChildren<mq::players::PlayerKitToggler>(true)) {
            kit->UpdateKit(false);
            kit_ = kit;
        }
    // Upright, its handles along the line between the palms, its front the way he faces.
    Vec3 across = right->position() - left->position();
    across.y = 0;
    Vec3 ahead = mq::magnitude(across) > 1e-3f ? glm::cross(across, Vec3(0, 1, 0)) : actor->forward();
    ahead.y = 0;
    const mq::Quat facing = mq::magnitude(ahead) > 1e-4f ? mq::lookRotation(mq::normalized(ahead)) : mq::kIdentity;
    object().setRotation(facing);
    object().setPosition((left->position() + right->position()) * 0.5f + facing * grip);
}

void HeldProp::onDisable() { letGo(); }

void HeldProp::letGo() {
    if (auto* kit = kit_.get()) kit->ResetKit();
    kit_ = nullptr;
}

HeldProp* makeCutsceneProp(std::string_view name, mq::Object& piece, mq::Timeline& timeline, std::string_view holder) {
    if (name != kTrophy) return nullptr;
    mq::World& world = piece.world();
    mq::Object& prop = world.create("Trophy", &piece);
    mq::Object& model = world.create("Model", &prop);
    meshOn(world, model, "Cup", goldMesh(), kGold, 0.85f).material->emission = Vec4(0.1f, 0.07f, 0.01f, 0);
    meshOn(world, model, "Plinth", Mesh::box({kPlinthWidth, kPlinthHeight, kPlinthWidth}), kNavy, 0.45f)
        .mesh->transform(mq::trs(Vec3(0, kPlinthHeight / 2, 0), mq::kIdentity, Vec3(1)));
    model.setActive(false);
    auto& held = prop.addComponent<HeldProp>();
    held.holder = std::string(holder);
    held.grip = Vec3(0, -kHandleHeight, 0);
    held.timeline = &timeline;
    held.model = &model;
    return &held;
}

} // namespace match
