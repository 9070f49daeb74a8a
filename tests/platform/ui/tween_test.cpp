#include "ui_fixture.h"

#include <gtest/gtest.h>

using namespace mq;
using namespace mq::test;

TEST(Tweens, LandExactlyOnTheTargetWithEveryOption) {
    UiFixture ui;
    Object& o = ui.box("o", {100, 100}, {10, 10});
    RectTransform& r = rectOf(o);
    bool done = false;
    tween::anchoredPosition(r, {333.3f, -71.9f}, 0.37f).ease(Ease::OutBack).onComplete([&] { done = true; });
    ui.frames(22);
    EXPECT_FALSE(done);
    EXPECT_NE(r.anchoredPosition(), Vec2(100, 100));
    ui.frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(r.anchoredPosition(), Vec2(333.3f, -71.9f));

    // Ping-pong three plays ends on the target; two plays end exactly where it started.
    tween::scale(o, Vec3(0.f), 0.1f).repeat(2).pingPong();
    tween::alpha(o, 0.25f, 0.1f).repeat(1).pingPong();
    ui.frames(30);
    EXPECT_EQ(o.localScale(), Vec3(0));
    EXPECT_EQ(o.getComponent<Image>()->color.a, 1.f);

    // Real time runs through a pause; scaled time waits, delay included.
    ui.world.clock().setTimeScale(0);
    auto paused = tween::value(o, 0.f, 1.f, 0.2f, [](float) {});
    float real = 0;
    tween::value(o, 0.f, 7.f, 0.2f, [&](float v) { real = v; }).realTime().delay(0.1f);
    ui.frames(40);
    EXPECT_EQ(real, 7.f);
    EXPECT_TRUE(paused.running());
    ui.world.clock().setTimeScale(1);
}

TEST(Tweens, TheNewestOnAPropertyWinsAndTweensDieWithTheirObject) {
    UiFixture ui;
    Object& o = ui.box("o", {0, 0}, {10, 10});
    int firstDone = 0, secondDone = 0;
    auto first = tween::size(rectOf(o), {500, 500}, 0.5f).onComplete([&] { ++firstDone; });
    ui.frames(10);
    tween::size(rectOf(o), {20, 30}, 0.2f).onComplete([&] { ++secondDone; });
    // Another property of the same object runs on beside it.
    tween::rotation(o, {0, 0, 90}, 0.2f);
    EXPECT_FALSE(first.running());
    ui.frames(60);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(rectOf(o).sizeDelta(), Vec2(20, 30));
    EXPECT_NEAR(o.localEulerAngles().z, 90, 1e-3f);

    // Destroyed mid-way: no completion, no touch of the dead object; cancel by object too.
    Object& doomed = ui.box("doomed", {0, 0}, {10, 10});
    int doomedDone = 0;
    tween::position(doomed, {50, 0, 0}, 0.5f).onComplete([&] { ++doomedDone; });
    Object& other = ui.box("other", {0, 0}, {10, 10});
    int otherDone = 0;
    tween::scale(other, Vec3(2), 0.2f).onComplete([&] { ++otherDone; });
    ui.frames(5);
    doomed.destroy();
    tween::cancel(other);
    ui.frames(60);
    EXPECT_EQ(doomedDone + otherDone, 0);
    EXPECT_EQ(ui.tweens.count(), 0);
}
