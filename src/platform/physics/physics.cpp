/*
 * Answers ray, sphere and overlap queries by testing the world shapes of the current
 * PhysicsSystem's colliders one by one. Every query passes through forEachCandidate, which drops
 * colliders by layer, trigger, pending destruction and bounds before the exact test. Queries for a
 * single hit share nearest, which shortens its reach as it finds closer hits. Gravity and the
 * trigger default sit in one process-wide Settings, put back to its defaults on process reset.
 */
#include "platform/physics/physics.h"

#include "platform/core/reset.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

#include <algorithm>

namespace mq {

namespace {

constexpr Vec3 kEarthGravity{0, -9.81f, 0};

struct Settings {
    Vec3 gravity = kEarthGravity;
    bool hitTriggers = true;
};

Settings& settings() {
    static Settings s;
    static bool registered = onProcessReset([] { settings() = Settings{}; });
    (void)registered;
    return s;
}

bool seesTriggers(QueryTriggers q) {
    return q == QueryTriggers::Collide || (q == QueryTriggers::UseGlobal && settings().hitTriggers);
}

/// Calls fn(collider, shape) for each live collider on the mask whose bounds meet the query's,
/// in the order the colliders were enabled. A bounded query looks only at those that the
/// system lists near its bounds.
template <class F>
void forEachCandidate(LayerMask mask, bool triggers, const Vec3& lower, const Vec3& upper, bool bounded, F&& fn) {
    PhysicsSystem* system = PhysicsSystem::current();
    if (!system) return;
    auto each = [&](Collider* c) {
        // These cheap tests come before worldShape is asked for. An object being destroyed can
        // still be listed, so it is skipped here.
        if (!(mask & Layers::bit(c->layer())) || (c->isTrigger() && !triggers) || c->object().isDestroying()) return;
        const WorldShape& shape = c->worldShape();
        if (bounded && !boundsOverlap(lower, upper, shape)) return;
        fn(*c, shape);
    };
    // The listing is coarse and may hold colliders far from the query, so each() still compares
    // bounds. It returns false when the bounds are not finite, and the full list is walked
    // instead.
    if (std::vector<Collider*> near; bounded && system->collidersNear(lower, upper, near)) {
        for (Collider* c : near) each(c);
        return;
    }
    for (Collider* c : system->colliders()) each(c);
}

/// The nearest hit of a ray (radius 0) or a swept sphere.
std::optional<RaycastHit> nearest(const Vec3& origin, const Vec3& direction, float radius, float maxDistance,
                                  LayerMask mask, bool triggers) {
    // Written as a negation so that a NaN distance is refused too.
    if (direction == Vec3(0) || !(maxDistance >= 0)) return std::nullopt;
    bool bounded = std::isfinite(maxDistance);
    // Infinity times a zero component of the direction would give NaN, so an endless cast has no
    // end point and skips the bounds test.
    Vec3 end = bounded ? origin + direction * maxDistance : origin;
    // Grown by the radius: a 0.5 sphere cast 10 along +x from the origin spans -0.5 to 10.5 in x
    // and -0.5 to 0.5 in y and z.
    Vec3 lower = glm::min(origin, end) - Vec3(radius), upper = glm::max(origin, end) + Vec3(radius);
    std::optional<RaycastHit> best;
    float reach = maxDistance;
    forEachCandidate(mask, triggers, lower, upper, bounded, [&](Collider& c, const WorldShape& shape) {
        auto hit =
            radius > 0 ? castSphere(shape, origin, radius, direction, reach) : castRay(shape, origin, direction, reach);
        // Strictly nearer, so of two hits at the same distance the collider enabled first wins.
        if (hit && (!best || hit->distance < best->distance)) {
            best = RaycastHit{&c, hit->point, hit->normal, hit->distance};
            // Later shapes are cast only this far: after a hit at 4 of 10, the next cast reaches
            // 4.
            reach = hit->distance;
        }
    });
    return best;
}

} // namespace

// Both accessors dereference collider, so they need a hit that a query filled in.
Object& RaycastHit::object() const { return collider->object(); }
Rigidbody* RaycastHit::rigidbody() const { return collider->attachedRigidbody(); }

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers t) {
    return nearest(ray.origin, normalized(ray.direction), 0, maxDistance, mask, seesTriggers(t));
}

std::optional<RaycastHit> Physics::linecast(const Vec3& from, const Vec3& to, LayerMask mask, QueryTriggers t) {
    Vec3 d = to - from;
    float length = magnitude(d);
    // Ends that nearly coincide give no direction, and the division below would blow up.
    if (length < kEpsilon) return std::nullopt;
    return nearest(from, d / length, 0, length, mask, seesTriggers(t));
}

std::optional<RaycastHit> Physics::sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, LayerMask mask, QueryTriggers t) {
    // A negative radius becomes 0, which nearest casts as a plain ray.
    return nearest(origin, normalized(direction), std::max(0.f, radius), maxDistance, mask, seesTriggers(t));
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers t) {
    std::vector<RaycastHit> hits;
    Vec3 direction = normalized(ray.direction);
    if (direction == Vec3(0) || !(maxDistance >= 0)) return hits;
    bool bounded = std::isfinite(maxDistance);
    Vec3 end = bounded ? ray.origin + direction * maxDistance : ray.origin;
    forEachCandidate(mask, seesTriggers(t), glm::min(ray.origin, end), glm::max(ray.origin, end), bounded,
                     [&](Collider& c, const WorldShape& shape) {
                         // The reach stays at maxDistance here, since farther hits are wanted as
                         // well.
                         if (auto hit = castRay(shape, ray.origin, direction, maxDistance))
                             hits.push_back(RaycastHit{&c, hit->point, hit->normal, hit->distance});
                     });
    // Stable, so hits at equal distance stay in the order the colliders were enabled.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::overlapSphere(const Vec3& centre, float radius, LayerMask mask, QueryTriggers t) {
    std::vector<Collider*> found;
    // Clamped once, and r.x then serves as the radius, so the bounds and the exact test agree.
    Vec3 r(std::max(0.f, radius));
    forEachCandidate(mask, seesTriggers(t), centre - r, centre + r, true, [&](Collider& c, const WorldShape& shape) {
        if (overlapsSphere(shape, centre, r.x)) found.push_back(&c);
    });
    return found;
}

std::optional<RaycastHit> Physics::pick(const Ray& ray, LayerMask mask) {
    // Passing true directly makes a pick see triggers whatever queriesHitTriggers says.
    return nearest(ray.origin, normalized(ray.direction), 0, kInfinity, mask, true);
}

Vec3 Physics::gravity() { return settings().gravity; }
void Physics::setGravity(const Vec3& g) { settings().gravity = g; }
bool Physics::queriesHitTriggers() { return settings().hitTriggers; }
void Physics::setQueriesHitTriggers(bool hit) { settings().hitTriggers = hit; }

} // namespace mq
