/*
 * Turns enable changes into hook calls, and hands tasks, delayed calls and destruction to the
 * world and its scheduler. The flags created_ and enabledCalled_ keep onCreate from running twice
 * and pair onEnable with onDisable.
 */
#include "platform/core/component.h"

#include "platform/core/scheduler.h"
#include "platform/core/world.h"

namespace mq {

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes and no hook runs.
    if (!object_ || !object_->activeInHierarchy() || destroying_) return;
    if (enabled && !enabledCalled_) {
        if (!created_) {
            created_ = true;
            onCreate();
        }
        // Set before the hook, so that a setEnabled(false) made inside onEnable still reaches
        // onDisable.
        enabledCalled_ = true;
        onEnable();
        object_->world().queueStart(*this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        // Ends the listen() subscriptions first, so an event raised from onDisable no longer
        // reaches those handlers.
        enabledSubscriptions_.clear();
        onDisable();
    }
}

void Component::destroy() { world().queueDestroy(*this); }

TaskHandle Component::run(Task task) {
    // Like its object, a task cannot run while the object is inactive.
    if (!object_->activeInHierarchy()) return {};
    return world().scheduler().run(std::move(task), this, this);
}

void Component::stopTasks() { world().scheduler().stopOwnedBy(this); }

TaskHandle Component::invoke(float delay, std::function<void()> fn, bool realTime) {
    if (!object_->activeInHierarchy()) return {};
    return world().scheduler().after(delay, std::move(fn), this, this, realTime);
}

TaskHandle Component::invokeRepeating(float delay, float interval, std::function<void()> fn, bool realTime) {
    if (!object_->activeInHierarchy()) return {};
    // An interval of 0 or less becomes 1e-6 seconds, so the scheduler is handed a positive one.
    return world().scheduler().after(delay, std::move(fn), this, this, realTime, interval > 0 ? interval : 1e-6f);
}

} // namespace mq
