/*
 * Runs coroutine tasks, each with a TaskState whose frames form a stack of nested awaits; the
 * scheduler resumes just the innermost one. Awaiting a child pushes its frame and starts it at
 * once, and its end pops the frame and passes control back to the one below. A wait is recorded in
 * the state through Scheduler::wait, and the resume passes later pick the tasks whose wait is
 * over. Awaitables reach the scheduler through gScheduler, so one must exist before a task runs.
 */
#include "platform/core/task.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"

#include <algorithm>
#include <cassert>

namespace mq {

namespace {
Scheduler* gScheduler = nullptr;

Task delayedCall(float delay, std::function<void()> fn, bool realTime, float interval) {
    co_await WaitSeconds{delay, realTime};
    fn();
    // Each interval counts from the moment the task was resumed, not from the planned time: with
    // an interval of 1, a call made at 1.02 is followed by one due at 2.02. An interval of 0 ends
    // the task after the first call.
    while (interval > 0) {
        co_await WaitSeconds{interval, realTime};
        fn();
    }
}
} // namespace

bool detail::TaskState::ownerAlive() const {
    // A task run without a Lifetime counts as owned by nobody here, even if it was given an owner
    // pointer; that pointer serves stopOwnedBy.
    if (!hasOwner) return true;
    auto life = ownerLife.lock();
    return life && life->alive;
}

Task Task::promise_type::get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }

void Task::promise_type::unhandled_exception() {
    // Kept instead of thrown on, so that Scheduler::resume can clean up the task before it
    // rethrows.
    if (state) state->error = std::current_exception();
}

std::coroutine_handle<> Task::promise_type::Final::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto state = h.promise().state;
    if (!state) return std::noop_coroutine();
    if (!state->frames.empty()) state->frames.pop_back();
    // Control returns directly to the awaiting frame. After an error it does not: the whole task
    // ends, and the frames that were awaiting get no chance to catch it.
    if (!state->frames.empty() && !state->error) return state->frames.back();
    state->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(std::coroutine_handle<>) {
    auto& scheduler = Scheduler::current();
    auto* running = scheduler.running();
    assert(running && "a task can only be awaited inside a task");
    // The child shares the state of the running task, so a wait inside it suspends the whole task.
    // With A awaiting B the frames are {A, B}, and {A} again once B ends.
    handle_.promise().state = running->self.lock();
    running->frames.push_back(handle_);
    running->wait = WaitKind::Child;
    return handle_;
}

void TaskHandle::stop() {
    if (auto state = state_.lock()) Scheduler::current().stop(*state);
}

bool TaskHandle::running() const {
    auto state = state_.lock();
    return state && !state->done && !state->stopped;
}

void WaitSeconds::await_suspend(std::coroutine_handle<>) const {
    auto& s = Scheduler::current();
    s.wait(real ? WaitKind::RealSeconds : WaitKind::ScaledSeconds,
           (real ? s.clock().realTime() : s.clock().time()) + seconds);
}

void WaitSimple::await_suspend(std::coroutine_handle<>) const { Scheduler::current().wait(kind); }

void WaitUntil::await_suspend(std::coroutine_handle<>) {
    Scheduler::current().wait(WaitKind::Condition, 0, std::move(condition));
}

Scheduler::Scheduler(Clock& clock) : clock_(clock) { gScheduler = this; }

Scheduler::~Scheduler() {
    // Done while gScheduler is still set, because destroying frames runs the destructors of their
    // locals, which may call back into the scheduler.
    stopAll();
    // A newer scheduler may have taken over, and it must stay current.
    if (gScheduler == this) gScheduler = nullptr;
}

Scheduler& Scheduler::current() {
    assert(gScheduler && "no scheduler");
    return *gScheduler;
}

TaskHandle Scheduler::run(Task task, const void* owner, const Lifetime* ownerLife) {
    auto handle = task.release();
    if (!handle) return {};
    auto state = std::make_shared<detail::TaskState>();
    state->self = state;
    state->root = handle;
    state->frames.push_back(handle);
    state->owner = owner;
    if (ownerLife) {
        state->ownerLife = ownerLife->life();
        state->hasOwner = true;
    }
    // The state has to be in the promise and in tasks_ before the first resume: the body may end,
    // fail or be stopped by its owner during that first stretch. An exception thrown there leaves
    // through run.
    handle.promise().state = state;
    tasks_.push_back(state);
    TaskHandle result(state);
    resume(state);
    return result;
}

TaskHandle Scheduler::after(float delay, std::function<void()> fn, const void* owner, const Lifetime* ownerLife,
                            bool realTime, float interval) {
    return run(delayedCall(delay, std::move(fn), realTime, interval), owner, ownerLife);
}

void Scheduler::wait(WaitKind kind, double resumeAt, std::function<bool()> condition) {
    assert(current_ && "waiting outside a task");
    current_->wait = kind;
    current_->resumeAt = resumeAt;
    current_->waitFrame = clock_.frameCount();
    current_->condition = std::move(condition);
}

void Scheduler::resume(const std::shared_ptr<detail::TaskState>& state) {
    if (state->done || state->stopped || state->frames.empty()) return;
    // A task can start another from its own body, so resumes nest and the outer task must become
    // current again afterwards.
    auto* previous = current_;
    current_ = state.get();
    // Cleared before the coroutine continues, since its next wait writes these same fields.
    state->wait = WaitKind::None;
    state->condition = nullptr;
    ++state->running;
    state->frames.back().resume();
    --state->running;
    current_ = previous;
    // A stop() made while the task was running only marked it; its frame can be destroyed now that
    // it is suspended. This precedes the rethrow so that a failed task is cleaned up too.
    if (state->done || state->stopped) finish(*state);
    if (state->error) {
        auto error = std::exchange(state->error, nullptr);
        std::rethrow_exception(error);
    }
}

void Scheduler::stop(detail::TaskState& state) {
    if (state.done || state.stopped) return;
    state.stopped = true;
    // A coroutine must not be destroyed while it executes, so a running task is left for resume to
    // finish.
    if (state.running == 0) finish(state);
}

void Scheduler::finish(detail::TaskState& state) {
    state.done = true;
    state.frames.clear();
    state.condition = nullptr;
    // The exchange empties root first, so the frame can't be destroyed twice. Destroying it also
    // drops the promise's shared reference to the state, so the caller must hold another.
    if (auto root = std::exchange(state.root, {})) root.destroy();
}

void Scheduler::stopOwnedBy(const void* owner) {
    // Stopping runs destructors that may change tasks_, so the loop walks a copy, which also keeps
    // the states alive.
    auto snapshot = tasks_;
    for (auto& state : snapshot)
        if (state->owner == owner) stop(*state);
}

void Scheduler::stopAll() {
    auto snapshot = tasks_;
    for (auto& state : snapshot) stop(*state);
    tasks_.clear();
}

int Scheduler::count() const {
    return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(), [](auto& s) { return !s->done; }));
}

void Scheduler::resumeWhere(bool (*ready)(const detail::TaskState&, Scheduler&)) {
    std::erase_if(tasks_, [](auto& s) { return s->done; });
    // Tasks started during the pass join tasks_ but not this copy, so they are first considered in
    // the next pass.
    auto snapshot = tasks_;
    for (auto& state : snapshot) {
        if (state->done || state->stopped || state->running) continue;
        // Checked before ready, so that a condition that uses its owner is not called once the
        // owner is gone.
        if (!state->ownerAlive()) {
            stop(*state);
            continue;
        }
        if (ready(*state, *this)) resume(state);
    }
}

void Scheduler::resumeFixed() {
    resumeWhere([](const detail::TaskState& s, Scheduler&) { return s.wait == WaitKind::FixedStep; });
}

void Scheduler::resumeFrame() {
    resumeWhere([](const detail::TaskState& s, Scheduler& self) {
        const Clock& c = self.clock_;
        // A wait begun in frame 7 can end in frame 8 at the earliest, even one of zero seconds.
        if (c.frameCount() <= s.waitFrame) return false;
        switch (s.wait) {
        case WaitKind::Frame:
            return true;
        case WaitKind::ScaledSeconds:
            return c.time() >= s.resumeAt;
        case WaitKind::RealSeconds:
            return c.realTime() >= s.resumeAt;
        case WaitKind::Condition:
            return s.condition && s.condition();
        default:
            return false;
        }
    });
}

void Scheduler::resumeEndOfFrame() {
    std::int64_t frame = clock_.frameCount();
    auto snapshot = tasks_;
    // Unlike in resumeFrame, a wait begun in the current frame qualifies. A task that waits for
    // the end of the frame again when resumed is not visited twice, since the copy lists it once.
    for (auto& state : snapshot)
        if (!state->done && !state->stopped && !state->running && state->wait == WaitKind::EndOfFrame &&
            state->waitFrame <= frame) {
            if (!state->ownerAlive())
                stop(*state);
            else
                resume(state);
        }
}

} // namespace mq
