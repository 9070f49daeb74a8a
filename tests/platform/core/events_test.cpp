#include "platform/core/event.h"
#include "platform/core/reset.h"
#include "platform/core/static_event.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mq;

TEST(Events, SnapshotOrderNestingAndRemovalDuringRaise) {
    Event<int> e;
    std::vector<int> calls;
    Subscription second;
    auto first = e.subscribe([&](int v) {
        calls.push_back(v);
        second.reset();         // removed while raising: not called
        if (v == 1) e.raise(2); // nested raise
    });
    second = e.subscribe([&](int v) { calls.push_back(100 + v); });
    Subscription late;
    auto third = e.subscribe([&](int v) {
        calls.push_back(200 + v);
        // Added while raising: not part of this raise's snapshot.
        if (v == 1) late = e.subscribe([&](int x) { calls.push_back(300 + x); });
    });
    e.raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 202, 201}));
}

TEST(Events, HandlersOfDeadOwnersAreSkipped) {
    World world;
    struct Listener : Component {
        int heard = 0;
    };
    Event<> e;
    auto& a = world.create("a").addComponent<Listener>();
    auto sub = e.subscribe(a, [&] { ++a.heard; });
    e.raise();
    a.object().destroy();
    world.frame(0.016f, false);
    e.raise(); // would touch freed memory without the owner check
    EXPECT_TRUE(e.empty());
}

namespace {
StaticEvent<int>& scored() {
    static StaticEvent<int> event;
    return event;
}
StaticEvent<> whistled;
} // namespace

TEST(StaticEvents, RunInOrderSkipDeadOwnersAndStartCleanAfterTheReset) {
    resetProcessState();
    World world;
    struct Listener : Component {};
    auto& owner = world.create("owner").addComponent<Listener>();
    std::vector<int> calls;
    auto first = scored().subscribe([&](int v) { calls.push_back(v); });
    auto owned = scored().subscribe(owner, [&](int v) { calls.push_back(100 + v); });
    auto last = scored().subscribe([&](int v) { calls.push_back(200 + v); });
    scored().raise(1);
    owner.object().destroy();
    world.frame(0.016f, false);
    scored().raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 101, 201, 2, 202}));

    // Handlers left in place for good, on an accessor's event and on a static member alike,
    // go with the one reset; the events take new handlers after it and lose them to the next.
    for (int round = 0; round < 2; ++round) {
        calls.clear();
        scored().subscribe([&](int v) { calls.push_back(300 + v); }).release();
        whistled.subscribe([&] { calls.push_back(400); }).release();
        resetProcessState();
        EXPECT_TRUE(scored().empty());
        EXPECT_TRUE(whistled.empty());
        scored().raise(3);
        whistled.raise();
        EXPECT_TRUE(calls.empty());
    }
}
