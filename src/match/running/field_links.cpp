#include "match/running/field_links.h"

#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_script.h"
#include "platform/core/log.h"

namespace match::field_links {

namespace {
void absent() { mq::log::debug("No fielding side in the match scene"); }
} // namespace

Decision decision() {
    auto* m = FielderManager::instance();
    if (!m) {
        absent();
        return {};
    }
    const auto& outcome = m->finalFielderContainer;
    return {m->_IsCurrPickPointSet, outcome.pickPoint.get(), outcome.isBoundary};
}

bool bowlerFielderOnTheField() {
    auto* m = FielderManager::instance();
    return !m || !m->BowlerFielder() || m->BowlerFielder()->isActiveAndEnabled();
}

std::optional<mq::Vec3> bowlerFielderCollectPoint() {
    auto* m = FielderManager::instance();
    if (!m || !m->BowlerFielder()) return std::nullopt;
    return m->BowlerFielder()->GetCollectThrowPickPoint();
}

bool bowlerFielderReadyToCollect() {
    auto* m = FielderManager::instance();
    return m && m->BowlerFielder() && m->BowlerFielder()->IsBowlerFielderReayToCollectBall();
}

std::string creditedFielder() { return FielderScript::CATCH_FIELDERNAME(); }

} // namespace match::field_links
