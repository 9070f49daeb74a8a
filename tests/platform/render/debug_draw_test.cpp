// Debug lines last for the frame that asks for them, drawn or not.
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/render/debug_draw.h"

#include <gtest/gtest.h>

using namespace mq;

TEST(DebugDraw, LinesLastForTheFrameThatAsksForThem) {
    // Segments are reached through static calls, so lines left by an earlier test could upset the
    // count below.
    resetProcessState();
    World world;
    world.frame(1 / 60.f, false);
    DebugDraw::line(Vec3(0), Vec3(1, 0, 0), DebugDraw::kRed);
    DebugDraw::ray(Vec3(0), Vec3(0, 2, 0), DebugDraw::kGreen);
    ASSERT_EQ(DebugDraw::segments().size(), 2u);
    EXPECT_EQ(DebugDraw::segments()[1].to, Vec3(0, 2, 0));
    DebugDraw::wireSphere(Vec3(5), 1, DebugDraw::kBlue);
    // Starts at 2 to skip the line and the ray; the rest belong to the sphere.
    for (std::size_t i = 2; i < DebugDraw::segments().size(); ++i)
        EXPECT_NEAR(distance(DebugDraw::segments()[i].from, Vec3(5)), 1, 1e-4f);
    // Even a frame that draws nothing clears the lines.
    world.frame(1 / 60.f, false);
    EXPECT_TRUE(DebugDraw::segments().empty());
}
