/*
 * Gathers coloured line segments for the current frame and turns them into quads for the billboard
 * renderer. Spheres become rings and rings become lines, and everything ends in line(), which
 * appends to the one list behind current(). The first access in a new frame, a write or a read,
 * empties that list, so nothing else has to reset it.
 */
#include "platform/render/debug_draw.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"

#include <cmath>

namespace mq {

namespace {
/// Segments of one ring.
constexpr int kRingSegments = 24;
/// Rings of a filled sphere about each axis.
constexpr int kFilledRings = 4;
/// Lines stay this many pixels wide however far they are.
constexpr float kMinPixels = 2;
// Frame that the list belongs to; -1 differs from the 0 used without a world, so the first access
// stamps it.
std::int64_t gFrame = -1;

// u and v must be unit vectors at right angles, or the ring is distorted. Each step turns 360 / 24
// = 15 degrees and the last returns to the start, closing the ring.
void ring(const Vec3& centre, float radius, const Vec3& u, const Vec3& v, const Vec4& colour) {
    Vec3 last = centre + u * radius;
    for (int i = 1; i <= kRingSegments; ++i) {
        float a = 2 * kPi * float(i) / float(kRingSegments);
        Vec3 next = centre + (u * std::cos(a) + v * std::sin(a)) * radius;
        DebugDraw::line(last, next, colour);
        last = next;
    }
}
} // namespace

std::vector<DebugDraw::Segment>& DebugDraw::current() {
    static std::vector<Segment> segments;
    std::int64_t frame = World::exists() ? World::current().clock().frameCount() : 0;
    if (frame != gFrame) {
        segments.clear();
        gFrame = frame;
    }
    return segments;
}

const std::vector<DebugDraw::Segment>& DebugDraw::segments() { return current(); }

void DebugDraw::line(const Vec3& from, const Vec3& to, const Vec4& colour) { current().push_back({from, to, colour}); }

void DebugDraw::ray(const Vec3& from, const Vec3& direction, const Vec4& colour) {
    line(from, from + direction, colour);
}

void DebugDraw::wireSphere(const Vec3& centre, float radius, const Vec4& colour) {
    ring(centre, radius, Vec3(1, 0, 0), Vec3(0, 1, 0), colour);
    ring(centre, radius, Vec3(0, 1, 0), Vec3(0, 0, 1), colour);
    ring(centre, radius, Vec3(0, 0, 1), Vec3(1, 0, 0), colour);
}

void DebugDraw::sphere(const Vec3& centre, float radius, const Vec4& colour) {
    // Half a turn is enough, as a ring through u also passes through -u: rings stand at 0, 45, 90
    // and 135 degrees about y, before the equator.
    for (int i = 0; i < kFilledRings; ++i) {
        float a = kPi * float(i) / float(kFilledRings);
        Vec3 u(std::cos(a), 0, std::sin(a));
        ring(centre, radius, u, Vec3(0, 1, 0), colour);
    }
    ring(centre, radius, Vec3(1, 0, 0), Vec3(0, 0, 1), colour);
}

void DebugDrawRenderer::onCreate() {
    if (!material) material = defaultLineMaterial();
    castShadows = false;
    minPixels = kMinPixels;
}

void DebugDrawRenderer::describe(Fields& f) {
    f("lineWidth", lineWidth);
    f("minPixels", minPixels);
}

void DebugDrawRenderer::build(BillboardBatch& batch) const {
    for (const auto& s : DebugDraw::segments()) {
        Vec3 axis = normalized(s.to - s.from);
        if (axis == Vec3(0)) axis = Vec3(0, 1e-3f, 0);
        auto base = static_cast<std::uint32_t>(batch.vertices.size());
        for (const Vec3* p : {&s.from, &s.to})
            for (float side : {-1.f, 1.f}) {
                BillboardVertex v;
                v.position = *p;
                v.axis = axis;
                v.corner = Vec2(side, 0);
                // corner.x runs from -1 to 1, so half the width goes in: 0.02 m gives 0.01 to
                // either side.
                v.size = lineWidth * 0.5f;
                v.minPixels = minPixels * 0.5f;
                v.uv = Vec2(p == &s.from ? 0.f : 1.f, side < 0 ? 0.f : 1.f);
                v.colour = s.colour;
                batch.vertices.push_back(v);
            }
        // Vertices 0 and 1 lie at from, 2 and 3 at to; both triangles share the diagonal 0-3.
        batch.indices.insert(batch.indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
    }
}

Bounds DebugDrawRenderer::worldBounds() const {
    Bounds b;
    for (const auto& s : DebugDraw::segments()) b.add(s.from), b.add(s.to);
    if (!b.empty()) b.min -= Vec3(lineWidth), b.max += Vec3(lineWidth);
    return b;
}

} // namespace mq
