#include "match/fielding/fielding_module.h"

#include "platform/scene/component_registry.h"

void registerFieldingModule() { [[maybe_unused]] auto& r = mq::ComponentRegistry::shared(); }
