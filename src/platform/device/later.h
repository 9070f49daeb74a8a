#pragma once
// Answers of the device services arrive in a later frame, as a phone's SDKs answer,
// never inside the call that asked. Internal to the device library.

#include "platform/core/handle.h"

#include <functional>

namespace mq::device_detail {

/// Runs fn in the update phase of the next frame of the running world; dropped when
/// `owner` is given and dies first.
void nextFrame(std::function<void()> fn, const Lifetime* owner = nullptr);

} // namespace mq::device_detail
