/*
 * Answers ray casts, swept-sphere casts and overlap tests against boxes, spheres and capsules
 * placed in the world. castRay and castSphere turn away a start inside the shape and hand the rest
 * to a helper; box work runs in the box's own frame, and the normal is turned back to world space.
 * A swept sphere is treated as a ray against the shape grown by its radius. overlaps filters by
 * the stored bounds, settles pairs with a sphere by distance and leaves the others to GJK. Cast
 * directions must be unit length, because ray parameters are returned as distances.
 */
#include "platform/physics/shapes.h"

#include <limits>
#include <utility>

namespace mq {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
/// Below this a direction component counts as parallel to a slab.
constexpr float kParallel = 1e-12f;
/// GJK converges in a handful of iterations for boxes and capsules; a few more cover rounding.
constexpr int kGjkIterations = 64;

// Subtracts no centre, so points must have it taken off first while directions go in as they are.
// Dot products undo the rotation only because the axes are unit and perpendicular; that also keeps
// lengths, so a distance found in the box's frame holds in the world.
Vec3 toLocal(const WorldShape& s, const Vec3& v) {
    return {glm::dot(v, s.axes[0]), glm::dot(v, s.axes[1]), glm::dot(v, s.axes[2])};
}
Vec3 toWorld(const WorldShape& s, const Vec3& v) { return s.axes[0] * v.x + s.axes[1] * v.y + s.axes[2] * v.z; }

// Stays squared so that callers can compare it with a squared radius without a root.
float pointSegmentDistance2(const Vec3& p, const Vec3& a, const Vec3& b) {
    Vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A segment shorter than about 1e-6 (the threshold meets a squared length here) is taken as
    // the point a, which avoids dividing by zero.
    float t = len2 > kParallel ? clamp01(glm::dot(p - a, ab) / len2) : 0.f;
    Vec3 d = p - (a + ab * t);
    return glm::dot(d, d);
}

float pointBoxDistance2(const WorldShape& box, const Vec3& p) {
    Vec3 local = toLocal(box, p - box.centre);
    // Axes on which the point lies within the box give 0, so a point inside has distance 0. With
    // half extents 1, local (3, 0.5, -2) gives (2, 0, 1) and a squared distance of 5.
    Vec3 outside = glm::max(glm::abs(local) - box.half, Vec3(0));
    return glm::dot(outside, outside);
}

// The entry distance of a ray into a sphere, for a ray starting outside it. The distance
// is found from the perpendicular offset, which keeps its precision far from the sphere.
std::optional<float> raySphere(const Vec3& o, const Vec3& d, const Vec3& c, float r) {
    Vec3 m = o - c;
    float b = glm::dot(m, d);
    // Outside and heading away: the sphere lies behind the ray.
    if (b > 0 && glm::dot(m, m) > r * r) return std::nullopt;
    Vec3 perp = m - d * b;
    // Half the chord, squared. From (0.6, 0, -5) along +z at a unit sphere at the origin, b is -5
    // and disc is 1 - 0.36 = 0.64, so the entry is 5 - 0.8 = 4.2.
    float disc = r * r - glm::dot(perp, perp);
    if (!(disc >= 0)) return std::nullopt; // also for a non-number
    return std::max(0.f, -b - std::sqrt(disc));
}

struct CapsuleHit {
    float t;
    Vec3 normal;
};

// The entry of a ray (unit direction) into the capsule a-b of radius r, for a ray starting outside it.
std::optional<CapsuleHit> rayCapsule(const Vec3& o, const Vec3& d, const Vec3& a, const Vec3& b, float r) {
    // Infinity stands for no hit yet, so the side and both ends can compete for the smallest
    // distance.
    float best = kInf;
    Vec3 normal{0};
    Vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 > kParallel) {
        float len = std::sqrt(len2);
        Vec3 n = ab / len;
        Vec3 ao = o - a;
        // Taking out the parts along the axis reduces the side of the capsule to a circle in the
        // plane across it.
        Vec3 dp = d - n * glm::dot(d, n);
        Vec3 op = ao - n * glm::dot(ao, n);
        float A = glm::dot(dp, dp);
        // A ray along the axis never closes in on the side, so just the end spheres can be met.
        if (A > kParallel) {
            float closest = -glm::dot(dp, op) / A;
            Vec3 nearest = op + dp * closest;
            float dist2 = glm::dot(nearest, nearest);
            if (dist2 <= r * r) {
                // A is the squared speed across the axis, which turns a half chord into ray
                // distance: with r = 1, dist2 = 0.64 and A = 0.25 the step back is sqrt(0.36 /
                // 0.25) = 1.2.
                float t = closest - std::sqrt((r * r - dist2) / A);
                float s = glm::dot(ao + d * t, n);
                // The circle belongs to an endless cylinder; an entry past either end of the
                // segment is dropped and left to the spheres below.
                if (t >= 0 && s >= 0 && s <= len) {
                    best = t;
                    normal = normalized(op + dp * t);
                }
            }
        }
    }
    // For a start inside, raySphere would clamp to 0 and report a hit, which is why the callers
    // test the distance to the segment first.
    for (const Vec3& end : {a, b})
        if (auto t = raySphere(o, d, end, r); t && *t < best) {
            best = *t;
            normal = normalized(o + d * *t - end);
        }
    if (best == kInf) return std::nullopt;
    return CapsuleHit{best, normal};
}

struct SlabHit {
    float t;
    int axis;
    float sign;
};

// A ray in a box's own frame against the box of half extents h; nothing when it starts inside.
std::optional<SlabHit> raySlabs(const Vec3& o, const Vec3& d, const Vec3& h, float maxT) {
    // The ray is inside the box where its three slab intervals overlap: tmin is the latest entry,
    // tmax the earliest exit. From (-3, 0, 0) along +x with h = 1, the x slab gives 2 to 4, and
    // the hit is at 2 on axis 0 with sign -1.
    float tmin = -kInf, tmax = kInf;
    int entry = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < kParallel) {
            // A parallel ray stays in or out of this slab for its whole length. The negated test
            // also turns away a non-number.
            if (!(std::fabs(o[i]) <= h[i])) return std::nullopt;
            continue;
        }
        float inv = 1.f / d[i];
        float t1 = (-h[i] - o[i]) * inv, t2 = (h[i] - o[i]) * inv;
        // A ray moving up an axis enters by the low face, whose normal is negative; the swap below
        // marks the opposite case.
        float s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            entry = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (!(tmin <= tmax)) return std::nullopt;
    }
    // No entry axis means that every component counted as parallel, as for a zero direction; a
    // negative tmin means that the start is past the entry.
    if (entry < 0 || !(tmin >= 0) || tmin > maxT) return std::nullopt;
    return SlabHit{tmin, entry, sign};
}

// A sphere swept through a box's own frame: the ray against the box swollen by r, whose
// edges and corners are rounded. Where the swollen box is entered tells which part was
// met: a face, or the capsule around an edge, or one of three capsules at a corner.
std::optional<CapsuleHit> sphereBoxLocal(const Vec3& o, const Vec3& d, const Vec3& h, float r, float maxT) {
    auto slab = raySlabs(o, d, h + Vec3(r), maxT);
    if (!slab) return std::nullopt;
    Vec3 p = o + d * slab->t;
    int outside = 0;
    Vec3 corner;
    for (int i = 0; i < 3; ++i) {
        // The signs of the entry point choose the corner whose edges may be met.
        corner[i] = p[i] < 0 ? -h[i] : h[i];
        if (std::fabs(p[i]) > h[i]) ++outside;
    }
    // Outside on one axis at most, the entry lies over a flat face, where the swollen box and the
    // rounded shape coincide.
    if (outside <= 1) {
        Vec3 n(0);
        n[slab->axis] = slab->sign;
        return CapsuleHit{slab->t, n};
    }
    std::optional<CapsuleHit> best;
    for (int j = 0; j < 3; ++j) {
        // With h = 1 and r = 0.5, a ray from (-3, 1.3, 0) along +x enters the swollen box at 1.5,
        // outside on x and y. The z edge is tested and met at 2 - sqrt(0.25 - 0.09) = 1.6, with
        // normal (-0.8, 0.6, 0).
        if (outside == 2 && std::fabs(p[j]) > h[j]) continue; // an edge runs along the one axis inside
        Vec3 a = corner, b = corner;
        a[j] = -h[j];
        b[j] = h[j];
        if (auto hit = rayCapsule(o, d, a, b, r); hit && (!best || hit->t < best->t)) best = hit;
    }
    // The rounded part is met no sooner than the swollen box, so the limit that raySlabs applied
    // has to be checked again.
    if (best && best->t > maxT) return std::nullopt;
    return best;
}

// GJK on the Minkowski difference a - b: whether it holds the origin.
bool gjk(const WorldShape& a, const WorldShape& b) {
    auto support = [&](const Vec3& d) { return a.support(d) - b.support(-d); };
    Vec3 s[4];
    int n = 1;
    Vec3 d = b.centre - a.centre;
    // Coinciding centres give no direction to start from, and any will do.
    if (glm::dot(d, d) < kParallel) d = axis::right;
    s[0] = support(d);
    d = -s[0];
    for (int iteration = 0; iteration < kGjkIterations; ++iteration) {
        // The direction vanishes when the origin lies on the current simplex, which counts as
        // touching.
        if (glm::dot(d, d) < kParallel) return true;
        Vec3 p = support(d);
        // Even the farthest point along d falls short of the origin, so a plane separates the
        // shapes. Exactly 0 is a touch and goes on.
        if (glm::dot(p, d) < 0) return false;
        s[3] = s[2];
        s[2] = s[1];
        s[1] = s[0];
        s[0] = p;
        ++n;
        // The simplex's newest point is s[0]; keep the feature nearest the origin and aim past it.
        auto line = [&](Vec3 A, Vec3 B) {
            // When the origin lies beside the edge, the double cross product gives the
            // perpendicular to it that points at the origin; otherwise B is dropped and the search
            // restarts from A.
            Vec3 ab = B - A, ao = -A;
            if (glm::dot(ab, ao) > 0) {
                s[0] = A;
                s[1] = B;
                n = 2;
                d = glm::cross(glm::cross(ab, ao), ab);
            } else {
                s[0] = A;
                n = 1;
                d = ao;
            }
        };
        auto triangle = [&](Vec3 A, Vec3 B, Vec3 C) {
            // Tests the two edges at the newest point A, then the two sides of the face. Edge BC
            // needs no test, since A was found by searching past it.
            Vec3 ab = B - A, ac = C - A, ao = -A, abc = glm::cross(ab, ac);
            if (glm::dot(glm::cross(abc, ac), ao) > 0) {
                if (glm::dot(ac, ao) > 0) {
                    s[0] = A;
                    s[1] = C;
                    n = 2;
                    d = glm::cross(glm::cross(ac, ao), ac);
                } else {
                    line(A, B);
                }
            } else if (glm::dot(glm::cross(ab, abc), ao) > 0) {
                line(A, B);
            } else if (glm::dot(abc, ao) > 0) {
                s[0] = A;
                s[1] = B;
                s[2] = C;
                n = 3;
                d = abc;
            } else {
                // The reversed order keeps the face's normal on the side of the origin. The
                // tetrahedron's outward face tests rely on that winding once the next point
                // arrives.
                s[0] = A;
                s[1] = C;
                s[2] = B;
                n = 3;
                d = -abc;
            }
        };
        if (n == 2) {
            line(s[0], s[1]);
        } else if (n == 3) {
            triangle(s[0], s[1], s[2]);
        } else {
            // The face BCD is left out because the search already crossed it towards A. An origin
            // inside the other three faces is enclosed.
            Vec3 A = s[0], B = s[1], C = s[2], D = s[3];
            Vec3 ab = B - A, ac = C - A, ad = D - A, ao = -A;
            if (glm::dot(glm::cross(ab, ac), ao) > 0)
                triangle(A, B, C);
            else if (glm::dot(glm::cross(ac, ad), ao) > 0)
                triangle(A, C, D);
            else if (glm::dot(glm::cross(ad, ab), ao) > 0)
                triangle(A, D, B);
            else
                return true;
        }
    }
    // No separating direction turned up within the limit, so the pair counts as overlapping.
    return true;
}

} // namespace

WorldShape WorldShape::box(const Vec3& centre, const Vec3 (&axes)[3], const Vec3& half) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.centre = centre;
    s.half = half;
    // Each axis adds its reach on every world axis: a box with half extents 1 turned by 45 degrees
    // about z reaches 0.707 + 0.707 = 1.414 on x and y.
    Vec3 extent(0);
    for (int i = 0; i < 3; ++i) {
        s.axes[i] = axes[i];
        extent += glm::abs(axes[i]) * half[i];
    }
    s.lower = centre - extent;
    s.upper = centre + extent;
    return s;
}

WorldShape WorldShape::sphere(const Vec3& centre, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.centre = centre;
    s.radius = radius;
    s.lower = centre - Vec3(radius);
    s.upper = centre + Vec3(radius);
    return s;
}

WorldShape WorldShape::capsule(const Vec3& centre, const Vec3& axis, float halfSegment, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.centre = centre;
    // Just axes[1] is set; the other two keep their defaults, so a capsule's axes are not a frame
    // for toLocal. The axis must be unit for halfSegment to be a length.
    s.axes[1] = axis;
    s.halfSegment = halfSegment;
    s.radius = radius;
    Vec3 a = s.segmentStart(), b = s.segmentEnd();
    s.lower = glm::min(a, b) - Vec3(radius);
    s.upper = glm::max(a, b) + Vec3(radius);
    return s;
}

WorldShape WorldShape::moved(const Vec3& offset) const {
    WorldShape s = *this;
    // The bounds must shift along with the centre, because overlaps() rejects pairs by them alone.
    s.centre += offset;
    s.lower += offset;
    s.upper += offset;
    return s;
}

// The direction may have any length but not zero: the round shapes normalise it, and a box uses
// just the signs of its projections.
Vec3 WorldShape::support(const Vec3& d) const {
    switch (kind) {
    case ShapeKind::Sphere:
        return centre + normalized(d) * radius;
    case ShapeKind::Capsule:
        return (glm::dot(d, axes[1]) >= 0 ? segmentEnd() : segmentStart()) + normalized(d) * radius;
    case ShapeKind::Box:
        break;
    }
    Vec3 p = centre;
    for (int i = 0; i < 3; ++i) p += axes[i] * (glm::dot(d, axes[i]) >= 0 ? half[i] : -half[i]);
    return p;
}

std::optional<ShapeHit> castRay(const WorldShape& s, const Vec3& o, const Vec3& d, float maxDistance) {
    switch (s.kind) {
    case ShapeKind::Sphere: {
        // raySphere expects a start outside, so a start within the radius is turned away first.
        if (sqrMagnitude(o - s.centre) < s.radius * s.radius) return std::nullopt;
        auto t = raySphere(o, d, s.centre, s.radius);
        if (!t || *t > maxDistance) return std::nullopt;
        Vec3 p = o + d * *t;
        return ShapeHit{*t, p, normalized(p - s.centre)};
    }
    case ShapeKind::Capsule: {
        Vec3 a = s.segmentStart(), b = s.segmentEnd();
        if (pointSegmentDistance2(o, a, b) < s.radius * s.radius) return std::nullopt;
        auto hit = rayCapsule(o, d, a, b, s.radius);
        if (!hit || hit->t > maxDistance) return std::nullopt;
        return ShapeHit{hit->t, o + d * hit->t, hit->normal};
    }
    case ShapeKind::Box:
        break;
    }
    // raySlabs itself reports nothing for a start inside, so a box needs no test beforehand.
    auto hit = raySlabs(toLocal(s, o - s.centre), toLocal(s, d), s.half, maxDistance);
    if (!hit) return std::nullopt;
    return ShapeHit{hit->t, o + d * hit->t, s.axes[hit->axis] * hit->sign};
}

std::optional<ShapeHit> castSphere(const WorldShape& s, const Vec3& o, float r, const Vec3& d, float maxDistance) {
    if (r <= 0) return castRay(s, o, d, maxDistance);
    std::optional<CapsuleHit> hit;
    switch (s.kind) {
    case ShapeKind::Sphere: {
        float reach = s.radius + r;
        if (sqrMagnitude(o - s.centre) < reach * reach) return std::nullopt;
        if (auto t = raySphere(o, d, s.centre, reach)) hit = CapsuleHit{*t, normalized(o + d * *t - s.centre)};
        break;
    }
    case ShapeKind::Capsule: {
        Vec3 a = s.segmentStart(), b = s.segmentEnd();
        float reach = s.radius + r;
        if (pointSegmentDistance2(o, a, b) < reach * reach) return std::nullopt;
        hit = rayCapsule(o, d, a, b, reach);
        break;
    }
    case ShapeKind::Box: {
        if (pointBoxDistance2(s, o) < r * r) return std::nullopt;
        hit = sphereBoxLocal(toLocal(s, o - s.centre), toLocal(s, d), s.half, r, maxDistance);
        if (hit) hit->normal = toWorld(s, hit->normal);
        break;
    }
    }
    if (!hit || hit->t > maxDistance) return std::nullopt;
    // The ray found the sphere's centre; stepping back by r along the normal gives the contact. A
    // sphere of radius 0.5 cast from z = -5 at a unit sphere stops at 3.5, centre at -1.5, contact
    // at -1.
    return ShapeHit{hit->t, o + d * hit->t - hit->normal * r, hit->normal};
}

bool overlapsSphere(const WorldShape& s, const Vec3& c, float r) {
    switch (s.kind) {
    case ShapeKind::Sphere:
        return sqrMagnitude(c - s.centre) <= (s.radius + r) * (s.radius + r);
    case ShapeKind::Capsule:
        return pointSegmentDistance2(c, s.segmentStart(), s.segmentEnd()) <= (s.radius + r) * (s.radius + r);
    case ShapeKind::Box:
        break;
    }
    return pointBoxDistance2(s, c) <= r * r;
}

bool overlaps(const WorldShape& a, const WorldShape& b) {
    // Besides saving time, this turns away non-numbers in the bounds, whose comparisons fail; gjk
    // would run to its limit and answer true.
    if (!boundsOverlap(a.lower, a.upper, b)) return false;
    if (a.kind == ShapeKind::Sphere) return overlapsSphere(b, a.centre, a.radius);
    if (b.kind == ShapeKind::Sphere) return overlapsSphere(a, b.centre, b.radius);
    return gjk(a, b);
}

} // namespace mq
