// A curve through anchors with handles: its ends, the cubic between them, and handles
// that turn with their anchor.
#include "platform/animation/bezier_curve.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

using namespace mq;

TEST(BezierCurve, RunsFromItsFirstAnchorToItsLastThroughTheHandles) {
    resetProcessState();
    World world;
    auto& curve = world.create("Curve").addComponent<BezierCurve>();
    auto anchor = [&](const Vec3& at, const Vec3& out) {
        auto& a = world.create("Anchor", &curve.object()).addComponent<BezierAnchor>();
        a.object().setPosition(at);
        a.handleIn = -out;
        a.handleOut = out;
        return &a;
    };
    anchor({0, 0, 0}, {0, 1, 0});
    BezierAnchor* last = anchor({4, 0, 0}, {0, 1, 0});
    EXPECT_EQ(curve.GetPointAt(0), Vec3(0));
    EXPECT_EQ(curve.GetPointAt(1), Vec3(4, 0, 0));
    EXPECT_EQ(curve.GetPointAt(2), Vec3(4, 0, 0)); // clamped
    // Halfway: (p0 + 3 p1 + 3 p2 + p3) / 8 with p1 = (0, 1, 0) and p2 = (4, -1, 0).
    const Vec3 mid = curve.GetPointAt(0.5f);
    EXPECT_NEAR(mid.x, 2, 1e-5f);
    EXPECT_NEAR(mid.y, 0, 1e-5f);
    // Turning the last anchor half a turn about z turns its in handle to (4, 1, 0).
    last->object().setLocalRotation(euler(0, 0, 180));
    EXPECT_NEAR(curve.GetPointAt(0.5f).y, 0.75f, 1e-4f);
}
