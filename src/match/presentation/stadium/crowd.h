#pragma once
// The crowd of a stadium: groups of flat cards (one instanced draw per group), thinned
// by the graphics level when the stadium starts, and brought to its feet through the
// frames of its sprite sheet on boundaries, wickets and wins.

#include "match/cutscenes/cutscene_types.h"
#include "match/engine/sub_state.h"
#include "modes/online/model/game_events.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <memory>
#include <vector>

namespace mq {
class InstancedMeshRenderer;
class Material;
class ParticleSystem;
} // namespace mq

namespace match {

/// The share of every crowd group that stays visible at each graphics level (0..1).
struct OptimizeCrowdData {
    float lowCrowdPercentage = 0.35f, midCrowdPercentage = 0.6f, highCrowdPercentage = 0.85f,
          ultraHighCrowdPercentage = 1;
    float LowCrowdPercentage() const { return lowCrowdPercentage; }
    float MidCrowdPercentage() const { return midCrowdPercentage; }
    float HighCrowdPercentage() const { return highCrowdPercentage; }
    float UltraHighCrowdPercentage() const { return ultraHighCrowdPercentage; }
};

/// How many of n figures a share hides: (1 - share) x n in single precision, truncated.
int hiddenFigures(float share, int n);

/// Hides a share of each crowd group by the graphics level when it starts, and plays the
/// camera flashes on boundaries and the stadium view. Figure i of a group is its instance
/// n - 1 - i, so hiding figures 0 .. k - 1 draws the first n - k instances.
class OptimizeCrowd : public mq::Component {
public:
    mq::Ref<mq::Object> flash;
    std::vector<mq::Ref<mq::ParticleSystem>> flashes;
    std::vector<mq::Ref<mq::InstancedMeshRenderer>> spawnedCrowd;
    OptimizeCrowdData optimizeCrowdData;
    /// The graphics level read when the component starts (the stored preference by default).
    int graphicsLevel = -1;

    void onEnable() override;
    void onStart() override { ReduceCrowd(); }
    void ReduceCrowd();
    /// A four or a six was hit.
    void onFourSix();
    void onSubStateChanged(SubState subState);
};

/// Plays the crowd's sprite sheet (two columns by four rows) on its materials.
class CrowdAnimation : public mq::Component {
public:
    static constexpr mq::Vec2 kRestingFrame{0, -0.25f};

    std::vector<std::shared_ptr<mq::Material>> crowdMaterials;
    /// Seconds per frame.
    float animationSpeed = 0.12f;
    bool canAnimate = false;
    std::vector<mq::Vec2> uvAnim;

    void onEnable() override;
    void onStart() override { CreateUVAnimList(); }
    void CreateUVAnimList();
    void EnableAnimation();
    void DisableAnimation();

    /// A moment of the game; wickets count only when the user's side bowls.
    void onGameMoment(CricketGameEvent moment, bool userBowls);
    void onFourSix() { EnableAnimation(); }
    /// A piece of a cut-scene started; the crowd celebrates after the winning ones.
    void onCutscenePlayed(CutsceneValue piece);
    void onSubStateChanged(SubState subState);

private:
    mq::Task play(std::shared_ptr<mq::Material> material);
};

} // namespace match
