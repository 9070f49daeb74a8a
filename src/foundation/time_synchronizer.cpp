/*
 * Seeds a clock with the server's time and advances it from the device's running clock. A request,
 * its reply and the seeding form one chain; a failure leads to a delayed new request, and a
 * success restarts the cached timers and the tick loop. mTimeStamp keeps the value of the last
 * seed, while _realTimeStamp moves on from it. A generation number lets a new seed retire the loop
 * of the one before.
 */
#include "foundation/time_synchronizer.h"

#include "foundation/app_pause.h"
#include "foundation/container.h"
#include "foundation/timer.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"

#include <cmath>

namespace {
mq::Ref<TimeSynchronizer>& instance() {
    // A function-local static is built on first use, so it exists whenever another static
    // initializer asks for it.
    static mq::Ref<TimeSynchronizer> clock;
    return clock;
}
const bool kReset = mq::onProcessReset([] { instance().reset(); });
} // namespace

TimeSynchronizer* TimeSynchronizer::Instance() { return instance().get(); }

void TimeSynchronizer::onCreate() {
    if (!_ContainerRef) _ContainerRef = get<model::Container>();
    // Timers are collected once, here; a child added later is not found by GetTimer and is not
    // restarted by a seed.
    for (auto* child : object().children())
        if (auto* timer = child->getComponent<Timer>()) mTimerObjectList.emplace_back(timer);
    if (!instance()) instance() = this;
}

void TimeSynchronizer::onDestroy() {
    // Only the registered clock clears the reference, so destroying a second one leaves the first
    // in place.
    if (instance().get() == this) instance().reset();
}

void TimeSynchronizer::onEnable() {
    listen(interruptHandler::OnAppplicationPauseEvent(), [this](bool paused) {
        if (!paused) RecordTimeStamp();
    });
}

Timer* TimeSynchronizer::GetTimer(std::string_view timerId_) const {
    for (const auto& timer : mTimerObjectList)
        if (timer && timer->TimerName() == timerId_) return timer.get();
    return nullptr;
}

void TimeSynchronizer::RecordTimeStamp() {
    // Cleared before the request goes out, so StartTimer refuses until the reply has seeded the
    // clock again.
    mTimeStampReceivedFlag = false;
    mTimeStampWebCallRunning = true;
    if (!_ContainerRef || !_ContainerRef->createUserProvider) {
        // A missing container or factory takes the same path as a failed call, so it is tried
        // again after the retry delay.
        OnTimeStampApiResponse(provider::APIRESPONSE::FAILURE);
        return;
    }
    mUserProvider = _ContainerRef->createUserProvider();
    mq::Ref<TimeSynchronizer> self(this);
    mUserProvider->getCurrentServerTimeStamp([self](provider::APIRESPONSE code) {
        // The reply may come after this component is gone, so the reference is tested before use.
        if (self) self->OnTimeStampApiResponse(code);
    });
}

void TimeSynchronizer::OnTimeStampApiResponse(provider::APIRESPONSE code) {
    if (code == provider::APIRESPONSE::FAILURE) {
        mTimeStampWebCallRunning = false;
        run(retryLater());
    } else if (code == provider::APIRESPONSE::CURRENTTIMESTAMPSUCCESS) {
        seed(_ContainerRef ? _ContainerRef->timeStamp : mTimeStamp, true);
    }
}

mq::Task TimeSynchronizer::retryLater() {
    co_await mq::seconds(kRetrySeconds);
    RecordTimeStamp();
}

void TimeSynchronizer::FakeOnTimeStampApiResponse() {
    double now = mTimeStamp;
    // Each level is tested before the next is read; if one is missing, the clock is seeded with
    // the time it already holds.
    if (_ContainerRef && _ContainerRef->appConfig && _ContainerRef->appConfig->appConfig)
        now = _ContainerRef->appConfig->appConfig->currenttime;
    else
        mq::log::warn("the server clock is seeded without a config reply");
    // Snapshots are not read again here, so timers go on from the values they hold. After a resume
    // they must be, because pausing cleared the live values.
    seed(now, false);
}

void TimeSynchronizer::seed(double serverTime, bool reloadSnapshots) {
    mTimeStamp = serverTime;
    mTimeStampReceivedFlag = true;
    mTimeStampWebCallRunning = false;
    // Raising the number makes an earlier RealTime loop end at its next check, so two loops never
    // both advance the time.
    const int generation = ++mCorutineID;
    // The tick loop starts first so that restarted timers read the new time.
    _realTimeStamp = mTimeStamp;
    for (const auto& timer : mTimerObjectList) {
        if (!timer) continue;
        // The snapshot must be loaded before the callback, which ignores a timer whose isRunning
        // is false.
        if (reloadSnapshots) timer->GetValidTimerData();
        timer->cbTimeStampRequestCallBack();
    }
    run(RealTime(generation));
}

mq::Task TimeSynchronizer::RealTime(int generation) {
    // Whole real seconds since the seed, read from the clock: a long frame (a scene loading, a
    // slow device) still counts all the time it took, so the server's present is never lost.
    const double seededAt = world().clock().realTime();
    _realTimeStamp = mTimeStamp;
    while (generation == mCorutineID) {
        co_await CoroutineUtility::WaitForRealTime(1);
        // Checked again after the wait, as a new seed may have come during it. Measuring from the
        // seed avoids summing up late wake-ups: 2.7 seconds after a seed of 1000 the time is 1002.
        if (generation == mCorutineID) _realTimeStamp = mTimeStamp + std::floor(world().clock().realTime() - seededAt);
    }
}
