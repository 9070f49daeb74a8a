/*
 * Keeps reset callbacks in a list that running them does not empty, so one registration serves
 * every later reset.
 */
#include "platform/core/reset.h"

#include <vector>

namespace mq {

namespace {
std::vector<std::function<void()>>& resets() {
    // Built on first use, so that statics elsewhere can register during their own initialisation.
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

bool onProcessReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void resetProcessState() {
    for (auto& reset : resets()) reset();
}

} // namespace mq
