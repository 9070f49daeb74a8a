#pragma once
// The players of a delivery in their places, posed, for the gallery's pages of the ground.

namespace mq {
class World;
namespace players {
class PlayerFigure;
}
} // namespace mq

namespace playtest {

/// The players of a delivery: the striker of either hand, the bowler a few strides into his
/// run-up (pace or spin), the non-striker, the keeper, both umpires and seven fielders; in
/// the nets the striker and the bowler alone. Returns the bowler.
mq::players::PlayerFigure* placeDeliveryPlayers(mq::World& world, bool leftHanded, bool spin, bool nets);

} // namespace playtest
