/*
 * Turns presses and drags into a slider value, a swipe or a joystick offset. Slider input passes
 * through moveTo into setValue, which stores the value, redraws through showValue and then tells
 * listeners. A joystick's follow and release both go through set, while disabling resets it
 * without raising moved.
 */
#include "platform/ui/slider.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

#include <cmath>

namespace mq {

float Slider::normalizedValue() const { return inverseLerp(minValue, maxValue, value_); }

// A value equal to the current one after clamping and rounding stops here, so a drag within one
// whole step raises nothing.
void Slider::setValue(float v, bool notify) {
    v = clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    showValue();
    if (notify) {
        // The authored callback may destroy this slider, so self is tested before any member is
        // touched again.
        Ref<Slider> self(this);
        authored_();
        if (self) changed.raise(value_);
    }
}

void Slider::showValue() {
    float t = normalizedValue();
    if (fill) fill->setAnchors({0, 0}, {t, 1});
    if (handle) {
        handle->setAnchorMin({t, handle->anchorMin().y});
        handle->setAnchorMax({t, handle->anchorMax().y});
    }
}

void Slider::onStart() {
    Selectable::onStart();
    showValue();
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    moveTo(e);
}

void Slider::moveTo(const PointerEvent& e) {
    if (!isInteractable()) return;
    // The track is the fill's parent when there is one, else the slider itself.
    RectTransform* track = fill ? fill->parentRect() : nullptr;
    if (!track) track = &rectOf(object());
    Vec2 local;
    if (!track->worldToLocal(e.position, local)) return;
    const Rect& r = track->rect();
    // On a 0 to 10 slider 200 wide, a press 50 from the left gives 2.5, or 3 with wholeNumbers.
    setValue(lerp(minValue, maxValue, (local.x - r.x) / std::max(r.width, kEpsilon)));
}

void Slider::describe(Fields& authored) {
    StyledFields f(authored, "Slider");
    Selectable::describe(f);
    f("min", minValue);
    f("max", maxValue);
    f("wholeNumbers", wholeNumbers);
    f("fill", fill);
    f("handle", handle);
    float v = value_;
    f("value", v);
    setValue(v, false);
    f("onChanged", authored_);
}

float SwipeArea::angleOf(Vec2 d) {
    float a = std::atan2(d.y, d.x) * kRad2Deg;
    // atan2 gives -90 for a straight downward move, which is reported as 270.
    return a < 0 ? a + 360 : a;
}

void SwipeArea::onPointerUp(const PointerEvent& e) {
    Vec2 d = e.position - start_;
    float length = glm::length(d);
    if (length >= minLength) swiped.raise(angleOf(d), length);
}

void Joystick::follow(Vec2 canvas) {
    RectTransform& pad = rectOf(object());
    Vec2 local;
    if (!pad.worldToLocal(canvas, local)) return;
    const Rect& r = pad.rect();
    float radius = std::max(std::min(r.width, r.height) / 2, kEpsilon);
    // On a 200 by 100 pad the radius is 50, so a finger 80 right of centre gives 1.6, cut to 1.
    Vec2 v = (local - r.center()) / radius;
    if (float len = glm::length(v); len > 1) v /= len;
    set(v);
}

void Joystick::set(Vec2 v) {
    value_ = v;
    if (knob) {
        const Rect& r = rectOf(object()).rect();
        knob->setAnchoredPosition(v * (std::min(r.width, r.height) / 2));
    }
    moved.raise(v);
}

void Joystick::onPointerUp(const PointerEvent&) { set(Vec2(0)); }
void Joystick::onDisable() {
    value_ = Vec2(0);
    if (knob) knob->setAnchoredPosition(Vec2(0));
}

} // namespace mq
