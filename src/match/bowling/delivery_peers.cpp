/*
 * Keeps one current striker, keeper and shot for the whole process, and hands out a do-nothing
 * default while none is installed, so callers of get() need no null check.
 */
#include "match/bowling/delivery_peers.h"

#include "platform/core/reset.h"

namespace match {

namespace {

// The pointer is borrowed: whoever installed it must install null before destroying the object.
template <class T>
struct Installed {
    T none;
    T* current = nullptr;
    T& get() { return current ? *current : none; }
};

Installed<DeliveryStriker> striker_;
Installed<DeliveryKeeper> keeper_;
Installed<DeliveryShot> shot_;

// Keeps installed pointers from outliving a process reset.
[[maybe_unused]] const bool kResetRegistered = mq::onProcessReset([] {
    striker_.current = nullptr;
    keeper_.current = nullptr;
    shot_.current = nullptr;
});

} // namespace

DeliveryStriker& DeliveryStriker::get() { return striker_.get(); }
void DeliveryStriker::install(DeliveryStriker* s) { striker_.current = s; }
DeliveryKeeper& DeliveryKeeper::get() { return keeper_.get(); }
void DeliveryKeeper::install(DeliveryKeeper* k) { keeper_.current = k; }
DeliveryShot& DeliveryShot::get() { return shot_.get(); }
void DeliveryShot::install(DeliveryShot* s) { shot_.current = s; }

} // namespace match
