#pragma once
// Builds the parametric stadium of a venue in the world's active scene: outfield, pitch,
// creases and stumps from the ground geometry, inner ring, rope, boards with their
// collider, sight screens, stands with a crowd of flat cards, roofs, floodlights, flags,
// confetti and the sky and light of the time of day. The nets are a ground of their own.

#include "foundation/game_enums.h"

namespace mq {
class Camera;
class Object;
class World;
} // namespace mq

namespace match {

struct CameraPlacement;
struct GroundGeometry;
struct Venue;

/// What a stadium is dressed for.
struct StadiumDress {
    StadiumTime time = StadiumTime::DAY;
    PitchType pitch = PitchType::GREEN;
    /// The graphics level, 0 low .. 3 ultra: the crowd's share and the flashes follow it.
    int graphicsLevel = 1;
    /// Covers on the square (only when it rains).
    bool covers = true;
};

/// The stadium under one root object named "Stadium"; sets the scene's environment.
mq::Object& buildStadium(mq::World& world, const GroundGeometry& geometry, const Venue& venue,
                         const StadiumDress& dress);

/// The ground of a stadium scene of the scene list: the venue and light that the scene
/// shows, with the match's pitch (Constants) and the stored graphics level; the nets for
/// the nets scene; null for a scene that is no ground.
mq::Object* loadStadiumScene(mq::World& world, SceneName scene);

/// The practice nets: a strip with its crease, a net cage round it, a fence and trees.
mq::Object& buildNets(mq::World& world, const GroundGeometry& geometry);

/// Puts a camera where a placement says, looking at its target.
void placeCamera(mq::Camera& camera, const CameraPlacement& placement);

} // namespace match
