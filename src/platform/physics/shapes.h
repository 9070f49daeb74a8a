#pragma once
// Closed-form geometry: a collider placed in the world, and the casts and overlap tests
// against it. Each test is exact for spheres, capsules and boxes (rotated, scaled or
// mirrored), costs a few dozen operations and allocates nothing, so that game code may
// run thousands of them in a frame. A non-number anywhere hits and overlaps nothing.

#include "platform/core/math.h"

#include <optional>

namespace mq {

enum class ShapeKind { Box, Sphere, Capsule };

/// A collider's form in world space. A box keeps unit axes and half extents: a mirrored
/// scale only reverses an axis, which a box does not notice. A capsule is the segment
/// centre -/+ axis * halfSegment swollen by its radius; a sphere is a centre and a radius.
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 centre{0};
    Vec3 axes[3] = {axis::right, axis::up, axis::forward};
    Vec3 half{0};
    float radius = 0;
    float halfSegment = 0;
    /// World-space bounds.
    Vec3 lower{0}, upper{0};

    static WorldShape box(const Vec3& centre, const Vec3 (&axes)[3], const Vec3& half);
    static WorldShape sphere(const Vec3& centre, float radius);
    static WorldShape capsule(const Vec3& centre, const Vec3& axis, float halfSegment, float radius);

    Vec3 segmentStart() const { return centre - axes[1] * halfSegment; }
    Vec3 segmentEnd() const { return centre + axes[1] * halfSegment; }
    /// The same shape moved by an offset.
    WorldShape moved(const Vec3& offset) const;
    /// The farthest point of the shape along a direction.
    Vec3 support(const Vec3& direction) const;
};

/// Where a cast first meets a shape: the distance along its unit direction, the point
/// on the shape's surface and the surface's outward normal there.
struct ShapeHit {
    float distance = 0;
    Vec3 point{0};
    Vec3 normal{0};
};

/// A ray from origin along a unit direction, up to maxDistance. A ray that starts inside
/// the shape does not hit it.
std::optional<ShapeHit> castRay(const WorldShape& shape, const Vec3& origin, const Vec3& direction, float maxDistance);
/// A sphere swept from origin along a unit direction. One that already overlaps the
/// shape at its start does not hit it.
std::optional<ShapeHit> castSphere(const WorldShape& shape, const Vec3& origin, float radius, const Vec3& direction,
                                   float maxDistance);
bool overlapsSphere(const WorldShape& shape, const Vec3& centre, float radius);
/// Whether two shapes touch or overlap.
bool overlaps(const WorldShape& a, const WorldShape& b);
/// Whether two bounds, the first swollen by margin, overlap: the cheap test before the exact one.
inline bool boundsOverlap(const Vec3& lowerA, const Vec3& upperA, const WorldShape& b, float margin = 0) {
    return lowerA.x - margin <= b.upper.x && upperA.x + margin >= b.lower.x && lowerA.y - margin <= b.upper.y &&
           upperA.y + margin >= b.lower.y && lowerA.z - margin <= b.upper.z && upperA.z + margin >= b.lower.z;
}

/// The same for two bounds.
inline bool boundsOverlap(const Vec3& lowerA, const Vec3& upperA, const Vec3& lowerB, const Vec3& upperB) {
    return lowerA.x <= upperB.x && upperA.x >= lowerB.x && lowerA.y <= upperB.y && upperA.y >= lowerB.y &&
           lowerA.z <= upperB.z && upperA.z >= lowerB.z;
}

} // namespace mq
