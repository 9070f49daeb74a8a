#pragma once
// Components: the behaviour on scene objects. The world calls the hooks in this
// order: onCreate and onEnable inside the call that instantiates or first activates
// the object; onStart once, before the first update (never for an object that was
// deactivated again before then); then every frame fixedUpdate (per fixed step),
// update, lateUpdate; onDisable, onDestroy. A hook is only called on a class that
// overrides it. Methods of a component work while its object is inactive.

#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/task.h"

#include <functional>
#include <string_view>
#include <vector>

namespace mq {

class Fields;

class Component : public Lifetime {
public:
    ~Component() override;

    Object& object() const { return *object_; }
    World& world() const { return object_->world(); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }
    /// Destroys this component alone, at the end of the frame.
    void destroy();
    /// Whether its destruction has been asked for (lookups such as getComponent pass it over).
    bool isDestroying() const { return destroying_; }

    template <class T>
    T* get() const {
        return object_->getComponent<T>();
    }

    // Hooks, called by the world only.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}
    /// Names the authored fields and operations of the component (see fields.h).
    virtual void describe(Fields& /*fields*/) {}

protected:
    Component() = default;

    /// Starts a task owned by this component; it ends when the object is deactivated.
    TaskHandle run(Task task);
    /// Stops every task of this component.
    void stopTasks();
    /// Calls fn after delay seconds (scaled, or real time), unless cancelled or deactivated.
    TaskHandle invoke(float delay, std::function<void()> fn, bool realTime = false);
    TaskHandle invokeRepeating(float delay, float interval, std::function<void()> fn, bool realTime = false);

    /// Subscribes for as long as the component stays enabled (call from onEnable).
    template <class... A, class F>
    void listen(Event<A...>& event, F&& fn) {
        enabledSubscriptions_.push_back(event.subscribe(*this, std::function<void(A...)>(std::forward<F>(fn))));
    }
    /// Subscribes for the whole life of the component.
    template <class... A, class F>
    void listenAlways(Event<A...>& event, F&& fn) {
        lifeSubscriptions_.push_back(event.subscribe(*this, std::function<void(A...)>(std::forward<F>(fn))));
    }

private:
    friend class Object;
    friend class World;

    enum Phase : unsigned { kFixed = 1, kUpdate = 2, kLate = 4 };

    Object* object_ = nullptr;
    bool enabled_ = true, created_ = false, started_ = false, enabledCalled_ = false, destroying_ = false;
    /// Waiting in the world's start queue.
    bool startQueued_ = false;
    unsigned phases_ = 0;
    std::vector<Subscription> enabledSubscriptions_, lifeSubscriptions_;
};

} // namespace mq

#include "platform/core/component_inl.h"
