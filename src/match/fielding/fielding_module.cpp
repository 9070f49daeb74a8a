/*
 * Enters the manager, fielder and radar components in the shared registry, each under a string
 * equal to its class name without the namespace.
 */
#include "match/fielding/fielding_module.h"

#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_radar_script.h"
#include "match/fielding/fielder_script.h"
#include "platform/scene/component_registry.h"

void registerFieldingModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<match::FielderManager>("FielderManager");
    r.add<match::FielderScript>("FielderScript");
    r.add<match::FielderRadarScript>("FielderRadarScript");
}
