/*
 * Makes the cup's match handler creatable by name from content files.
 */
#include "modes/events/events_module.h"

#include "modes/events/model/cup_event_models.h"
#include "platform/scene/component_registry.h"

void registerEventsModule() { mq::ComponentRegistry::shared().add<model::VAZMatchHandler>("VAZMatchHandler"); }
