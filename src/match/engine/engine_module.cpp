/*
 * Adds four component classes to the one shared registry, each under a string equal to its class
 * name, so class and string must be renamed together.
 */
#include "match/engine/engine_module.h"

#include "match/engine/dls_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/state_controller.h"
#include "platform/scene/component_registry.h"

void registerMatchEngineModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<StateController>("StateController");
    r.add<EventsHandler>("EventsHandler");
    r.add<ExhibitionMatchHandler>("ExhibitionMatchHandler");
    r.add<DLSScript>("DLSScript");
}
