#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace mq;
using namespace mq::test;

namespace {
/// Authored fields as a layout would give them; onClick binds to `authored`.
struct AuthoredFields : Fields {
    std::function<void()> authored;
    const std::string* text(std::string_view) override { return nullptr; }
    Object* object(std::string_view) override { return nullptr; }
    void error(std::string_view, std::string_view) override {}
    void callback(std::string_view name, Callback& cb) override {
        if (name == "onClick") {
            cb.text = "answer(1)";
            cb.bound = authored;
        }
    }
};

Button& button(UiFixture& ui, std::string name, Vec2 at, int& clicks, Object* parent = nullptr) {
    Object& o = ui.box(std::move(name), at, {300, 120}, parent);
    Button& b = o.addComponent<Button>();
    b.onClick([&clicks] { ++clicks; });
    return b;
}
} // namespace

TEST(Input, OnlyTheTopmostHitGetsThePress) {
    UiFixture ui;
    int under = 0, over = 0;
    button(ui, "under", {500, 500}, under);
    Button& top = button(ui, "over", {560, 500}, over);
    ui.tap({540, 500});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    // Drawing order is sibling order: moved first, it lies beneath.
    top.object().setAsFirstSibling();
    ui.tap({540, 500});
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);
    // A label on the button passes its touch up to the button.
    Object& label = ui.box("label", {0, 0}, {100, 40}, &top.object());
    label.addComponent<Label>().words = "PLAY";
    top.object().setAsLastSibling();
    ui.tap(rectOf(label).worldRect().center());
    EXPECT_EQ(over, 2);
}

TEST(Input, AWidgetThatAppearsUnderAHeldFingerGetsNoClick) {
    UiFixture ui;
    int background = 0, popup = 0;
    button(ui, "background", {960, 540}, background);
    ui.press({960, 540});
    // A popup opens while the finger is down; the finger lifts over its button.
    button(ui, "popupButton", {960, 540}, popup);
    ui.release({960, 540});
    EXPECT_EQ(popup, 0);
    EXPECT_EQ(background, 0);
    ui.tap({960, 540});
    EXPECT_EQ(popup, 1);

    // Pressed, then moved off and released elsewhere: no click either.
    ui.press({960, 540});
    ui.move({1500, 900});
    ui.release({1500, 900});
    EXPECT_EQ(popup, 1);
}

TEST(Input, OneSwitchTurnsInputOffAndCancelsAPress) {
    UiFixture ui;
    int clicks = 0, world = 0;
    button(ui, "ok", {400, 400}, clicks);
    Object& ball = ui.world.create("ball");
    ball.addComponent<PointerEvents>().click.subscribe([&](const PointerEvent&) { ++world; }).release();
    ui.ui.setWorldPicker([&](Vec2) { return &ball; });

    ui.ui.setInputEnabled(false);
    ui.tap({400, 400});
    ui.tap({1500, 800});
    EXPECT_EQ(clicks + world, 0);
    EXPECT_EQ(ui.ui.targetState("ok"), TargetState::InputOff);
    EXPECT_TRUE(ui.ui.targets().empty());
    // Raw touches are the device: they go on.
    ui.press({1500, 800});
    ASSERT_EQ(ui.ui.touches().size(), 1u);
    EXPECT_EQ(ui.ui.touches()[0].phase, TouchPhase::Began);
    EXPECT_FALSE(ui.ui.touches()[0].overUi);
    ui.release({1500, 800});

    ui.ui.setInputEnabled(true);
    ui.tap({1500, 800});
    EXPECT_EQ(world, 1);
    ui.press({400, 400});
    ui.ui.setInputEnabled(false);
    ui.ui.setInputEnabled(true);
    ui.release({400, 400});
    EXPECT_EQ(clicks, 0);
    ui.tap({400, 400});
    EXPECT_EQ(clicks, 1);
}

TEST(Input, WithMultiTouchOffASecondFingerGoesUnseenUntilItLifts) {
    UiFixture ui;
    int held = 0, other = 0;
    button(ui, "held", {400, 500}, held);
    button(ui, "other", {1400, 500}, other);
    auto finger = [&](WindowEvent::Kind kind, int id, Vec2 at) {
        WindowEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.position = ui.px(at);
        InputQueue::shared().push(e);
        ui.frame();
    };
    using K = WindowEvent::Kind;
    // On (the default): a second finger taps while the first is held.
    finger(K::PointerDown, 1, {400, 500});
    finger(K::PointerDown, 2, {1400, 500});
    finger(K::PointerUp, 2, {1400, 500});
    EXPECT_EQ(other, 1);
    finger(K::PointerUp, 1, {400, 500});
    EXPECT_EQ(held, 1);

    ui.ui.setMultiTouchEnabled(false);
    finger(K::PointerDown, 1, {400, 500});
    finger(K::PointerDown, 2, {1400, 500});
    EXPECT_EQ(ui.ui.touches().size(), 1u) << "the second finger shows as a raw touch";
    finger(K::PointerUp, 1, {400, 500});
    finger(K::PointerMove, 2, {1410, 500});
    finger(K::PointerUp, 2, {1400, 500});
    EXPECT_EQ(held, 2);
    EXPECT_EQ(other, 1) << "the second finger's tap went through";
    // Lifted, it counts again as the only finger.
    finger(K::PointerDown, 2, {1400, 500});
    finger(K::PointerUp, 2, {1400, 500});
    EXPECT_EQ(other, 2);
}

TEST(Input, TheBackKeyIsTakenOnce) {
    UiFixture ui;
    Object& screen = ui.world.create("screen");
    Object& popup1 = ui.world.create("popup1");
    Object& popup2 = ui.world.create("popup2");
    std::vector<std::string> answered;
    auto handler = [&](Object& o, int order) {
        return ui.ui.onBack(o, order, [&answered, &o] {
            answered.push_back(o.name());
            return true;
        });
    };
    auto s = handler(screen, 0);
    auto p1 = handler(popup1, 21);
    auto p2 = handler(popup2, 22);
    ui.back();
    ui.frame();
    EXPECT_EQ(answered, (std::vector<std::string>{"popup2"}));
    EXPECT_FALSE(ui.ui.takeBack());

    // The top popup closes: the next key goes to the one beneath, then to the screen.
    popup2.destroy();
    ui.frame();
    ui.back();
    ui.frame();
    p1.reset();
    ui.back();
    ui.frame();
    EXPECT_EQ(answered, (std::vector<std::string>{"popup2", "popup1", "screen"}));

    // With no handler willing, code that polls takes it, once, in that frame only.
    s.reset();
    ui.back();
    ui.frame();
    EXPECT_TRUE(ui.ui.backPending());
    EXPECT_TRUE(ui.ui.takeBack());
    EXPECT_FALSE(ui.ui.takeBack());
    ui.back();
    ui.frame();
    ui.frame();
    EXPECT_FALSE(ui.ui.takeBack());
}

TEST(Input, AuthoredHandlersSurviveClearingTheRunTimeOnes) {
    UiFixture ui;
    std::vector<std::string> calls;
    Object& o = ui.box("confirm", {960, 540}, {300, 120});
    Button& b = o.addComponent<Button>();
    AuthoredFields f;
    f.authored = [&] { calls.push_back("authored"); };
    b.describe(f);
    b.onClick([&] { calls.push_back("code"); });
    ui.tap({960, 540});
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "code"}));
    b.clearListeners();
    ui.tap({960, 540});
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "code", "authored"}));
    b.interactable = false;
    ui.tap({960, 540});
    EXPECT_EQ(calls.size(), 3u);
}

TEST(Input, CanvasGroupsBlockAndGateSeparately) {
    UiFixture ui;
    int under = 0, inGroup = 0;
    button(ui, "under", {960, 540}, under);
    Object& group = ui.world.create("group", ui.canvas);
    group.addComponent<RectTransform>().stretch();
    auto& g = group.addComponent<CanvasGroup>();
    Button& b = button(ui, "inGroup", {960, 540}, inGroup, &group);

    // Not interactable: its button ignores the tap, and still nothing beneath gets it.
    g.interactable = false;
    ui.tap({960, 540});
    EXPECT_EQ(inGroup + under, 0);
    EXPECT_FALSE(b.isInteractable());
    EXPECT_EQ(ui.ui.targetState("inGroup"), TargetState::Hidden);
    EXPECT_EQ(ui.ui.targetState("under"), TargetState::Covered);

    // Not blocking: the touch passes through to what lies beneath.
    g.interactable = true;
    g.blocksInput = false;
    ui.tap({960, 540});
    EXPECT_EQ(under, 1);
    EXPECT_EQ(inGroup, 0);

    // Alpha multiplies down; a group at 0 is hidden from the driver.
    g.blocksInput = true;
    g.alpha = 0;
    EXPECT_EQ(ui.ui.targetState("inGroup"), TargetState::Hidden);
    g.alpha = 1;
    EXPECT_EQ(ui.ui.targetState("inGroup"), TargetState::Reachable);
}

TEST(Input, TargetsListWhatATouchWouldReach) {
    UiFixture ui(1280, 720);
    int clicks = 0;
    Button& play = button(ui, "play", {400, 300}, clicks);
    Object& label = ui.box("label", {0, 0}, {200, 60}, &play.object());
    label.addComponent<Label>().words = "PLAY";
    label.getComponent<Image>()->raycastTarget = false;
    button(ui, "store", {1500, 300}, clicks);
    Button& hidden = button(ui, "hidden", {1000, 800}, clicks);
    hidden.object().setActive(false);
    // Half of "covered" lies under a panel: the driver is given a point that reaches it.
    button(ui, "covered", {960, 600}, clicks);
    ui.box("panel", {900, 600}, {300, 300});

    auto targets = ui.ui.targets();
    ASSERT_EQ(targets.size(), 3u);
    std::map<std::string, UiTarget> byName;
    for (auto& t : targets) byName[t.name] = t;
    EXPECT_EQ(byName["play"].text, "PLAY");
    EXPECT_NEAR(byName["play"].position.x, 400 * 2 / 3.f, 1e-3f);
    EXPECT_NEAR(byName["play"].position.y, 720 - 300 * 2 / 3.f, 1e-3f);
    EXPECT_EQ(ui.ui.targetState("hidden"), TargetState::Hidden);
    EXPECT_EQ(ui.ui.targetState("nothing"), TargetState::Missing);
    Vec2 where;
    ASSERT_EQ(ui.ui.targetState("covered", &where), TargetState::Reachable);
    WindowEvent down{WindowEvent::Kind::PointerDown, where}, up{WindowEvent::Kind::PointerUp, where};
    InputQueue::shared().push(down);
    InputQueue::shared().push(up);
    ui.frame();
    EXPECT_EQ(clicks, 1);
}

TEST(ScrollView, DragsCoastToRestAndSpringBackFromTheEnds) {
    UiFixture ui;
    Object& view = ui.box("view", {960, 540}, {600, 400});
    view.addComponent<Mask>();
    Object& content = ui.world.create("content", &view);
    RectTransform& c = content.addComponent<RectTransform>();
    c.setAnchors({0, 1}, {1, 1});
    c.setPivot({0.5f, 1});
    c.setSizeDelta({0, 2000});
    ScrollView& scroll = view.addComponent<ScrollView>();
    scroll.content = &c;
    int clicks = 0;
    button(ui, "row", {960, 500}, clicks, &content);

    // A quick flick upward over a button: the view takes the drag, the button no click.
    ui.press({960, 400});
    for (int i = 1; i <= 5; ++i) ui.move({960, 400 + i * 40.f});
    ui.release({960, 600});
    EXPECT_EQ(clicks, 0);
    float afterDrag = c.anchoredPosition().y;
    EXPECT_GT(scroll.velocity().y, 0);
    ui.frames(300);
    EXPECT_EQ(scroll.velocity(), Vec2(0));
    EXPECT_GT(c.anchoredPosition().y, afterDrag);
    EXPECT_LE(c.anchoredPosition().y, 1600);

    // Dragged down past the start, it springs back to exactly the start.
    scroll.setNormalizedPosition({0, 0});
    EXPECT_NEAR(c.anchoredPosition().y, 0, 1e-3f);
    ui.press({960, 500});
    for (int i = 1; i <= 10; ++i) ui.move({960, 500 - i * 30.f});
    EXPECT_LT(c.anchoredPosition().y, 0);
    EXPECT_GT(c.anchoredPosition().y, -300); // resisted: less than the finger moved
    ui.release({960, 200});
    ui.frames(120);
    EXPECT_NEAR(c.anchoredPosition().y, 0, 1e-3f);
    EXPECT_NEAR(scroll.overscroll().y, 0, 1e-3f);
    EXPECT_EQ(scroll.velocity(), Vec2(0));

    // Centred on a row inside the content, as far as the ends allow.
    Object& deep = ui.world.create("deep", &content);
    RectTransform& d = deep.addComponent<RectTransform>();
    d.setAnchors({0.5f, 1}, {0.5f, 1});
    d.setSizeDelta({100, 100});
    d.setAnchoredPosition({0, -1000});
    scroll.centreOn(d);
    EXPECT_NEAR(d.worldRect().center().y, rectOf(view).worldRect().center().y, 1e-2f);
    d.setAnchoredPosition({0, -1950});
    scroll.centreOn(d);
    EXPECT_NEAR(c.anchoredPosition().y, 1600, 1e-2f) << "the content's end stops at the view's";
    EXPECT_NEAR(scroll.overscroll().y, 0, 1e-3f);
}

TEST(ScrollView, RecyclingListReusesRows) {
    UiFixture ui;
    Object& view = ui.box("list", {960, 540}, {800, 700});
    view.addComponent<Mask>();
    Object& content = ui.world.create("content", &view);
    content.addComponent<RectTransform>();
    auto& scroll = view.addComponent<ScrollView>();
    scroll.content = content.getComponent<RectTransform>();
    auto& list = view.addComponent<RecyclingList>();
    std::map<Object*, int> bound;
    list.setup(
        1000, 70, 10,
        [&](Object& parent) -> Object& {
            return ui.box("row", {0, 0}, {1, 1}, &parent);
        },
        [&](Object& row, int index) { bound[&row] = index; });
    EXPECT_EQ(list.shownRows().size(), 9u); // rows 0..8 meet a 700-unit view at 80 a row
    EXPECT_NEAR(rectOf(content).size().y, 1000 * 80 - 10, 1e-3f);
    int made = list.rowObjects();
    list.scrollTo(500);
    EXPECT_EQ(list.shownRows().begin()->first, 500);
    EXPECT_EQ(list.rowObjects(), made);
    Object* first = list.shownRows().begin()->second;
    EXPECT_EQ(bound[first], 500);
    EXPECT_NEAR(rectOf(*first).worldRect().max().y, rectOf(view).worldRect().max().y, 1e-3f);
}

TEST(Input, NestedCanvasesSortByNumberAndMasksClipTouches) {
    UiFixture ui;
    int low = 0, high = 0, clipped = 0;
    // The canvas that comes later in sibling order would be on top, but a sort order decides.
    Object& overlay = ui.world.create("overlay", ui.canvas);
    overlay.addComponent<RectTransform>().stretch();
    overlay.addComponent<Canvas>().setSortOrder(5);
    button(ui, "high", {500, 500}, high, &overlay);
    Object& later = ui.world.create("later", ui.canvas);
    later.addComponent<RectTransform>().stretch();
    later.addComponent<Canvas>().setSortOrder(2);
    button(ui, "low", {500, 500}, low, &later);
    ui.tap({500, 500});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);

    // A mask cuts its children off at its edge, for touches as for drawing.
    Object& window = ui.box("window", {1400, 500}, {200, 200});
    window.addComponent<Mask>();
    button(ui, "inside", {200, 100}, clipped, &window); // centred on the mask's right edge
    ui.tap({1580, 500});
    EXPECT_EQ(clipped, 0);
    ui.tap({1480, 500});
    EXPECT_EQ(clipped, 1);
}
