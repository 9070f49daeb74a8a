#pragma once
// One process-wide paused value from the platform's focus and pause notices, and the
// real-time wait that the server clock and the timers step with (it keeps time while
// the game's time scale is 0).

#include "platform/core/component.h"
#include "platform/core/static_event.h"
#include "platform/core/task.h"

/// Raises OnAppplicationPauseEvent once per change of the paused value: true when the
/// app leaves, false when it comes back (focus and pause notices both arrive).
class interruptHandler : public mq::Component {
public:
    /// What a listener is: one bool, paused.
    using OnAppplicationPauseDelegate = void(bool paused);
    static mq::StaticEvent<bool>& OnAppplicationPauseEvent();

    bool IsPaused() const { return mIsPaused; }
    /// Setting an equal value does nothing; a different one is stored and announced.
    void SetIsPaused(bool paused);

    /// The platform's focus notice; logs the stored value even when unchanged.
    void OnApplicationFocus(bool hasFocus);
    /// The platform's pause notice.
    void OnApplicationPause(bool paused) { SetIsPaused(paused); }
    void onAppPause(bool paused) override { OnApplicationPause(paused); }

private:
    bool mIsPaused = false;
};

/// Records the paused value in a flag, without an event.
class AppPaused : public mq::Component {
public:
    static bool& isPaused();
    void onAppPause(bool paused) override;
};

struct CoroutineUtility {
    /// Waits at least `delay` real seconds, ending on the first frame after them.
    static mq::WaitSeconds WaitForRealTime(float delay) { return mq::realSeconds(delay); }
};
