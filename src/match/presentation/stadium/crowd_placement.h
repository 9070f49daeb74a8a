#pragma once
// The tools that place a stand's crowd while a ground is laid out: figures scattered on
// arcs of circles round the spawner or along straight rows, each run making one group of
// cards (one instanced draw), and the tool that thins the groups at random. None runs in
// a match; the stadium keeps the groups they made.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class InstancedMeshRenderer;
class Material;
class Mesh;
} // namespace mq

namespace match {

/// One arc of stand: angles in degrees from +z towards +x; height is the rise of the stand
/// per metre of radius; radius in metres from the spawner.
struct CrowdPlacementData {
    std::string id;
    int minAngle = 0, maxAngle = 0;
    float height = 0, radius = 0;
};

/// One straight row of stand, along x at the depth of its first angle.
struct CrowdPlacementData_Linear {
    std::string id;
    int minAngle = 0, maxAngle = 0;
    float height = 0;
    int radius = 0;
};

/// A figure the tools may place: its cell of the crowd sheet and its shirt.
struct CrowdFigure {
    /// Texture scale (x, y) and offset (z, w) of the cell.
    mq::Vec4 cell{0.5f, 0.25f, 0, 0};
    mq::Vec4 colour{1};
};

/// What both spawners share: the figures, how many a run places, the depth jitter, the
/// templates used in the last run and its group.
class CrowdSpawnerBase : public mq::Component {
public:
    static constexpr const char* kGroupName = "Crowd Parent";

    std::vector<CrowdFigure> crowdSprites;
    int maxCrowdCount = 0;
    /// Metres of random depth jitter.
    float offsetPos = 0;
    std::vector<CrowdFigure> spawnedCrowd;
    mq::Ref<mq::Object> crowdParent;
    /// The card every figure is drawn on, and the crowd's material.
    std::shared_ptr<mq::Mesh> card;
    std::shared_ptr<mq::Material> material;
    /// The draws of the placing, so that a ground is laid out the same every time.
    mq::Random random{1};

    /// When the last run placed figures, its group goes at once and the list is emptied.
    void ResetCrowd();
    /// The group of the last run's cards, or null.
    mq::InstancedMeshRenderer* group() const;

protected:
    /// A new empty group under the spawner's parent; returns its cards.
    mq::InstancedMeshRenderer& newGroup();
    /// A figure drawn uniformly from crowdSprites and recorded in spawnedCrowd.
    const CrowdFigure& pickFigure();
    void place(mq::InstancedMeshRenderer& cards, const CrowdFigure& figure, mq::Vec3 at, mq::Vec3 forward);
};

/// Places figures on arcs of circles round the spawner.
class SpawnCrowd : public CrowdSpawnerBase {
public:
    std::vector<CrowdPlacementData> crowdPlacementData;

    /// Places maxCrowdCount figures, each on a row drawn at random, at a whole degree of it.
    void Spawn();

private:
    void SpawnOnPlane(mq::InstancedMeshRenderer& cards, const CrowdFigure& figure);
};

/// Places figures along straight rows.
class SpawnCrowd_Linear : public CrowdSpawnerBase {
public:
    std::vector<CrowdPlacementData_Linear> crowdPlacementData;

    void Spawn();

private:
    void SpawnOnPlane(mq::InstancedMeshRenderer& cards, const CrowdFigure& figure);
};

/// Thins crowd groups at random: about every other figure goes.
class RemoveCrowd : public mq::Component {
public:
    std::vector<mq::Ref<mq::InstancedMeshRenderer>> spawnedCrowd;
    /// Figures left after the last thinning.
    int currentCrowdCount = 0;
    mq::Random random{1};

    void OptimizeCrowd();
    /// The figures of every group.
    int GetCrowdCount() const;
};

} // namespace match
