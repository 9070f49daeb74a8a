#pragma once
// Widgets driven by dragging: Slider, SwipeArea and the two-axis Joystick.

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace mq {

/// A value between min and max, set by pressing or dragging along its width. The
/// fill's right edge and the handle follow the value.
class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fill, handle;
    Event<float> changed;

    float value() const { return value_; }
    float normalizedValue() const;
    void setValue(float v, bool notify = true);

    void onPointerDown(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent& e) override { moveTo(e); }
    void onDrag(const PointerEvent& e) override { moveTo(e); }
    void onEndDrag(const PointerEvent&) override {}
    void onStart() override;
    void describe(Fields& f) override;

private:
    void moveTo(const PointerEvent& e);
    void showValue();
    float value_ = 0;
    Callback authored_;
};

/// Reports a swipe when the finger lifts: its angle (degrees counter-clockwise from
/// +x, in [0, 360)) and length (canvas units), when it is at least minLength.
class SwipeArea : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    float minLength = 40;
    Event<float, float> swiped;
    /// Where the last swipe started and ended, in canvas units.
    Vec2 start() const { return start_; }

    void onPointerDown(const PointerEvent& e) override { start_ = e.position; }
    void onPointerUp(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent&) override {}
    void onDrag(const PointerEvent&) override {}
    void onEndDrag(const PointerEvent&) override {}
    void describe(Fields& f) override { f("minLength", minLength); }

    /// Angle of a movement in degrees, counter-clockwise from +x, in [0, 360).
    static float angleOf(Vec2 delta);

private:
    Vec2 start_{0};
};

/// A two-axis pad: the knob follows the finger inside the pad's circle and the value
/// is its offset, each axis in -1..1 (length at most 1). Back to zero on release.
class Joystick : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    Ref<RectTransform> knob;
    Event<Vec2> moved;
    Vec2 value() const { return value_; }

    void onPointerDown(const PointerEvent& e) override { follow(e.position); }
    void onPointerUp(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent& e) override { follow(e.position); }
    void onDrag(const PointerEvent& e) override { follow(e.position); }
    void onEndDrag(const PointerEvent&) override {}
    void onDisable() override;
    void describe(Fields& f) override { f("knob", knob); }

private:
    void follow(Vec2 canvas);
    void set(Vec2 v);
    Vec2 value_{0};
};

} // namespace mq
