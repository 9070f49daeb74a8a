#pragma once
// Tasks are C++20 coroutines on the main loop. A task runs at once up to its first
// wait. It ends when it returns, when stopped by its handle (also from inside) or
// when its owner is deactivated or destroyed; a task that deactivates its own
// object runs on to its next wait and ends there.
//
//   Task blink() {
//       for (int i = 0; i < 4; ++i) { lamp->setLit(i % 2 == 0); co_await seconds(0.25f); }
//   }

#include "platform/core/handle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace mq {

class Scheduler;

namespace detail {
struct TaskState;
}

/// What a suspended task waits for.
enum class WaitKind { None, ScaledSeconds, RealSeconds, Frame, EndOfFrame, FixedStep, Condition, Child };

/// A coroutine's return object. Move-only; hand it to Component::run or Scheduler::run.
class [[nodiscard]] Task {
public:
    struct promise_type {
        std::shared_ptr<detail::TaskState> state;
        Task get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() { destroy(); }

    /// Awaiting a task starts it as a child; the parent resumes in the frame it ends.
    bool await_ready() const noexcept { return !handle_; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
    void await_resume() const noexcept {}

    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

/// Refers to a running task. Stopping twice, or after the end, does nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    void stop();
    bool running() const;

private:
    std::weak_ptr<detail::TaskState> state_;
};

// Awaitables. Each registers the current task with the scheduler.
struct WaitSeconds {
    float seconds;
    bool real;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
struct WaitSimple {
    WaitKind kind;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

/// Waits for `s` seconds of scaled time (never resumes while the time scale is 0).
inline WaitSeconds seconds(float s) { return {s, false}; }
/// Waits for `s` seconds of real time.
inline WaitSeconds realSeconds(float s) { return {s, true}; }
/// Resumes in the update phase of the next frame.
inline WaitSimple nextFrame() { return {WaitKind::Frame}; }
/// Resumes after this frame has been drawn.
inline WaitSimple endOfFrame() { return {WaitKind::EndOfFrame}; }
/// Resumes after the next fixed step.
inline WaitSimple fixedStep() { return {WaitKind::FixedStep}; }
/// Resumes in the first frame in which `condition` holds (checked at once, then each frame).
/// g++ 12 destroys a temporary closure inside a co_await expression twice, so a closure that
/// owns something (captures a shared_ptr or a string by value) must be named before it is awaited:
///   auto ready = [reply] { return reply->done; };
///   co_await until(ready);
template <class F>
WaitUntil until(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "name a closure that captures by value before awaiting until() on it");
    return {std::function<bool()>(std::forward<F>(condition))};
}

} // namespace mq
