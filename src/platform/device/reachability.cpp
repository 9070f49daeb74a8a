#include "platform/device/reachability.h"

#include "platform/core/reset.h"

namespace mq {

namespace {
bool gOffline = false;
[[maybe_unused]] const bool gReset = onProcessReset([] { gOffline = false; });
} // namespace

NetworkReach Reachability::current() { return gOffline ? NetworkReach::NotReachable : NetworkReach::ViaLocalNetwork; }

void Reachability::setOffline(bool offline) { gOffline = offline; }

} // namespace mq
