/*
 * Wraps a callback in a task that waits one frame before calling it, so the asking call has
 * returned by then.
 */
#include "platform/device/later.h"

#include "platform/core/scheduler.h"
#include "platform/core/world.h"

namespace mq::device_detail {

namespace {
// fn is taken by value so that the suspended task holds it; a reference would dangle once
// nextFrame() returned.
Task afterAFrame(std::function<void()> fn) {
    co_await mq::nextFrame();
    fn();
}
} // namespace

void nextFrame(std::function<void()> fn, const Lifetime* owner) {
    World::current().scheduler().run(afterAFrame(std::move(fn)), owner, owner);
}

} // namespace mq::device_detail
