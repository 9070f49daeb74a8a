/*
 * Drives coroutine tasks, delayed calls and fixed steps through a World, one frame at a time.
 * Runner holds the task bodies and logs a number at the points they reach, so a test can tell from
 * steps how far a task got; 99 marks code that must not run. A task runs at once up to its first
 * wait, and its later stretches run inside world.frame.
 */
#include "platform/core/scheduler.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mq;

namespace {
struct Runner : Component {
    std::vector<int> steps;
    TaskHandle handle;

    Task counting() {
        steps.push_back(1);
        co_await nextFrame();
        steps.push_back(2);
        co_await seconds(0.5f);
        steps.push_back(3);
    }
    Task stopsItself() {
        steps.push_back(1);
        // run() hands back its handle only after the first stretch has run, so handle is not set
        // until this wait is over.
        co_await nextFrame();
        handle.stop();
        steps.push_back(2); // runs on to the next wait
        co_await nextFrame();
        steps.push_back(99);
    }
    Task child() {
        co_await seconds(0.1f);
        steps.push_back(10);
    }
    Task parent() {
        co_await child();
        steps.push_back(int(world().clock().frameCount()));
    }
    Task deactivatesOwnObject() {
        object().setActive(false);
        steps.push_back(1);
        co_await nextFrame();
        steps.push_back(99);
    }
    // flag is taken by value, so the coroutine keeps its own copy alive across the wait.
    Task waitsOnOwnedState(std::shared_ptr<int> flag) {
        auto ready = [flag] { return *flag == 1; };
        co_await until(ready);
        steps.push_back(static_cast<int>(flag.use_count()));
    }
    using Component::run;
};

void frames(World& w, int n, float dt = 1 / 60.f) {
    for (int i = 0; i < n; ++i) w.frame(dt, false);
}
} // namespace

TEST(Tasks, RunAtOnceThenWaitForFramesAndScaledTime) {
    World world;
    auto& r = world.create("r").addComponent<Runner>();
    r.run(r.counting());
    EXPECT_EQ(r.steps, std::vector<int>{1});
    frames(world, 1);
    EXPECT_EQ(r.steps, (std::vector<int>{1, 2}));
    world.clock().setTimeScale(0);
    // Two seconds of frames, four times the wait, add nothing at scale 0.
    frames(world, 120);
    EXPECT_EQ(r.steps.size(), 2u) << "scaled waits stop while paused";
    world.clock().setTimeScale(1);
    // Half a second is 30 frames of 1/60; the extra one covers rounding.
    frames(world, 31);
    EXPECT_EQ(r.steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(world.scheduler().count(), 0);
}

TEST(Tasks, ATaskThatStopsItselfRunsToItsNextWaitAndEnds) {
    World world;
    auto& r = world.create("r").addComponent<Runner>();
    r.handle = r.run(r.stopsItself());
    frames(world, 3);
    EXPECT_EQ(r.steps, (std::vector<int>{1, 2}));
    EXPECT_FALSE(r.handle.running());
    // Stopping a task that has already ended is allowed.
    r.handle.stop();
}

TEST(Tasks, ParentResumesInTheFrameItsChildEnds) {
    World world;
    auto& r = world.create("r").addComponent<Runner>();
    r.run(r.parent());
    int frame = 0;
    // The child needs about six frames for its 0.1 s; the limit of 100 keeps a task that never
    // resumes from hanging the test.
    while (r.steps.size() < 2 && frame < 100) {
        frames(world, 1);
        ++frame;
    }
    ASSERT_EQ(r.steps.size(), 2u);
    EXPECT_EQ(r.steps[0], 10);
    EXPECT_EQ(r.steps[1], world.clock().frameCount());
}

TEST(Tasks, DeactivatingTheOwnerEndsItsTasks) {
    World world;
    auto& r = world.create("r").addComponent<Runner>();
    r.run(r.deactivatesOwnObject());
    frames(world, 3);
    EXPECT_EQ(r.steps, std::vector<int>{1});
    EXPECT_EQ(world.scheduler().count(), 0);
    EXPECT_FALSE(r.run(r.counting()).running()) << "no task starts on an inactive object";
}

TEST(Tasks, DelayedCallsAreCancellableAndRealTimeGoesOnWhilePaused) {
    World world;
    auto& r = world.create("r").addComponent<Runner>();
    int scaled = 0, real = 0;
    auto& s = world.scheduler();
    TaskHandle cancelled = s.after(
        0.1f, [&] { ++scaled; }, &r, &r);
    s.after(
        0.1f, [&] { ++real; }, &r, &r, true);
    cancelled.stop();
    world.clock().setTimeScale(0);
    // A third of a second of real time, past the 0.1 s delay: the real-time call fires, and once
    // only.
    frames(world, 20);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
}

TEST(Tasks, FixedStepsFollowScaledTime) {
    World world;
    struct Counter : Component {
        int n = 0;
        void fixedUpdate() override { ++n; }
    };
    auto& c = world.create("c").addComponent<Counter>();
    frames(world, 50, 0.02f); // one step a frame, the first right after the start
    EXPECT_EQ(c.n, 50);
    // Each frame owes 2.5 steps of 0.02, and the half is carried over: ten frames give 25, so 50
    // becomes 75.
    frames(world, 10, 0.05f); // long frames owe several steps
    EXPECT_EQ(c.n, 75);
    world.clock().setTimeScale(0);
    frames(world, 50, 0.02f);
    EXPECT_EQ(c.n, 75);
}

TEST(Tasks, AConditionThatOwnsStateKeepsItIntactAcrossTheWait) {
    World world;
    auto& r = world.create("r").addComponent<Runner>();
    auto flag = std::make_shared<int>(0);
    r.run(r.waitsOnOwnedState(flag));
    frames(world, 3);
    EXPECT_TRUE(r.steps.empty());
    *flag = 1;
    // The condition is asked again as frames run, so the first frame after the change lets the
    // task finish.
    frames(world, 1);
    ASSERT_EQ(r.steps.size(), 1u);
    EXPECT_EQ(r.steps[0], 3) << "ours, the task's argument and the closure's copy";
    EXPECT_EQ(flag.use_count(), 1) << "everything of the task is released";
}
