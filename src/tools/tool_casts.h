#pragma once
// Casts of the tools' flight predictions, which must not meet the flying ball itself.

#include "platform/physics/physics.h"

#include <optional>

namespace mq {
class Rigidbody;
}

namespace tools {

/// The first collider on the ray within `length` that is not the body's own.
std::optional<mq::RaycastHit> castPast(const mq::Vec3& from, const mq::Vec3& direction, float length,
                                       const mq::Rigidbody* body, mq::LayerMask mask = mq::kAllLayers);
/// The same along the segment from `from` to `to`.
std::optional<mq::RaycastHit> linecastPast(const mq::Vec3& from, const mq::Vec3& to, const mq::Rigidbody* body,
                                           mq::LayerMask mask = mq::kAllLayers);

} // namespace tools
