#pragma once
// The renderer's showcase: a lit ground with a skinned batsman playing a drive, fielders,
// a crowd of cards, a ball with a trail and a burst of sparks off the bat. It animates
// itself from the world's clock. Used by render_demo and by the picture gallery.

namespace mq {
class Camera;
class World;
} // namespace mq

namespace showcase {

/// Seconds after the scene starts at which the ball meets the bat; the best picture is just after.
inline constexpr float kContactSeconds = 0.9f;

/// Builds the scene in the world's active scene, by day or under the floodlights, and sets
/// the environment (sky, ambient light, fog) to match. Returns its camera.
mq::Camera& build(mq::World& world, bool night);

} // namespace showcase
