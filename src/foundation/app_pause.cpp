/*
 * Keeps two separate paused values: one in each interruptHandler, announced by an event when it
 * changes, and one process-wide flag that AppPaused writes silently and a process reset puts back
 * to false.
 */
#include "foundation/app_pause.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"

mq::StaticEvent<bool>& interruptHandler::OnAppplicationPauseEvent() {
    static mq::StaticEvent<bool> event;
    return event;
}

bool& AppPaused::isPaused() {
    static bool paused = false;
    return paused;
}

namespace {
const bool kReset = mq::onProcessReset([] { AppPaused::isPaused() = false; });
} // namespace

void interruptHandler::SetIsPaused(bool paused) {
    if (paused == mIsPaused) return;
    // Stored before the raise, so a listener that asks IsPaused gets the new value.
    mIsPaused = paused;
    OnAppplicationPauseEvent().raise(paused);
}

void interruptHandler::OnApplicationFocus(bool hasFocus) {
    SetIsPaused(!hasFocus);
    mq::log::info("ispaused {}", mIsPaused ? "True" : "False");
}

void AppPaused::onAppPause(bool paused) {
    isPaused() = paused;
    mq::log::info("ispaused {}", paused ? "True" : "False");
}
