/*
 * Holds the set of refused permission names; a name absent from it is granted, so an unknown
 * permission is granted too. A process reset empties the set.
 */
#include "platform/device/permissions.h"

#include "platform/core/reset.h"
#include "platform/device/later.h"

#include <set>
#include <string>

namespace mq {

namespace {
std::set<std::string, std::less<>>& refused() {
    static std::set<std::string, std::less<>> names;
    return names;
}
[[maybe_unused]] const bool gReset = onProcessReset([] { refused().clear(); });
} // namespace

bool Permissions::granted(std::string_view permission) { return !refused().contains(permission); }

void Permissions::request(std::string_view permission, std::function<void(bool)> answer, const Lifetime* owner) {
    // The decision is made at the time of asking: a refuse() before the next frame does not change
    // this answer.
    bool yes = granted(permission);
    device_detail::nextFrame([answer = std::move(answer), yes] { answer(yes); }, owner);
}

void Permissions::refuse(std::string_view permission) { refused().emplace(permission); }

} // namespace mq
