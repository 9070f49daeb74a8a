#pragma once
// Process-wide state resets in one call, so that each test and each run starts clean.

#include <functional>

namespace mq {

/// Registers a function that restores some static state to its start value.
/// Returns true so that it can initialise a static: `static bool r = onProcessReset(...)`.
bool onProcessReset(std::function<void()> reset);

/// Runs every registered reset, in registration order.
void resetProcessState();

} // namespace mq
