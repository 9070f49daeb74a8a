#pragma once
// Drawing for the developers: lines, rays and spheres that a component asks for while it
// runs, shown for the frame in which they were asked for (a new frame starts empty).
// They are kept whether or not frames are drawn, so a headless run can count them; a
// DebugDrawRenderer in the scene draws them over the world.
//
//   DebugDraw::line(release, pitch, DebugDraw::kRed);
//   DebugDraw::wireSphere(target, 1, DebugDraw::kGreen);

#include "platform/render/billboards.h"

#include <vector>

namespace mq {

class DebugDraw {
public:
    static constexpr Vec4 kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1},
        kBlue{0, 0, 1, 1}, kYellow{1, 0.92f, 0.016f, 1};

    struct Segment {
        Vec3 from{0}, to{0};
        Vec4 colour{1};
    };

    static void line(const Vec3& from, const Vec3& to, const Vec4& colour);
    /// From `from` to `from + direction`.
    static void ray(const Vec3& from, const Vec3& direction, const Vec4& colour);
    /// Three rings about the axes.
    static void wireSphere(const Vec3& centre, float radius, const Vec4& colour);
    /// A sphere filled in: the rings of a wire sphere, closer together.
    static void sphere(const Vec3& centre, float radius, const Vec4& colour);

    /// What was asked for in the current frame.
    static const std::vector<Segment>& segments();

private:
    static std::vector<Segment>& current();
};

/// Draws the frame's debug lines; one in a scene is enough.
class DebugDrawRenderer : public BillboardRenderer {
public:
    /// Width of a line in metres; never drawn thinner than minPixels.
    float lineWidth = 0.02f;

    void build(BillboardBatch& batch) const override;
    Bounds worldBounds() const override;
    void onCreate() override;
    void describe(Fields& f) override;
};

} // namespace mq
