#include "physics_fixture.h"

#include <gtest/gtest.h>

using namespace mq;
using namespace mq::test;

namespace {

void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

/// Where the ball is while the frame is drawn, and where game code saw it in update.
struct DrawProbe : System {
    Ref<Object> ball;
    Vec3 drawn{0};
    void render() override { drawn = ball->position(); }
};
struct UpdateProbe : Component {
    Vec3 seen{0};
    void update() override { seen = object().position(); }
};

} // namespace

TEST(Bodies, AKinematicBodyReportsTheVelocityOfItsMoves) {
    PhysicsWorld w;
    Object& ball = w.sphere("ball", {0, 1, 0}, 0.036f, true);
    auto& body = ball.addComponent<Rigidbody>();
    body.setKinematic(true);
    auto& follow = ball.addComponent<PathFollower>();
    follow.path = {{0, 1, 0}, {0, 1, -0.5f}, {0.2f, 1.1f, -1}};
    w.steps(2);
    expectNear(body.velocity(), {0, 0, -25});
    w.steps(1);
    expectNear(body.velocity(), {10, 5, -25});
    w.steps(1);
    expectNear(body.velocity(), {0, 0, 0});

    body.setVelocity({3, 3, 3}); // a kinematic body is moved, not pushed
    expectNear(body.velocity(), {0, 0, 0});

    body.movePosition({0.2f, 1.1f, -0.9f});
    body.moveRotation(euler(0, 90, 0));
    w.steps(1);
    expectNear(body.velocity(), {0, 0, 5});
    expectNear(body.angularVelocity(), {0, 90 * kDeg2Rad / Clock::kFixedStep, 0}, 1e-2f);
    expectNear(ball.position(), {0.2f, 1.1f, -0.9f});

    follow.path = {{0, 1000, 0}};
    follow.next = 0;
    w.steps(1); // parking the ball is a jump, with no speed
    expectNear(body.velocity(), {0, 0, 0});
}

TEST(Bodies, AnInterpolatedBodyIsDrawnBetweenItsStepsAndLogicSeesTheStep) {
    PhysicsWorld w;
    Object& ball = w.sphere("ball", {0, 1, 0}, 0.036f);
    auto& body = ball.addComponent<Rigidbody>();
    body.setKinematic(true);
    body.setInterpolation(Interpolation::Interpolate);
    ball.addComponent<PathFollower>().path = {{0, 1, 0}, {0.5f, 1, 0}, {1, 1, 0}, {1.5f, 1, 0}};
    auto& seen = ball.addComponent<UpdateProbe>();
    DrawProbe probe;
    probe.ball = &ball;
    w.world.addSystem(probe);

    w.steps(3);
    w.world.frame(Clock::kFixedStep / 2); // half a step later: no step, drawn halfway between the last two
    EXPECT_NEAR(probe.drawn.x, 0.75f, 1e-4f);
    EXPECT_NEAR(seen.seen.x, 1, 1e-6f) << "update sees where the step left the ball";
    EXPECT_NEAR(ball.position().x, 1, 1e-6f) << "and so does everything after the frame";

    w.world.frame(Clock::kFixedStep / 2); // the next step: drawn at its start, between 1 and 1.5
    EXPECT_NEAR(probe.drawn.x, 1, 1e-3f);
    EXPECT_NEAR(ball.position().x, 1.5f, 1e-6f);

    // Moved by game code after the step: drawn where it was put, not interpolated.
    w.world.frame(Clock::kFixedStep / 4);
    ball.setPosition({7, 1, 0});
    w.world.frame(0);
    EXPECT_NEAR(probe.drawn.x, 7, 1e-6f);
    w.world.removeSystem(probe);
}
