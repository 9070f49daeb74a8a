#include "match/running/field_links.h"

#include "platform/core/log.h"

namespace match::field_links {

namespace {
void absent() { mq::log::debug("No fielding side in the match scene"); }
} // namespace

Decision decision() {
    absent();
    return {};
}

bool bowlerFielderOnTheField() { return true; }

std::optional<mq::Vec3> bowlerFielderCollectPoint() { return std::nullopt; }

bool bowlerFielderReadyToCollect() { return false; }

} // namespace match::field_links
