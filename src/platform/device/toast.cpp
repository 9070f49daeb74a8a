#include "platform/device/toast.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"

namespace mq {

namespace {
[[maybe_unused]] const bool gReset = onProcessReset([] { Toast::shown().clear(); });
}

Event<const std::string&, float>& Toast::shown() {
    static Event<const std::string&, float> event;
    return event;
}

void Toast::show(std::string_view text, ToastLength length) {
    std::string message(text);
    float seconds = length == ToastLength::Long ? kLongSeconds : kShortSeconds;
    log::info("toast: {}", message);
    shown().raise(message, seconds);
}

} // namespace mq
