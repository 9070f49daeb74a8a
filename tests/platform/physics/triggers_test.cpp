#include "physics_fixture.h"

#include "platform/core/fields.h"
#include "platform/core/reset.h"
#include "platform/physics/physics_module.h"
#include "platform/scene/component_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace mq;
using namespace mq::test;

namespace {

constexpr float kBallRadius = 0.036f;
const Vec3 kStumpSize{0.03f, 0.71f, 0.03f};
const Vec3 kStumpBase{0.29f, 0, -9};

long count(const std::vector<std::string>& log, const std::string& line) {
    return std::count(log.begin(), log.end(), line);
}

/// A kinematic trigger ball that follows a path, one point per fixed step.
Object& ball(PhysicsWorld& w, std::vector<Vec3> path, std::vector<std::string>& log) {
    Object& b = w.sphere("ball", path.front(), kBallRadius, true);
    b.addComponent<Rigidbody>().setKinematic(true);
    b.addComponent<Recorder>(log);
    b.addComponent<PathFollower>().path = std::move(path);
    return b;
}

} // namespace

// A point sampler misses a 3 cm stump whenever two samples straddle it; the sweep must
// not, at any speed up to the fastest delivery (0.61 m a step) and any angle of approach.
TEST(Triggers, TheFastestBallNeverPassesThroughAStump) {
    struct Case {
        float step;   // metres per fixed step
        Vec3 heading; // direction of travel
        float offset; // sideways distance of the line from the stump's axis
        float phase;  // where the stump falls between two samples (0..1)
        bool hits;
    };
    const Case cases[] = {
        {0.61f, {0, 0, -1}, 0, 0.5f, true},       {0.61f, {0, 0, -1}, 0.045f, 0.5f, true},
        {0.61f, {0, 0, -1}, -0.045f, 0.9f, true}, {0.61f, {0.3f, 0, -1}, 0.02f, 0.25f, true},
        {0.61f, {0, -0.2f, -1}, 0, 0.5f, true},   {0.61f, {-0.5f, 0.1f, -1}, 0.03f, 0.1f, true},
        {0.61f, {1, 0, 0}, 0.04f, 0.5f, true},    {0.45f, {0.1f, -0.15f, -1}, 0, 0.5f, true},
        {0.2f, {0, 0, -1}, 0.01f, 0.5f, true},    {0.05f, {0, 0, -1}, 0, 0.5f, true},
        {0.61f, {0, 0, -1}, 0.075f, 0.5f, false}, {0.61f, {0.3f, 0, -1}, -0.08f, 0.5f, false},
        {0.61f, {1, 0, 0}, 0.07f, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " heading " << c.heading.x << "," << c.heading.y << ","
                                        << c.heading.z << " offset " << c.offset << " phase " << c.phase);
        PhysicsWorld w;
        std::vector<std::string> stumpLog, ballLog;
        Object& stump = w.box("stump", kStumpBase + Vec3(0, kStumpSize.y / 2, 0), kStumpSize, true);
        stump.addComponent<Recorder>(stumpLog);

        Vec3 dir = normalized(c.heading);
        Vec3 side = normalized(glm::cross(dir, axis::up));
        Vec3 through = kStumpBase + Vec3(0, 0.3f, 0) + side * c.offset;
        std::vector<Vec3> path;
        const int half = 8;
        for (int k = 0; k <= 2 * half; ++k) path.push_back(through + dir * (c.step * (k - half - c.phase)));
        ball(w, path, ballLog);
        w.steps(2 * half + 3);

        int expected = c.hits ? 1 : 0;
        EXPECT_EQ(count(stumpLog, "enter ball"), expected);
        EXPECT_EQ(count(stumpLog, "exit ball"), expected);
        EXPECT_EQ(count(ballLog, "enter stump"), expected);
        EXPECT_EQ(count(ballLog, "exit stump"), expected);
    }
}

TEST(Triggers, EnterAndExitComeInOrderAlongTheSweep) {
    PhysicsWorld w;
    // Made out of order: the order of the calls must come from the sweep, not from the scene.
    for (auto [name, z] : {std::pair{"third", -0.5f}, {"first", -0.1f}, {"second", -0.3f}})
        w.box(name, {0, 0.3f, z}, {1, 1, 0.01f}, true);
    std::vector<std::string> log;
    ball(w, {{0, 0.3f, 0}, {0, 0.3f, -0.61f}}, log);
    w.steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"enter first", "exit first", "enter second", "exit second", "enter third",
                                             "exit third"}));
}

TEST(Triggers, AKinematicTriggerStaysInATriggerAndLeavesWhenItIsSwitchedOff) {
    PhysicsWorld w;
    std::vector<std::string> log, zoneLog;
    Object& zone = w.box("zone", {0, 0, -1}, {1, 1, 1}, true);
    zone.addComponent<Recorder>(zoneLog);
    // Two static triggers overlapping each other never fire: neither moves.
    w.box("overlapping", {0.8f, 0, -1}, {1, 1, 1}, true);
    Object& b = ball(w, {{0, 0, 0}, {0, 0, -0.8f}, {0, 0, -0.9f}, {0, 0, -1}}, log);
    int events = 0;
    auto sub = b.getComponent<Collider>()->triggerEntered.subscribe([&](Collider& other) {
        EXPECT_EQ(other.object().name(), "zone");
        ++events;
    });
    w.steps(4);
    EXPECT_EQ(log, (std::vector<std::string>{"enter zone", "stay zone", "stay zone"}));
    EXPECT_EQ(events, 1);

    zone.getComponent<Collider>()->setEnabled(false);
    w.steps(1);
    EXPECT_EQ(log.back(), "exit zone");
    EXPECT_EQ(zoneLog, (std::vector<std::string>{"enter ball", "stay ball", "stay ball"}))
        << "a switched-off collider hears nothing more";
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](auto& l) { return l.find("overlapping") != l.npos; }));
}

TEST(Triggers, SolidBallsTriggerTriggersAndBoxesSweepToo) {
    PhysicsWorld w;
    std::vector<std::string> log;
    w.box("wall", {0, 0, -1}, {1, 1, 0.1f});                      // solid: a solid ball passes it silently
    w.box("stumps", {2, 0.355f, 0}, {0.23f, 0.71f, 0.03f}, true); // the keeper's glove breaks them
    Object& b = ball(w, {{0, 0, 0}, {0, 0, -2}}, log);
    b.getComponent<Collider>()->setTrigger(false);

    Object& glove = w.box("glove", {1.6f, 0.3f, 0}, {0.1f, 0.1f, 0.1f}, true);
    glove.addComponent<Rigidbody>().setKinematic(true);
    glove.addComponent<Recorder>(log);
    glove.addComponent<PathFollower>().path = {{1.6f, 0.3f, 0}, {1.9f, 0.3f, 0}, {2.2f, 0.3f, 0}, {2.5f, 0.3f, 0}};
    w.steps(6);
    EXPECT_EQ(log, (std::vector<std::string>{"enter stumps", "exit stumps"}));
}

TEST(Triggers, AJumpIsNotASweep) {
    PhysicsWorld w;
    std::vector<std::string> log;
    w.box("wide line", {0, 0.3f, -2}, {4, 1, 0.02f}, true);
    // Parked out of sight and back: the jump crosses the line but touches nothing.
    ball(w, {{0, 0.3f, 0}, {0, 0.3f, -20}, {0, 0.3f, 0}}, log);
    w.steps(4);
    EXPECT_TRUE(log.empty());
}

namespace {
/// Attributes as a content file gives them.
struct Attributes : Fields {
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::string> errors;
    explicit Attributes(std::map<std::string, std::string, std::less<>> v) : values(std::move(v)) {}
    const std::string* text(std::string_view name) override {
        auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    }
    Object* object(std::string_view) override { return nullptr; }
    void error(std::string_view name, std::string_view message) override {
        errors.push_back(std::string(name) + ": " + std::string(message));
    }
};
} // namespace

TEST(Triggers, AuthoredStumpsCatchTheBallOnLayersThatMeet) {
    registerPhysicsModule();
    auto& registry = ComponentRegistry::shared();
    for (bool meet : {true, false}) {
        PhysicsWorld w;
        Layers::setName(8, "Stumps");
        Layers::setName(9, "Ball");
        Layers::setCollide(8, 9, meet);
        std::vector<std::string> log;
        Object& stumps = w.world.create("stumps");
        stumps.setPosition({0.29f, 0.355f, -9});
        stumps.setLayer(Layers::byName("Stumps"));
        Attributes box({{"size", "0.23 0.71 0.03"}, {"isTrigger", "true"}});
        registry.create("BoxCollider", stumps)->describe(box);
        stumps.addComponent<Recorder>(log);

        Object& ball = w.world.create("ball");
        ball.setLayer(Layers::byName("Ball"));
        Attributes sphere({{"radius", "0.036"}, {"isTrigger", "true"}});
        Attributes body({{"isKinematic", "true"}, {"interpolation", "Interpolate"}, {"constraints", "Rotation"}});
        registry.create("SphereCollider", ball)->describe(sphere);
        registry.create("Rigidbody", ball)->describe(body);
        EXPECT_TRUE(box.errors.empty() && sphere.errors.empty() && body.errors.empty());
        EXPECT_EQ(ball.getComponent<Rigidbody>()->constraints(), Freeze::Rotation);
        ball.addComponent<PathFollower>().path = {{0.29f, 0.3f, -8.5f}, {0.29f, 0.3f, -9.11f}};
        w.steps(3);
        const std::vector<std::string> expected =
            meet ? std::vector<std::string>{"enter ball", "exit ball"} : std::vector<std::string>{};
        EXPECT_EQ(log, expected);
        resetProcessState();
    }
}

// The stands hold hundreds of static colliders that the ball sweeps past every step; one that
// moves with its parent, changes its size or leaves for a layer that the ball does not meet
// must be swept where and as it is now.
TEST(Triggers, AStaticColliderIsSweptAsItIsNowAfterAMoveAResizeOrANewLayer) {
    PhysicsWorld w;
    std::vector<std::string> log;
    for (int i = 0; i < 200; ++i) w.box("seat", {-10.0f + 0.1f * static_cast<float>(i), 0, 30}, {0.05f, 1, 0.05f});
    Object& stand = w.world.create("stand");
    stand.setPosition({0, 0, 5});
    Object& wall = w.world.create("wall", &stand);
    auto& box = wall.addComponent<BoxCollider>();
    box.setSize({0.2f, 1, 0.2f});
    std::vector<Vec3> path;
    for (int k = 0; k < 40; ++k) path.push_back({k % 2 ? 1.0f : -1.0f, 0, 0});
    ball(w, path, log);
    auto phase = [&](int steps) {
        log.clear();
        w.steps(steps);
        return count(log, "enter wall");
    };
    EXPECT_EQ(phase(3), 0);
    stand.setPosition({0, 0, 0});
    EXPECT_EQ(phase(2), 2) << "moved by its parent into the ball's path";
    stand.setPosition({0, 0, 5});
    EXPECT_EQ(phase(2), 0);
    box.setSize({0.2f, 1, 20});
    EXPECT_EQ(phase(2), 2) << "grown across the ball's path";
    Layers::setCollide(Layers::kDefault, 8, false);
    wall.setLayer(8);
    EXPECT_EQ(phase(2), 0) << "on a layer that the ball does not meet";
    wall.setLayer(Layers::kDefault);
    EXPECT_EQ(phase(2), 2);
    EXPECT_EQ(count(log, "enter seat"), 0);
    resetProcessState();
}

// Which body carries a collider is kept from step to step: a body added to the collider's
// object makes it a mover that sweeps, and one destroyed leaves it standing again, however
// often other objects come and go from activity meanwhile.
TEST(Triggers, AColliderIsCarriedByABodyFromWhenItComesUntilItGoes) {
    PhysicsWorld w;
    std::vector<std::string> log;
    Object& gate = w.box("gate", {0, 0, 0}, {2, 2, 0.1f}, true);
    gate.addComponent<Recorder>(log);
    Object& idle = w.world.create("idle");
    Object& runner = w.box("runner", {0, 0, 1}, {0.2f, 0.2f, 0.2f}, true);
    std::vector<Vec3> path;
    for (int k = 0; k < 40; ++k) path.push_back({0, 0, k % 2 ? -1.0f : 1.0f});
    runner.addComponent<PathFollower>().path = path;
    auto phase = [&](int steps) {
        log.clear();
        for (int i = 0; i < steps; ++i) {
            idle.setActive(i % 2 == 0);
            w.steps(1);
        }
        return count(log, "enter runner");
    };
    EXPECT_EQ(phase(4), 0) << "two static colliders meet nothing";
    Rigidbody& body = runner.addComponent<Rigidbody>();
    body.setKinematic(true);
    w.steps(1);
    EXPECT_EQ(phase(4), 4) << "carried by the body it has now";
    body.destroy();
    w.steps(1);
    EXPECT_EQ(phase(4), 0) << "standing again once the body is gone";
}

// A ball crossing a ground of a few hundred static triggers meets each gate on its line in
// turn and none of the others: a gate moved onto its line after the ground was first swept,
// one moved off it, and a long one that it stays in for a while.
TEST(Triggers, ABallAcrossAWideGroundMeetsOnlyTheGatesOnItsLine) {
    PhysicsWorld w;
    for (int i = 0; i < 300; ++i) {
        const float angle = 0.021f * static_cast<float>(i);
        w.box("seat", {80 * std::cos(angle), 2, 80 * std::sin(angle)}, {2, 2, 2}, true);
    }
    std::vector<std::string> log;
    std::vector<Vec3> path;
    for (int k = 0; k <= 100; ++k) path.push_back({-40 + 0.8f * static_cast<float>(k), 1, 0});
    ball(w, path, log);
    w.box("gate 1", {-20, 1, 0}, {0.1f, 2, 2}, true);
    Object& late = w.box("gate 2", {0, 1, 30}, {0.1f, 2, 2}, true);
    Object& gone = w.box("gate 3", {10, 1, 0}, {0.1f, 2, 2}, true);
    Object& tunnel = w.box("gate 4", {28, 1, -30}, {6, 2, 2}, true);
    w.steps(5);
    late.setPosition({5.2f, 1, 0});
    gone.setPosition({10, 1, 30});
    tunnel.setPosition({28, 1, 0});
    w.steps(110);
    std::vector<std::string> met;
    for (const std::string& line : log)
        if (line.find("seat") != std::string::npos || line.rfind("stay", 0) != 0) met.push_back(line);
    const std::vector<std::string> expected = {"enter gate 1", "exit gate 1",  "enter gate 2",
                                               "exit gate 2",  "enter gate 4", "exit gate 4"};
    EXPECT_EQ(met, expected);
    EXPECT_GE(count(log, "stay gate 4"), 6) << "it stays in the long gate";
}
