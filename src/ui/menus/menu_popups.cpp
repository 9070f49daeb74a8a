/*
 * Scrolls the credits, remembers which badged buttons were pressed, and exposes the operations
 * that the popups' buttons call. The credits return to their start when enabled and then advance
 * in update while the auto-scroll flag is up; pointer presses lower and raise that flag. A badge
 * decides whether to show from its stored key, on enable and again after a press.
 */
#include "ui/menus/menu_popups.h"

#include "foundation/player_prefs_plus.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

#include <algorithm>

void PopupRateUs::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupNewsScript::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("CbOnCloseBtnClicked", [this] { CbOnCloseBtnClicked(); });
}

// The credits.

void PopupCredit::describe(mq::Fields& f) {
    f("_ContentStartyPos", _ContentStartyPos);
    f("_ContentEndyPos", _ContentEndyPos);
    f("_Scrollrect", _Scrollrect);
    f("_ContentTransform", _ContentTransform);
    f("_AutoScrollScpeed", _AutoScrollScpeed);
    f.operation("CbOnPointerDown", [this] { CbOnPointerDown(); });
    f.operation("CbOnPointerUp", [this] { CbOnPointerUp(); });
}

void PopupCredit::onEnable() {
    if (_ContentTransform)
        _ContentTransform->setAnchoredPosition({_ContentTransform->anchoredPosition().x, _ContentStartyPos});
}

void PopupCredit::update() {
    if (!mAutoScroll || !_ContentTransform) return;
    const mq::Vec2 at = _ContentTransform->anchoredPosition();
    // The speed is in units per second: 5 over a frame of 0.02 s moves the list by 0.1. The clamp
    // requires a start position that is not above the end.
    float y = std::clamp(at.y + _AutoScrollScpeed * world().clock().deltaTime(), _ContentStartyPos, _ContentEndyPos);
    // With an end of 100 and a slack of 2, a position of 98 already jumps back to the start.
    if (y >= _ContentEndyPos - kEndSlack) y = _ContentStartyPos;
    _ContentTransform->setAnchoredPosition({at.x, y});
}

void PopupCredit::CbOnPointerUp() {
    // Ends the movement left over from the finger, so that only the automatic scroll moves the
    // list.
    if (_Scrollrect) _Scrollrect->stopMovement();
    mAutoScroll = true;
}

// The "new" badge.

void NewtagScript::describe(mq::Fields& f) {
    f("_Key", _Key);
    f("_NewtagObject", _NewtagObject);
}

void NewtagScript::onStart() {
    // On the button itself, or on a child of it that holds the badge.
    if (auto* button = object().getComponentInParent<mq::Button>())
        button->onClick(*this, [this] {
            // The handler is tied to the component's life and not to its enabled state, so a
            // disabled badge has to ignore the press here.
            if (enabled()) OnButtonClicked();
        });
}

void NewtagScript::onEnable() { showBadge(); }

void NewtagScript::OnButtonClicked() {
    // Stored before the badge is redrawn, because showBadge reads the key back.
    if (!_Key.empty()) PlayerPrefsPlus::StoreData(_Key, 1);
    showBadge();
}

void NewtagScript::showBadge() {
    // A badge without a key has nothing to remember its press by: it stays.
    const bool fresh = _Key.empty() || PlayerPrefsPlus::GetInt(_Key, 0) == 0;
    if (_NewtagObject) _NewtagObject->setActive(fresh);
}
