#include "platform/core/clock.h"

#include <chrono>
#include <cmath>

namespace mq {

namespace {
// A frame longer than this advances scaled time by this much only, so that a stall
// does not turn into a burst of fixed steps.
constexpr float kMaxScaledDelta = 1.0f / 3.0f;
} // namespace

double Clock::calendar() const {
    if (virtual_) return calendarStart_ + realTime_;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

float Clock::beginFrame(float realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    ++frame_;
    realDelta_ = realSeconds;
    realTime_ += realSeconds;
    deltaTime_ = std::fmin(realSeconds, kMaxScaledDelta) * timeScale_;
    time_ += deltaTime_;
    fixedOwed_ += deltaTime_;
    return deltaTime_;
}

int Clock::takeFixedSteps() {
    int steps = static_cast<int>(std::floor(fixedOwed_ / kFixedStep + 1e-6));
    if (steps < 0) steps = 0;
    fixedOwed_ -= steps * static_cast<double>(kFixedStep);
    if (fixedOwed_ < 0) fixedOwed_ = 0;
    return steps;
}

void Clock::reset() { *this = Clock(); }

} // namespace mq
