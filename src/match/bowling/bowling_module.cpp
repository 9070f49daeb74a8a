#include "match/bowling/bowling_module.h"

#include "platform/scene/component_registry.h"

void registerBowlingModule() { [[maybe_unused]] auto& r = mq::ComponentRegistry::shared(); }
