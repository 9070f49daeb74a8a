/*
 * Gathers the current frame's times, notes and counts in one process-wide record. Timers and
 * counters add to it, and endFrame moves it whole into the last record, which stands until the
 * next endFrame or enable.
 */
#include "platform/core/frame_profile.h"

#include <chrono>
#include <ctime>

namespace mq::profile {

namespace {
bool gOn = false;
FrameRecord gCurrent, gLast;
} // namespace

bool enabled() { return gOn; }

void enable(bool on) {
    gOn = on;
    gCurrent = {};
    gLast = {};
}

void note(std::string_view text) {
    if (gOn) gCurrent.notes.emplace_back(text);
}

void countObject() {
    if (gOn) ++gCurrent.objectsCreated;
}

void countLogLine() {
    if (gOn) ++gCurrent.logLines;
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

PhaseTimer::PhaseTimer(Phase phase) : phase_(phase), on_(gOn) {
    if (!on_) return;
    cpu_ = threadCpuMs();
    wall_ = wallMs();
}

PhaseTimer::~PhaseTimer() {
    // Both flags count: a timer begun while off has no start times, and one that outlives a
    // switch-off must not write into the cleared record.
    if (!on_ || !gOn) return;
    // Adds instead of assigning: a phase timed twice in a frame, 2 ms and then 3 ms, reads 5 ms.
    gCurrent.cpuMs[static_cast<int>(phase_)] += threadCpuMs() - cpu_;
    gCurrent.wallMs[static_cast<int>(phase_)] += wallMs() - wall_;
}

void endFrame() {
    if (!gOn) return;
    gLast = std::move(gCurrent);
    gCurrent = {};
}

const FrameRecord& lastFrame() { return gLast; }

const char* phaseName(Phase phase) {
    static constexpr const char* kNames[] = {"input", "fixed", "update", "tasks", "animate", "late", "render", "end"};
    return kNames[static_cast<int>(phase)];
}

} // namespace mq::profile
