#pragma once
// The poses and steps that the clips of several roles are built from: standing at ease,
// running strides and the ball held ready in the hand.
#include "match/presentation/players/clip_builder.h"

#include <functional>

namespace mq::players {

/// The unit vector along (x, y, z).
inline Vec3 dir(float x, float y, float z) { return normalized(Vec3(x, y, z)); }

/// Standing at ease, feet a little apart, hands by the thighs.
KeyPose standing(float t);
/// Running strides along +z: footfalls every `step` seconds, `stride` metres apart, from `z0`;
/// `dress` sets the rest of each key (hands, gaze) by its index.
void strides(ClipBuilder& b, float t0, float z0, int count, float step, float stride, float lift, float bounce,
             const std::function<void(KeyPose&, int)>& dress);
/// The ball held in the hand at `at`, fingers behind it.
HandKey ballHand(const Vec3& at);

} // namespace mq::players
