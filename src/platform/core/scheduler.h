#pragma once
// The task scheduler. Tasks belong to an owner (usually a component) and end with it.

#include "platform/core/task.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace mq {

class Clock;

namespace detail {
struct TaskState {
    std::weak_ptr<TaskState> self;
    std::coroutine_handle<> root;
    std::vector<std::coroutine_handle<>> frames; // root first; the last one is the one to resume
    const void* owner = nullptr;
    std::weak_ptr<Life> ownerLife;
    bool hasOwner = false;
    bool stopped = false, done = false;
    int running = 0;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    std::int64_t waitFrame = 0;
    std::function<bool()> condition;
    std::exception_ptr error;
    bool ownerAlive() const;
};
} // namespace detail

class Scheduler {
public:
    explicit Scheduler(Clock& clock);
    ~Scheduler();

    /// Starts a task: it runs now up to its first wait.
    TaskHandle run(Task task, const void* owner = nullptr, const Lifetime* ownerLife = nullptr);
    /// Calls fn after delay seconds, then every interval seconds if interval > 0.
    TaskHandle after(float delay, std::function<void()> fn, const void* owner = nullptr,
                     const Lifetime* ownerLife = nullptr, bool realTime = false, float interval = 0);
    void stop(detail::TaskState& state);
    void stopOwnedBy(const void* owner);
    void stopAll();

    /// Resumes the tasks whose wait of this kind is over.
    void resumeFixed();
    void resumeFrame();
    void resumeEndOfFrame();
    /// Tasks alive now (for tests and leaks).
    int count() const;

    // Used by the awaitables.
    static Scheduler& current();
    detail::TaskState* running() const { return current_; }
    void wait(WaitKind kind, double resumeAt = 0, std::function<bool()> condition = {});
    Clock& clock() { return clock_; }

private:
    void resume(const std::shared_ptr<detail::TaskState>& state);
    void finish(detail::TaskState& state);
    void resumeWhere(bool (*ready)(const detail::TaskState&, Scheduler&));

    Clock& clock_;
    std::vector<std::shared_ptr<detail::TaskState>> tasks_;
    detail::TaskState* current_ = nullptr;
};

} // namespace mq
