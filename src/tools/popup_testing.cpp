/*
 * Drives the popup queue and a single templated popup by hand, through operations registered in
 * describe. PopupTesting also queues and shows its popups on start, while PopupTest waits for its
 * operation.
 */
#include "tools/popup_testing.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/rect_transform.h"
#include "tools/tool_log.h"
#include "ui/framework/popup.h"
#include "ui/framework/popup_handler.h"

namespace tools {

void PopupTesting::describe(mq::Fields& f) {
    MQ_FIELDS(f, popup);
    f.operation("displayPopup", [this] { displayPopup(); });
    f.operation("removePopup", [this] { removePopup(); });
}

void PopupTesting::onStart() { displayPopup(); }

void PopupTesting::displayPopup() {
    PopupHandler& handler = PopupHandler::Instance();
    // Empty entries of the list are skipped, since the handler is given a reference.
    for (auto& p : popup)
        if (p) handler.AddPopupToQueue(*p);
    const auto queue = handler.getPopupQueue();
    toolLog(kName, fmt::format("{} in the queue", queue.size()));
    // A handle whose popup has gone reads empty and is passed over.
    for (const auto& head : queue) {
        if (!head) continue;
        mq::Object& o = head->object();
        // Position and rotation are reset before activation, so the popup first appears at its
        // anchor and upright. The return limits each call to one popup.
        if (auto* r = o.getComponent<mq::RectTransform>()) r->setAnchoredPosition(mq::Vec2(0));
        o.setLocalRotation(mq::kIdentity);
        o.setActive(true);
        toolLog(kName, fmt::format("showing {}", o.name()));
        return;
    }
}

// Does not show the next popup; displayPopup does that, after handing its list to the handler
// again.
void PopupTesting::removePopup() {
    PopupHandler::Instance().RemovePopupFromQueue();
    toolLog(kName, fmt::format("{} in the queue", PopupHandler::Instance().getPopupQueue().size()));
}

void PopupTest::describe(mq::Fields& f) {
    MQ_FIELDS(f, popupObject);
    f.operation("Testpopup", [this] { Testpopup(); });
}

void PopupTest::Testpopup() {
    if (!popupObject) {
        toolError(kName, "no popup to open");
        return;
    }
    Popup& p = popupObject->instantiate<Popup>(&object());
    currPopup = &p;
    // currPopup is set before the callback is installed, and checked again inside it because the
    // popup may be gone by the time an answer arrives.
    p.SetResult([this](int answer) {
        toolLog(kName, fmt::format("answered {}", answer));
        if (currPopup) currPopup->ClosePopup();
    });
    toolLog(kName, fmt::format("opened {}", p.object().name()));
}

} // namespace tools
