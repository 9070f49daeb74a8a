/*
 * Turns toast events into one running task that fills the label, shows the chip, waits and hides
 * it again.
 */
#include "ui/framework/toast_view.h"

#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/device/toast.h"
#include "platform/ui/text.h"

#include <utility>

void ToastView::onEnable() {
    if (_Chip) _Chip->setActive(false);
    listen(mq::Toast::shown(), [this](const std::string& text, float seconds) {
        // A newer toast takes the place of the one on screen.
        shown_.stop();
        // Without the stop, the older task would wake later and hide the chip under the newer
        // text.
        shown_ = run(showFor(text, seconds));
    });
}

mq::Task ToastView::showFor(std::string text, float seconds) {
    if (_Label) _Label->setText(text);
    if (_Chip) _Chip->setActive(true);
    co_await mq::realSeconds(seconds);
    if (_Chip) _Chip->setActive(false);
}

void ToastView::describe(mq::Fields& f) {
    f("_Chip", _Chip);
    f("_Label", _Label);
}
