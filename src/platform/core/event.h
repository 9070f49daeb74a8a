#pragma once
// Multicast events. Handlers run in subscription order from a snapshot taken when
// the event is raised; a handler removed or whose owner died meanwhile is skipped,
// and raising may nest.

#include "platform/core/handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mq {

namespace detail {
struct SlotBase {
    bool removed = false;
    std::weak_ptr<Life> owner;
    bool hasOwner = false;
    bool live() const {
        if (removed) return false;
        if (!hasOwner) return true;
        auto life = owner.lock();
        return life && life->alive;
    }
};
} // namespace detail

/// Ends a subscription when destroyed or reset. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    ~Subscription() { reset(); }
    void reset() {
        if (auto slot = slot_.lock()) slot->removed = true;
        slot_.reset();
    }
    /// Leaves the handler in place for the life of the event (or of its owner).
    void release() { slot_.reset(); }

private:
    std::weak_ptr<detail::SlotBase> slot_;
};

template <class... Args>
class Event {
    struct Slot : detail::SlotBase {
        std::function<void(Args...)> fn;
    };

public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler; it stays until the Subscription ends.
    [[nodiscard]] Subscription subscribe(std::function<void(Args...)> fn) { return add(std::move(fn), nullptr); }

    /// Adds a handler tied to an owner: skipped once the owner has died.
    [[nodiscard]] Subscription subscribe(const Lifetime& owner, std::function<void(Args...)> fn) {
        return add(std::move(fn), &owner);
    }

    void raise(Args... args) {
        if (slots_.empty()) return;
        auto snapshot = slots_;
        for (auto& slot : snapshot)
            if (slot->live()) slot->fn(args...);
        prune();
    }
    void operator()(Args... args) { raise(std::forward<Args>(args)...); }

    bool empty() const {
        for (auto& slot : slots_)
            if (slot->live()) return false;
        return true;
    }
    void clear() {
        for (auto& slot : slots_) slot->removed = true;
        slots_.clear();
    }

private:
    Subscription add(std::function<void(Args...)> fn, const Lifetime* owner) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        if (owner) {
            slot->owner = owner->life();
            slot->hasOwner = true;
        }
        prune();
        slots_.push_back(slot);
        return Subscription(slot);
    }
    void prune() {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->live(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace mq
