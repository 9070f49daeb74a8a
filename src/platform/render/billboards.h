#pragma once
// Camera-facing geometry: lines with colour gradients, trails left behind by a
// moving object, and sprites. All of it is rebuilt from its data on each drawn
// frame; trails record their points in lateUpdate from the world's clock, so they
// are the same whether or not frames are drawn.

#include "platform/render/renderer.h"

#include <deque>
#include <memory>
#include <vector>

namespace mq {

class Texture;

/// Colour along 0..1: keys of (time, colour), blended linearly; one colour when it has one key.
struct Gradient {
    struct Key {
        float time = 0;
        Vec4 colour{1};
    };
    std::vector<Key> keys{{0, Vec4(1)}, {1, Vec4(1)}};

    Gradient() = default;
    Gradient(const Vec4& from, const Vec4& to) : keys{{0, from}, {1, to}} {}
    Vec4 evaluate(float t) const;
};

/// A width that changes from start to end of a line or a life (linear).
struct WidthCurve {
    float start = 0.1f, end = 0.1f;
    float evaluate(float t) const { return lerp(start, end, t); }
};

/// A polyline of some width, always turned to the camera.
class LineRenderer : public BillboardRenderer {
public:
    std::vector<Vec3> points;
    /// Points are in the world; otherwise relative to this object.
    bool useWorldSpace = true;
    bool loop = false;
    WidthCurve width;
    Gradient colour;

    void setPositions(std::vector<Vec3> p) { points = std::move(p); }
    void build(BillboardBatch& batch) const override;
    Bounds worldBounds() const override;

    void onCreate() override;
    void describe(Fields& f) override;
};

/// A ribbon along the path the object took over the last `time` seconds.
class TrailRenderer : public BillboardRenderer {
public:
    /// Seconds that a point lives.
    float time = 0.5f;
    /// A new point is taken once the object has moved this far, in metres.
    float minVertexDistance = 0.05f;
    /// Along the trail: 0 at the object (newest), 1 at the oldest end.
    WidthCurve width;
    Gradient colour;
    /// Points stop being added while this is off (the trail then shrinks away).
    bool emitting = true;

    void clear() { points_.clear(); }
    int pointCount() const { return static_cast<int>(points_.size()); }

    void lateUpdate() override;
    void build(BillboardBatch& batch) const override;
    Bounds worldBounds() const override;

    void onCreate() override;
    void onEnable() override;
    void describe(Fields& f) override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    void addPoint(const Vec3& p, double now);
    std::deque<Point> points_;
    double now_ = 0;
};

/// A textured quad: turned to the camera (billboard), or lying in the object's own x-y plane.
class SpriteRenderer : public BillboardRenderer {
public:
    /// This sprite's picture (null: the material's texture, or a soft white disc when it has none).
    void setTexture(std::shared_ptr<Texture> texture) {
        if (texture)
            properties.setTexture("_MainTex", std::move(texture));
        else
            properties.remove("_MainTex");
    }
    std::shared_ptr<Texture> texture() const { return properties.getTexture("_MainTex"); }
    /// Texture scale and offset of the sprite's rectangle.
    Vec4 uvRect{1, 1, 0, 0};
    Vec4 colour{1};
    /// Width and height in metres, before the object's scale.
    Vec2 size{1, 1};
    bool billboard = true;

    void build(BillboardBatch& batch) const override;
    Bounds worldBounds() const override;

    void onCreate() override;
    void describe(Fields& f) override;
};

/// The material that billboards use by default: unlit, alpha-blended, no depth writes.
std::shared_ptr<Material> defaultBillboardMaterial(bool additive = false);
/// The material of lines and trails: unlit, alpha-blended, both sides, no depth writes.
std::shared_ptr<Material> defaultLineMaterial();

} // namespace mq
