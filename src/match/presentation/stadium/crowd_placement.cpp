/*
 * Lays out a stand's crowd as instanced cards. A run opens a fresh group, which clears the last
 * one, then for each figure picks a look, draws a place on a random row and appends one instance;
 * the renderer is told of the change once, at the end. The arc and straight spawners share the
 * base's group, figure list and generator, and differ in how a row becomes a position. The
 * thinning tool works through its own list of group references.
 */
#include "match/presentation/stadium/crowd_placement.h"

#include "platform/core/world.h"
#include "platform/render/renderer.h"

#include <cmath>

namespace match {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
} // namespace

// A non-empty spawnedCrowd is the sign that there is something to clear. The group is switched off
// before it is destroyed, so that it stops drawing even if destruction takes effect later.
void CrowdSpawnerBase::ResetCrowd() {
    if (spawnedCrowd.empty()) return;
    if (crowdParent) {
        crowdParent->setActive(false);
        crowdParent->destroy();
    }
    crowdParent = nullptr;
    spawnedCrowd.clear();
}

mq::InstancedMeshRenderer* CrowdSpawnerBase::group() const {
    return crowdParent ? crowdParent->getComponent<mq::InstancedMeshRenderer>() : nullptr;
}

mq::InstancedMeshRenderer& CrowdSpawnerBase::newGroup() {
    ResetCrowd();
    mq::Object& parent = world().create(kGroupName, object().parent());
    crowdParent = &parent;
    auto& cards = parent.addComponent<mq::InstancedMeshRenderer>();
    cards.mesh = card;
    cards.material = material;
    cards.castShadows = false;
    cards.receiveShadows = false;
    return cards;
}

// The caller must make sure that crowdSprites is not empty, since the draw is used as an index.
// The reference points into crowdSprites, not at the copy in spawnedCrowd, so it stays valid as
// that list grows.
const CrowdFigure& CrowdSpawnerBase::pickFigure() {
    const CrowdFigure& figure =
        crowdSprites[static_cast<std::size_t>(random.range(0, static_cast<int>(crowdSprites.size())))];
    spawnedCrowd.push_back(figure);
    return figure;
}

void CrowdSpawnerBase::place(mq::InstancedMeshRenderer& cards, const CrowdFigure& figure, mq::Vec3 at,
                             mq::Vec3 forward) {
    mq::InstancedMeshRenderer::Instance inst;
    inst.transform = mq::trs(at, mq::lookRotation(forward), mq::Vec3(1));
    inst.colour = figure.colour;
    inst.uvRect = figure.cell;
    cards.instances.push_back(inst);
}

void SpawnCrowd::Spawn() {
    mq::InstancedMeshRenderer& cards = newGroup();
    if (crowdSprites.empty() || crowdPlacementData.empty()) return;
    // The draws come in a fixed order: figure, row, angle, depth. Changing it changes the layout a
    // seed gives.
    for (int i = 0; i < maxCrowdCount; ++i) SpawnOnPlane(cards, pickFigure());
    cards.markChanged();
}

void SpawnCrowd::SpawnOnPlane(mq::InstancedMeshRenderer& cards, const CrowdFigure& figure) {
    const auto& row =
        crowdPlacementData[static_cast<std::size_t>(random.range(0, static_cast<int>(crowdPlacementData.size())))];
    const float a = static_cast<float>(random.range(row.minAngle, row.maxAngle)) * kDegreesToRadians;
    const float r = row.radius + random.range(-offsetPos, offsetPos);
    // Height follows the jittered radius, so a figure moved in depth stays on the slope: radius
    // 50, height 0.4 and a jitter of +2 give r 52 and y 20.8.
    const mq::Vec3 at(std::sin(a) * r, row.height * r, std::cos(a) * r);
    const mq::Vec3 spawner = object().position();
    // Facing the spawner: the card's forward points away from it, level.
    place(cards, figure, at, {at.x - spawner.x, 0, at.z - spawner.z});
}

void SpawnCrowd_Linear::Spawn() {
    mq::InstancedMeshRenderer& cards = newGroup();
    if (crowdSprites.empty() || crowdPlacementData.empty()) return;
    for (int i = 0; i < maxCrowdCount; ++i) SpawnOnPlane(cards, pickFigure());
    cards.markChanged();
}

void SpawnCrowd_Linear::SpawnOnPlane(mq::InstancedMeshRenderer& cards, const CrowdFigure& figure) {
    const auto& row =
        crowdPlacementData[static_cast<std::size_t>(random.range(0, static_cast<int>(crowdPlacementData.size())))];
    // The two angles give the row's ends in x, the first alone its depth: radius 40 from -30 to 30
    // degrees runs from x -20 to 20 at z 34.6. The jitter moves z only, so the row stays level.
    const float r = static_cast<float>(row.radius);
    const float from = static_cast<float>(row.minAngle) * kDegreesToRadians,
                to = static_cast<float>(row.maxAngle) * kDegreesToRadians;
    const float j = random.range(-offsetPos, offsetPos);
    const float x = random.range(std::sin(from) * r, std::sin(to) * r);
    const mq::Vec3 at(x, row.height * r, std::cos(from) * r + j);
    // Along z, towards or away from the ground.
    place(cards, figure, at, {0, 0, at.z});
}

void RemoveCrowd::OptimizeCrowd() {
    for (auto& group : spawnedCrowd) {
        if (!group) continue;
        auto& list = group->instances;
        // A figure that goes lets the next one into its place, which is then passed over.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (random.range(0, 2) == 0) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        group->markChanged();
    }
    currentCrowdCount = GetCrowdCount();
}

int RemoveCrowd::GetCrowdCount() const {
    int count = 0;
    for (const auto& group : spawnedCrowd)
        if (group) count += static_cast<int>(group->instances.size());
    return count;
}

} // namespace match
