#pragma once
// Pointer events and the interfaces that receive them. The interface system sends
// each event to the first object, from the touched graphic up through its parents,
// that has a component implementing the interface (so a button's label passes its
// touch to the button, and a drag on a row inside a scroll view moves the view).
// Positions are canvas units of the screen canvas, y up.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/fields.h"

namespace mq {

struct PointerEvent {
    int pointerId = 0;
    /// Where the pointer is now, and where it went down, in canvas units.
    Vec2 position{0}, pressPosition{0};
    /// Movement since the last event, in canvas units.
    Vec2 delta{0};
    /// Window pixels from the top-left, as the window reported them.
    Vec2 windowPosition{0};
    /// The object that got the press (empty when the press was cancelled or went elsewhere).
    Ref<Object> pressed;
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// Sent to the object that got the press, wherever the pointer is now.
    virtual void onPointerUp(const PointerEvent& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// Released over the same object that got the press, without a drag taking it over.
    virtual void onPointerClick(const PointerEvent& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& e) = 0;
    virtual void onDrag(const PointerEvent& e) = 0;
    virtual void onEndDrag(const PointerEvent& e) = 0;
};

/// Relays every pointer event of its object to events for code and to authored
/// operations (onPointerDown="grab()"), for objects that are not widgets.
class PointerEvents : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public PointerEnterHandler,
                      public PointerExitHandler,
                      public DragHandler {
public:
    Event<const PointerEvent&> down, up, click, enter, exit, beginDrag, drag, endDrag;

    void onPointerDown(const PointerEvent& e) override { relay(down, onDown_, e); }
    void onPointerUp(const PointerEvent& e) override { relay(up, onUp_, e); }
    void onPointerClick(const PointerEvent& e) override { relay(click, onClick_, e); }
    void onPointerEnter(const PointerEvent& e) override { relay(enter, onEnter_, e); }
    void onPointerExit(const PointerEvent& e) override { relay(exit, onExit_, e); }
    void onBeginDrag(const PointerEvent& e) override { relay(beginDrag, onBeginDrag_, e); }
    void onDrag(const PointerEvent& e) override { relay(drag, onDrag_, e); }
    void onEndDrag(const PointerEvent& e) override { relay(endDrag, onEndDrag_, e); }

    void describe(Fields& f) override {
        f("onPointerDown", onDown_);
        f("onPointerUp", onUp_);
        f("onClick", onClick_);
        f("onPointerEnter", onEnter_);
        f("onPointerExit", onExit_);
        f("onBeginDrag", onBeginDrag_);
        f("onDrag", onDrag_);
        f("onEndDrag", onEndDrag_);
    }

private:
    void relay(Event<const PointerEvent&>& event, const Callback& authored, const PointerEvent& e) {
        authored();
        event.raise(e);
    }
    Callback onDown_, onUp_, onClick_, onEnter_, onExit_, onBeginDrag_, onDrag_, onEndDrag_;
};

} // namespace mq
