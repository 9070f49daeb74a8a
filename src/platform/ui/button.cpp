/*
 * Turns pointer events into widget looks, clicks and toggles. The down, up, enter and exit
 * handlers record flags and call showState, which derives the look from them and from
 * isInteractable. A tap reaches Button::click or Toggle::setOn, and in both the handlers from the
 * layout run before those added by code. A toggle that comes on has its ToggleGroup switch the
 * siblings off.
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_system.h"

namespace mq {

bool Selectable::isInteractable() const { return interactable && groupStateOf(object()).interactable; }

void Selectable::onPointerDown(const PointerEvent&) {
    pressed_ = true;
    inside_ = true;
    showState();
}
void Selectable::onPointerUp(const PointerEvent&) {
    pressed_ = false;
    showState();
}
void Selectable::onPointerEnter(const PointerEvent&) {
    inside_ = true;
    showState();
}
void Selectable::onPointerExit(const PointerEvent&) {
    // pressed_ is kept, so sliding back in before the release shows the pressed look again.
    inside_ = false;
    showState();
}
void Selectable::onStart() { showState(); }
void Selectable::onDisable() {
    pressed_ = inside_ = false;
    showState();
}

void Selectable::showState() {
    Graphic* g = target ? target.get() : get<Graphic>();
    if (!g) return;
    bool on = isInteractable();
    // Called every frame: only a change of state touches the graphics.
    int state = (on ? 1 : 0) | (isPressed() ? 2 : 0);
    // shownState_ starts at -1, outside the range 0 to 3, so the first call paints. An edit of
    // look alone shows only at the next change of state or graphic.
    if (state == shownState_ && g == shownOn_.get()) return;
    shownState_ = state;
    shownOn_ = g;
    bool replace = !on && look.disabledColor.a > 0;
    // Disabled wins over pressed. A disabledColor with alpha above 0 sets the tint to white and
    // takes over; with alpha 0, disabledTint is used.
    g->stateTint = replace ? Vec4(1) : !on ? look.disabledTint : isPressed() ? look.pressedTint : Vec4(1);
    g->stateColor = replace ? look.disabledColor : Vec4(0);
    if (look.disabledTextColor.a > 0)
        for (Text* t : object().getComponentsInChildren<Text>(true))
            t->stateColor = on ? Vec4(0) : look.disabledTextColor;
    if (auto* image = dynamic_cast<Image*>(g); image && look.pressedSprite)
        image->setOverrideSprite(on && isPressed() ? look.pressedSprite : nullptr);
}

void Selectable::describe(Fields& f) {
    f("interactable", interactable);
    f("target", target);
    readColor(f, "pressedTint", look.pressedTint);
    readColor(f, "disabledTint", look.disabledTint);
    readColor(f, "disabledColor", look.disabledColor);
    readColor(f, "disabledTextColor", look.disabledTextColor);
}

void Button::onClick(const Lifetime& owner, std::function<void()> fn) {
    clicked_.subscribe(owner, std::move(fn)).release();
}
void Button::onClick(std::function<void()> fn) { clicked_.subscribe(*this, std::move(fn)).release(); }

void Button::click() {
    if (!isInteractable() || !isActiveAndEnabled()) return;
    if (UiSystem::exists()) UiSystem::current().clickFeedback(object());
    // An authored handler may destroy this button; the reference is then empty and clicked_ is not
    // touched.
    Ref<Button> self(this);
    authored_();
    if (self) clicked_.raise();
}

void Button::onPointerClick(const PointerEvent&) { click(); }

void Button::describe(Fields& authored) {
    StyledFields f(authored, "Button");
    Selectable::describe(f);
    f("onClick", authored_);
}

void Toggle::onCreate() {
    if (!group)
        if (Object* p = object().parent()) group = p->getComponent<ToggleGroup>();
}

void Toggle::setOn(bool on, bool notify) {
    if (on_ == on) return;
    on_ = on;
    if (mark) mark->setActive(on);
    // on_ is already set, so the siblings go off, and their handlers run, before this toggle's
    // own. They are notified even when notify is false here.
    if (on && group) group->turnedOn(*this);
    if (notify) {
        Ref<Toggle> self(this);
        authored_();
        if (self) changed.raise(on);
    }
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!isInteractable()) return;
    // Guards taps only: setOn(false) from code can still leave the group with none on.
    if (on_ && group && !group->allowSwitchOff) return;
    if (UiSystem::exists()) UiSystem::current().clickFeedback(object());
    setOn(!on_);
}

void Toggle::describe(Fields& authored) {
    StyledFields f(authored, "Toggle");
    Selectable::describe(f);
    f("mark", mark);
    f("group", group);
    bool on = on_;
    f("on", on);
    // Assigned directly rather than through setOn, so describing a toggle raises no handlers and
    // switches no sibling off.
    on_ = on;
    if (mark) mark->setActive(on_);
    f("onChanged", authored_);
}

void ToggleGroup::turnedOn(Toggle& toggle) {
    // Children that belong to another group are passed over. setOn(false) does not call turnedOn,
    // so this cannot recurse.
    for (Object* c : object().children())
        if (auto* t = c->getComponent<Toggle>(); t && t != &toggle && t->group.get() == this) t->setOn(false);
}

} // namespace mq
