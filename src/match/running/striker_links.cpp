#include "match/running/striker_links.h"

#include "platform/core/log.h"

namespace match::striker_links {

BatsmanController* striker(mq::World&) {
    mq::log::debug("No striker in the match scene");
    return nullptr;
}

bool defensiveShot(const BatsmanController&) { return false; }

ShotSelectionResult shotSelection(const BatsmanController&) { return ShotSelectionResult::NA; }

void bodyHit(BatsmanController&, const std::string&) {}

void highlighter(BatsmanController&, bool) {}

} // namespace match::striker_links
