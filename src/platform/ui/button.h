#pragma once
// Widgets that answer a tap: the Selectable base (interactable, pressed and
// disabled looks), Button, Toggle and ToggleGroup.

#include "platform/core/fields.h"
#include "platform/ui/pointer.h"

#include <functional>
#include <memory>

namespace mq {

class Graphic;
struct Sprite;

/// The pressed and disabled looks of a widget: tints of its target graphic, an
/// optional sprite while pressed, and colours that replace those of the graphic and
/// of the texts inside while disabled (alpha 0: tint only). The theme's styles fill them.
struct WidgetLook {
    Vec4 pressedTint{0.82f, 0.82f, 0.82f, 1};
    Vec4 disabledTint{0.55f, 0.55f, 0.6f, 0.6f};
    Vec4 disabledColor{0}, disabledTextColor{0};
    std::shared_ptr<Sprite> pressedSprite;
};

/// Base of widgets: answers only while interactable (its own flag and every canvas
/// group above), and shows its state on its target graphic.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    /// The graphic that shows the state; the object's own graphic when unset.
    Ref<Graphic> target;
    WidgetLook look;

    /// Own flag and the canvas groups above.
    bool isInteractable() const;
    bool isPressed() const { return pressed_ && inside_; }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerEnter(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;
    void onStart() override;
    void lateUpdate() override { showState(); }
    void onDisable() override;
    void describe(Fields& f) override;

protected:
    void showState();

private:
    bool pressed_ = false, inside_ = false;
    int shownState_ = -1;
    Ref<Graphic> shownOn_;
};

/// Clicks on release over the pressed button. Handlers authored in the layout
/// (onClick="answer(1)") run first and survive clearListeners(), which removes only
/// the ones added by code.
class Button : public Selectable, public PointerClickHandler {
public:
    /// Adds a handler for as long as owner lives (or until clearListeners).
    void onClick(const Lifetime& owner, std::function<void()> fn);
    void onClick(std::function<void()> fn);
    void clearListeners() { clicked_.clear(); }
    /// What a tap does, from code (nothing while not interactable).
    void click();
    const Callback& authoredClick() const { return authored_; }

    void onPointerClick(const PointerEvent& e) override;
    void describe(Fields& f) override;

private:
    Event<> clicked_;
    Callback authored_;
};

class ToggleGroup;

/// On or off; a tap flips it. In a group, one is on at a time. `mark` is shown while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn() const { return on_; }
    /// Changes the state; handlers hear of it only when notify holds.
    void setOn(bool on, bool notify = true);
    Event<bool> changed;
    Ref<Object> mark;
    Ref<ToggleGroup> group;

    void onCreate() override;
    void onPointerClick(const PointerEvent& e) override;
    void describe(Fields& f) override;

private:
    bool on_ = false;
    Callback authored_;
};

/// Keeps one of the toggles among its children on.
class ToggleGroup : public Component {
public:
    /// Whether tapping the toggle that is on turns it off.
    bool allowSwitchOff = false;
    void turnedOn(Toggle& toggle);
    void describe(Fields& f) override { f("allowSwitchOff", allowSwitchOff); }
};

} // namespace mq
