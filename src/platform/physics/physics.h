#pragma once
// Queries of the physics world: rays, lines and spheres cast against the colliders on
// chosen layers, and overlaps. Each answers the nearest hit with its point and normal,
// is exact under rotated, scaled and mirrored transforms, and sees a transform moved
// earlier in the same call. Casts are closed-form tests over the live colliders, with
// nothing rebuilt per call, so a game loop may cast thousands of times a frame. They see
// the colliders of the running PhysicsSystem (none without one); directions need not be unit.
//
//   if (auto hit = Physics::linecast(from, to, wideMask)) onWide(hit->collider->object());

#include "platform/core/enum.h"
#include "platform/core/math.h"
#include "platform/physics/layers.h"

#include <limits>
#include <optional>
#include <vector>

namespace mq {

class Collider;
class Object;
class Rigidbody;

/// Where a cast met a collider. The collider stays valid for the rest of the frame
/// (destruction waits for its end).
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    /// Metres from the cast's origin (for a sphere cast, how far its centre travelled).
    float distance = 0;
    Object& object() const;
    Rigidbody* rigidbody() const;
};

/// Whether a query sees triggers: as the global setting says, never, or always.
MQ_ENUM(QueryTriggers, UseGlobal, Ignore, Collide)

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                             LayerMask mask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal) {
        return raycast(Ray{origin, direction}, maxDistance, mask, triggers);
    }
    /// The first collider on the segment from `from` to `to`.
    static std::optional<RaycastHit> linecast(const Vec3& from, const Vec3& to, LayerMask mask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// A sphere of `radius` swept from origin; colliders it overlaps at the start are not hit.
    static std::optional<RaycastHit> sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// Every collider on the ray, nearest first.
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// Every collider that touches the sphere, in the order the colliders were enabled.
    static std::vector<Collider*> overlapSphere(const Vec3& centre, float radius, LayerMask mask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// What a tap along this ray (from the camera through the touch) lands on: the nearest
    /// collider, triggers included, on an active object.
    static std::optional<RaycastHit> pick(const Ray& ray, LayerMask mask = kAllLayers);

    /// Acceleration of gravity, m/s^2 (0, -9.81, 0 at first).
    static Vec3 gravity();
    static void setGravity(const Vec3& g);
    /// Whether queries asked with UseGlobal see triggers (true at first).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);
};

} // namespace mq
