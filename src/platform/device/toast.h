#pragma once
// Toasts: a short text shown for a while over everything. The service logs it and
// raises shown(); the screen that draws toasts listens.

#include "platform/core/static_event.h"

#include <string>
#include <string_view>

namespace mq {

enum class ToastLength { Long, Short };

class Toast {
public:
    static constexpr float kLongSeconds = 3.5f;
    static constexpr float kShortSeconds = 2.0f;

    static void show(std::string_view text, ToastLength length = ToastLength::Short);
    /// Raised with the text and how long it stays, in real seconds.
    static StaticEvent<const std::string&, float>& shown();
};

} // namespace mq
