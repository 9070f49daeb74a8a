#pragma once
// One clock for the whole game: scaled time (0 while paused), real time and the
// calendar. Headless it is virtual and advances only when the loop steps it.

#include <cstdint>

namespace mq {

class Clock {
public:
    /// The fixed physics step, in scaled seconds.
    static constexpr float kFixedStep = 0.02f;

    /// Seconds of scaled time since the start; stops while timeScale is 0.
    double time() const { return time_; }
    /// Seconds of real time since the start; goes on at any time scale.
    double realTime() const { return realTime_; }
    /// Scaled and real length of the current frame, in seconds.
    float deltaTime() const { return deltaTime_; }
    float realDeltaTime() const { return realDelta_; }
    /// Scaled time of the current fixed step (valid inside fixed updates).
    double fixedTime() const { return fixedTime_; }
    float fixedDeltaTime() const { return kFixedStep; }
    std::int64_t frameCount() const { return frame_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    /// The calendar, in Unix seconds: the wall clock, or the virtual start plus real time.
    double calendar() const;
    void setVirtualCalendar(double unixSeconds) {
        virtual_ = true;
        calendarStart_ = unixSeconds - realTime_;
    }
    bool isVirtual() const { return virtual_; }

    /// Starts a frame that lasted `realSeconds`. Returns the scaled length.
    float beginFrame(float realSeconds);
    /// Number of fixed steps that the scaled time owed by this frame allows.
    int takeFixedSteps();
    void beginFixedStep() { fixedTime_ += kFixedStep; }

    void reset();

private:
    double time_ = 0, realTime_ = 0, fixedTime_ = 0, fixedOwed_ = 0;
    float deltaTime_ = 0, realDelta_ = 0, timeScale_ = 1;
    std::int64_t frame_ = 0;
    bool virtual_ = false;
    double calendarStart_ = 0;
};

} // namespace mq
