/*
 * Counts seconds up or down in a task and tells its listeners at set intervals and at the end. A
 * pause writes a snapshot to the preferences and clears the live values. When the server time
 * arrives again, TimeSynchronizer reloads the snapshot and calls back, and the timer works out
 * what is left and starts anew. mCorutineID ties this together: each start or stop raises it, and
 * a loop holding an older number ends.
 */
#include "foundation/timer.h"

#include "foundation/app_pause.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer_utility.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/core/world.h"

#include <cmath>

MQ_RECORD_IMPL(TimerData)

void Timer::onCreate() {
    timerName = object().name();
    // Brings back the values only; counting begins with StartTimer or with the callback from the
    // clock.
    if (saveTimer) GetValidTimerData();
}

void Timer::onEnable() {
    listen(interruptHandler::OnAppplicationPauseEvent(), [this](bool paused) { onPause(paused); });
}

void Timer::onPause(bool paused) {
    // A resume does nothing here, because the timer has to wait for the new server time.
    if (!paused || !isRunning) return;
    // The snapshot must be taken before the fields are cleared: it has to hold isRunning as true,
    // or the callback after the resume would not restart the timer.
    SaveTimerObject();
    stopLoops();
    elapsedTime = timeInSec = 0;
    isRunning = false;
}

void Timer::onAppQuit() {
    // After a pause isRunning is false, so quitting from the background does not overwrite the
    // good snapshot with cleared values.
    if (isRunning && saveTimer) SaveTimerObject();
}
void Timer::onDestroy() {
    if (isRunning && saveTimer) SaveTimerObject();
}

void Timer::stopLoops() {
    ++mCorutineID;
    stopTasks();
}

bool Timer::StartTimer() {
    auto* clock = TimeSynchronizer::Instance();
    // Refuses without a known server time, after completion, or when intervals are switched on
    // with no positive length.
    if (!clock || !clock->TimeStampReceivedFlag() || _CurrTimerState == ETimerState::COMPLETED ||
        (addInterval && interval <= 0))
        return false;
    // A timer restored from its snapshot already has isRunning set. It then keeps its original
    // start time and the remaining seconds that SetValidTimerToRestart put in _elapsedDuration; a
    // fresh one takes the full duration.
    const bool fresh = !isRunning;
    if (fresh) {
        startTimeStamp = clock->RealTimeStamp();
        _elapsedDuration = _totalDuration;
    }
    isRunning = true;
    const int generation = ++mCorutineID;
    if (timerType == ETimerType::COUNT_DOWN) {
        timeInSec = _elapsedDuration;
        run(countDown(generation));
    } else {
        timeInSec = 0;
        run(countUp(generation));
    }
    _CurrTimerState = ETimerState::RUNNING;
    // A timer that is kept is written as it starts: a killed app never pauses or quits.
    if (fresh && saveTimer) SaveTimerObject();
    return true;
}

mq::Task Timer::countDown(int generation) {
    mq::log::debug(" While tick start");
    for (;;) {
        while (timeInSec > 0) {
            // The number is compared after each wait, since a stop or a new start may have
            // happened meanwhile.
            if (generation != mCorutineID) co_return;
            // The tick comes before the wait: from 3 the values are 2, 1 and 0, with a wait
            // between them and none after 0.
            timeInSec -= 1;
            elapsedTime += 1;
            if (IsValidInterval()) notify();
            if (timeInSec > 0) co_await CoroutineUtility::WaitForRealTime(1);
        }
        if (generation != mCorutineID) co_return;
        if (!loopable) break;
        elapsedTime = 0;
        // A further round takes the full duration, even when the first was a shortened one after a
        // restart.
        timeInSec = _totalDuration;
        notify();
        // With no duration the inner loop would never wait, and this one would spin forever
        // without giving control back.
        if (_totalDuration <= 0) break;
    }
    // Completion is recorded before the last notification, so listeners find the state COMPLETED
    // and the snapshot deleted.
    StopTimer();
    notify();
}

mq::Task Timer::countUp(int generation) {
    for (;;) {
        while (timeInSec < _elapsedDuration) {
            if (generation != mCorutineID) co_return;
            timeInSec += 1;
            elapsedTime = timeInSec;
            if (IsValidInterval()) notify();
            if (timeInSec < _elapsedDuration) co_await CoroutineUtility::WaitForRealTime(1);
        }
        if (generation != mCorutineID) co_return;
        if (!loopable) break;
        timeInSec = 0;
        notify();
        // The same guard as in countDown: a round without seconds would never wait.
        if (_elapsedDuration <= 0) break;
    }
    StopTimer();
    notify();
}

void Timer::notify() {
    // Runs over a copy, so a listener may add or remove listeners while being called. One removed
    // during the round is still called in that round.
    auto listeners = TimerDoneCallback;
    for (auto& [id, fn] : listeners)
        if (fn) fn();
}

void Timer::InitTimer() {
    stopLoops();
    elapsedTime = timeInSec = 0;
    isRunning = false;
    // The snapshot goes too, so a later load finds nothing to restore. The timer state is left for
    // the caller to set.
    DeleteTimerObject();
}

void Timer::StopTimer() {
    InitTimer();
    _CurrTimerState = ETimerState::COMPLETED;
}

void Timer::ResetTimer() {
    elapsedTime = timeInSec = 0;
    isRunning = false;
}

void Timer::SetTimerDefaults(bool running, int sec) {
    isRunning = running;
    timeInSec = sec;
}

void Timer::SetValidTimerToRestart() {
    const int t = TimeSinceActive();
    if (t < _totalDuration) {
        // With a duration of 100, a start at 1000 and a server time of 1030, 70 seconds are left.
        // With pauseOnExit the time away does not count: after 12 counted seconds, 88 are left.
        _elapsedDuration = _totalDuration - (pauseOnExit ? elapsedTime : t);
    } else {
        _CurrTimerState = ETimerState::COMPLETED;
        _elapsedDuration = 0;
    }
}

void Timer::cbTimeStampRequestCallBack() {
    if (!isRunning) return;
    // Must come before StartTimer, which for a running timer takes _elapsedDuration as it stands.
    // If the time has run out, the state becomes COMPLETED and StartTimer refuses.
    SetValidTimerToRestart();
    StartTimer();
}

bool Timer::GetValidTimerData() {
    auto data = PlayerPrefsPlus::Load<TimerData>(key());
    // Without an intact snapshot the fields keep their present values.
    if (!data) return false;
    timerName = data->name;
    _totalDuration = data->duration;
    startTimeStamp = data->startTimeStamp;
    isRunning = data->running;
    elapsedTime = data->elapsedTime;
    addInterval = data->addInterval;
    interval = data->interval;
    loopable = data->loopable;
    return true;
}

void Timer::SaveTimerObject() {
    mq::log::debug("Sve Timer Object");
    DeleteTimerObject();
    // The values are matched to the members of TimerData by position, so their order must follow
    // its declaration.
    PlayerPrefsPlus::StoreData(key(), TimerData{timerName, _totalDuration, startTimeStamp, isRunning, elapsedTime,
                                                addInterval, interval, loopable});
    // Written out at once: the app may be killed while in the background.
    PlayerPrefs::save();
}

void Timer::DeleteTimerObject() {
    if (CheckTimerExists(timerName)) PlayerPrefsPlus::DeleteKey(key());
}

bool Timer::CheckTimerExists(const std::string& name) { return PlayerPrefsPlus::HasKey(name + "_timer"); }

double Timer::getCurrentDateTime() const { return world().clock().calendar(); }
int Timer::getCurrentTimestamp() { return currTimeStamp = static_cast<int>(std::floor(getCurrentDateTime())); }

Timer& Timer::AddInterval(int n) {
    // Zero or a negative number switches intervals off, which also keeps StartTimer from refusing
    // the timer.
    addInterval = n > 0;
    interval = n < 0 ? 0 : n;
    return *this;
}

// An interval of 5 matches at 5, 10, 15 elapsed seconds. The test for a positive interval stands
// before the remainder, which would otherwise divide by zero.
bool Timer::IsValidInterval() const { return addInterval && interval > 0 && elapsedTime % interval == 0; }

int Timer::TimeSinceActive() const {
    auto* clock = TimeSynchronizer::Instance();
    // Measures against the time of the last seed, not the ticking one. Without a clock the result
    // is 0.
    const double now = clock ? clock->TimeStamp() : startTimeStamp;
    return static_cast<int>(std::fabs(startTimeStamp - now));
}

int Timer::GetExactDuration(int d) const { return d - (pauseOnExit ? elapsedTime : TimeSinceActive()); }

int Timer::AddListener(std::function<void()> action) {
    // The number is raised before use, so each listener gets an id of its own, and removing one
    // leaves the other ids valid.
    TimerDoneCallback.emplace_back(++nextListener_, std::move(action));
    return nextListener_;
}
void Timer::RemoveListener(int id) {
    // An id that is not in the list removes nothing.
    std::erase_if(TimerDoneCallback, [id](const auto& entry) { return entry.first == id; });
}

std::string Timer::ShowTick() const { return TimerUtility::GetFormattedTime(timeInSec); }
std::string Timer::ShowDateTimeTick(const DurationUnits& units) const {
    return TimerUtility::GetFormattedSysytemDateTime(timeInSec, units);
}
std::string Timer::ShowDateTimeTickWithHors(const DurationUnits& units) const {
    return TimerUtility::GetFormattedSysytemDateTimeInHour(timeInSec, units);
}

void Timer::describe(mq::Fields& f) {
    f("_totalDuration", _totalDuration);
    f("addInterval", addInterval);
    f("interval", interval);
    f("pauseOnExit", pauseOnExit);
    f("loopable", loopable);
    f("saveTimer", saveTimer);
}
