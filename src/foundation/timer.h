#pragma once
// Named timers: a Timer on a child object of the server clock counts whole seconds
// down (or up) against the server clock, one step per real second. It notifies its
// listeners at interval steps, at each loop restart and at completion, and survives
// pauses and restarts through a snapshot in the preferences under its name + "_timer".
// A timer whose run ended while the app was away comes back completed, silently.

#include "foundation/timer_utility.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <functional>
#include <string>
#include <vector>

MQ_ENUM(ETimerType, COUNT_DOWN, COUNT_UP)
MQ_ENUM(ETimerState, IDLE, RUNNING, COMPLETED)

/// The saved state of a timer.
struct TimerData {
    std::string name;
    int duration = 0;
    double startTimeStamp = 0;
    bool running = false;
    int elapsedTime = 0;
    bool addInterval = false;
    int interval = 0;
    bool loopable = false;
    MQ_RECORD(TimerData, name, duration, startTimeStamp, running, elapsedTime, addInterval, interval, loopable)
};

class Timer : public mq::Component {
public:
    // Authored settings.
    int _totalDuration = 0;
    ETimerType timerType = ETimerType::COUNT_DOWN;
    bool addInterval = false;
    int interval = 0;
    /// On a restart, deduct only the seconds that had ticked instead of the server time that passed.
    bool pauseOnExit = false;
    bool loopable = false;
    bool saveTimer = true;

    int TotalDuration() const { return _totalDuration; }
    void SetTotalDuration(int seconds) { _totalDuration = seconds; }
    Timer& DurationInSec(int seconds) {
        _totalDuration = seconds;
        return *this;
    }
    int ElapsedTime() const { return elapsedTime; }
    /// Remaining seconds (down) or counted seconds (up).
    int TimesInSec() const { return timeInSec; }
    int ElapsedDuration() const { return _elapsedDuration; }
    double StartTimeStamp() const { return startTimeStamp; }
    bool IsRunning() const { return isRunning; }
    bool IsValidTimer() const { return isRunning; }
    const std::string& TimerName() const { return timerName; }
    ETimerState State() const { return _CurrTimerState; }

    void SetTimerStateTimerToIdle() { _CurrTimerState = ETimerState::IDLE; }
    void SetTimerCountDownState(ETimerType type) { timerType = type; }
    /// False (and nothing changes) before the first server time, when completed, or with a bad interval.
    bool StartTimer();
    void InitTimer();
    void StopTimer();
    void ResetTimer();
    void SetTimerDefaults(bool running, int sec);
    void SetValidTimerToRestart();
    /// Called by the clock after each seed: a running timer continues with the time that passed.
    void cbTimeStampRequestCallBack();
    bool GetValidTimerData();
    void SaveTimerObject();
    void DeleteTimerObject();
    Timer& AddInterval(int n);
    bool IsValidInterval() const;
    int TimeSinceActive() const;
    int GetExactDuration(int d) const;

    /// Returns an id for RemoveListener.
    int AddListener(std::function<void()> action);
    void RemoveListener(int id);
    void RemoveAllListeners() { TimerDoneCallback.clear(); }

    std::string ShowTick() const;
    std::string ShowDateTimeTick(const DurationUnits& units = {}) const;
    std::string ShowDateTimeTickWithHors(const DurationUnits& units = {}) const;
    void Restart() {}
    /// Seconds since the epoch of the calendar's date and time, kept in currTimeStamp.
    int getCurrentTimestamp();
    /// The calendar's date and time, in Unix seconds.
    double getCurrentDateTime() const;
    static bool CheckTimerExists(const std::string& name);

    void onCreate() override;
    void onEnable() override;
    void onAppQuit() override;
    void onDestroy() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task countDown(int generation);
    mq::Task countUp(int generation);
    void notify();
    void stopLoops();
    void onPause(bool paused);
    std::string key() const { return timerName + "_timer"; }

    std::vector<std::pair<int, std::function<void()>>> TimerDoneCallback;
    int nextListener_ = 0;
    int elapsedTime = 0;
    int timeInSec = 0;
    int _elapsedDuration = 0;
    double startTimeStamp = 0;
    bool isRunning = false;
    std::string timerName;
    int mCorutineID = 0;
    ETimerState _CurrTimerState = ETimerState::IDLE;
    int currTimeStamp = 0;
};
