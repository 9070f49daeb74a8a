#pragma once
// What a frame did, for finding the frames that take far longer than the rest: the main
// thread's time in each phase of the frame and short notes of one-off work (a shader built,
// a texture or mesh sent to the rasteriser, a long draw). Off unless a measuring run turns it
// on; while off, every call returns at once.

#include <string>
#include <string_view>
#include <vector>

namespace mq::profile {

enum class Phase { Input, Fixed, Update, Tasks, Animate, Late, Render, EndOfFrame, Count };

struct FrameRecord {
    /// The main thread's processor time and the wall time of each phase, in milliseconds.
    double cpuMs[static_cast<int>(Phase::Count)] = {};
    double wallMs[static_cast<int>(Phase::Count)] = {};
    /// One line for each note, in the order they came.
    std::vector<std::string> notes;
    /// Objects created and log lines written in the frame.
    int objectsCreated = 0, logLines = 0;
};

bool enabled();
void enable(bool on);

/// Adds a note to the frame in progress (nothing while off).
void note(std::string_view text);
/// Counts an object made, a log line written.
void countObject();
void countLogLine();

/// The main thread's processor time, in milliseconds.
double threadCpuMs();
/// Milliseconds on the steady clock.
double wallMs();

/// Measures one phase of the frame from construction to destruction.
class PhaseTimer {
public:
    explicit PhaseTimer(Phase phase);
    ~PhaseTimer();
    PhaseTimer(const PhaseTimer&) = delete;
    PhaseTimer& operator=(const PhaseTimer&) = delete;

private:
    Phase phase_;
    double cpu_ = 0, wall_ = 0;
    bool on_ = false;
};

/// Closes the frame in progress: it becomes lastFrame() and a new one begins.
void endFrame();
const FrameRecord& lastFrame();
const char* phaseName(Phase phase);

} // namespace mq::profile
