/*
 * Keeps two independent flags, the network state and the player's choice: setting one leaves the
 * other alone, and only gOffline decides what current() returns. A process reset clears both.
 */
#include "platform/device/reachability.h"

#include "platform/core/reset.h"

namespace mq {

namespace {
bool gOffline = false;
bool gChosenOffline = false;
[[maybe_unused]] const bool gReset = onProcessReset([] { gOffline = gChosenOffline = false; });
} // namespace

NetworkReach Reachability::current() { return gOffline ? NetworkReach::NotReachable : NetworkReach::ViaLocalNetwork; }

void Reachability::setOffline(bool offline) { gOffline = offline; }
bool Reachability::chosenOffline() { return gChosenOffline; }
void Reachability::setChosenOffline(bool chosen) { gChosenOffline = chosen; }

} // namespace mq
