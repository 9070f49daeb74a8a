#pragma once
// A world with an interface on one screen canvas, and touches as the window sends them.

#include "platform/core/input.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_system.h"

#include <string>

namespace mq::test {

/// A graphic with a fixed text, standing in for a label.
struct Label : Graphic {
    std::string words;
    void draw(DrawList&, float) const override {}
    std::string visibleText() const override { return words; }
};

struct UiFixture {
    static constexpr float kFrame = 1 / 60.f;

    World world;
    UiSystem ui{world};
    Tweens tweens{world};
    Object* canvas = nullptr;

    explicit UiFixture(int width = 1920, int height = 1080) {
        resetProcessState();
        InputQueue::shared().clear();
        ui.setWindowSize(width, height);
        canvas = &world.create("Canvas");
        canvas->addComponent<Canvas>();
    }
    ~UiFixture() { InputQueue::shared().clear(); }

    /// An object with an image at a canvas-space centre (anchored at the lower-left).
    Object& box(std::string name, Vec2 centre, Vec2 size, Object* parent = nullptr) {
        Object& o = world.create(std::move(name), parent ? parent : canvas);
        RectTransform& r = o.addComponent<RectTransform>();
        r.setAnchors({0, 0}, {0, 0});
        r.setAnchoredPosition(centre);
        r.setSizeDelta(size);
        o.addComponent<Image>();
        return o;
    }

    /// Window pixels of a canvas point.
    Vec2 px(Vec2 canvasPoint) const { return ui.canvasToWindow(canvasPoint); }
    void send(WindowEvent::Kind kind, Vec2 canvasPoint) {
        WindowEvent e;
        e.kind = kind;
        e.position = px(canvasPoint);
        InputQueue::shared().push(e);
    }
    void press(Vec2 p) {
        send(WindowEvent::Kind::PointerDown, p);
        frame();
    }
    void move(Vec2 p) {
        send(WindowEvent::Kind::PointerMove, p);
        frame();
    }
    void release(Vec2 p) {
        send(WindowEvent::Kind::PointerUp, p);
        frame();
    }
    void tap(Vec2 p) {
        press(p);
        release(p);
    }
    void back() {
        WindowEvent e;
        e.kind = WindowEvent::Kind::Back;
        InputQueue::shared().push(e);
    }
    void frame(float seconds = kFrame) { world.frame(seconds, false); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

} // namespace mq::test
