/*
 * Casts a ray or segment and returns the first hit that does not belong to a given rigid body,
 * with linecastPast reducing its segment to a castPast call.
 */
#include "tools/tool_casts.h"

namespace tools {

std::optional<mq::RaycastHit> castPast(const mq::Vec3& from, const mq::Vec3& direction, float length,
                                       const mq::Rigidbody* body, mq::LayerMask mask) {
    const mq::Vec3 unit = mq::normalized(direction);
    // A zero direction has no heading to cast along. linecastPast with equal ends also stops here,
    // since its length is 0.
    if (length <= 0 || unit == mq::Vec3(0)) return std::nullopt;
    // The first accepted entry wins, so the result follows the order in which raycastAll lists its
    // hits. A null body excludes nothing.
    for (const auto& hit : mq::Physics::raycastAll(mq::Ray{from, unit}, length, mask))
        if (!body || hit.rigidbody() != body) return hit;
    return std::nullopt;
}

std::optional<mq::RaycastHit> linecastPast(const mq::Vec3& from, const mq::Vec3& to, const mq::Rigidbody* body,
                                           mq::LayerMask mask) {
    return castPast(from, to - from, mq::distance(from, to), body, mask);
}

} // namespace tools
