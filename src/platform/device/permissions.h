#pragma once
// Run-time permissions. The desktop grants every permission; tests can refuse some.

#include "platform/core/handle.h"

#include <functional>
#include <string_view>

namespace mq {

class Permissions {
public:
    static bool granted(std::string_view permission);
    /// Asks for a permission; the answer comes in a later frame (dropped if the owner dies).
    static void request(std::string_view permission, std::function<void(bool granted)> answer,
                        const Lifetime* owner = nullptr);
    /// Makes the permission refused (tests).
    static void refuse(std::string_view permission);
};

} // namespace mq
