/*
 * Runs rigid bodies in a small physics world and compares their motion, contacts and sleep with
 * values worked out by hand. Tests advance it either by whole fixed steps, through steps, or by
 * frames of a chosen length, which may fall between two steps and so show interpolation. Probes
 * and recorders attached to the world or its objects note what drawing, update and contact events
 * saw. The worked numbers rest on a fixed step of 0.02 s.
 */
#include "physics_fixture.h"

#include <gtest/gtest.h>

using namespace mq;
using namespace mq::test;

namespace {

// Compares axis by axis, so a failure names the component that is off.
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
    // The first step goes to the point where the ball already is; the second moves it -0.5 in z,
    // and -0.5 / 0.02 s gives -25.
    w.steps(2);
    expectNear(body.velocity(), {0, 0, -25});
    w.steps(1);
    expectNear(body.velocity(), {10, 5, -25});
    // The path has run out, so the body stays put and its speed must drop to zero instead of
    // keeping the last value.
    w.steps(1);
    expectNear(body.velocity(), {0, 0, 0});

    body.setVelocity({3, 3, 3}); // a kinematic body is moved, not pushed
    expectNear(body.velocity(), {0, 0, 0});

    // From z = -1 to -0.9 in one step is 0.1 / 0.02 = 5. The quarter turn in the same step is
    // about 78.5 rad/s, hence the wider tolerance.
    body.movePosition({0.2f, 1.1f, -0.9f});
    body.moveRotation(euler(0, 90, 0));
    w.steps(1);
    expectNear(body.velocity(), {0, 0, 5});
    expectNear(body.angularVelocity(), {0, 90 * kDeg2Rad / Clock::kFixedStep, 0}, 1e-2f);
    expectNear(ball.position(), {0.2f, 1.1f, -0.9f});

    // Taken as an ordinary move, the rise of 998.9 in one step would report a speed of nearly
    // 50,000.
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
    // The probe is declared after the world and so is destroyed first; it has to be removed before
    // the test ends.
    w.world.addSystem(probe);

    // After three steps the last two positions are x = 0.5 and x = 1, so half a step later the
    // ball is drawn at 0.75.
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
    // A frame of length 0 runs no step. Blending from the last two steps would draw the ball near
    // 1.125.
    ball.setPosition({7, 1, 0});
    w.world.frame(0);
    EXPECT_NEAR(probe.drawn.x, 7, 1e-6f);
    w.world.removeSystem(probe);
}

namespace {
// Makes a ball of radius 0.036 and mass 0.16, so at rest on ground whose top is y = 0 its centre
// is at 0.036. The callers rely on that height.
Rigidbody& dynamicBall(PhysicsWorld& w, const Vec3& at, float bounciness = 0) {
    Object& ball = w.sphere("ball", at, 0.036f);
    ball.getComponent<Collider>()->setMaterial({bounciness, 0.4f});
    auto& body = ball.addComponent<Rigidbody>();
    body.setMass(0.16f);
    return body;
}
} // namespace

TEST(Bodies, GravityImpulseAndDragFollowTheirFormulas) {
    PhysicsWorld w;
    const float dt = Clock::kFixedStep;
    Rigidbody& falling = dynamicBall(w, {0, 10, 0});
    Rigidbody& thrown = dynamicBall(w, {5, 1, 0});
    thrown.setUseGravity(false);
    thrown.setDrag(0.5f);
    thrown.addForce({2, 0, 0}, ForceMode::Impulse);
    expectNear(thrown.velocity(), {12.5f, 0, 0}); // an impulse acts at once: 2 N s on 160 g

    // 25 steps make 0.5 s: a speed of -4.905 and a drop of about 1.226. Updating speed before
    // place once per step would end 0.049 lower, just inside the tolerance of 0.05.
    const int n = 25;
    w.steps(n);
    // Exact in speed; in place, as near to the parabola as its (sub)steps allow.
    const float t = dt * n;
    EXPECT_NEAR(falling.velocity().y, -9.81f * t, 1e-3f);
    EXPECT_NEAR(falling.object().position().y, 10 - 9.81f * t * t / 2, 0.05f);
    // Drag scales the speed by 1 - 0.5 * 0.02 = 0.99 on each step, so 25 steps keep about 0.778 of
    // it.
    float kept = std::pow(1 - 0.5f * dt, static_cast<float>(n));
    EXPECT_NEAR(thrown.velocity().x, 12.5f * kept, 1e-3f);
    EXPECT_NEAR(thrown.object().position().y, 1, 1e-6f);

    thrown.setVelocity({0, 0, 0});
    // Unlike the impulse, a plain force acts during the next step: 1.6 / 0.16 * 0.02 = 0.2, which
    // that step's drag cuts to 0.198.
    thrown.addForce({0, 0, 1.6f}); // a force of 1.6 N for one step on 160 g
    w.steps(1);
    EXPECT_NEAR(thrown.velocity().z, 10 * dt * (1 - 0.5f * dt), 1e-4f);
}

TEST(Bodies, ABallBouncesOnTheGroundAndReportsTheContact) {
    PhysicsWorld w;
    std::vector<std::string> log;
    Object& ground = w.box("ground", {0, -0.5f, 0}, {40, 1, 40});
    ground.getComponent<Collider>()->setMaterial({0.6f, 0.5f});
    // Near y = 1 the ball covers about 0.089 per step, over four times the zone's thickness.
    w.box("zone", {0, 1, 0}, {1, 0.02f, 1}, true); // a thin trigger the falling ball passes in one step
    Rigidbody& ball = dynamicBall(w, {0, 2, 0}, 0.6f);
    ball.object().addComponent<Recorder>(log);
    // Holds the velocity of the first impact only; later, weaker bounces find it already set.
    Vec3 approach{0};
    auto sub = ball.object().getComponent<Collider>()->collisionEntered.subscribe([&](const Collision& c) {
        if (approach == Vec3(0)) approach = c.relativeVelocity;
        ASSERT_FALSE(c.contacts.empty());
        EXPECT_GT(c.contacts.front().normal.y, 0.9f) << "the normal points from the ground to the ball";
    });

    float apex = 0;
    bool bounced = false;
    // 150 steps are 3 s, enough for the fall of about 0.63 s and the first rebound. The apex
    // counts only once the ball has moved upwards, or the starting height of 2 would win.
    for (int i = 0; i < 150; ++i) {
        w.steps(1);
        float y = ball.object().position().y;
        EXPECT_GT(y, 0) << "the ball never sinks through the ground";
        if (ball.velocity().y > 0) bounced = true;
        if (bounced) apex = std::max(apex, y);
    }
    // Bounciness 0.6 keeps 0.6 of the speed, so 0.36 of the height: about 0.72 m.
    EXPECT_GT(apex, 0.6f);
    EXPECT_LT(apex, 0.85f);
    ASSERT_GE(log.size(), 4u);
    // Later bounces add more entries, so just the first four are compared. The rebound stays below
    // the zone, which is why it is entered once before the ground is hit.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
              (std::vector<std::string>{"enter zone", "exit zone", "hit ground", "leave ground"}));
    EXPECT_GT(approach.y, 5) << "the ground comes up at the falling ball at about 6 m/s";

    w.steps(300);
    EXPECT_NEAR(ball.object().position().y, 0.036f, 0.01f);
    EXPECT_TRUE(ball.isSleeping()) << "a ball at rest goes to sleep";
    // A push of 1 m/s has to wake the body by itself; if it slept on, the height checked below
    // would stay at 0.036.
    ball.addForce({0, 1, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(ball.isSleeping());
    w.steps(5);
    EXPECT_GT(ball.object().position().y, 0.05f);

    w.steps(300);
    ASSERT_TRUE(ball.isSleeping());
    // Five steps of free fall drop the ball by only 0.05 to 0.06, enough to pass below 0.99.
    ball.object().setPosition({0, 1, 0}); // put somewhere by game code: it wakes and falls
    w.steps(5);
    EXPECT_FALSE(ball.isSleeping());
    EXPECT_LT(ball.object().position().y, 0.99f);
}

TEST(Bodies, CollidersWithoutABodyHaveNoContactsWithEachOther) {
    PhysicsWorld w;
    std::vector<std::string> ground, stump;
    w.box("ground", {0, -0.5f, 0}, {40, 1, 40}).addComponent<Recorder>(ground);
    // The stump reaches from y = -0.1 to 0.7 and the ground's top is at 0, so the two overlap from
    // the start.
    w.box("stump", {0, 0.3f, 0}, {0.03f, 0.8f, 0.03f}).addComponent<Recorder>(stump); // its foot in the ground
    // Falls clear of the stump. Its landing shows that the ground's recorder does work, so the
    // stump's empty log means something.
    dynamicBall(w, {3, 1, 0});
    w.steps(60);
    EXPECT_EQ(ground, std::vector<std::string>{"hit ball"});
    EXPECT_TRUE(stump.empty());
}

TEST(Bodies, DrawingBetweenStepsNeverChangesTheMotion) {
    auto run = [](Interpolation interpolation) {
        PhysicsWorld w;
        w.box("ground", {0, -0.5f, 0}, {40, 1, 40}).getComponent<Collider>()->setMaterial({0.6f, 0.5f});
        Rigidbody& ball = dynamicBall(w, {0, 2, 0}, 0.6f);
        ball.setVelocity({1, 0, 0.5f});
        ball.setInterpolation(interpolation);
        std::vector<Vec3> path;
        for (int i = 0; i < 200; ++i) {
            // Frames of 0.013 s do not line up with steps of 0.02 s, so drawing often falls
            // between two steps.
            w.world.frame(0.013f);
            path.push_back(ball.object().position());
        }
        return path;
    };
    // The comparison is exact: even a rounding difference would mean that the drawn position had
    // leaked into the simulation.
    EXPECT_EQ(run(Interpolation::None), run(Interpolation::Interpolate));
}

TEST(Bodies, NonNumbersFromGameCodeStopOneBodyAndNothingElse) {
    PhysicsWorld w;
    std::vector<std::string> log;
    w.box("ground", {0, -0.5f, 0}, {40, 1, 40});
    // Spans both falling balls and must not hold them up, being a trigger.
    w.box("zone", {0, 1, 0}, {40, 0.1f, 40}, true);
    Rigidbody& healthy = dynamicBall(w, {0, 2, 0});
    Rigidbody& broken = dynamicBall(w, {3, 2, 0});
    broken.setVelocity({NAN, 0, 0});
    // A kinematic trigger with no valid place must take part in no contact, so its recorder has to
    // stay empty.
    Object& lost = w.sphere("lost", {NAN, 0, 0}, 0.1f, true);
    lost.addComponent<Rigidbody>().setKinematic(true);
    lost.addComponent<Recorder>(log);
    // Nothing is asserted about this body; it is here to show that a dynamic body at a non-number
    // place does not disturb the others.
    Rigidbody& wild = dynamicBall(w, {NAN, 1, 0});
    w.steps(50);
    EXPECT_NEAR(healthy.object().position().y, 0.036f, 0.01f);
    EXPECT_NEAR(broken.object().position().y, 0.036f, 0.01f) << "stopped, then fell as any ball";
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Physics::raycast({NAN, 5, 0}, {0, -1, 0}));
    // A normal ray must still hit, so the miss above comes from its own origin and not from a
    // spoiled scene.
    EXPECT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}));
    (void)wild;
}

// Colliders listed in runs under one parent each take the body of their own object, or of the
// nearest parent that has one, whatever the collider listed before them took.
TEST(Bodies, EachColliderIsCarriedByTheNearestBodyAboveIt) {
    PhysicsWorld w;
    Object& team = w.world.create("team");
    Object& runner = w.world.create("runner", &team);
    Rigidbody& body = runner.addComponent<Rigidbody>();
    body.setKinematic(true);
    Object& bat = w.box("bat", {0, 1, 0}, {0.1f, 1, 0.1f});
    Object& glove = w.box("glove", {0, 1, 0}, {0.1f, 0.1f, 0.1f});
    Object& ball = w.sphere("ball", {0, 1, 0}, 0.04f);
    Rigidbody& own = ball.addComponent<Rigidbody>();
    own.setKinematic(true);
    Object& pad = w.box("pad", {0, 0.3f, 0}, {0.3f, 0.6f, 0.3f});
    Object& stand = w.box("stand", {40, 0, 0}, {5, 5, 5});
    // The parenting order puts pad right after ball, the one child with a body of its own. A
    // lookup that reused the previous collider's answer would give pad the ball's body.
    for (Object* o : {&bat, &glove, &ball, &pad}) o->setParent(&runner);
    // Neither seat nor stand has a body at or above it, so both must report none, even though
    // other colliders in the world have one.
    Object& seat = w.box("seat", {40, 3, 0}, {1, 1, 1});
    seat.setParent(&stand);
    w.steps(1);
    EXPECT_EQ(bat.getComponent<Collider>()->attachedRigidbody(), &body);
    EXPECT_EQ(glove.getComponent<Collider>()->attachedRigidbody(), &body);
    EXPECT_EQ(ball.getComponent<Collider>()->attachedRigidbody(), &own);
    EXPECT_EQ(pad.getComponent<Collider>()->attachedRigidbody(), &body) << "the ball's own body carries only the ball";
    EXPECT_EQ(seat.getComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(stand.getComponent<Collider>()->attachedRigidbody(), nullptr);
}
