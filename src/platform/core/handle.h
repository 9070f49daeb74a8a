#pragma once
// Checked handles. An object that can die derives from Lifetime; a Ref to it
// reads as empty from the moment the object is gone, never as a dangling pointer.

#include <atomic>
#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace mq {

/// The shared flag behind every handle of one object.
struct Life {
    bool alive = true;
};

/// Base of everything that handles may point at. Not copyable: identity matters.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { end(); }

    const std::shared_ptr<Life>& life() const { return life_; }
    /// How many lives have ended in the process so far: while it stands, no handle that was
    /// full has become empty.
    static std::uint64_t endedLives() { return ended_.load(std::memory_order_relaxed); }

protected:
    /// Marks every handle empty ahead of the destructor (used by deferred destruction).
    void endLife() { end(); }

private:
    void end() {
        if (!life_->alive) return;
        life_->alive = false;
        ended_.fetch_add(1, std::memory_order_relaxed);
    }
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    static inline std::atomic<std::uint64_t> ended_{0};
};

/// A non-owning, checked pointer. Empty when null or when the target has died.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? target->life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        assert(get() && "dereferencing an empty Ref");
        return ptr_;
    }
    T& operator*() const { return *operator->(); }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
};

/// A dynamic cast that keeps the check.
template <class T, class U>
Ref<T> refCast(const Ref<U>& from) {
    return Ref<T>(dynamic_cast<T*>(from.get()));
}

} // namespace mq
