/*
 * Turns lines, trails and sprites into vertices and indices appended to a shared batch, and
 * supplies the default materials they fall back on. Lines and trails both go through strip(),
 * which takes a list of points and asks for width and colour by a fraction from 0 to 1. A trail
 * gathers its points in lateUpdate, which also stores the time that build() later uses for their
 * ages, so build() shows the state of the last update. worldBounds() in each renderer works from
 * the same source data as build().
 */
#include "platform/render/billboards.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace mq {

// Keys must be in ascending time. The first key at or after t ends the blend, so two keys at one
// time make a hard step and are never blended with each other, which would divide by a zero span.
// Without keys the result is white.
Vec4 Gradient::evaluate(float t) const {
    if (keys.empty()) return Vec4(1);
    if (t <= keys.front().time) return keys.front().colour;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time)
            return lerp(keys[i - 1].colour, keys[i].colour, inverseLerp(keys[i - 1].time, keys[i].time, t));
    return keys.back().colour;
}

// Each kind is made on first use and then shared, so changing the returned material changes it for
// every renderer that fell back on it.
std::shared_ptr<Material> defaultBillboardMaterial(bool additive) {
    static std::shared_ptr<Material> blended, added;
    auto& slot = additive ? added : blended;
    if (!slot) {
        slot = std::make_shared<Material>("Particles");
        slot->name = additive ? "particles additive" : "particles";
        slot->lit = false;
        slot->blend = additive ? BlendMode::Additive : BlendMode::Transparent;
        slot->depthWrite = false;
    }
    return slot;
}

std::shared_ptr<Material> defaultLineMaterial() {
    static std::shared_ptr<Material> material;
    if (!material) {
        material = std::make_shared<Material>("Line");
        material->name = "line";
        material->lit = false;
        material->blend = BlendMode::Transparent;
        material->depthWrite = false;
        material->doubleSided = true;
    }
    return material;
}

namespace {
/// A strip through points, each with its width and colour; t runs 0..1 along it. It is
/// never drawn narrower than minPixels.
template <class Width, class Colour>
void strip(BillboardBatch& batch, const std::vector<Vec3>& points, Width width, Colour colour, float minPixels) {
    std::size_t n = points.size();
    if (n < 2) return;
    // Indices count from the batch's current end, so several renderers can append to one batch.
    auto base = static_cast<std::uint32_t>(batch.vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
        float t = float(i) / float(n - 1);
        // The direction runs from the previous point to the next, which smooths the bends; the
        // first and last points use their single neighbour.
        Vec3 axis = normalized(points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]);
        for (float side : {-1.f, 1.f}) {
            BillboardVertex v;
            v.position = points[i];
            // Neighbours that coincide leave no direction, so a short upward axis stands in for
            // zero.
            v.axis = axis == Vec3(0) ? Vec3(0, 1e-3f, 0) : axis;
            v.corner = Vec2(side, 0);
            // Each side vertex carries half the width, and likewise half the minimum in pixels,
            // because the pair lies on both sides of the point.
            v.size = width(t) * 0.5f;
            v.minPixels = minPixels * 0.5f;
            v.uv = Vec2(t, side < 0 ? 0.f : 1.f);
            v.colour = colour(t);
            batch.vertices.push_back(v);
        }
    }
    // Points i and i + 1 own the vertices a to a + 3, joined by two triangles; n points give 2n
    // vertices and 6(n - 1) indices.
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        std::uint32_t a = base + i * 2;
        batch.indices.insert(batch.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}
} // namespace

void LineRenderer::onCreate() {
    // A material assigned beforehand is kept.
    if (!material) material = defaultLineMaterial();
    castShadows = false;
}

void LineRenderer::build(BillboardBatch& batch) const {
    std::vector<Vec3> world;
    world.reserve(points.size() + 1);
    for (auto& p : points) world.push_back(useWorldSpace ? p : object().transformPoint(p));
    // Repeating the first point closes the loop, so width and colour run on over the closing
    // segment. Two points would merely be drawn back over themselves.
    if (loop && world.size() > 2) world.push_back(world.front());
    strip(
        batch, world, [&](float t) { return width.evaluate(t); }, [&](float t) { return colour.evaluate(t); },
        minPixels);
}

namespace {
/// A width and a two-key gradient as authored: startWidth, endWidth, startColour, endColour.
void describeStrip(Fields& f, WidthCurve& width, Gradient& colour, float& minPixels) {
    f("minPixels", minPixels);
    f("startWidth", width.start);
    f("endWidth", width.end);
    // Two named colours can describe just a gradient of two keys; one with another count is left
    // out and keeps its keys.
    if (colour.keys.size() == 2) {
        f("startColour", colour.keys.front().colour);
        f("endColour", colour.keys.back().colour);
    }
}
} // namespace

void LineRenderer::describe(Fields& f) {
    f("points", points);
    f("useWorldSpace", useWorldSpace);
    f("loop", loop);
    describeStrip(f, width, colour, minPixels);
}

Bounds LineRenderer::worldBounds() const {
    Bounds b;
    for (auto& p : points) b.add(useWorldSpace ? p : object().transformPoint(p));
    // The width is linear, so its larger end is its maximum: 0.1 to 0.4 grows the box by 0.4.
    // Bounds without points stay empty.
    float grow = std::max(width.start, width.end);
    if (!b.empty()) b.min -= Vec3(grow), b.max += Vec3(grow);
    return b;
}

void TrailRenderer::onCreate() {
    if (!material) material = defaultLineMaterial();
    castShadows = false;
}

void TrailRenderer::onEnable() {
    BillboardRenderer::onEnable();
    // Old points are dropped so that the ribbon does not stretch from where the object was when it
    // was disabled.
    points_.clear();
}

void TrailRenderer::describe(Fields& f) {
    f("time", time);
    f("minVertexDistance", minVertexDistance);
    f("emitting", emitting);
    describeStrip(f, width, colour, minPixels);
}

// Points arrive in order of time, so the oldest is at the front and expiry needs to look no
// further than that end.
void TrailRenderer::addPoint(const Vec3& p, double now) { points_.push_back({p, now}); }

void TrailRenderer::lateUpdate() {
    // Kept for build(), which is const and measures ages against this same moment.
    now_ = world().clock().time();
    while (!points_.empty() && now_ - points_.front().born > time) points_.pop_front();
    // Comes after the expiry, so a trail that has stopped emitting still shrinks away.
    if (!emitting) return;
    Vec3 here = object().position();
    // An empty trail takes a point whatever the distance, which gives a resting object a fresh
    // start once its last point expires.
    if (points_.empty() || distance(points_.back().position, here) >= minVertexDistance) addPoint(here, now_);
}

void TrailRenderer::build(BillboardBatch& batch) const {
    if (points_.empty()) return;
    // Newest first: the head sits on the object while it emits.
    std::vector<Vec3> path;
    std::vector<float> ages;
    if (emitting) {
        // The object may have moved less than minVertexDistance since the last point; adding its
        // position keeps the ribbon attached.
        path.push_back(object().position());
        ages.push_back(0);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // A point that coincides with the one before it would add a segment without length or
        // direction.
        if (!path.empty() && distance(path.back(), it->position) < 1e-4f) continue;
        path.push_back(it->position);
        // Age as a share of the lifetime: 0.2 s out of 0.5 s is 0.4. The floor avoids dividing by
        // a zero time.
        ages.push_back(static_cast<float>(now_ - it->born) / std::max(time, kEpsilon));
    }
    if (path.size() < 2) return;
    // Maps strip's fraction back to an index, so that width and colour follow age rather than
    // place in the list. With five points t = 0.5 gives index 2; t = 1 gives f = 4, held to the
    // pair 3 and 4 with a blend of 1, which stays within the array.
    auto ageAt = [&](float t) {
        float f = t * float(path.size() - 1);
        auto i = std::min(static_cast<std::size_t>(f), path.size() - 2);
        return clamp01(lerpUnclamped(ages[i], ages[i + 1], f - float(i)));
    };
    strip(
        batch, path, [&](float t) { return width.evaluate(ageAt(t)); },
        [&](float t) { return colour.evaluate(ageAt(t)); }, minPixels);
}

Bounds TrailRenderer::worldBounds() const {
    Bounds b;
    // The object's own position is always included, so the bounds are never empty and can be grown
    // without a test.
    b.add(object().position());
    for (auto& p : points_) b.add(p.position);
    float grow = std::max(width.start, width.end);
    b.min -= Vec3(grow);
    b.max += Vec3(grow);
    return b;
}

void SpriteRenderer::onCreate() {
    if (!material) material = defaultBillboardMaterial();
    castShadows = false;
}

void SpriteRenderer::describe(Fields& f) {
    f("minPixels", minPixels);
    f("colour", colour);
    f("size", size);
    f("uvRect", uvRect);
    f("billboard", billboard);
}

void SpriteRenderer::build(BillboardBatch& batch) const {
    Vec3 scale = object().lossyScale();
    Vec2 half = size * 0.5f * Vec2(scale.x, scale.y);
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    auto base = static_cast<std::uint32_t>(batch.vertices.size());
    for (auto& k : corners) {
        BillboardVertex v;
        // A billboard puts all four vertices at the object's centre and carries the offset in
        // corner, scaled here by hand. A flat sprite gets its scale from transformPoint instead.
        if (billboard) {
            v.position = object().position();
            v.corner = k * half;
            v.size = 1;
            v.minPixels = minPixels * 0.5f;
        } else {
            v.position = object().transformPoint(Vec3(k * size * 0.5f, 0));
        }
        // Corners of -1..1 become 0..1, then are scaled and shifted: with uvRect (0.5, 0.5, 0.5,
        // 0) the corner (1, 1) lands at (1, 0.5).
        v.uv = (k + 1.f) * 0.5f * Vec2(uvRect.x, uvRect.y) + Vec2(uvRect.z, uvRect.w);
        v.colour = colour;
        batch.vertices.push_back(v);
    }
    batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Bounds SpriteRenderer::worldBounds() const {
    Vec3 scale = object().lossyScale();
    // Half the diagonal of a square is 0.707 of its side, so 0.75 of the longer side covers the
    // quad however it is turned.
    float r = std::max(size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)) * 0.75f;
    Bounds b;
    b.add(object().position() - Vec3(r));
    b.add(object().position() + Vec3(r));
    return b;
}

} // namespace mq
