#include "physics_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mq;
using namespace mq::test;

namespace {

/// Metres per second, along -z, with gravity off: the ball should travel kSpeed * step per step.
constexpr float kSpeed = 10;
constexpr int kSteps = 5;
constexpr float kBallRadius = 0.036f;

Rigidbody& ball(PhysicsWorld& w, const Vec3& at) {
    Object& o = w.sphere("ball", at, kBallRadius);
    auto& body = o.addComponent<Rigidbody>();
    body.setUseGravity(false);
    return body;
}

/// A world in which something has already happened to a body, and the ball that must then move.
struct LifecycleCase {
    const char* name;
    std::function<Rigidbody&(PhysicsWorld&)> arrange;
};

const LifecycleCase kCases[] = {
    {"destroy then create",
     [](PhysicsWorld& w) -> Rigidbody& {
         Rigidbody& first = ball(w, {0, 1, 0});
         w.steps(2);
         first.object().destroy();
         w.steps(2);
         return ball(w, {0, 1, 0});
     }},
    {"destroy one of two then create",
     [](PhysicsWorld& w) -> Rigidbody& {
         Rigidbody& first = ball(w, {0, 1, 0});
         ball(w, {5, 1, 0});
         w.steps(2);
         first.object().destroy();
         w.steps(2);
         return ball(w, {0, 1, 0});
     }},
    {"disable then enable",
     [](PhysicsWorld& w) -> Rigidbody& {
         Rigidbody& body = ball(w, {0, 1, 0});
         w.steps(2);
         body.setEnabled(false);
         w.steps(2);
         body.setEnabled(true);
         return body;
     }},
    {"deactivate then reactivate",
     [](PhysicsWorld& w) -> Rigidbody& {
         Rigidbody& body = ball(w, {0, 1, 0});
         w.steps(2);
         body.object().setActive(false);
         w.steps(2);
         body.object().setActive(true);
         return body;
     }},
    {"kinematic switched to dynamic",
     [](PhysicsWorld& w) -> Rigidbody& {
         Rigidbody& body = ball(w, {0, 1, 0});
         body.setKinematic(true);
         w.steps(2);
         body.setKinematic(false);
         return body;
     }},
};

} // namespace

TEST(BodyLifecycle, ABallMovesWithItsVelocityWhateverHappenedToBodiesBefore) {
    for (const LifecycleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        Rigidbody& body = c.arrange(w);
        Vec3 start = body.object().position();
        body.setVelocity({0, 0, -kSpeed});
        w.steps(kSteps);
        Vec3 moved = body.object().position() - start;
        EXPECT_NEAR(moved.z, -kSpeed * kSteps * Clock::kFixedStep, 1e-3f);
        EXPECT_NEAR(moved.x, 0, 1e-4f);
        EXPECT_NEAR(body.velocity().z, -kSpeed, 1e-3f);
    }
}

TEST(BodyLifecycle, AWallMadeAfterTheSceneWasDestroyedStandsWhereItWasPut) {
    PhysicsWorld w;
    const Vec3 wallSize{2, 2, 0.1f};
    // The whole scene goes at once, as between two matches, and is built again.
    Object& old = w.box("old wall", {100, 1, -0.5f}, wallSize);
    Rigidbody& oldBall = ball(w, {100, 1, 0});
    w.steps(2);
    old.destroy();
    oldBall.object().destroy();
    w.steps(2);
    w.box("wall", {0, 1, -0.5f}, wallSize);
    Rigidbody& body = ball(w, {0, 1, 0});
    body.setVelocity({0, 0, -kSpeed});
    w.steps(kSteps);
    // The wall's face is at z = -0.45: the ball travels 1 m unless the wall stops it there.
    EXPECT_LT(body.object().position().z, -0.4f) << "the ball never reached the wall";
    EXPECT_GT(body.object().position().z, -0.45f) << "the ball went through the wall";
}
