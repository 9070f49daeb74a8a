/*
 * Copies the text, picks 3.5 or 2 seconds by the length asked for, then logs the toast before
 * raising it to the listeners.
 */
#include "platform/device/toast.h"

#include "platform/core/log.h"

namespace mq {

StaticEvent<const std::string&, float>& Toast::shown() {
    static StaticEvent<const std::string&, float> event;
    return event;
}

void Toast::show(std::string_view text, ToastLength length) {
    std::string message(text);
    float seconds = length == ToastLength::Long ? kLongSeconds : kShortSeconds;
    log::info("toast: {}", message);
    shown().raise(message, seconds);
}

} // namespace mq
