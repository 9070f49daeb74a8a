#pragma once
// Network reachability. The desktop counts as being on a local network unless the
// app runs with --offline; a machine with loopback only is reachable too, since the
// game's own backend runs there.

namespace mq {

enum class NetworkReach { NotReachable, ViaCarrierNetwork, ViaLocalNetwork };

class Reachability {
public:
    static NetworkReach current();
    static bool reachable() { return current() != NetworkReach::NotReachable; }
    /// Set from --offline; tests take the network away with it.
    static void setOffline(bool offline);
    /// Whether the player asked for no network (--offline), as opposed to a network that is lost.
    static bool chosenOffline();
    static void setChosenOffline(bool chosen);
};

} // namespace mq
