#include "match/running/field_links.h"

#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_script.h"

namespace match::field_links {

Decision decision() {
    const FielderManager* manager = FielderManager::instance();
    if (!manager) return {};
    return {manager->_IsCurrPickPointSet, manager->finalFielderContainer.pickPoint.get(),
            manager->finalFielderContainer.isBoundary};
}

bool bowlerFielderOnTheField() {
    const FielderManager* manager = FielderManager::instance();
    if (!manager) return true;
    const FielderScript* bowler = manager->BowlerFielder();
    return bowler && bowler->isActiveAndEnabled();
}

std::optional<mq::Vec3> bowlerFielderCollectPoint() {
    const FielderManager* manager = FielderManager::instance();
    const FielderScript* bowler = manager ? manager->BowlerFielder() : nullptr;
    if (!bowler) return std::nullopt;
    return bowler->GetCollectThrowPickPoint();
}

bool bowlerFielderReadyToCollect() {
    const FielderManager* manager = FielderManager::instance();
    const FielderScript* bowler = manager ? manager->BowlerFielder() : nullptr;
    return bowler && bowler->IsBowlerFielderReayToCollectBall();
}

} // namespace match::field_links
